/*
 * Checks how SQL commands are built and run through the IbDac and FireDAC components. Sql_CampoAdd
 * and Sql_CondicaoAdd fill global lists, which the writers turn into one command and clear when
 * asked; TSqlComando keeps lists of its own and binds values as parameters. The first tests
 * compare texts alone, and the later ones run on a Firebird database made once per suite. The last
 * fixture draws the day's order numbers over competing connections. The clock, the station
 * settings and the error modes are global too, so what a test changes there has to be put back.
 */
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/LogsSqlDeTeste.h"
#include "apoio/PrincipalDeTeste.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaDBFireDAC.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/Sessao.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/windows/AmbienteTeste.h"
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>
#include <locale>

using namespace core;
namespace fs = std::filesystem;

namespace {

// A decimal comma for everything that follows the global locale.
struct VirgulaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class LocaleComVirgula {
public:
    // std::locale::global returns the locale in force before, kept in m_antes for the destructor
    // to restore. The facet made with new is owned by the std::locale that receives it, so nothing
    // deletes it here.
    LocaleComVirgula() : m_antes(std::locale::global(std::locale(std::locale::classic(), new VirgulaDecimal))) {}
    ~LocaleComVirgula() { std::locale::global(m_antes); }

private:
    std::locale m_antes;
};

// The time of day lets the tests see that day-only functions drop it and that filters by day
// ignore it.
const TDateTime k5Mar2026 = EncodeDate(2026, 3, 5) + EncodeTime(14, 7, 9);

} // namespace

