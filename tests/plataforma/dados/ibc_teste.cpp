#include "BancoLocal.h"
#include "plataforma/dados/grade.h"
#include <gtest/gtest.h>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>

namespace {

class IbcBanco : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco = std::make_unique<BancoLocal>();
        auto c = banco->Conectar();
        for (const char* ddl : {
                 "create table TIPOS (ID integer not null primary key, TEXTO varchar(40), FIXO char(5), "
                 "VALOR numeric(18,4), PRECO numeric(15,2), QTD double precision, QUANDO timestamp, DIA date, "
                 "HORA time, NOTA blob sub_type text, BIN blob, GRANDE bigint, TAXA numeric(18,6), ATIVO boolean)",
                 "create table PESSOA (CODIGO integer not null primary key, NOME varchar(60) not null, "
                 "constraint UQ_PESSOA_NOME unique (NOME))",
                 "create generator GEN_TESTE"})
            c->ExecSQL(ddl);
        TIBCSQL proc(*c);
        proc.ParamCheck(false);  // the body's :variables belong to the server
        proc.SQL("create procedure DOBRO (X integer, SUFIXO varchar(10)) returns (Y integer, T varchar(20)) as\n"
                 "begin\n  Y = :X * 2;\n  T = 'v:' || :SUFIXO;\n  suspend;\nend");
        proc.Execute();
        // A SELECT that writes, as the order numbers are drawn.
        proc.SQL("create procedure NOVA_PESSOA (CODIGO integer) returns (N integer) as\n"
                 "begin\n  insert into PESSOA (CODIGO, NOME) values (:CODIGO, 'p' || :CODIGO);\n"
                 "  select count(*) from PESSOA into :N;\n  suspend;\nend");
        proc.Execute();
    }
    static void TearDownTestSuite() { banco.reset(); }
    void SetUp() override
    {
        con = banco->Conectar();
        con->ExecSQL("delete from TIPOS");
        con->ExecSQL("delete from PESSOA");
    }
    int Contar(const std::string& tabela)
    {
        auto outra = banco->Conectar();  // another connection sees only what was committed
        TIBCQuery q(*outra);
        q.SQL("select count(*) as N from " + tabela);
        q.Open();
        return q.FieldByName("N").AsInteger();
    }
    void Pessoa(TIBCQuery& q, int codigo, const std::string& nome)
    {
        q.SQL("insert into PESSOA (CODIGO, NOME) values (:CODIGO, :NOME)");
        q.ParamByName("CODIGO").AsInteger(codigo);
        q.ParamByName("NOME").AsString(nome);
        q.ExecSQL();
    }
    static inline std::unique_ptr<BancoLocal> banco;
    std::unique_ptr<TIBCConnection> con;
};

TEST_F(IbcBanco, DinheiroExatoAoDecimoDeMilesimo)
{
    const int64_t casos[] = {
        1,                      // smallest step
        -1,                     // smallest negative
        -12345678901234,        // -1234567890.1234, beyond double's exact cents
        999999999999999999,     // largest NUMERIC(18,4)
        -999999999999999999,
        10000 * 3 + 3333,       // 3.3333: a double round trip would give 3.3332999...
    };
    TIBCQuery q(*con);
    for (int64_t bruto : casos) {
        SCOPED_TRACE(bruto);
        con->ExecSQL("delete from TIPOS");
        q.SQL("insert into TIPOS (ID, VALOR) values (1, :V)");
        q.ParamByName("V").AsCurrency(Currency::DeBruto(bruto));
        q.ExecSQL();
        q.SQL("select VALOR from TIPOS where VALOR = :V");
        q.ParamByName("V").AsCurrency(Currency::DeBruto(bruto));
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.FieldByName("VALOR").AsCurrency().Bruto(), bruto);
        EXPECT_EQ(q.FieldByName("VALOR").DataType(), ftBCD);
    }
}

TEST_F(IbcBanco, OutrasEscalasENumeros)
{
    TIBCQuery q(*con);
    q.SQL("insert into TIPOS (ID, PRECO, QTD, GRANDE, TAXA, ATIVO) values (1, :PRECO, :QTD, :GRANDE, :TAXA, :ATIVO)");
    q.ParamByName("ATIVO").AsBoolean(true);
    q.ParamByName("PRECO").AsString("12.34");  // text: the server converts it to the column's type
    q.ParamByName("QTD").AsFloat(0.1);
    q.ParamByName("GRANDE").AsLargeInt(int64_t(1) << 40);
    q.ParamByName("TAXA").AsFloat(1.234567);
    q.ExecSQL();
    q.SQL("select PRECO, QTD, GRANDE, TAXA, ATIVO from TIPOS");
    q.Open();
    EXPECT_TRUE(q.FieldByName("ATIVO").AsBoolean());
    EXPECT_EQ(q.FieldByName("ATIVO").DataType(), ftBoolean);
    EXPECT_EQ(q.FieldByName("PRECO").AsCurrency().Bruto(), 123400);
    EXPECT_EQ(q.FieldByName("PRECO").AsString(), "12,34");
    EXPECT_EQ(q.FieldByName("QTD").AsFloat(), 0.1);
    EXPECT_EQ(q.FieldByName("GRANDE").AsLargeInt(), int64_t(1) << 40);
    EXPECT_EQ(q.FieldByName("GRANDE").DataType(), ftLargeint);
    EXPECT_DOUBLE_EQ(q.FieldByName("TAXA").AsFloat(), 1.234567);
}

