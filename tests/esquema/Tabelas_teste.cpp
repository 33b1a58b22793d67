// A new database has every table the programs use, with its columns, its key names and the unique
// rules that stop two stations from creating the same thing.
#include "apoio/BancoDeTeste.h"
#include "plataforma/dados/ibc.h"
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace {

// One expected table per row. Both lists are plain text with names separated by blanks, which
// Tabelas_Palavras splits when a test needs them, so a row is three string literals and nothing
// more.
struct TabelaEsperada {
    const char* nome;
    const char* chave;    // primary key columns in order; empty: the table has none
    const char* colunas;  // columns read or written by the programs
};

// The included rows fill the fields by position: name, key, columns. The column test and the
// primary key test both walk this array, so a new row is covered by both at once. The order inside
// the key text matters, because it is compared as a sequence; the order of the columns does not,
// because each one is looked up in a set.
const TabelaEsperada tabelasEsperadas[] = {
#include "esquema/TabelasEsperadas.inc"
};

// Splits on runs of blanks, so "A  B" gives {"A", "B"} and an empty text gives an empty list. The
// key test relies on that last result to recognise a table that must have no primary key.
std::vector<std::string> Tabelas_Palavras(const std::string& texto)
{
    std::vector<std::string> p;
    std::istringstream in(texto);
    for (std::string w; in >> w;)
        p.push_back(w);
    return p;
}

// What the catalogue says about one relation, read once and kept in memory so that the checks need
// no query per table.
struct TabelaRelacao {
    int flags = 0;
    bool visao = false;
};

} // namespace

// The database is created once and shared by the whole suite, so a test that writes here must undo
// its rows, or the tests after it would no longer start from an empty schema.
class TabelasBanco : public testing::Test {  // fresh embedded database from db/, schema only
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    // Releases the database when the last test of the suite ends, instead of leaving it to the
    // destruction of statics at program exit.
    static void TearDownTestSuite() { banco.reset(); }
    static inline std::unique_ptr<BancoDeTeste> banco;
};

// Reads the catalogue into two containers and then compares the expected list with them. The check
// runs in one direction only: a table or column that exists in the database but is not in the list
// passes unnoticed.
TEST_F(TabelasBanco, CadaTabelaExisteCriadaPorDdlComSuasColunas)
{
    auto tr = banco->Transacao();
    std::map<std::string, TabelaRelacao> relacoes;
    {
        TIBCQuery q(tr);
        // Catalogue names are padded with blanks, so without the trim a lookup by the plain name
        // would find nothing. A null system flag is taken as 0, which keeps such relations among
        // the user's own. Views are kept in the result and marked, so that an expected table that
        // turns out to be a view is reported as such and not as missing.
        q.SQL("select trim(r.RDB$RELATION_NAME) as NOME, r.RDB$FLAGS as FLAGS,"
              " case when r.RDB$VIEW_BLR is null then 0 else 1 end as VISAO"
              " from RDB$RELATIONS r where coalesce(r.RDB$SYSTEM_FLAG, 0) = 0");
        q.Open();
        for (; !q.Eof(); q.Next())
            relacoes[q.FieldByName("NOME").AsString()] =
                TabelaRelacao{q.FieldByName("FLAGS").AsInteger(), q.FieldByName("VISAO").AsInteger() == 1};
    }
    // The pair of table and column is the key, so a column of the same name in another table
    // cannot satisfy the check.
    std::set<std::pair<std::string, std::string>> colunas;
    {
        TIBCQuery q(tr);
        q.SQL("select trim(f.RDB$RELATION_NAME) as TABELA, trim(f.RDB$FIELD_NAME) as COLUNA"
              " from RDB$RELATION_FIELDS f where coalesce(f.RDB$SYSTEM_FLAG, 0) = 0");
        q.Open();
        for (; !q.Eof(); q.Next())
            colunas.emplace(q.FieldByName("TABELA").AsString(), q.FieldByName("COLUNA").AsString());
    }
    for (const auto& t : tabelasEsperadas) {
        // Adds the table's name to the messages of the failures below, which otherwise would not
        // say which row of the list they came from.
        SCOPED_TRACE(t.nome);
        auto r = relacoes.find(t.nome);
        // This must be fatal because the iterator is dereferenced right after. It ends the whole
        // test, so the tables after the first missing one are not examined in that run.
        ASSERT_NE(r, relacoes.end()) << "table missing";
        // The table list of the programs only takes relations with RDB$FLAGS = 1 and no view text.
        EXPECT_EQ(r->second.flags, 1);
        EXPECT_FALSE(r->second.visao);
        // These checks are not fatal, so one run reports all the missing columns of a table
        // together.
        for (const auto& c : Tabelas_Palavras(t.colunas))
            EXPECT_TRUE(colunas.count({t.nome, c})) << "column missing: " << c;
    }
}