TEST(Sql_Literais, TextosDatasENumeros)
{
    // Two quotes become four, and the outer pair makes six. A text with a NUL is split, with
    // ascii_char(0) between two literals; its length 4 is passed because a char pointer alone
    // would end at the NUL.
    const struct { std::string obtido, esperado; } casos[] = {
        {Sql_Texto(""), "''"},
        {Sql_Texto("D'Ávila"), "'D''Ávila'"},                     // quote doubled, accent kept
        {Sql_Texto("''"), "''''''"},
        {Sql_Texto("C:\\Mervan\\"), "'C:\\Mervan\\'"},             // a backslash is no escape
        {Sql_Texto("linha1\r\nlinha2"), "'linha1\r\nlinha2'"},
        {Sql_Texto("preço € 😀"), "'preço € ?'"},                  // outside the code page
        {Sql_Texto(std::string("a\0b'", 4)), "'a' || ascii_char(0) || 'b'''"},
        {Sql_DataTexto(k5Mar2026), "05.03.2026"},
        {Sql_Data(k5Mar2026), "'05.03.2026'"},
        {Sql_DataHoraTexto(k5Mar2026), "05.03.2026 14:07:09"},
        {Sql_DataHora(k5Mar2026), "'05.03.2026 14:07:09'"},
        {Sql_DataHoraTexto(EncodeDate(1999, 12, 31)), "31.12.1999 00:00:00"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, c.esperado);
}

TEST(Sql_Numero, PontoDecimalSemSeparadorDeMilhares)
{
    LocaleComVirgula virgula;
    // A double keeps 15 significant digits and takes an exponent when very large or very small.
    // Currency counts ten-thousandths in an integer: 98765000 is 9876.5. The smallest int64 is a
    // case of its own because its absolute value does not fit an int64.
    const struct { std::string obtido, esperado; } casos[] = {
        {Sql_Numero(9876.5), "9876.5"},
        {Sql_Numero(0.1), "0.1"},
        {Sql_Numero(1000000.0), "1000000"},
        {Sql_Numero(-2.5), "-2.5"},
        {Sql_Numero(0.0), "0"},
        {Sql_Numero(2.0 / 3.0), "0.666666666666667"},  // 15 significant digits
        {Sql_Numero(1e20), "1e+20"},
        {Sql_Numero(1.5e-7), "1.5e-07"},
        {Sql_Numero(Currency::DeBruto(98765000)), "9876.5"},
        {Sql_Numero(Currency::DeBruto(-1)), "-0.0001"},
        {Sql_Numero(Currency::DeBruto(12345678901234567)), "1234567890123.4567"},
        {Sql_Numero(Currency::DeBruto(std::numeric_limits<int64_t>::min())), "-922337203685477.5808"},
        {Sql_Numero(Currency()), "0"},
        {Sql_Numero(1000), "1000"},
        {Sql_Numero(int64_t(-9000000000)), "-9000000000"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, c.esperado);
    // Neither value has a numeric literal, so the call raises instead of putting a word such as
    // nan or inf into a command.
    EXPECT_THROW(Sql_Numero(std::nan("")), Exception);
    EXPECT_THROW(Sql_Numero(std::numeric_limits<double>::infinity()), Exception);
}

TEST(Sql_Montar, TextosDosComandos)
{
    // The lists are global and may hold what an earlier test left. The builders read them without
    // emptying them, so one filling serves the four commands below.
    Sql_CamposLimpar();
    Sql_CampoAdd("ID", "1");
    Sql_CampoAdd("NOME", Sql_Texto("A"));
    Sql_CondicaoAdd("ID", "1");
    Sql_CondicaoAdd("OBS", "null");
    std::string sql;
    Sql_MontarInsert("T", sql);
    EXPECT_EQ(sql, "INSERT INTO T\r\n       (ID,NOME)\r\nVALUES (1,'A')");
    ASSERT_TRUE(Sql_MontarUpdate("T", sql));
    EXPECT_EQ(sql, "UPDATE T SET ID=1,NOME='A'\r\nWHERE ID=1 and OBS is Null");
    // The delete uses just the conditions and ignores the fields still in the lists. A null
    // condition becomes is Null because in SQL an = null is never true.
    ASSERT_TRUE(Sql_MontarDelete("T", sql));
    EXPECT_EQ(sql, "Delete From T \r\nWhere ID=1 and OBS is Null");
    Sql_MontarUpdateOrInsert("T", "ID", sql);
    EXPECT_EQ(sql, "update or insert into T\r\n       (ID,NOME) \r\nvalues (1,'A' )\r\nMatching (ID)");
    Sql_MontarUpdateOrInsert("T", "   ", sql);  // blanks: the primary key matches
    EXPECT_EQ(sql, "update or insert into T\r\n       (ID,NOME) \r\nvalues (1,'A' )");

    Sql_CamposLimpar();
    EXPECT_EQ(Sql_Campos + Sql_Valores + Sql_CamposValores + Sql_Condicoes, "");
}

TEST(Sql_CondicaoAdd, NullEmQualquerCaixaMasNaoOTextoNull)
{
    // The bare word null, in any case, means the SQL null; the quoted 'NULL' is a text like any
    // other and stays an equality.
    const struct { const char* valor; const char* condicao; } casos[] = {
        {"Null", "C is Null"},
        {"NULL", "C is Null"},
        {"nUlL", "C is Null"},
        {"'NULL'", "C='NULL'"},
        {"0", "C=0"},
    };
    for (const auto& c : casos) {
        Sql_CamposLimpar();
        Sql_CondicaoAdd("C", c.valor);
        EXPECT_EQ(Sql_Condicoes, c.condicao);
    }
}

TEST(Sql_Montar, AtualizacaoEExclusaoSemCondicaoNaoSaoMontadas)
{
    Sql_CamposLimpar();
    Sql_CampoAdd("NOME", "'X'");
    // A refusal must erase the previous text, so that a caller that ignores the result does not
    // run an older command.
    std::string sql = "antes";
    EXPECT_FALSE(Sql_MontarUpdate("T", sql));
    EXPECT_EQ(sql, "");
    sql = "antes";
    Sql_Condicoes = "  ";
    EXPECT_FALSE(Sql_MontarDelete("T", sql));
    EXPECT_EQ(sql, "");
}

TEST(TSqlComando, ValoresLigadosComNomesDasColunas)
{
    // Parameter names are the column in capitals, with W_ in front for a condition, so the ID
    // written and the ID searched can differ. A repeat gets a number: a becomes A_2. Characters
    // not allowed in an identifier become _, and P goes before a name that does not begin with a
    // letter: "Valor Total" gives _VALOR_TOTAL_ and then P_VALOR_TOTAL_.
    const struct {
        const char* caso;
        void (*montar)(TSqlComando&);
        TSqlOperacao operacao;
        const char* sql;
        std::vector<std::string> parametros;
    } casos[] = {
        {"atualizacao com condicoes ligadas e nula",
         [](TSqlComando& c) { c.Campo("ID", 7).Campo("Txt", "a").Condicao("ID", 7).Condicao("DIA", TValor::Null()); },
         TSqlOperacao::Update, "UPDATE T SET ID=:ID,Txt=:TXT\r\nWHERE ID=:W_ID and DIA is Null", {"ID", "TXT", "W_ID"}},
        {"nome repetido e nome que nao e identificador",
         [](TSqlComando& c) { c.Campo("A", 1).Campo("a", 2).Campo("\"Valor Total\"", 3).Campo("1X", 4); },
         TSqlOperacao::Insert, "INSERT INTO T\r\n       (A,a,\"Valor Total\",1X)\r\nVALUES (:A,:A_2,:P_VALOR_TOTAL_,:P1X)",
         {"A", "A_2", "P_VALOR_TOTAL_", "P1X"}},
        {"textos SQL ao lado dos ligados",
         [](TSqlComando& c) {
             // CampoSql, CondicaoSql and CondicaoDia add text and bind no value, so ID is the sole
             // parameter. Parametros lists it although the delete has no fields. The day of
             // k5Mar2026, whose time is 14:07:09, runs from 05.03 up to but not including 06.03.
             c.Campo("ID", 1).CampoSql("MOMENTO", "current_timestamp").CondicaoSql("OBS", "null");
             c.CondicaoDia("DIA", k5Mar2026);
         },
         TSqlOperacao::Delete, "Delete From T \r\nWhere OBS is Null and DIA >= '05.03.2026' and DIA < '06.03.2026'",
         {"ID"}},
        {"upsert pela lista", [](TSqlComando& c) { c.Campo("ID", 1).Campo("TXT", TValor::Null()); },
         TSqlOperacao::UpdateOrInsert, "update or insert into T\r\n       (ID,TXT) \r\nvalues (:ID,:TXT )\r\nMatching (ID)",
         {"ID", "TXT"}},
        {"atualizacao sem condicao", [](TSqlComando& c) { c = TSqlComando("ID", "1", "ID=1", "  "); },
         TSqlOperacao::Update, "", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TSqlComando cmd;
        c.montar(cmd);
        std::string sql = "antes";
        // An empty expected text stands for a refusal, so it also gives the expected result. The
        // ID passed last shows in the upsert row alone, as Matching (ID).
        EXPECT_EQ(cmd.Montar(c.operacao, "T", sql, "ID"), *c.sql != '\0');
        EXPECT_EQ(sql, c.sql);
        std::vector<std::string> nomes;
        for (const auto& [nome, valor] : cmd.Parametros())
            nomes.push_back(nome);
        EXPECT_EQ(nomes, c.parametros);
    }
}

TEST(TSqlComando, DoisAoMesmoTempoSemTocarNoGlobal)
{
    Sql_CamposLimpar();
    Sql_CampoAdd("G", "1");
    TSqlComando a, b;
    a.Campo("A", "x'");
    b.Campo("B", 2).Condicao("B", 3);
    a.Condicao("A", "y");
    Sql_CondicaoAdd("G", "2");
    std::string sqlA, sqlB, sqlG;
    ASSERT_TRUE(a.Montar(TSqlOperacao::Update, "TA", sqlA));
    ASSERT_TRUE(b.Montar(TSqlOperacao::Update, "TB", sqlB));
    ASSERT_TRUE(Sql_MontarUpdate("TG", sqlG));
    EXPECT_EQ(sqlA, "UPDATE TA SET A=:A\r\nWHERE A=:W_A");
    EXPECT_EQ(sqlB, "UPDATE TB SET B=:B\r\nWHERE B=:W_B");
    EXPECT_EQ(sqlG, "UPDATE TG SET G=1\r\nWHERE G=2");
    // Bound texts are kept raw, with no doubled quote. Fields come first in Parametros and
    // conditions after them, so index 1 of b is the 3 of its condition.
    EXPECT_EQ(a.Parametros()[0].second.AsString(), "x'");
    EXPECT_EQ(b.Parametros()[1].second.AsInteger(), 3);
    Sql_CamposLimpar();
}

// ---- on a real database

class SqlComandosBanco : public AmbienteWindows {
protected:
    // gtest runs this once for a suite. The fixtures derived from this one inherit it, so their
    // suites get a new database in the same static pointer. T_CMD and T_CMD2 are made here, while
    // GERA_NUMERO, used further on, has to come with BancoDeTeste::Novo.
    static void SetUpTestSuite()
    {
        banco = BancoDeTeste::Novo();
        banco->Conexao().ExecSQL("create table T_CMD (ID integer not null primary key, TXT varchar(200), "
                                 "DIA date, MOMENTO timestamp, VALOR numeric(15,4), REAL_ double precision)");
        banco->Conexao().ExecSQL("create table T_CMD2 (ID integer not null primary key, TXT varchar(200))");
    }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override
    {
        // The database outlives the single test, so rows and global lists are emptied before each
        // one and keys such as ID 1 can be used again.
        banco->Conexao().ExecSQL("delete from T_CMD");
        banco->Conexao().ExecSQL("delete from T_CMD2");
        Sql_CamposLimpar();
    }
    static int Contar(const std::string& tabela)
    {
        TIBCQuery q(banco->Conexao());
        q.SQL("select count(*) from " + tabela);
        q.Open();
        return q.Fields(0).AsInteger();
    }
    static inline std::unique_ptr<BancoDeTeste> banco;
};

TEST_F(SqlComandosBanco, TextosQueParecemSqlVoltamIguais)
{
    // These are texts where a wrong literal would show: one closes the string and goes on with a
    // delete, others hold comment or parameter marks. The one with a NUL passes its length, 4 + 1
    // + 4 = 9.
    const std::string textos[] = {
        "O'Brien",
        "'); delete from T_CMD; --",
        "x' or '1'='1",
        "barra \\ no fim\\",
        "linha1\nlinha2\r\nlinha3",
        ":ID e ?",           // parameter marks inside a literal are no parameters
        "/* nada */ -- fim",
        "aspas \"duplas\" e ''duas simples''",
        std::string("nulo\0meio", 9),  // the parser ends a statement at a NUL
        "",
    };
    TIBCQuery q(banco->Conexao());
    int id = 0;
    for (const std::string& t : textos) {
        // Rows are numbered 1 to 10 in the order of the array, which the reading at the end relies
        // on. The true given to Sql_Insert clears the lists, without which the next round would
        // write ID and TXT twice.
        Sql_CampoAdd("ID", Sql_Numero(++id));
        Sql_CampoAdd("TXT", Sql_Texto(t));
        ASSERT_TRUE(Sql_Insert(q, "T_CMD", true)) << t;
    }
    // The same texts find their rows as conditions and survive an update through the builders.
    id = 0;
    for (const std::string& t : textos) {
        Sql_CampoAdd("TXT", Sql_Texto(t + "'"));
        Sql_CondicaoAdd("TXT", Sql_Texto(t));
        ASSERT_TRUE(Sql_Update(q, "T_CMD", true)) << t;
    }
    TIBCQuery l(banco->Conexao());
    l.SQL("select ID, TXT from T_CMD order by ID");
    l.Open();
    for (const std::string& t : textos) {
        ASSERT_FALSE(l.Eof());
        EXPECT_EQ(l.FieldByName("TXT").AsString(), t + "'");
        l.Next();
    }
    EXPECT_TRUE(l.Eof());
}

TEST_F(SqlComandosBanco, DatasENumerosComoOBancoGuarda)
{
    TIBCQuery q(banco->Conexao());
    Sql_CampoAdd("ID", "1");
    Sql_CampoAdd("DIA", Sql_Data(k5Mar2026));
    Sql_CampoAdd("MOMENTO", Sql_DataHora(k5Mar2026));
    Sql_CampoAdd("VALOR", Sql_Numero(Currency::DeBruto(-12345678)));
    Sql_CampoAdd("REAL_", Sql_Numero(-2.5));
    ASSERT_TRUE(Sql_Insert(q, "T_CMD", true));
    Sql_CampoAdd("ID", "2");
    Sql_CampoAdd("MOMENTO", Sql_Data(k5Mar2026));  // a day alone is its first moment
    Sql_CampoAdd("VALOR", "Null");
    ASSERT_TRUE(Sql_Insert(q, "T_CMD", true));

    TIBCQuery l(banco->Conexao());
    l.SQL("select * from T_CMD order by ID");
    l.Open();
    EXPECT_DOUBLE_EQ(l.FieldByName("DIA").AsDateTime(), EncodeDate(2026, 3, 5));
    // The tolerance is in days: 1e-8 is about 0.86 milliseconds.
    EXPECT_NEAR(l.FieldByName("MOMENTO").AsDateTime(), k5Mar2026, 1e-8);
    EXPECT_EQ(l.FieldByName("VALOR").AsCurrency(), Currency::DeBruto(-12345678));
    EXPECT_EQ(l.FieldByName("REAL_").AsFloat(), -2.5);
    l.Next();
    EXPECT_DOUBLE_EQ(l.FieldByName("MOMENTO").AsDateTime(), EncodeDate(2026, 3, 5));
    EXPECT_TRUE(l.FieldByName("VALOR").IsNull());

    // A moment of that day and its day alone select rows as conditions.
    Sql_CondicaoAdd("MOMENTO", Sql_DataHora(k5Mar2026));
    Sql_CondicaoAdd("DIA", Sql_Data(k5Mar2026));
    // Both conditions must hold. Row 2 has midnight in MOMENTO and null in DIA, so the delete
    // takes row 1 alone.
    ASSERT_TRUE(Sql_Delete(q, "T_CMD", true));
    EXPECT_EQ(Contar("T_CMD"), 1);
}

TEST_F(SqlComandosBanco, NumerosEmFormaDeExpoenteSaoLiteraisQueOBancoAceita)
{
    // A number written with the decimal comma would break the list of values: 1,5e-07 would count
    // as two.
    LocaleComVirgula virgula;
    const double numeros[] = {1e20, 1.5e-7, -2.0 / 3.0, 123456789012345.0, 1e-300};
    TIBCQuery q(banco->Conexao());
    int id = 0;
    for (double n : numeros) {
        Sql_CampoAdd("ID", Sql_Numero(++id));
        Sql_CampoAdd("REAL_", Sql_Numero(n));
        ASSERT_TRUE(Sql_Insert(q, "T_CMD", true)) << Sql_Numero(n);
    }
    TIBCQuery l(banco->Conexao());
    l.SQL("select REAL_ from T_CMD order by ID");
    l.Open();
    for (double n : numeros) {
        ASSERT_FALSE(l.Eof());
        // The literal has 15 significant digits, so -2/3 does not come back bit for bit. The
        // margin is relative, as the values run from 1e-300 to 1e20.
        EXPECT_NEAR(l.Fields(0).AsFloat(), n, std::fabs(n) * 1e-14) << Sql_Numero(n);
        l.Next();
    }
}

TEST_F(SqlComandosBanco, FiltroDeDiasCobreOsDiasInteirosEmDataEMomento)
{
    const TDateTime momentos[] = {
        EncodeDate(2026, 3, 4) + EncodeTime(23, 59, 59, 999),
        EncodeDate(2026, 3, 5),
        k5Mar2026,
        EncodeDate(2026, 3, 5) + EncodeTime(23, 59, 59, 999),
        EncodeDate(2026, 3, 6),
        EncodeDate(2026, 3, 7) + EncodeTime(12, 0, 0),
    };
    TIBCQuery q(banco->Conexao());
    int id = 0;
    for (TDateTime m : momentos) {
        // Bound values keep the milliseconds, which the Sql_DataHora literal would cut at the
        // second. floor removes the fraction of the day for the DIA column.
        q.SQL("insert into T_CMD (ID, DIA, MOMENTO) values (:ID, :DIA, :MOMENTO)");
        q.ParamByName("ID").AsInteger(++id);
        q.ParamByName("DIA").AsDate(std::floor(m));
        q.ParamByName("MOMENTO").AsDateTime(m);
        q.ExecSQL();
    }
    // The range ends before the day after the last one. For 5 March the rows at 00:00, 14:07:09
    // and 23:59:59.999 count, while the last millisecond of 4 March and midnight of 6 March stay
    // out. From 4 to 6 March only the row of 7 March is missing, which leaves 5.
    const struct { TDateTime inicio, fim; int linhas; } casos[] = {
        {k5Mar2026, k5Mar2026, 3},  // the time of the bounds is ignored
        {EncodeDate(2026, 3, 4), EncodeDate(2026, 3, 6), 5},
        {EncodeDate(2026, 3, 8), EncodeDate(2026, 3, 9), 0},
    };
    for (const auto& c : casos)
        for (const char* coluna : {"DIA", "MOMENTO"}) {
            TIBCQuery l(banco->Conexao());
            l.SQL(std::string("select count(*) from T_CMD where ") + Sql_FiltroDias(coluna, c.inicio, c.fim));
            l.Open();
            EXPECT_EQ(l.Fields(0).AsInteger(), c.linhas) << coluna << " " << l.SQL();
        }
    Sql_CondicaoDiaAdd("MOMENTO", k5Mar2026);
    EXPECT_EQ(Sql_Condicoes, "MOMENTO >= '05.03.2026' and MOMENTO < '06.03.2026'");
    ASSERT_TRUE(Sql_Delete(q, "T_CMD", true));
    EXPECT_EQ(Contar("T_CMD"), 3);
}

TEST_F(SqlComandosBanco, UpsertCasaPelaChaveEListasFicamParaOutraTabela)
{
    TIBCQuery q(banco->Conexao());
    TIBCSQL c(banco->Conexao());
    Sql_CampoAdd("ID", "7");
    Sql_CampoAdd("TXT", Sql_Texto("primeiro"));
    ASSERT_TRUE(Sql_UpdateOrInsert(q, "T_CMD", "ID", false));  // lists kept for the second table
    ASSERT_TRUE(Sql_InsertIbcSql(c, "T_CMD2", true));
    EXPECT_EQ(Sql_Campos, "");
    Sql_CampoAdd("ID", "7");
    Sql_CampoAdd("TXT", Sql_Texto("segundo"));
    ASSERT_TRUE(Sql_UpdateOrInsertIbcSql(c, "T_CMD", "", true));  // no list: the primary key
    Sql_CampoAdd("TXT", Sql_Texto("terceiro"));
    Sql_CondicaoAdd("ID", "7");
    ASSERT_TRUE(Sql_UpdateIbcSql(c, "T_CMD2", true));

    TIBCQuery l(banco->Conexao());
    // Subselects over RDB$DATABASE, Firebird's table of a single row, bring three answers in one
    // record. N must be 1: the second upsert matched the primary key and changed the row instead
    // of adding one.
    l.SQL("select (select count(*) from T_CMD) N, (select TXT from T_CMD where ID = 7) A, "
          "(select TXT from T_CMD2 where ID = 7) B from RDB$DATABASE");
    l.Open();
    EXPECT_EQ(l.FieldByName("N").AsInteger(), 1);
    EXPECT_EQ(l.FieldByName("A").AsString(), "segundo");
    EXPECT_EQ(l.FieldByName("B").AsString(), "terceiro");
}

TEST_F(SqlComandosBanco, AtualizacaoOuExclusaoSemCondicaoEhRecusadaAntesDoBanco)
{
    TIBCQuery q(banco->Conexao());
    Sql_CampoAdd("ID", "1");
    Sql_CampoAdd("TXT", "'fica'");
    ASSERT_TRUE(Sql_Insert(q, "T_CMD", true));

    GravadorMensagens gravador;
    Sql_CampoAdd("TXT", "'todos'");
    EXPECT_FALSE(Sql_Update(q, "T_CMD", true));
    EXPECT_EQ(Sql_CamposValores, "");  // cleared as asked, whatever the result
    Sql_CondicaoAdd("", "");
    Sql_Condicoes = " ";
    EXPECT_FALSE(Sql_Delete(q, "T_CMD", false));
    EXPECT_EQ(Sql_Condicoes, " ");

    ASSERT_EQ(gravador.Caixas().size(), 2u);
    for (const auto& caixa : gravador.Caixas()) {
        EXPECT_EQ(caixa.tipo, cmtError);
        EXPECT_EQ(caixa.texto, Sql_MensagemSemCondicao("T_CMD"));
        EXPECT_EQ(caixa.largura, Sql_MsgLargura);
        EXPECT_EQ(caixa.altura, Sql_MsgAltura);
    }
    TIBCQuery l(banco->Conexao());
    l.SQL("select TXT from T_CMD");
    l.Open();
    EXPECT_EQ(l.FieldByName("TXT").AsString(), "fica");
    EXPECT_EQ(l.RecordCount(), 1);
}

TEST_F(SqlComandosBanco, HoraDoServidorLidaNaPrimeiraENaDecimaSegundaChamada)
{
    RelogioDeTeste relogio(EncodeDate(2026, 3, 5) + EncodeTime(8, 0, 0));
    Relogio::Definir(&relogio);
    // A count of 0 forces a reading of the server, which sets it to 10. Each of the next ten calls
    // uses one up and carries the last value on by the local time gone by: call 2 gives the mark
    // plus 2 seconds, call 11 the mark plus 20. Call 12 reads the server again and leaves the mark
    // behind.
    Sql_ServidorLeiturasCache = 0;
    ASSERT_TRUE(Sql_DataHoraServidor(banco->Conexao()));
    EXPECT_GT(Sql_ServidorDataHora, EncodeDate(2020, 1, 1));  // the server's own clock
    EXPECT_EQ(Sql_ServidorLeiturasCache, 10);

    // A mark in the cache shows which calls were served from it.
    const TDateTime marca = EncodeDate(2000, 1, 1);
    Sql_ServidorDataHora = marca;
    for (int chamada = 2; chamada <= 11; ++chamada) {
        relogio.Avancar(EncodeTime(0, 0, 2));
        ASSERT_TRUE(Sql_DataHoraServidor(banco->Conexao()));
        EXPECT_NEAR(Sql_ServidorDataHora, marca + (chamada - 1) * EncodeTime(0, 0, 2), 1e-9) << chamada;
    }
    relogio.Avancar(EncodeTime(0, 0, 0, 400));  // under a second: not carried forward yet
    EXPECT_EQ(Sql_ServidorLeiturasCache, 0);
    ASSERT_TRUE(Sql_DataHoraServidor(banco->Conexao()));
    EXPECT_GT(Sql_ServidorDataHora, EncodeDate(2020, 1, 1));
    Relogio::Definir(nullptr);
}

TEST_F(SqlComandosBanco, LeituraDaHoraQueFalhaEhSilenciosaEOCacheSegue)
{
    RelogioDeTeste relogio(EncodeDate(2026, 3, 5));
    Relogio::Definir(&relogio);
    TIBCConnection semBanco;
    semBanco.Database(Raiz() + "/nao-existe.gdb");
    Sql_ServidorDataHora = EncodeDate(2026, 3, 5) + EncodeTime(10, 0, 0);
    Sql_ServidorDataHoraLocal = relogio.Agora();
    Sql_ServidorLeiturasCache = 0;
    relogio.Avancar(EncodeTime(0, 0, 30));
    GravadorMensagens gravador;
    // The count of 0 asks for a reading, which fails because the file does not exist. The call
    // still gives true: it carries the last known 10:00:00 on by the 30 seconds of the local clock
    // and sets the count to 10, which puts off the next attempt.
    EXPECT_TRUE(Sql_DataHoraServidor(semBanco));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(Sql_ServidorLeiturasCache, 10);
    EXPECT_NEAR(Sql_ServidorDataHora, EncodeDate(2026, 3, 5) + EncodeTime(10, 0, 30), 1e-9);
    Relogio::Definir(nullptr);
}

TEST_F(SqlComandosBanco, ContadorDoDiaComecaNoNumeroDaEstacao)
{
    const bool contaPedAntes = estado::estacao.vCfg_CONTAPED;
    const int numAntes = estado::estacao.vCfg_NUMCONTAPED;
    estado::sessao.vDataHoje = EncodeDate(2026, 3, 5);
    const std::string chave = Pedido_ChaveDoDia();
    // In antes and depois, -1 means that the day has no row. The station's number is a floor: 800
    // rises to 1000, 1200 stays, and a missing row is made at 1000. With the option off or the
    // number 0, nothing changes.
    const struct { bool contaPed; int num; int antes; int depois; } casos[] = {
        {true, 1000, 1200, 1200},  // already past: left alone
        {true, 1000, 800, 1000},   // lower: raised
        {true, 1000, 1000, 1000},
        {true, 1000, -1, 1000},    // no counter yet: made
        {false, 1000, 800, 800},   // switched off
        {true, 0, -1, -1},         // no starting number
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.antes) + " -> " + std::to_string(c.depois));
        banco->Conexao().ExecSQL("delete from GERA_NUMERO");
        if (c.antes >= 0)
            banco->Conexao().ExecSQL("insert into GERA_NUMERO (CHAVEDODIA, SEQUENCIAL) values (" + Sql_Texto(chave) +
                                     ", " + Sql_Numero(c.antes) + ")");
        estado::estacao.vCfg_CONTAPED = c.contaPed;
        estado::estacao.vCfg_NUMCONTAPED = c.num;
        Sql_GeraNumeroPreparar();  // no main data module: nothing to prepare on
        Sql_GeraNumeroPreparar(&banco->Conexao());
        TIBCQuery l(banco->Conexao());
        l.SQL("select SEQUENCIAL from GERA_NUMERO where CHAVEDODIA = :C");
        l.ParamByName("C").AsString(chave);
        l.Open();
        EXPECT_EQ(l.Eof() ? -1 : l.Fields(0).AsInteger(), c.depois);
    }
    estado::estacao.vCfg_CONTAPED = contaPedAntes;
    estado::estacao.vCfg_NUMCONTAPED = numAntes;
}

// ---- both stacks' writers

namespace {

// A second-stack connection to the test database, not connected.
void ApontarFD(TFDConnection& c, BancoDeTeste& b)
{
    // Taken from the IbDac connection, so that both stacks work on the same database and read each
    // other's committed rows.
    c.Params().Database(b.Conexao().Database());
    c.Params().UserName(b.Conexao().Username());
    c.Params().Password(b.Conexao().Password());
}

// One stack's writers over one query of it.
struct Escritores {
    // Lets one table of cases run on both stacks: the functions carry the query they were made
    // for, so a case gives just the table, the key and whether to clear. ultimoErro refers to the
    // stack's own global text and shows its current value.
    const char* pilha;
    std::function<bool(const std::string& tabela, bool limpar)> insert, update;
    std::function<bool(const std::string& tabela, const std::string& chave, bool limpar)> upsert;
    std::string& ultimoErro;
};

class SqlComandosDuasPilhas : public SqlComandosBanco {
protected:
    void SetUp() override
    {
        // The base goes first, emptying the tables and the lists. The error modes and the
        // terminated mark of Application are global and outlive a test, so TearDown sets them
        // back.
        SqlComandosBanco::SetUp();
        ApontarFD(conexaoFD, *banco);
        Sql_ErroModoPadrao(true);
        SqlFD_ErroModoPadrao(true);
    }
    void TearDown() override
    {
        Sql_ErroModoPadrao(true);
        SqlFD_ErroModoPadrao(true);
        Application->Reiniciar();
    }
    // The row's text, "-" without the row.
    static std::string Texto(int id)
    {
        // A null text reads as "", so the "-" is what tells a missing row from a row whose TXT is
        // null.
        TIBCQuery l(banco->Conexao());
        l.SQL("select TXT from T_CMD where ID = :ID");
        l.ParamByName("ID").AsInteger(id);
        l.Open();
        return l.Eof() ? "-" : l.Fields(0).AsString();
    }
    TFDConnection conexaoFD;
    PrincipalDoPrograma principal;
};

} // namespace

TEST_F(SqlComandosDuasPilhas, MesmasRegrasNasDuasPilhas)
{
    TIBCQuery ibc(banco->Conexao());
    TSqlFDQueryLocal fd(conexaoFD);
    const Escritores pilhas[] = {
        {"IbDac", [&](const std::string& t, bool l) { return Sql_Insert(ibc, t, l); },
         [&](const std::string& t, bool l) { return Sql_Update(ibc, t, l); },
         [&](const std::string& t, const std::string& c, bool l) { return Sql_UpdateOrInsert(ibc, t, c, l); },
         Sql_UltimoErro},
        {"FireDAC", [&](const std::string& t, bool l) { return Sql_InsertFD(*fd, t, l); },
         [&](const std::string& t, bool l) { return Sql_UpdateFD(*fd, t, l); },
         [&](const std::string& t, const std::string& c, bool l) { return Sql_UpdateOrInsertFD(*fd, t, c, l); },
         SqlFD_UltimoErro},
    };
    enum Comando { Ins, Upd, Ups };
    // Seven characters: a, a backslash, 0, b, a NUL, c and a quote. The length is passed because
    // the text would otherwise end at the NUL; the backslash followed by 0 must not be taken for
    // one.
    const std::string nul("a\\0b\0c'", 7);
    // Each case starts from the one row (7, 'antes') with DIA null.
    const struct {
        const char* nome;
        Comando comando;
        const char* id;       // value of the ID column, nullptr: not written
        std::string txt;      // value text of TXT
        std::vector<std::pair<std::string, std::string>> condicoes;
        const char* chave;    // matching columns of the upsert
        bool limpar, resultado;
        int linhas, lido;     // rows afterwards, and the row whose text is checked
        std::string texto;    // that row's text ("-": no row)
        bool chaveDuplicada, caixa;
    } casos[] = {
        {"aspas e marcas de parametro", Ins, "8", Sql_Texto("O'Brien :ID e ? /* x */ -- y"), {}, "", true, true, 2, 8,
         "O'Brien :ID e ? /* x */ -- y", false, false},
        {"barra e NUL", Ins, "8", Sql_Texto(nul), {}, "", true, true, 2, 8, nul, false, false},
        {"chave duplicada", Ins, "7", Sql_Texto("outra"), {}, "", true, false, 1, 7, "antes", true, true},
        {"condicao com texto que parece SQL", Upd, nullptr, Sql_Texto("x' or '1'='1"), {{"TXT", Sql_Texto("antes")}},
         "", true, true, 1, 7, "x' or '1'='1", false, false},
        {"condicao is Null no banco", Upd, nullptr, Sql_Texto("dia vazio"), {{"DIA", "null"}, {"ID", "7"}}, "", true,
         true, 1, 7, "dia vazio", false, false},
        {"texto 'NULL' eh igualdade", Upd, nullptr, Sql_Texto("mudou"), {{"TXT", Sql_Texto("NULL")}}, "", true, true,
         1, 7, "antes", false, false},
        {"sem condicao recusado", Upd, nullptr, Sql_Texto("todos"), {}, "", true, false, 1, 7, "antes", false, true},
        {"upsert pela lista", Ups, "7", Sql_Texto("novo"), {}, "ID", true, true, 1, 7, "novo", false, false},
        {"upsert pela chave primaria, listas mantidas", Ups, "7", Sql_Texto("pela chave"), {}, "   ", false, true, 1,
         7, "pela chave", false, false},
        {"upsert que insere", Ups, "9", "Null", {}, "ID", true, true, 2, 9, "", false, false},
    };
    for (const auto& pilha : pilhas)
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(pilha.pilha) + ": " + c.nome);
            // Every case starts again from the same row, so the counts do not depend on the order:
            // an insert that works gives 2 rows, a refused or updating command 1.
            banco->Conexao().ExecSQL("delete from T_CMD");
            banco->Conexao().ExecSQL("insert into T_CMD (ID, TXT) values (7, 'antes')");
            Sql_CamposLimpar();
            Sql_ChaveDuplicada = false;
            GravadorMensagens gravador;
            if (c.id)
                Sql_CampoAdd("ID", c.id);
            Sql_CampoAdd("TXT", c.txt);
            for (const auto& [coluna, valor] : c.condicoes)
                Sql_CondicaoAdd(coluna, valor);
            // The result tells whether the command ran, not whether it changed a row: the
            // condition TXT = 'NULL' matches nothing and still gives true, with 'antes' kept. A
            // duplicate key gives false, a box and the mark in Sql_ChaveDuplicada, but does not
            // end the program.
            const bool r = c.comando == Ins   ? pilha.insert("T_CMD", c.limpar)
                           : c.comando == Upd ? pilha.update("T_CMD", c.limpar)
                                              : pilha.upsert("T_CMD", c.chave, c.limpar);
            EXPECT_EQ(r, c.resultado);
            EXPECT_EQ(Contar("T_CMD"), c.linhas);
            EXPECT_EQ(Texto(c.lido), c.texto);
            EXPECT_EQ(Sql_ChaveDuplicada, c.chaveDuplicada);
            EXPECT_EQ(gravador.Caixas().size(), c.caixa ? 1u : 0u);
            EXPECT_EQ(Sql_Campos.empty(), c.limpar);  // cleared as asked, whatever the result
            EXPECT_FALSE(Application->Terminated());
            if (c.caixa && !c.chaveDuplicada) {
                EXPECT_EQ(gravador.Ultima().texto, Sql_MensagemSemCondicao("T_CMD"));
                EXPECT_EQ(pilha.ultimoErro, Sql_MensagemSemCondicao("T_CMD"));
            }
        }
}