TEST_F(IbcBanco, DatasEHorasComoNumeroDoDia)
{
    const struct { const char* nome; TDateTime quando; } casos[] = {
        {"day 0", 0.0},
        {"milliseconds kept", EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7, 250)},
        {"last millisecond of a day", EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 59, 999)},
        {"leap day", EncodeDate(2024, 2, 29) + EncodeTime(12, 0, 0)},
        {"before day 0: fraction still the time of day", EncodeDate(1850, 6, 1) - EncodeTime(18, 0, 0)},
    };
    TIBCQuery q(*con);
    int id = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        q.SQL("insert into TIPOS (ID, QUANDO, DIA, HORA) values (:ID, :Q, :Q, :Q)");
        q.ParamByName("ID").AsInteger(++id);
        q.ParamByName("Q").AsDateTime(c.quando);
        q.ExecSQL();
        q.SQL("select QUANDO, DIA, HORA from TIPOS where ID = :ID");
        q.ParamByName("ID").AsInteger(id);
        q.Open();
        EXPECT_NEAR(q.FieldByName("QUANDO").AsDateTime(), c.quando, 1e-9);
        EXPECT_EQ(q.FieldByName("DIA").AsDateTime(), std::trunc(c.quando));
        EXPECT_NEAR(q.FieldByName("HORA").AsDateTime(), std::fabs(c.quando - std::trunc(c.quando)), 1e-9);
        EXPECT_EQ(q.FieldByName("DIA").DataType(), ftDate);
    }
    q.SQL("select DIA, HORA from TIPOS where ID = 2");
    q.Open();
    EXPECT_EQ(q.FieldByName("DIA").AsString(), "14/03/2026");
    EXPECT_EQ(q.FieldByName("HORA").AsString(), "09:05:07");
    q.SQL("select HORA from TIPOS where ID = 1");
    q.Open();
    EXPECT_EQ(q.FieldByName("HORA").AsString(), "00:00:00");  // midnight is a time, not day 0
}

TEST_F(IbcBanco, TextosBlobsENulos)
{
    const std::string binario("\0\x01\xff\xfe fim", 9);
    const std::string longo(100000, 'x');
    TIBCQuery q(*con);
    q.SQL("insert into TIPOS (ID, TEXTO, FIXO, NOTA, BIN) values (1, :TEXTO, :FIXO, :NOTA, :BIN)");
    q.ParamByName("TEXTO").AsString("ação çÇ Ãé");  // through a WIN1252 column
    q.ParamByName("FIXO").AsString("ção");
    q.ParamByName("NOTA").AsString(longo);
    q.ParamByName("BIN").AsBlob(binario);
    q.ExecSQL();
    q.SQL("insert into TIPOS (ID) values (2)");
    q.ExecSQL();

    q.SQL("select * from TIPOS order by ID");
    q.Open();
    EXPECT_EQ(q.FieldByName("TEXTO").AsString(), "ação çÇ Ãé");
    EXPECT_EQ(q.FieldByName("FIXO").AsString(), "ção  ");  // padded to five characters, not bytes
    EXPECT_EQ(q.FieldByName("NOTA").AsString(), longo);
    EXPECT_EQ(q.FieldByName("NOTA").DataType(), ftMemo);
    EXPECT_EQ(q.FieldByName("BIN").AsBytes(), binario);
    EXPECT_EQ(q.FieldByName("TEXTO").Size(), 40);
    q.Next();
    for (const char* campo : {"TEXTO", "FIXO", "VALOR", "QUANDO", "NOTA", "BIN"}) {
        SCOPED_TRACE(campo);
        EXPECT_TRUE(q.FieldByName(campo).IsNull());
        EXPECT_EQ(q.FieldByName(campo).AsString(), "");
        EXPECT_EQ(q.FieldByName(campo).AsInteger(), 0);
    }

    // A character the column's set lacks is refused by the server, not silently changed.
    q.SQL("update TIPOS set TEXTO = :T where ID = 2");
    q.ParamByName("T").AsString("€ ok");  // the euro sign exists in WIN1252
    q.ExecSQL();
    q.ParamByName("T").AsString("日本");
    EXPECT_THROW(q.ExecSQL(), EIBCError);

    // A text longer than a parameter carries fails whole: 65541 bytes would otherwise arrive as 5.
    q.ParamByName("T").AsString(std::string(65536 + 5, 'x'));
    EXPECT_THROW(q.ExecSQL(), EIBCError);
    q.SQL("select TEXTO from TIPOS where ID = 2");
    q.Open();
    EXPECT_EQ(q.FieldByName("TEXTO").AsString(), "€ ok");
}