// Groups the key columns found in the catalogue by table, then compares the constraint's name and
// the column sequence with the expected row. Tables outside the expected list are not looked at.
TEST_F(TabelasBanco, ChavePrimariaTemONomeEAsColunasDaTabela)
{
    auto tr = banco->Transacao();
    // Table name to the constraint's name and its columns in key order.
    std::map<std::string, std::pair<std::string, std::vector<std::string>>> chaves;
    TIBCQuery q(tr);
    // The join gives one row per key column, with the constraint's name repeated on each. Ordering
    // by field position is what lets the loop rebuild the key's order by simply appending; without
    // it a correct key could compare as different.
    q.SQL("select trim(rc.RDB$RELATION_NAME) as TABELA, trim(rc.RDB$CONSTRAINT_NAME) as NOME,"
          " trim(s.RDB$FIELD_NAME) as COLUNA"
          " from RDB$RELATION_CONSTRAINTS rc"
          " join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME"
          " where rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"
          " order by rc.RDB$RELATION_NAME, s.RDB$FIELD_POSITION");
    q.Open();
    for (; !q.Eof(); q.Next()) {
        // The first segment of a table creates its entry and the later ones extend it. A key on A
        // and B comes as two rows: the name is set twice to the same value and the columns end as
        // {"A", "B"}.
        auto& k = chaves[q.FieldByName("TABELA").AsString()];
        k.first = q.FieldByName("NOME").AsString();
        k.second.push_back(q.FieldByName("COLUNA").AsString());
    }
    for (const auto& t : tabelasEsperadas) {
        SCOPED_TRACE(t.nome);
        const auto esperadas = Tabelas_Palavras(t.chave);
        auto k = chaves.find(t.nome);
        // An empty key text is itself an expectation: the table must be absent from the map. The
        // continue then keeps the checks below from asking for a key.
        if (esperadas.empty()) {
            // The message dereferences k, which is valid because the streamed part is evaluated
            // only when the check fails, that is, when k is not the end of the map.
            EXPECT_EQ(k, chaves.end()) << "unexpected primary key " << k->second.first;
            continue;
        }
        // Fatal, since the two checks below read through the iterator.
        ASSERT_NE(k, chaves.end()) << "primary key missing";
        // The error translation of the programs recognises keys by these names.
        EXPECT_EQ(k->second.first, std::string("PK_") + t.nome);
        // Compares length, names and order: a key on (A, B) does not match an expected "B A".
        EXPECT_EQ(k->second.second, esperadas);
    }
}