TEST_F(SqlComandosDuasPilhas, ErroDeExecucaoEncerraEmAmbas)
{
    TIBCQuery ibc(banco->Conexao());
    TSqlFDQueryLocal fd(conexaoFD);
    const std::function<bool()> rodar[] = {
        [&] { return Sql_Insert(ibc, "T_CMD", true); },
        [&] { return Sql_InsertFD(*fd, "T_CMD", true); },
        [&] { return Sql_UpdateFD(*fd, "T_CMD", true); },
        [&] { return Sql_UpdateOrInsertFD(*fd, "T_CMD", "ID", true); },
    };
    int i = 0;
    for (const auto& r : rodar) {
        SCOPED_TRACE(i++);
        GravadorMensagens gravador;
        Sql_CampoAdd("ID", "1");
        Sql_CampoAdd("NADA", "1");  // no such column
        Sql_CondicaoAdd("ID", "1");
        // Unlike a duplicate key, an unknown column is an execution error that ends the program:
        // one box, the terminated mark and EAbort. The lists must be cleared and the cursor put
        // back even so, since the exception skips whatever follows the call.
        EXPECT_THROW(r(), EAbort);
        EXPECT_TRUE(Application->Terminated());
        EXPECT_EQ(Sql_Campos, "");
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto.rfind("Não foi possível executar uma query,", 0), 0u);
        EXPECT_EQ(Screen->Cursor(), crDefault);
        Application->Reiniciar();
    }
    EXPECT_EQ(Contar("T_CMD"), 0);
}