TEST_F(IbcBanco, ParametrosNuncaViramSQL)
{
    TIBCQuery q(*con);
    Pessoa(q, 1, "O'Brien");
    Pessoa(q, 2, "x'); delete from PESSOA; --");
    q.SQL("select NOME, 'a:b' as LITERAL, cast(:NOME as varchar(60)) as ECO from PESSOA /* :NAO */ where NOME = :NOME -- :NADA\n"
          "order by CODIGO");
    ASSERT_EQ(q.ParamCount(), 1);  // the same name twice is one parameter
    q.ParamByName("NOME").AsString("O'Brien");
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("LITERAL").AsString(), "a:b");
    EXPECT_EQ(q.FieldByName("ECO").AsString(), "O'Brien");
    EXPECT_EQ(Contar("PESSOA"), 2);
    EXPECT_THROW(q.ParamByName("OUTRO"), EDatabaseError);

    // A new text starts with null parameters: a value set for the last statement never leaks into the next.
    q.SQL("select count(*) as N from PESSOA where NOME = :NOME");
    EXPECT_TRUE(q.ParamByName("NOME").IsNull());
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 0);
}

TEST(SQL_TraduzirParametros, SoForaDeLiteraisENomesEComentarios)
{
    const struct { const char* sql; const char* traduzido; std::vector<std::string> nomes; } casos[] = {
        {"select * from T where A = :A and B = :b_2", "select * from T where A = ? and B = ?", {"A", "b_2"}},
        {"select ':A', 'it''s :B' from T where C = :C", "select ':A', 'it''s :B' from T where C = ?", {"C"}},
        {"select \"X:Y\" from T -- :Z\nwhere :W = 1", "select \"X:Y\" from T -- :Z\nwhere ? = 1", {"W"}},
        {"select /* :A */ 1 from T where :A=:A", "select /* :A */ 1 from T where ?=?", {"A", "A"}},
        {"update T set H = '10:30:00' where ID = :ID", "update T set H = '10:30:00' where ID = ?", {"ID"}},
        {"select 1 from T where A = :\"Nome Citado\"", "select 1 from T where A = ?", {"Nome Citado"}},
        // A block's variables in its body are its own; only its header binds the statement's values.
        {"execute block (A int = :A, B varchar(9) = ':X') returns (C int) as begin\nC = :A; suspend; end",
         "execute block (A int = ?, B varchar(9) = ':X') returns (C int) as begin\nC = :A; suspend; end", {"A"}},
        {"EXECUTE BLOCK as declare v int; begin select 1 from T where A = :v into :v; end",
         "EXECUTE BLOCK as declare v int; begin select 1 from T where A = :v into :v; end", {}},
        {"execute blocks where X = :X", "execute blocks where X = ?", {"X"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        std::vector<std::string> nomes;
        EXPECT_EQ(SQL_TraduzirParametros(c.sql, nomes), c.traduzido);
        EXPECT_EQ(nomes, c.nomes);
    }
}

TEST_F(IbcBanco, CommitERollbackDaTransacao)
{
    TIBCTransaction tr(*con);
    TIBCQuery q(tr);
    Pessoa(q, 1, "A");
    EXPECT_TRUE(tr.Active());  // a statement starts its transaction
    EXPECT_EQ(Contar("PESSOA"), 0);
    tr.Commit();
    EXPECT_FALSE(tr.Active());
    EXPECT_EQ(Contar("PESSOA"), 1);

    Pessoa(q, 2, "B");
    tr.Rollback();
    EXPECT_EQ(Contar("PESSOA"), 1);
    EXPECT_THROW(tr.Commit(), EDatabaseError);  // nothing to commit
}

TEST_F(IbcBanco, RetencaoMantemATransacaoEOsDados)
{
    TIBCTransaction tr(*con);
    TIBCQuery q(tr);
    Pessoa(q, 1, "A");
    TIBCQuery leitura(tr);
    leitura.SQL("select NOME from PESSOA");
    leitura.Open();
    tr.CommitRetaining();
    EXPECT_TRUE(tr.Active());
    EXPECT_EQ(Contar("PESSOA"), 1);
    EXPECT_EQ(leitura.FieldByName("NOME").AsString(), "A");  // still readable after commit-retaining

    Pessoa(q, 2, "B");
    tr.RollbackRetaining();
    EXPECT_TRUE(tr.Active());
    leitura.Close();
    leitura.Open();
    EXPECT_EQ(leitura.RecordCount(), 1);
    tr.Commit();
}

// A transaction that keeps working after retaining ends (a till's sale transaction lives all day) must not hold
// back the oldest snapshot, else no row version changed since its start is ever collected.
TEST_F(IbcBanco, RetencaoNaoPrendeOInstantaneoMaisAntigo)
{
    auto numero = [](TIBCQuery& q, const char* sql) {
        q.SQL(sql);
        q.Open();
        const int64_t n = q.Fields(0).AsLargeInt();
        q.Close();
        return n;
    };
    TIBCTransaction tr(*con);
    TIBCQuery q(tr);
    const int64_t primeira = numero(q, "select current_transaction from RDB$DATABASE");
    for (int i = 1; i <= 3; ++i) {
        Pessoa(q, i, "P" + std::to_string(i));
        tr.CommitRetaining();
    }
    EXPECT_TRUE(tr.Active());
    EXPECT_EQ(Contar("PESSOA"), 3);
    Pessoa(q, 4, "P4");  // still working, in a transaction of its own
    const int64_t agora = numero(q, "select current_transaction from RDB$DATABASE");
    EXPECT_GT(agora, primeira);
    auto outra = banco->Conectar();
    TIBCQuery mon(*outra);
    EXPECT_GT(numero(mon, "select MON$OLDEST_SNAPSHOT from MON$DATABASE"), primeira);
    tr.Rollback();
    EXPECT_EQ(Contar("PESSOA"), 3);
    EXPECT_THROW(tr.Commit(), EDatabaseError);
}

TEST_F(IbcBanco, AcaoPadraoAoDesconectar)
{
    const struct { TTransactionAction acao; int ficam; } casos[] = {
        {taCommit, 1},
        {taCommitRetaining, 1},
        {taRollback, 0},
        {taRollbackRetaining, 0},  // the close action the sale transaction uses
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.acao));
        con->ExecSQL("delete from PESSOA");
        auto outra = banco->Conectar();
        TIBCTransaction tr(*outra);
        tr.DefaultCloseAction(c.acao);
        TIBCQuery q(tr);
        Pessoa(q, 1, "A");
        outra->Disconnect();
        EXPECT_FALSE(tr.Active());
        EXPECT_EQ(Contar("PESSOA"), c.ficam);
    }
}