// Covers every user-defined unique index that does not back a primary key, whether or not
// tabelasEsperadas names its table.
TEST_F(TabelasBanco, ChavesUnicasSeguemONomeESemChavesEstrangeiras)
{
    auto tr = banco->Transacao();
    TIBCQuery q(tr);
    // Primary keys are also backed by unique indexes, so the subquery leaves them out; their names
    // follow another pattern, checked in the test above.
    q.SQL("select trim(i.RDB$INDEX_NAME) as NOME, trim(i.RDB$RELATION_NAME) as TABELA from RDB$INDICES i"
          " where i.RDB$UNIQUE_FLAG = 1 and coalesce(i.RDB$SYSTEM_FLAG, 0) = 0"
          " and not exists (select 1 from RDB$RELATION_CONSTRAINTS rc"
          "   where rc.RDB$INDEX_NAME = i.RDB$INDEX_NAME and rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY')");
    q.Open();
    int unicas = 0;
    for (; !q.Eof(); q.Next(), ++unicas) {
        const std::string nome = q.FieldByName("NOME").AsString();
        const std::string prefixo = "UK_" + q.FieldByName("TABELA").AsString() + "_";
        // The search at position 0 is a "starts with" test. UK_CLIE01_PROMOCART_1 on table
        // CLIE01_PROMOCART leaves "1" and passes. The same name on table CLIE01 would leave
        // "PROMOCART_1" and fail on its letters. A name without the prefix leaves an empty text,
        // which the next check refuses too.
        const std::string numero = nome.rfind(prefixo, 0) == 0 ? nome.substr(prefixo.size()) : "";
        EXPECT_TRUE(!numero.empty() && numero.find_first_not_of("0123456789") == std::string::npos) << nome;
    }
    // With no unique index at all the loop would check nothing and the test would pass, so at
    // least one must have been seen.
    EXPECT_GT(unicas, 0);

    // Children are written before or without their parent in several places: no foreign keys.
    TIBCQuery fk(tr);
    fk.SQL("select count(*) as QT from RDB$RELATION_CONSTRAINTS where RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'");
    fk.Open();
    EXPECT_EQ(fk.FieldByName("QT").AsInteger(), 0);
}