// A row written from the same values by the literal texts of the global builder and by the values bound in
// the object: the database keeps the same.
TEST_F(SqlComandosDuasPilhas, ValoresLigadosGravamOMesmoQueOsLiterais)
{
    TIBCQuery ibc(banco->Conexao());
    TIBCSQL comando(banco->Conexao());
    TSqlFDQueryLocal fd(conexaoFD);
    const std::pair<const char*, TDataSet*> componentes[] = {{"TIBCQuery", &ibc}, {"TIBCSQL", &comando},
                                                              {"TFDQuery", &*fd}};
    const std::string textos[] = {"O'Brien :ID e ? /* x */ -- y", "preço € 😀", "barra \\ e\r\nlinha", ""};
    const Currency valor = Currency::DeBruto(-12345678);
    int id = 0;
    for (const auto& [nome, componente] : componentes)
        for (const std::string& t : textos) {
            SCOPED_TRACE(std::string(nome) + ": " + t);
            Sql_CamposLimpar();
            Sql_CampoAdd("ID", Sql_Numero(++id));
            Sql_CampoAdd("TXT", Sql_Texto(t));
            Sql_CampoAdd("DIA", Sql_Data(k5Mar2026));
            Sql_CampoAdd("MOMENTO", Sql_DataHora(k5Mar2026));
            Sql_CampoAdd("VALOR", Sql_Numero(valor));
            Sql_CampoAdd("REAL_", "Null");
            ASSERT_TRUE(Sql_Insert(ibc, "T_CMD", true));
            TSqlComando cmd;
            // The bound row gets 1000 + id, beside its literal twin: with id 1 the pair is 1 and
            // 1001.
            cmd.Campo("ID", 1000 + id).Campo("TXT", t).Campo("DIA", TValor::Data(k5Mar2026));
            cmd.Campo("MOMENTO", TValor::Data(k5Mar2026)).Campo("VALOR", valor).Campo("REAL_", TValor::Null());
            ASSERT_TRUE(cmd.Executar(*componente, TSqlOperacao::Insert, "T_CMD"));

            TIBCQuery l(banco->Conexao());
            // The database itself compares the pair. An = on null is not true, so REAL_ is tested
            // apart, and the empty text must be stored as '' in both rows to match. The moments
            // may differ by less than a millisecond.
            ASSERT_TRUE(Sql_Abrir(l, "select a.ID from T_CMD a join T_CMD b on b.ID = a.ID + 1000 where a.ID = :ID "
                                     "and a.TXT = b.TXT and a.DIA = b.DIA and a.VALOR = b.VALOR and b.REAL_ is null "
                                     "and abs(datediff(millisecond from a.MOMENTO to b.MOMENTO)) < 1",
                                  {{"ID", id}}));
            EXPECT_FALSE(l.Eof());

            // The bound text finds its row as a condition, on an update and a delete.
            TSqlComando upd;
            // The literal row has the same text, so the ID condition keeps the update on the bound
            // one. That row then ends in ! and the delete takes it alone, which leaves one literal
            // row per round: the count equals id.
            upd.Campo("TXT", t + "!").Condicao("TXT", t).Condicao("ID", 1000 + id);
            ASSERT_TRUE(upd.Executar(*componente, TSqlOperacao::Update, "T_CMD"));
            TSqlComando del;
            del.Condicao("TXT", t + "!");
            ASSERT_TRUE(del.Executar(*componente, TSqlOperacao::Delete, "T_CMD"));
            EXPECT_EQ(Contar("T_CMD"), id);
        }
    EXPECT_EQ(Sql_Campos, "");
}