TEST_F(IbcBanco, TransacaoDesfeitaPorExcecaoNaoGravaMetade)
{
    // Destroyed normally, the default close action commits; destroyed by an exception, nothing stays.
    {
        TIBCTransaction tr(*con);
        TIBCQuery q(tr);
        Pessoa(q, 1, "A");
    }
    EXPECT_EQ(Contar("PESSOA"), 1);
    try {
        TIBCTransaction tr(*con);
        TIBCQuery q(tr);
        Pessoa(q, 2, "B");
        throw std::runtime_error("falha entre dois passos da gravação");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Contar("PESSOA"), 1);
}

TEST_F(IbcBanco, AutoCommitDaConexao)
{
    TIBCQuery q(*con);  // no transaction named: the connection's own
    Pessoa(q, 1, "A");
    EXPECT_EQ(Contar("PESSOA"), 1);
    EXPECT_FALSE(con->InTransaction());

    con->AutoCommit(false);
    Pessoa(q, 2, "B");
    EXPECT_TRUE(con->InTransaction());
    EXPECT_EQ(Contar("PESSOA"), 1);
    con->Commit();
    EXPECT_EQ(Contar("PESSOA"), 2);

    // An explicit start keeps auto-commit away until the caller ends it.
    con->AutoCommit(true);
    con->StartTransaction();
    Pessoa(q, 3, "C");
    EXPECT_EQ(Contar("PESSOA"), 2);
    con->Rollback();
    EXPECT_EQ(Contar("PESSOA"), 2);
}

TEST_F(IbcBanco, TextoDoErroChegaComoOServidorEscreve)
{
    TIBCQuery q(*con);
    Pessoa(q, 1, "A");
    try {
        Pessoa(q, 2, "A");
        FAIL() << "duplicate accepted";
    } catch (const EIBCError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("violation of PRIMARY or UNIQUE KEY constraint \"UQ_PESSOA_NOME\" on table \"PESSOA\""),
                  std::string::npos) << m;
        EXPECT_EQ(e.ErrorCode(), 335544665);
        EXPECT_EQ(e.SQLCode(), -803);
        EXPECT_FALSE(e.ConexaoPerdida());
    }
    // The failed auto-commit statement left nothing open and the connection works.
    EXPECT_FALSE(con->InTransaction());
    Pessoa(q, 3, "C");
    EXPECT_EQ(Contar("PESSOA"), 2);

    q.SQL("selec 1 from RDB$DATABASE");
    try {
        q.Open();
        FAIL();
    } catch (const EIBCError& e) {
        EXPECT_NE(std::string(e.what()).find("Token unknown"), std::string::npos) << e.what();
    }
}