namespace {

// One rule with the rows that show its limits: the accepted ones prove that it is not too strict,
// the refused one that it is enforced.
struct CasoRegraUnica {
    const char* regra;
    const char* indice;                // the name the refusal must carry
    std::vector<const char*> aceitas;  // stored together without complaint
    const char* recusada;              // collides with one of the accepted rows
};

// The refused row runs after the accepted ones in the same transaction, so it must repeat exactly
// what its rule compares. For the boleto, '123' in account 901 meets '0000123' of the same
// account, while '123' in account 902 was accepted. For the cash float, T000000007 repeats type G,
// store 01, cashier 2 and day 2026-03-02 of T000000001, while two rows of type 7 with equal values
// live together. For the barcode, a trailing blank does not make the value different, and empty,
// blank and null values may repeat.
const CasoRegraUnica casosRegrasUnicas[] = {
    {"a barcode belongs to one grade; grades without one are many", "UK_QTDA01_1",
     {"insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('T0001', '001', '9990000000011')",
      "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('T0001', '002', '')",
      "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('T0001', '003', '   ')",
      "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('T0001', '004', null)"},
     "insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('T0002', '001', '9990000000011 ')"},
    {"an extra barcode belongs to one grade", "UK_DEVI01_1",
     {"insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('T0001', '001', '19990000000018', 6)",
      "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('T0001', '002', '', 1)",
      "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('T0001', '003', ' ', 1)"},
     "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) values ('T0002', '001', '19990000000018', 12)"},
    {"a loyalty card number belongs to one customer; customers without a card are many", "UK_CLIE01_1",
     {"insert into CLIE01 (CODCLIE, NOME, DOCCLIE, FRETEPORCONTA) values ('T00001', 'TESTE UM', '9000000001', 'E')",
      "insert into CLIE01 (CODCLIE, NOME, DOCCLIE, FRETEPORCONTA) values ('T00002', 'TESTE DOIS', '', 'E')",
      "insert into CLIE01 (CODCLIE, NOME, DOCCLIE, FRETEPORCONTA) values ('T00003', 'TESTE TRES', null, 'E')",
      "insert into CLIE01 (CODCLIE, NOME, DOCCLIE, FRETEPORCONTA) values ('T00004', 'TESTE QUATRO', '', 'E')"},
     "insert into CLIE01 (CODCLIE, NOME, DOCCLIE, FRETEPORCONTA) values ('T00005', 'TESTE CINCO', '9000000001', 'E')"},
    {"one cash float per store, cashier and day; other kinds and other days are free", "UK_PEDI01_1",
     {"insert into PEDI01 (PEDIDO, TIPO, LOJA, OPERADOR, DATA) values ('T000000001', 'G', '01', '2', '2026-03-02')",
      "insert into PEDI01 (PEDIDO, TIPO, LOJA, OPERADOR, DATA) values ('T000000002', 'G', '01', '2', '2026-03-03')",
      "insert into PEDI01 (PEDIDO, TIPO, LOJA, OPERADOR, DATA) values ('T000000003', 'G', '01', '3', '2026-03-02')",
      "insert into PEDI01 (PEDIDO, TIPO, LOJA, OPERADOR, DATA) values ('T000000004', 'G', '02', '2', '2026-03-02')",
      "insert into PEDI01 (PEDIDO, TIPO, LOJA, OPERADOR, DATA) values ('T000000005', '7', '01', '2', '2026-03-02')",
      "insert into PEDI01 (PEDIDO, TIPO, LOJA, OPERADOR, DATA) values ('T000000006', '7', '01', '2', '2026-03-02')"},
     "insert into PEDI01 (PEDIDO, TIPO, LOJA, OPERADOR, DATA) values ('T000000007', 'G', '01', '2', '2026-03-02')"},
    {"a gift card number is unique across campaigns", "UK_CLIE01_PROMOCART_1",
     {"insert into CLIE01_PROMOCART (PROMOID, CARTNRO) values (901, 'T-0001')",
      "insert into CLIE01_PROMOCART (PROMOID, CARTNRO) values (901, 'T-0002')"},
     "insert into CLIE01_PROMOCART (PROMOID, CARTNRO) values (902, 'T-0001')"},
    {"one store-cash account per store", "UK_LOJA01_CC_1",
     {"insert into LOJA01_CC (ID, LOJA, BANCO) values (901, '59', 'CL')",
      "insert into LOJA01_CC (ID, LOJA, BANCO) values (902, '59', '001')",
      "insert into LOJA01_CC (ID, LOJA, BANCO) values (903, '59', '001')",
      "insert into LOJA01_CC (ID, LOJA, BANCO) values (904, '58', 'CL')"},
     "insert into LOJA01_CC (ID, LOJA, BANCO) values (905, '59', 'CL')"},
    {"one fiscal document per access key; documents not yet keyed are many", "UK_NOTA01_1",
     {"insert into NOTA01 (PEDIDO, NUMERO, CHAVE) values ('T000000001', '000000901', '35260111222333000181650010000009011000009010')",
      "insert into NOTA01 (PEDIDO, NUMERO, CHAVE) values ('T000000002', '000000902', '')",
      "insert into NOTA01 (PEDIDO, NUMERO, CHAVE) values ('T000000003', '000000903', null)",
      "insert into NOTA01 (PEDIDO, NUMERO, CHAVE) values ('T000000004', '000000904', '')"},
     "insert into NOTA01 (PEDIDO, NUMERO, CHAVE) values ('T000000005', '000000905', '35260111222333000181650010000009011000009010')"},
    {"a boleto own number is unique per account, leading zeros aside", "UK_RECE01_BOLETO_1",
     {"insert into RECE01_BOLETO (PEDIDO, PARCELA, IDCONTA, NOSSONUMERO) values ('T000000001', '001', 901, '0000123')",
      "insert into RECE01_BOLETO (PEDIDO, PARCELA, IDCONTA, NOSSONUMERO) values ('T000000001', '002', 902, '123')",
      "insert into RECE01_BOLETO (PEDIDO, PARCELA, IDCONTA, NOSSONUMERO) values ('T000000001', '003', 901, '')",
      "insert into RECE01_BOLETO (PEDIDO, PARCELA, IDCONTA, NOSSONUMERO) values ('T000000001', '004', 901, null)"},
     "insert into RECE01_BOLETO (PEDIDO, PARCELA, IDCONTA, NOSSONUMERO) values ('T000000002', '001', 901, '123')"},
    {"one counted group per order, item, kind, lot and grade, empty item and lot alike", "UK_MOVI01_CONF_1",
     {"insert into MOVI01_CONF (PEDIDO, NROITEM, TIPO, IDLOTE, CODPROD, NUMERO) values ('T000000001', null, '1', null, 'T0001', '001')",
      "insert into MOVI01_CONF (PEDIDO, NROITEM, TIPO, IDLOTE, CODPROD, NUMERO) values ('T000000001', 1, '1', null, 'T0001', '001')",
      "insert into MOVI01_CONF (PEDIDO, NROITEM, TIPO, IDLOTE, CODPROD, NUMERO) values ('T000000001', null, '1', 7, 'T0001', '001')"},
     "insert into MOVI01_CONF (PEDIDO, NROITEM, TIPO, IDLOTE, CODPROD, NUMERO) values ('T000000001', null, '1', null, 'T0001', '001')"},
    {"a login name belongs to one user", "UK_USUARIO_1",
     {"insert into USUARIO (CODIGO, NOME) values (901, 'TESTE UNICO')",
      "insert into USUARIO (CODIGO, NOME) values (902, null)",
      "insert into USUARIO (CODIGO, NOME) values (903, null)"},
     "insert into USUARIO (CODIGO, NOME) values (904, 'TESTE UNICO')"},
    {"one quota row per store and month", "UK_COTAS_1",
     {"insert into COTAS (LOJA, ANO, MES) values ('59', '26', '01')",
      "insert into COTAS (LOJA, ANO, MES) values ('59', '26', '02')",
      "insert into COTAS (LOJA, ANO, MES) values ('58', '26', '01')"},
     "insert into COTAS (LOJA, ANO, MES) values ('59', '26', '01')"},
    {"one logo per store, several product pictures", "UK_CAD_FOTO_1",
     {"insert into CAD_FOTO (ID, TABELA, VALORCHAVE, FOTO) values (901, 'LOJA01', '59', 'x')",
      "insert into CAD_FOTO (ID, TABELA, VALORCHAVE, FOTO) values (902, 'PROD01', 'T0001', 'x')",
      "insert into CAD_FOTO (ID, TABELA, VALORCHAVE, FOTO) values (903, 'PROD01', 'T0001', 'y')"},
     "insert into CAD_FOTO (ID, TABELA, VALORCHAVE, FOTO) values (904, 'LOJA01', '59', 'z')"},
    {"a state's letters name one state", "UK_CAD_UF_1",
     {"insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('T1', 'TESTE', 'T1')"},
     "insert into CAD_UF (UF_COD_IBGE, NOME_ESTADO, UF) values ('T2', 'TESTE DOIS', 'T1')"},
    {"an acquirer is listed once per store", "UK_CAD_ADQUIRENTELOJA_1",
     {"insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA) values (901, 901, '59')",
      "insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA) values (902, 902, '59')"},
     "insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA) values (903, 901, '59')"},
};

} // namespace