TEST_F(SqlComandosDuasPilhas, ObjetoRecusaSemCondicaoComponenteAlheioEEscondeSegredos)
{
    TIBCQuery ibc(banco->Conexao());
    TSqlFDQueryLocal fd(conexaoFD);
    const struct {
        const char* pilha;
        TDataSet& componente;
        std::string& ultimoErro;
    } pilhas[] = {{"IbDac", ibc, Sql_UltimoErro}, {"FireDAC", *fd, SqlFD_UltimoErro}};
    for (const auto& p : pilhas) {
        SCOPED_TRACE(p.pilha);
        GravadorMensagens gravador;
        TSqlComando cmd;
        cmd.Campo("TXT", "todos");
        // The object refuses a command without conditions as the global functions do: false, a box
        // and the message kept as the stack's last error, with nothing raised.
        EXPECT_FALSE(cmd.Executar(p.componente, TSqlOperacao::Update, "T_CMD"));
        EXPECT_FALSE(cmd.Executar(p.componente, TSqlOperacao::Delete, "T_CMD"));
        ASSERT_EQ(gravador.Caixas().size(), 2u);
        EXPECT_EQ(gravador.Ultima().texto, Sql_MensagemSemCondicao("T_CMD"));
        EXPECT_EQ(p.ultimoErro, Sql_MensagemSemCondicao("T_CMD"));

        // A failed execution logs the bound values, those of secret columns hidden.
        for (const auto& l : LogsSql())
            fs::remove(l);
        TSqlComando segredo;
        // T_CMD has neither SENHA nor NOME, so the insert fails and is logged. The value of SENHA
        // must not be in the log while that of NOME must, which shows that hiding goes by column
        // and does not drop the whole list.
        segredo.Campo("ID", 1).Campo("SENHA", "segredo-teste-ligado").Campo("NOME", "Ana");
        EXPECT_THROW(segredo.Executar(p.componente, TSqlOperacao::Insert, "T_CMD"), EAbort);
        const auto logs = LogsSql();
        ASSERT_EQ(logs.size(), 1u);
        const std::string texto = LerArquivoDeTeste(logs[0]);
        EXPECT_EQ(texto.find("segredo-teste-ligado"), std::string::npos) << texto;
        EXPECT_NE(texto.find("NOME = Ana"), std::string::npos) << texto;
        Application->Reiniciar();
    }
    GravadorMensagens gravador;
    TVirtualTable tabela;
    tabela.Name("vtItens");
    TSqlComando cmd;
    cmd.Campo("ID", 1);
    // An in-memory table runs no SQL: Executar answers false and names the component in the box,
    // without raising EAbort.
    EXPECT_FALSE(cmd.Executar(tabela, TSqlOperacao::Insert, "T_CMD"));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Não foi possível executar o SQL no componente 'vtItens'!");
    EXPECT_EQ(Contar("T_CMD"), 0);
}