TEST_F(IbcBanco, ConflitoDeTravaSemEspera)
{
    TIBCQuery q(*con);
    Pessoa(q, 1, "A");
    auto outra = banco->Conectar();
    TIBCTransaction t1(*con), t2(*outra);
    TIBCQuery u1(t1), u2(t2);
    u1.SQL("update PESSOA set NOME = 'X' where CODIGO = 1");
    u1.ExecSQL();
    u2.SQL("update PESSOA set NOME = 'Y' where CODIGO = 1");
    try {
        u2.ExecSQL();
        FAIL() << "second writer did not conflict";
    } catch (const EIBCError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("deadlock"), std::string::npos) << m;  // the word the saving screens look for
        EXPECT_NE(m.find("update conflicts with concurrent update"), std::string::npos) << m;
    }
    t1.Commit();
    t2.Rollback();
}

TEST_F(IbcBanco, Geradores)
{
    int64_t a = GeneratorValue(*con, "GEN_TESTE");
    EXPECT_EQ(GeneratorValue(*con, "GEN_TESTE", 0), a);  // 0 reads without changing
    EXPECT_EQ(GeneratorValue(*con, "gen_teste", 10), a + 10);
    TIBCTransaction tr(*con);
    EXPECT_EQ(GeneratorValue(tr, "GEN_TESTE"), a + 11);
    tr.Rollback();
    EXPECT_EQ(GeneratorValue(*con, "GEN_TESTE", 0), a + 11);  // generators are outside transactions

    for (const char* nome : {"", "GEN_TESTE, 1) from RDB$DATABASE; --", "GEN TESTE", "\"GEN_TESTE\"", "1GEN"}) {
        SCOPED_TRACE(nome);
        EXPECT_THROW(GeneratorValue(*con, nome), EDatabaseError);
    }
}

TEST_F(IbcBanco, ProcedimentoEComandoComSaida)
{
    TIBCStoredProc sp(*con);
    sp.StoredProcName("DOBRO");
    sp.ParamByName("X").AsInteger(21);
    sp.ParamByName("SUFIXO").AsString("ok");
    sp.ExecProc();
    EXPECT_EQ(sp.ParamByName("Y").AsInteger(), 42);
    EXPECT_EQ(sp.ParamByName("T").AsString(), "v:ok");
    EXPECT_THROW(sp.StoredProcName("DOBRO; drop table PESSOA"), EDatabaseError);

    TIBCQuery q(*con);
    q.SQL("select Y, T from DOBRO(:X, :S)");
    q.ParamByName("X").AsInteger(5);
    q.ParamByName("S").AsString("a");
    q.Open();
    EXPECT_EQ(q.FieldByName("Y").AsInteger(), 10);

    TIBCSQL ins(*con);
    ins.SQL("insert into PESSOA (CODIGO, NOME) values (7, 'R') returning CODIGO * 2 as DOBRADO");
    ins.Execute();
    EXPECT_EQ(ins.ParamByName("DOBRADO").AsInteger(), 14);
}

TEST_F(IbcBanco, NavegarOrdenarFiltrarELocalizarUmaConsulta)
{
    TIBCQuery q(*con);
    Pessoa(q, 1, "Carla");
    Pessoa(q, 2, "ana");
    Pessoa(q, 3, "Bruno");
    q.SQL("select CODIGO, NOME from PESSOA order by CODIGO");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_TRUE(q.Bof());
    std::string ordem;
    for (q.First(); !q.Eof(); q.Next())
        ordem += q.FieldByName("NOME").AsString() + ";";
    EXPECT_EQ(ordem, "Carla;ana;Bruno;");
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 3);  // Eof stays on the last record

    q.IndexFieldNames("NOME:N");
    q.First();
    EXPECT_EQ(q.FieldByName("NOME").AsString(), "ana");
    EXPECT_TRUE(q.Locate("NOME", "BRUNO", loCaseInsensitive));
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 3);
    EXPECT_FALSE(q.Locate("NOME", "Zeca"));
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 3);

    q.Filter("CODIGO >= 2");
    q.Filtered(true);
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_THROW(q.Edit(), EDatabaseError);  // query rows are read-only

    q.SQL("update PESSOA set NOME = NOME || '!' where CODIGO >= 2");
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 2);
    EXPECT_FALSE(q.Active());
}