// Runs every case against the real indexes, since only an actual insert shows how their
// expressions treat nulls, blanks and leading zeros.
TEST_F(TabelasBanco, RegrasUnicasRecusamODuplicadoEAceitamOsVazios)
{
    for (const auto& c : casosRegrasUnicas) {
        SCOPED_TRACE(c.regra);
        // Each case has its own transaction, so the accepted rows are there when the refused one
        // arrives and gone before the next case.
        auto tr = banco->Transacao();
        for (const char* sql : c.aceitas) {
            TIBCQuery q(tr);
            q.SQL(sql);
            // Not fatal: the remaining rows still run, and the message carries the statement that
            // was refused.
            EXPECT_NO_THROW(q.ExecSQL()) << sql;
        }
        TIBCQuery q(tr);
        q.SQL(c.recusada);
        // There are three outcomes. No exception is a failure, because the duplicate was stored. A
        // database error goes on to the name check. Any other exception leaves the test and is
        // reported by the framework.
        try {
            q.ExecSQL();
            ADD_FAILURE() << "duplicate stored: " << c.recusada;
        } catch (const EDatabaseError& e) {
            // An error alone is not enough, since a primary key or a missing value could also
            // refuse the row. The index name in the text shows that the intended rule did it.
            EXPECT_NE(std::string(e.what()).find(c.indice), std::string::npos) << e.what();
        }
        // Undoes the accepted rows, which keeps the shared database empty for the following cases
        // and tests. The checks above do not end the test when they fail, so this line is reached
        // after them as well.
        tr.Rollback();
    }
}