// ---- order number on the second stack

namespace {

class PedidoFD : public SqlComandosDuasPilhas {
protected:
    void SetUp() override
    {
        SqlComandosDuasPilhas::SetUp();
        // Without a row for the day the count starts at 1. Store 1 on 5 February 2026 gives the
        // key 16036, and a sequence of five digits follows it: 1603600001.
        banco->Conexao().ExecSQL("delete from GERA_NUMERO");
        estado::estacao.vCfg_LOJA = "1";
        estado::sessao.vDataHoje = EncodeDate(2026, 2, 5);
        Relogio::Definir(&relogio);
        modulo.ConexaoPrincipal.Params().DriverID("FB");
        modulo.ConexaoPrincipal.LoginPrompt(false);
        ApontarFD(modulo.ConexaoPrincipal, *banco);
        antes = core::SqlFD_Principal;
        // The lambda holds a pointer to this fixture, so TearDown has to restore the earlier
        // function before the object dies, or the global would reach into a destroyed fixture.
        core::SqlFD_Principal = [this] { return &modulo.ConexaoPrincipal; };
    }
    void TearDown() override
    {
        core::SqlFD_Principal = antes;
        Relogio::Definir(nullptr);
        estado::estacao.vCfg_LOJA.clear();
        estado::sessao.vDataHoje = 0;
        SqlComandosDuasPilhas::TearDown();
    }
    RelogioDeTeste relogio{EncodeDate(2026, 2, 5) + EncodeTime(9, 0, 0)};
    struct {
        TFDConnection ConexaoPrincipal;  // the second-stack data module's
    } modulo;
    std::function<TFDConnection*()> antes;
};

} // namespace