// A query that fetches as it is read: every way of reading reaches every row once and in order, and the rows stay
// readable once their transaction ends, however far the reading had got.
TEST_F(IbcBanco, ConsultaQueBuscaAoLerChegaATodasAsLinhas)
{
    constexpr int n = 3 * TDataSet::kLinhasPorBusca + 7;
    con->ExecSQL("insert into PESSOA (CODIGO, NOME) with recursive s as (select 1 k from rdb$database union all "
                 "select k + 1 from s where k < " + std::to_string(n) + ") select k, 'p' || k from s");
    const auto codigos = [](TDataSet& d) {
        std::vector<int> r;
        for (d.First(); !d.Eof(); d.Next())
            r.push_back(d.FieldByName("CODIGO").AsInteger());
        return r;
    };
    std::vector<int> todos(n), invertidos(n);
    for (int i = 0; i < n; ++i)
        todos[size_t(i)] = i + 1, invertidos[size_t(i)] = n - i;
    const struct {
        const char* caso;
        std::function<std::vector<int>(TIBCQuery&, TIBCTransaction&)> ler;
        std::vector<int> esperado;
    } casos[] = {
        {"Next to the end", [&](TIBCQuery& q, TIBCTransaction&) { return codigos(q); }, todos},
        {"RecordCount, then walked", [&](TIBCQuery& q, TIBCTransaction&) {
             EXPECT_EQ(q.RecordCount(), n);
             return codigos(q);
         }, todos},
        {"Last", [&](TIBCQuery& q, TIBCTransaction&) {
             q.Last();
             return std::vector<int>{q.FieldByName("CODIGO").AsInteger(), q.RecNo()};
         }, {n, n}},
        {"RecNo past the first rows", [&](TIBCQuery& q, TIBCTransaction&) {
             q.RecNo(n - 1);
             return std::vector<int>{q.FieldByName("CODIGO").AsInteger()};
         }, {n - 1}},
        {"a local order", [&](TIBCQuery& q, TIBCTransaction&) {
             q.IndexFieldNames("CODIGO:D");
             return codigos(q);
         }, invertidos},
        {"Locate of a row not yet fetched", [&](TIBCQuery& q, TIBCTransaction&) {
             EXPECT_TRUE(q.Locate("NOME", TValor("p" + std::to_string(n))));
             return std::vector<int>{q.FieldByName("CODIGO").AsInteger()};
         }, {n}},
        {"the transaction committed half way", [&](TIBCQuery& q, TIBCTransaction& t) {
             q.RecNo(TDataSet::kLinhasPorBusca + 3);
             t.Commit();
             return codigos(q);
         }, todos},
        {"the transaction committed retaining at once", [&](TIBCQuery& q, TIBCTransaction& t) {
             t.CommitRetaining();
             return codigos(q);
         }, todos},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        TIBCTransaction t(*con);
        TIBCQuery q(t);
        q.FetchAll(false);
        q.SQL("select CODIGO, NOME from PESSOA order by CODIGO");
        q.Open();
        EXPECT_LT(q.LinhasCarregadas(), n);  // the first rows only
        EXPECT_EQ(c.ler(q, t), c.esperado);
        EXPECT_EQ(q.RecordCount(), n);
    }

    // The grid's model gets the rows as the view asks for more, told as rows added at the end.
    TIBCQuery q(*con);
    q.FetchAll(false);
    q.SQL("select CODIGO, NOME from PESSOA order by CODIGO");
    q.Open();
    // Another query of the same text meanwhile: the statement still fetching is its own.
    TIBCQuery outra(*con);
    outra.SQL(q.SQL());
    outra.Open();
    EXPECT_EQ(outra.RecordCount(), n);
    TDataSetModel m(&q);
    int acrescentadas = 0;
    QObject::connect(&m, &QAbstractItemModel::rowsAboutToBeInserted, [&](const QModelIndex&, int a, int b) {
        EXPECT_EQ(a, m.rowCount());  // at the end
        acrescentadas += b - a + 1;
    });
    EXPECT_EQ(m.rowCount(), TDataSet::kLinhasPorBusca);
    while (m.canFetchMore({}))
        m.fetchMore({});
    ASSERT_EQ(m.rowCount(), n);
    EXPECT_EQ(acrescentadas, n - TDataSet::kLinhasPorBusca);
    acrescentadas = 0;
    EXPECT_EQ(m.data(m.index(n - 1, 1)).toString(), QString("p%1").arg(n));
    // Closed and disconnected half way through a new open: nothing held.
    q.Close();
    q.Open();
    con->Disconnect();
    EXPECT_EQ(m.rowCount(), n);
    EXPECT_EQ(q.RecordCount(), n);
}

TEST_F(IbcBanco, FiltroEOrdemLidosNosCamposDaNovaConsulta)
{
    TIBCQuery q(*con);
    Pessoa(q, 1, "Ana");
    Pessoa(q, 2, "Bia");
    Pessoa(q, 3, "Caio");
    q.SQL("select CODIGO, NOME from PESSOA");
    q.Open();
    q.IndexFieldNames("CODIGO:D");
    q.Filter("NOME <> 'Bia'");
    q.Filtered(true);

    q.SQL("select CODIGO from PESSOA");  // the filtered field is gone: the open fails and nothing is open
    EXPECT_THROW(q.Open(), EDatabaseError);
    EXPECT_FALSE(q.Active());

    q.SQL("select NOME, CODIGO from PESSOA");  // the same fields in other places
    q.Open();
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.FieldByName("CODIGO").AsInteger(), 3);

    q.Filter(" ");  // a blank filter shows everything, also after a reopen
    q.Close();
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
}