// Has its own database apart from the one of TabelasBanco, because the demo rows would get in the
// way of tests that expect an empty schema.
class TabelasDemo : public testing::Test {  // fresh embedded database from db/ with the demo data
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::NovoComDemo(); }
    static void TearDownTestSuite() { banco.reset(); }
    static inline std::unique_ptr<BancoDeTeste> banco;
};

namespace {

// A question to the demo data in the form of a count, with the direction in which the answer must
// go.
struct CasoDemo {
    const char* oQue;
    const char* sql;  // one row, column QT
    bool nenhum;      // true: QT must be 0 (rows that would break a screen); false: QT must be above 0
};

// A count of zero is also what an empty table gives, so data that must be present needs a case
// with false. The generator cases call gen_id with step 0, which reads the current value without
// advancing it: with the generator at 12, a customer code 000012 is not counted and 000013 is.
// Their cast to integer also means that a code with letters raises an error instead of being
// counted.
const CasoDemo casosDemo[] = {
    {"a product with several grades, each with its own barcode",
     "select count(*) as QT from (select CODPROD from QTDA01 where trim(CODBARRA) <> ''"
     " group by CODPROD having count(*) > 1)", false},
    {"a scale product: sold by weight, numeric code, grade 001",
     "select count(*) as QT from PROD01 p join QTDA01 q on q.CODPROD = p.CODPROD and q.NUMERO = '001'"
     " where p.UN = '0' and p.VENDERPORPESO = 'S' and p.CODPROD similar to '[0-9]+'", false},
    {"a kit whose components are stock rows",
     "select count(*) as QT from RECEITA r where r.TIPO = 'K' and exists (select 1 from REC_ITENS i"
     " where i.CODPROD = r.CODPROD and i.NUMERO = r.NUMERO)", false},
    {"kit components that are no stock row",
     "select count(*) as QT from REC_ITENS i where not exists (select 1 from QTDA01 q"
     " where q.CODPROD = i.CODCOMP and q.NUMERO = i.NUMCOMP)", true},
    {"a lot-controlled product with lots",
     "select count(*) as QT from PROD01 p where p.CONTROLARLOTE = 'S'"
     " and exists (select 1 from QTDA01LOTE l where l.CODPROD = p.CODPROD)", false},
    {"an active price table with items that count",
     "select count(*) as QT from PROD01_TABPRECO t join PROD01_TABPRECOITEM i on i.IDTAB = t.ID"
     " where t.ATIVO = 'A' and i.ATIVO = 'A'", false},
    {"a campaign with discount tiers",
     "select count(*) as QT from PROD01_PROMO p join PROD01_PROMODESC d on d.PROMOID = p.ID", false},
    {"acquirer rates for a store's brand",
     "select count(*) as QT from CAD_ADQUIRENTE a join CAD_ADQUIRENTELOJA l on l.IDADQUIRENTE = a.ID"
     " join CAD_ADQUIRENTETAXA t on t.IDADQUIRENTE = a.ID"
     " join CAD_ADQUIRENTETAXABAND b on b.IDTAXA = t.IDTAXA and b.LOJA = l.LOJA", false},
    {"the abroad state and city rows",
     "select count(*) as QT from CAD_UF u join CAD_CIDADE c on c.UF_COD_IBGE = u.UF_COD_IBGE"
     " where u.UF_COD_IBGE = '99' and u.UF = 'EX' and c.MUNICIPIO_COD_IBGE = '9999999'", false},
    {"stores without their own cash account",
     "select count(*) as QT from LOJA01 l where not exists (select 1 from LOJA01_CC c"
     " where c.LOJA = l.CODLOJA and c.BANCO = 'CL')", true},
    {"stores whose city has no holiday",
     "select count(*) as QT from LOJA01 l where not exists (select 1 from CAD_FERIADOS f"
     " where f.COD_CIDA = l.COD_CIDA)", true},
    {"stores, customers and suppliers in a city that is not registered",
     "select count(*) as QT from (select COD_CIDA from LOJA01 union all select COD_CIDA from CLIE01"
     " union all select COD_CIDA from FORN01) x where x.COD_CIDA is not null"
     " and not exists (select 1 from CAD_CIDADE c where c.MUNICIPIO_COD_IBGE = x.COD_CIDA)", true},
    {"products whose NCM or group is not registered",
     "select count(*) as QT from PROD01 p where (p.NCM <> '00' and not exists (select 1 from PROD01_NCM n"
     " where n.NCM = p.NCM)) or not exists (select 1 from GRUP01 g where g.GRUPO = p.GRUPO)", true},
    // A new registration draws its code from the generator: it must not meet a demo row.
    {"customer codes the generator would hand out again",
     "select count(*) as QT from CLIE01 where cast(CODCLIE as integer) > (select gen_id(GEN_CLIE01, 0)"
     " from rdb$database)", true},
    {"supplier codes the generator would hand out again",
     "select count(*) as QT from FORN01 where cast(CODFORN as integer) > (select gen_id(GEN_FORN01, 0)"
     " from rdb$database)", true},
    {"label models, routes, lots and gift lists the generators would number again",
     "select (select count(*) from CAD_ETIQUETA where ID > gen_id(GEN_CAD_ETIQUETA, 0))"
     " + (select count(*) from CAD_ROTA where ID > gen_id(GEN_CAD_ROTA, 0))"
     " + (select count(*) from QTDA01LOTE where ID > gen_id(GEN_QTDA01LOTE_ID, 0))"
     " + (select count(*) from LISTA_EVENTO where ID > gen_id(GEN_LISTA_EVENTO, 0)) as QT"
     " from rdb$database", true},
    {"secrets written by the demo files",
     "select (select count(*) from CAD_EMAIL where SENHA is not null)"
     " + (select count(*) from CLIE01_PROMOCART where CARTSENHA is not null)"
     " + (select count(*) from LOJA01_CC where CEDENTEWS_CLIENTSECRET is not null or CEDENTEWS_KEYUSER is not null)"
     " as QT from rdb$database", true},
};

} // namespace

// Only reads, so the cases do not affect each other and can be added in any order.
TEST_F(TabelasDemo, CadaSubsistemaTemOQueMostrarESemLinhasQueQuebram)
{
    auto tr = banco->Transacao();
    for (const auto& c : casosDemo) {
        SCOPED_TRACE(c.oQue);
        TIBCQuery q(tr);
        q.SQL(c.sql);
        q.Open();
        const int qt = q.FieldByName("QT").AsInteger();
        // The branches need no braces, as the framework's macros are written to be used in an
        // unbraced if and else. Neither check is fatal, so one run lists every case that does not
        // hold.
        if (c.nenhum)
            EXPECT_EQ(qt, 0);
        else
            EXPECT_GT(qt, 0);
    }
}