TEST_F(PedidoFD, NaConexaoPrincipalNumerosSeguidosDoDia)
{
    GravadorMensagens gravador;
    std::string a, b;
    // Called without a transaction, the function draws on the main connection. gtest evaluates the
    // text after << only on a failure, so Ultima is not asked of an empty recorder.
    ASSERT_TRUE(Pedido_GerarNumeroFD(a)) << gravador.Ultima().texto;
    ASSERT_TRUE(Pedido_GerarNumeroFD(b));
    EXPECT_EQ(a, "1603600001");
    EXPECT_EQ(b, "1603600002");
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(relogio.Pausas(), 0);
    EXPECT_FALSE(modulo.ConexaoPrincipal.Connected());  // its own query, released
}

TEST_F(PedidoFD, DuasConexoesAoMesmoTempoNumerosDistintosESeguidos)
{
    // The main connection and another station's, each drawing inside its own save; the day's row is made
    // by the first.
    TFDConnection outra;
    ApontarFD(outra, *banco);
    TSqlFDTransacaoLocal trPrincipal(modulo.ConexaoPrincipal);
    TSqlFDTransacaoLocal trOutra(outra);
    SqlFD_TransacaoIniciar(*trPrincipal);
    SqlFD_TransacaoIniciar(*trOutra);

    GravadorMensagens gravador;
    std::string primeiro, segundo;
    ASSERT_TRUE(Pedido_GerarNumeroFD(primeiro, &*trPrincipal)) << gravador.Ultima().texto;
    // The other asks while the main save holds the day's row: refused, asked again, served once it commits.
    relogio.AoDormir = [&](int pausa) {
        // The test clock calls this at each sleep with the number of the pause. The commit at the
        // third frees the row in the middle of the waiting call, which lets both sides compete in
        // a single thread.
        if (pausa == 3)
            trPrincipal->Commit();
    };
    ASSERT_TRUE(Pedido_GerarNumeroFD(segundo, &*trOutra)) << gravador.Ultima().texto;
    trOutra->Commit();
    EXPECT_EQ(primeiro, "1603600001");
    EXPECT_EQ(segundo, "1603600002");
    // Three refusals mean three pauses, and the fourth try gets the sequence 2. Refusals that end
    // well leave no message and no log.
    EXPECT_EQ(relogio.Pausas(), 3);
    EXPECT_EQ(relogio.Dormido(), 3 * PEDIDO_GERAR_FD_PAUSA_MS);
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_TRUE(LogsSql().empty());

    // A number drawn in a save that is rolled back is not spent.
    std::string desfeito, depois;
    SqlFD_TransacaoIniciar(*trOutra);
    ASSERT_TRUE(Pedido_GerarNumeroFD(desfeito, &*trOutra));
    // The counter is a row updated within the save, so the rollback undoes it: 00003 is drawn,
    // given back and drawn again.
    trOutra->Rollback();
    ASSERT_TRUE(Pedido_GerarNumeroFD(depois));
    EXPECT_EQ(desfeito, "1603600003");
    EXPECT_EQ(depois, "1603600003");
}