TEST(TIBCConnection, NomeDoBancoParaOCliente)
{
    const struct { const char* servidor; const char* porta; const char* banco; const char* nome; } casos[] = {
        {"", "3050", "/dados/MERVAN.GDB", "/dados/MERVAN.GDB"},           // embedded
        {"srv", "3050", "D:\\Dados\\MERVAN.GDB", "srv:D:\\Dados\\MERVAN.GDB"},  // default port not written
        {"srv", "3051", "/d/M.GDB", "srv/3051:/d/M.GDB"},
        {"srv/3052", "3051", "/d/M.GDB", "srv/3052:/d/M.GDB"},           // the server's own port wins
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TIBCConnection con;
        con.Server(c.servidor);
        con.Port(c.porta);
        con.Database(c.banco);
        EXPECT_EQ(con.NomeCompleto(), c.nome);
    }
}

TEST_F(IbcBanco, BancoInexistenteNaoConecta)
{
    TIBCConnection c;
    c.Database(banco->Caminho() + ".nao-existe");
    try {
        c.Connect();
        FAIL();
    } catch (const EIBCError& e) {
        EXPECT_NE(std::string(e.what()).find("I/O error"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(c.Connected());
}

}  // namespace

namespace {

TEST_F(IbcBanco, ConsultaSobreviveAConexaoQueSeFoi)
{
    auto outra = banco->Conectar();
    auto q = std::make_unique<TIBCQuery>(*outra);
    q->SQL("select count(*) as N from PESSOA");
    q->Open();
    outra->Disconnect();
    EXPECT_EQ(q->FieldByName("N").AsInteger(), 0);  // the fetched rows stay
    q->Close();
    q->Open();  // connects again and prepares anew
    EXPECT_TRUE(outra->Connected());
    outra.reset();  // the connection goes first
    EXPECT_EQ(q->Conexao(), nullptr);
    EXPECT_THROW(q->Refresh(), EDatabaseError);
    q.reset();

    // A query whose transaction went away refuses to run instead of committing on its own.
    TIBCQuery semTr(*con);
    {
        TIBCTransaction tr(*con);
        semTr.Transaction(&tr);
        semTr.AutoCommit(false);
    }
    Pessoa(*std::make_unique<TIBCQuery>(*con), 1, "A");
    semTr.SQL("delete from PESSOA");
    EXPECT_THROW(semTr.ExecSQL(), EDatabaseError);
    EXPECT_EQ(Contar("PESSOA"), 1);
}

TEST_F(IbcBanco, UmaConexaoPorThread)
{
    std::vector<std::thread> threads;
    std::atomic<int> falhas{0};
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&, t] {
            try {
                auto c = banco->Conectar();
                TIBCTransaction tr(*c);
                TIBCQuery q(tr);
                q.SQL("insert into PESSOA (CODIGO, NOME) values (:C, :N)");
                for (int i = 0; i < 50; ++i) {
                    q.ParamByName("C").AsInteger(t * 1000 + i);
                    q.ParamByName("N").AsString("t" + std::to_string(t) + "_" + std::to_string(i));
                    q.ExecSQL();
                }
                tr.Commit();
            } catch (const std::exception&) {
                ++falhas;
            }
        });
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(falhas, 0);
    EXPECT_EQ(Contar("PESSOA"), 200);
}

}  // namespace

namespace {

TEST_F(IbcBanco, PrepararAntesNaoPrendeATransacao)
{
    TIBCQuery q(*con);
    q.SQL("insert into PESSOA (CODIGO, NOME) values (:C, :N)");
    q.Prepare();
    EXPECT_TRUE(q.Prepared());
    EXPECT_FALSE(con->InTransaction());  // so the statement still commits its own work
    for (int i = 1; i <= 3; ++i) {
        q.ParamByName("C").AsInteger(i);
        q.ParamByName("N").AsString("n" + std::to_string(i));
        q.ExecSQL();
    }
    EXPECT_TRUE(q.Prepared());
    EXPECT_EQ(Contar("PESSOA"), 3);

    q.SQL("select NADA from PESSOA");
    EXPECT_FALSE(q.Prepared());
    EXPECT_THROW(q.Prepare(), EIBCError);  // the server's complaint comes at prepare
    EXPECT_FALSE(con->InTransaction());
}

TEST_F(IbcBanco, LeituraComAutoCommitNaTransacaoDeLeitura)
{
    // Auto-committed SELECTs share the connection's read-only read-committed transaction: nothing to start or
    // commit per read, and the default transaction stays idle.
    TIBCQuery q(*con);
    const std::string sql = "select t.MON$TRANSACTION_ID as ID, t.MON$READ_ONLY as RO, t.MON$ISOLATION_MODE as ISO "
                            "from MON$TRANSACTIONS t where t.MON$TRANSACTION_ID = CURRENT_TRANSACTION";
    q.SQL(sql);
    q.Open();
    const int64_t id = q.FieldByName("ID").AsLargeInt();
    EXPECT_EQ(q.FieldByName("RO").AsInteger(), 1);
    EXPECT_GE(q.FieldByName("ISO").AsInteger(), 2);  // 2, 3: read committed
    EXPECT_FALSE(con->InTransaction());
    // It sees what others commit meanwhile.
    auto outra = banco->Conectar();
    outra->ExecSQL("insert into PESSOA (CODIGO, NOME) values (1, 'um')");
    q.SQL("select count(*) as N from PESSOA");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 1);
    q.SQL(sql);
    q.Open();
    EXPECT_EQ(q.FieldByName("ID").AsLargeInt(), id);