TEST_F(PedidoFD, LinhaPresaAteOFimDesisteComMensagemENumeroIntacto)
{
    // The day's row exists: the other station's save holds it by its update.
    banco->Conexao().ExecSQL("insert into GERA_NUMERO (CHAVEDODIA, SEQUENCIAL) values ('16036', 0)");
    TFDConnection outra;
    ApontarFD(outra, *banco);
    TSqlFDTransacaoLocal trOutra(outra);
    SqlFD_TransacaoIniciar(*trOutra);
    std::string daOutra;
    // Raises the sequence from 0 to 1 and, left uncommitted, holds the row until the Rollback at
    // the end of the test.
    ASSERT_TRUE(Pedido_GerarNumeroFD(daOutra, &*trOutra));
    EXPECT_EQ(daOutra, "1603600001");

    GravadorMensagens gravador;
    std::string numero = "anterior";
    EXPECT_FALSE(Pedido_GerarNumeroFD(numero));
    EXPECT_EQ(numero, "anterior");
    // The wait advances in whole pauses, so it may pass the limit by at most one. Of all the
    // refusals, just the last reaches the log.
    EXPECT_GE(relogio.Dormido(), PEDIDO_GERAR_LIMITE_MS);
    EXPECT_LE(relogio.Dormido(), PEDIDO_GERAR_LIMITE_MS + PEDIDO_GERAR_FD_PAUSA_MS);
    ASSERT_EQ(gravador.Caixas().size(), 1u);  // the last refusal, reported as a failed read
    EXPECT_EQ(gravador.Ultima().tipo, cmtError);
    EXPECT_EQ(LogsSql().size(), 1u);
    trOutra->Rollback();
}

TEST_F(PedidoFD, ChaveRecusadaPeloBancoFalhaLogo)
{
    // Six characters of store and four for the date make ten. Asking again cannot shorten the key,
    // so there is no pause, and the caller gets false, a box and a log while the program goes on.
    estado::estacao.vCfg_LOJA = "123456";  // a key of 10 characters, longer than the database takes
    GravadorMensagens gravador;
    std::string numero = "anterior";
    EXPECT_FALSE(Pedido_GerarNumeroFD(numero));
    EXPECT_EQ(numero, "anterior");
    EXPECT_EQ(relogio.Pausas(), 0);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_NE(gravador.Ultima().texto.find("inválida para o número do pedido"), std::string::npos)
        << gravador.Ultima().texto;
    EXPECT_EQ(LogsSql().size(), 1u);
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(PedidoFD, ConexaoQueNaoAbrePassaAoChamador)
{
    // No database exists at this path. The failure to connect is not treated as a row in use: it
    // is raised at once, with no pause, and the count of users returns to 0, so the failed call
    // does not keep holding the connection.
    modulo.ConexaoPrincipal.Params().Database(Raiz() + "/nao-existe.gdb");
    GravadorMensagens gravador;
    std::string numero = "anterior";
    EXPECT_THROW(Pedido_GerarNumeroFD(numero), EDatabaseError);
    EXPECT_EQ(numero, "anterior");
    EXPECT_EQ(SqlFD_ConexaoUsuarios(modulo.ConexaoPrincipal), 0);
    EXPECT_EQ(relogio.Pausas(), 0);
}