    // In a transaction of the caller it reads there, uncommitted work included.
    TIBCTransaction tr(*con);
    TIBCQuery nela(tr);
    nela.SQL("insert into PESSOA (CODIGO, NOME) values (2, 'dois')");
    nela.ExecSQL();
    nela.SQL("select count(*) as N from PESSOA");
    nela.Open();
    EXPECT_EQ(nela.FieldByName("N").AsInteger(), 2);
    tr.Rollback();
}

TEST_F(IbcBanco, SelecaoQueGravaConfirmaSozinha)
{
    TIBCQuery q(*con);
    for (int codigo : {1, 2}) {
        SCOPED_TRACE(codigo);
        q.SQL("select N from NOVA_PESSOA(:C)");
        q.ParamByName("C").AsInteger(codigo);
        q.Open();
        EXPECT_EQ(q.FieldByName("N").AsInteger(), codigo);
        EXPECT_FALSE(con->InTransaction());
        EXPECT_EQ(Contar("PESSOA"), codigo);  // committed
    }
    // Generators too.
    const int64_t antes = GeneratorValue(*con, "GEN_TESTE", 0);
    EXPECT_EQ(GeneratorValue(*con, "GEN_TESTE"), antes + 1);
}

TEST_F(IbcBanco, ComandosPreparadosGuardadosPorTexto)
{
    TIBCQuery q(*con);
    auto ler = [&](int codigo) {
        q.SQL("select NOME from PESSOA where CODIGO = :C");  // a new text each time, as the SQL routines do
        q.ParamByName("C").AsInteger(codigo);
        q.Open();
        return q.IsEmpty() ? std::string() : q.FieldByName("NOME").AsString();
    };
    Pessoa(q, 1, "um");
    Pessoa(q, 2, "dois");
    EXPECT_EQ(ler(1), "um");
    const size_t guardados = con->ComandosGuardados();
    EXPECT_EQ(ler(2), "dois");
    EXPECT_EQ(ler(3), "");
    EXPECT_EQ(con->ComandosGuardados(), guardados);  // taken and given back, not prepared again
    for (int i = 0; i < 100; ++i) {
        q.SQL("select " + std::to_string(i) + " as N from RDB$DATABASE");
        q.Open();
        EXPECT_EQ(q.FieldByName("N").AsInteger(), i);
    }
    EXPECT_LE(con->ComandosGuardados(), MotorConexao::kComandosGuardados);
    // A change of the schema drops them, so that none holds the objects it changes.
    con->ExecSQL("create table TEMP_CACHE (ID integer)");
    EXPECT_EQ(con->ComandosGuardados(), 0u);
    con->ExecSQL("drop table TEMP_CACHE");
    con->Disconnect();
    EXPECT_EQ(con->ComandosGuardados(), 0u);
}

TEST_F(IbcBanco, ContextoDaSessaoEmCadaConexao)
{
    std::atomic<int> usuario{7};
    MotorConexao::ContextoDaSessao("COD_USR", [&] { return usuario ? std::to_string(usuario) : std::string(); });
    struct Sem {
        ~Sem() { MotorConexao::ContextoDaSessao("COD_USR", nullptr); }
    } sem;
    auto ler = [](MotorConexao& c) {
        TIBCQuery q;
        q.Connection(static_cast<TIBCConnection*>(&c));
        q.SQL("select rdb$get_context('USER_SESSION', 'COD_USR') as U from RDB$DATABASE");
        q.Open();
        return q.FieldByName("U").IsNull() ? std::string("<null>") : q.FieldByName("U").AsString();
    };
    EXPECT_EQ(ler(*con), "7");
    usuario = 9;  // another user logs in
    EXPECT_EQ(ler(*con), "9");
    con->Disconnect();
    con->Connect();  // a new attachment
    EXPECT_EQ(ler(*con), "9");
    // In a transaction of the caller, and on a connection of another thread.
    TIBCTransaction tr(*con);
    TIBCQuery q(tr);
    q.SQL("update PESSOA set NOME = NOME");
    q.ExecSQL();
    tr.Commit();
    std::string naThread;
    std::thread([&] {
        auto outra = banco->Conectar();
        naThread = ler(*outra);
    }).join();
    EXPECT_EQ(naThread, "9");
    usuario = 0;  // nobody logged in: cleared
    EXPECT_EQ(ler(*con), "<null>");
}

}  // namespace
