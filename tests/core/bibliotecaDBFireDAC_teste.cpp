#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/LogsSqlDeTeste.h"
#include "apoio/PrincipalDeTeste.h"
#include "apoio/ServidorDeTeste.h"
#include "core/ConexoesDeTeste.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaDBFireDACArrayDML.h"
#include "estado/Sessao.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

using namespace core;

namespace {

const std::string kChaveJaImportada = "\r\nDados já importados.";

// What every test of this unit starts from and puts back.
class SqlFDBase : public AmbienteWindows {
protected:
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        SqlFD_ErroModoPadrao(true);
        Sql_ChaveDuplicada = false;
        estado::sessao.vDataHoje = EncodeDate(2026, 3, 14);
    }
    void TearDown() override
    {
        Relogio::Definir(nullptr);
        SqlFD_ErroModoPadrao(true);
        estado::sessao.vDataHoje = 0;
        Application->Reiniciar();
    }
    RelogioDeTeste relogio{EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7)};
    GravadorMensagens gravador;
    PrincipalDoPrograma principal;
};

class SqlFDBanco : public SqlFDBase {
protected:
    static void SetUpTestSuite()
    {
        banco = BancoDeTeste::Novo();
        banco->Conexao().ExecSQL("create table T_FD (ID integer not null primary key, NOME varchar(40))");
        banco->Conexao().ExecSQL("create sequence GEN_T_FD");
    }
    static void TearDownTestSuite() { banco.reset(); }

    void SetUp() override
    {
        SqlFDBase::SetUp();
        banco->Conexao().ExecSQL("delete from T_FD");
        banco->Conexao().ExecSQL("insert into T_FD (ID, NOME) values (1, 'Ana')");
        Apontar(conexao, banco->Conexao());
    }

    static int Contar() { return Consultar(*banco, "select count(*) from T_FD"); }

    static inline std::unique_ptr<BancoDeTeste> banco;
    TFDConnection conexao;
};

} // namespace

TEST_F(SqlFDBanco, LeituraAnunciaSeHaLinhas)
{
    TSqlFDQueryLocal q(conexao);
    EXPECT_TRUE(SqlFD_Abrir(*q, "select NOME from T_FD where ID = :ID", {{"ID", 1}}));
    EXPECT_EQ(q->FieldByName("NOME").AsString(), "Ana");
    // No rows is false, and no failure: nothing shown, nothing logged, no error kept.
    EXPECT_FALSE(SqlFD_Abrir(*q, "select NOME from T_FD where NOME = :N", {{"N", "O'Brien"}}, true));
    EXPECT_TRUE(q->Active());
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_TRUE(LogsSql().empty());
    EXPECT_TRUE(SqlFD_UltimoErro.empty());
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(SqlFDBanco, FalhaAntesDoLoginVaiParaAPastaDoMesDeHoje)
{
    estado::sessao.vDataHoje = 0;
    relogio.Avancar(EncodeDate(2026, 5, 2) - EncodeDate(2026, 3, 14));
    TSqlFDQueryLocal q(conexao);
    EXPECT_FALSE(SqlFD_Abrir(*q, "select NADA from T_FD"));
    const auto logs = LogsSql();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].parent_path().filename(), "2026-05");
    EXPECT_EQ(logs[0].filename(), "2026-05-02_090507_SQL.LOG");

    std::string arquivo;
    SqlFD_LogErro("falhou", "", arquivo);
    EXPECT_EQ(LerArquivoDeTeste(CaminhoReal(arquivo)), "FireDAC\r\nErro: falhou\r\n\r\n");
}

TEST_F(SqlFDBanco, UsuariosContadosPorConexao)
{
    TFDConnection outra;
    Apontar(outra, banco->Conexao());
    std::unique_ptr<TFDQuery> a, b, c;
    std::unique_ptr<TFDTransaction> t;
    ASSERT_TRUE(SqlFD_QueryCriar(conexao, a));
    ASSERT_TRUE(SqlFD_TransacaoCriar(conexao, t));
    ASSERT_TRUE(SqlFD_QueryCriar(conexao, b, t.get()));
    ASSERT_TRUE(SqlFD_QueryCriar(outra, c));
    EXPECT_TRUE(conexao.Connected());
    EXPECT_EQ(SqlFD_ConexaoUsuarios(conexao), 3);
    EXPECT_EQ(SqlFD_ConexaoUsuarios(outra), 1);

    // The other connection's last user closes that one only.
    ASSERT_TRUE(SqlFD_QueryLiberar(outra, c));
    EXPECT_FALSE(c);
    EXPECT_FALSE(outra.Connected());
    EXPECT_TRUE(conexao.Connected());

    ASSERT_TRUE(SqlFD_QueryLiberar(conexao, b));
    ASSERT_TRUE(SqlFD_TransacaoLiberar(conexao, t));
    EXPECT_FALSE(t);
    EXPECT_TRUE(conexao.Connected());
    ASSERT_TRUE(SqlFD_QueryLiberar(conexao, a));
    EXPECT_FALSE(conexao.Connected());
    EXPECT_EQ(SqlFD_ConexaoUsuarios(conexao), 0);

    {
        TSqlFDQueryLocal q(conexao);
        TSqlFDTransacaoLocal tr(conexao);
        EXPECT_TRUE(SqlFD_TransacaoIniciar(*tr));
        EXPECT_TRUE(SqlFD_TransacaoIniciar(*tr));  // already active: stays so
        EXPECT_EQ(SqlFD_ConexaoUsuarios(conexao), 2);
    }
    EXPECT_FALSE(conexao.Connected());

    // A connect that fails passes to the caller and leaves no user counted.
    TFDConnection longe;
    SemServidor(longe);
    std::unique_ptr<TFDQuery> d;
    EXPECT_THROW(SqlFD_QueryCriar(longe, d), EDatabaseError);
    EXPECT_EQ(SqlFD_ConexaoUsuarios(longe), 0);
}

TEST_F(SqlFDBanco, GeradorLidoOuNomeRecusado)
{
    const int64_t primeiro = SqlFD_GeradorConexao(conexao, "GEN_T_FD", 1);
    EXPECT_EQ(SqlFD_GeradorConexao(conexao, "GEN_T_FD", 5), primeiro + 5);
    EXPECT_EQ(SqlFD_GeradorConexao(conexao, "GEN_T_FD", 0), primeiro + 5);
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_FALSE(conexao.Connected());  // its own query, released

    // A name that is no plain identifier never reaches the statement: the developer-team path, then raises.
    for (const char* nome : {"GEN_T_FD, 1) FROM RDB$DATABASE; --", "", "GEN T"}) {
        SCOPED_TRACE(nome);
        gravador.Esquecer();
        EXPECT_THROW(SqlFD_GeradorConexao(conexao, nome, 1), Exception);
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto.rfind("Não foi possível executar uma query,", 0), 0u);
        EXPECT_FALSE(Application->Terminated());
    }
    EXPECT_EQ(SqlFD_GeradorConexao(conexao, "GEN_T_FD", 1), primeiro + 6);

    // A generator that does not exist: the read's failure, then raises.
    gravador.Esquecer();
    EXPECT_THROW(SqlFD_GeradorConexao(conexao, "GEN_NAO_HA", 1), Exception);
    EXPECT_EQ(gravador.Caixas().size(), 1u);
}

TEST_F(SqlFDBanco, ArrayDeLinhasNumaSoTransacao)
{
    TSqlFDQueryLocal q(conexao);
    q->SQL("insert into T_FD (ID, NOME) values (:ID, :NOME)");
    for (int i = 0; i < 3; ++i) {
        FDArrayDML_ParamAtribuir(*q, "ID", i, ftInteger, 10 + i);
        FDArrayDML_ParamAtribuir(*q, "NOME", i, ftString, "N" + std::to_string(i));
    }
    EXPECT_TRUE(SqlFD_ExecutarArray(*q, 3, false, true));
    EXPECT_EQ(Contar(), 4);

    // A key violation on the last row saves none of them.
    for (int i = 0; i < 3; ++i)
        FDArrayDML_ParamAtribuir(*q, "ID", i, ftInteger, i == 2 ? 1 : 20 + i);
    EXPECT_FALSE(SqlFD_ExecutarArray(*q, 3, false, true));
    EXPECT_TRUE(Sql_ChaveDuplicada);
    EXPECT_EQ(gravador.Ultima().texto, SqlFD_UltimoErro + kChaveJaImportada);
    EXPECT_EQ(Contar(), 4);
    EXPECT_FALSE(Application->Terminated());

    // A query given a transaction but no connection is refused as a failed execution.
    TFDTransaction t(conexao);
    TFDQuery solta;
    solta.Transaction(&t);
    solta.SQL("insert into T_FD (ID) values (:ID)");
    FDArrayDML_ParamAtribuir(solta, "ID", 0, ftInteger, 30);
    gravador.Esquecer();
    EXPECT_FALSE(SqlFD_ExecutarArray(solta, 1, false, false));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto.rfind("Não foi possível executar uma query,", 0), 0u);
    EXPECT_EQ(Contar(), 4);
}

// Against the real server (scripts/fb-server); skipped when it is not there.
class SqlFDServidor : public SqlFDBase {
protected:
    void SetUp() override
    {
        banco = BancoNoServidor({"create table T_LOTE (ID integer not null, NOME varchar(20))",
                                 "create table T_TRAVA (ID integer not null primary key, N integer)",
                                 "insert into T_TRAVA (ID, N) values (1, 0)"});
        if (!banco)
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
        SqlFDBase::SetUp();
        Apontar(conexao, banco->Conexao());
    }
    void TearDown() override
    {
        if (parar.joinable())
            parar.join();
        Servidor("start");
        SqlFDBase::TearDown();
    }
    int Contar(const std::string& sql) { return Consultar(*banco, sql); }
    // Another station holds T_TRAVA's row until the server goes: whoever updates it waits there.
    void Travar()
    {
        outra = ConexaoPropria(*banco);
        trava = std::make_unique<TIBCTransaction>(*outra);
        TIBCQuery travar(*trava);
        trava->StartTransaction();
        travar.SQL("update T_TRAVA set N = N + 1 where ID = 1");
        travar.ExecSQL();
    }
    // The attachment of conexao, which then waits for locks instead of failing at once.
    int64_t Anexo(TFDQuery& q)
    {
        conexao.TransacaoPadrao().LockTimeout(-1);
        EXPECT_TRUE(SqlFD_Abrir(q, "select CURRENT_CONNECTION from RDB$DATABASE"));
        return q.Fields(0).AsLargeInt();
    }
    // From another thread: the server stops once the count of sql (":A" the attachment) reaches n; it
    // comes back at the first pause of the code under test, after the stop is over.
    void PararQuando(const std::string& sql, int64_t anexo, int n)
    {
        parar = std::thread([this, sql, anexo, n] {
            auto obs = ConexaoPropria(*banco);
            for (int i = 0; i < 600; ++i) {
                TIBCQuery m(*obs);
                m.SQL(sql);
                m.ParamByName("A").AsLargeInt(anexo);
                m.Open();
                if (m.Fields(0).AsInteger() >= n)
                    break;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            obs.reset();
            Servidor("stop");
        });
        relogio.AoDormir = [this](int pausa) {
            if (pausa == 1)
                Voltar();
        };
    }
    void Voltar()
    {
        if (parar.joinable())
            parar.join();
        Servidor("start");
    }
    static void Lote(TFDQuery& q)
    {
        q.SQL("insert into T_LOTE (ID, NOME) values (:ID, :NOME)");
        for (int i = 0; i < 200; ++i) {
            FDArrayDML_ParamAtribuir(q, "ID", i, ftInteger, i + 1);
            FDArrayDML_ParamAtribuir(q, "NOME", i, ftString, "L" + std::to_string(i + 1));
        }
    }
    std::unique_ptr<BancoDeTeste> banco;
    TFDConnection conexao;
    std::unique_ptr<TIBCConnection> outra;
    std::unique_ptr<TIBCTransaction> trava;
    std::thread parar;
};

TEST_F(SqlFDServidor, LoteDe200PerdidoNoMeioRodaDeNovoInteiroUmaVezSo)
{
    // Row 100 waits for the other station's lock: the server goes while the array stands there.
    banco->Conexao().ExecSQL("create trigger T_LOTE_AI for T_LOTE after insert as begin "
                             "if (new.ID = 100) then update T_TRAVA set N = N + 1 where ID = 1; end");
    Travar();
    TSqlFDQueryLocal q(conexao);
    // Until the array's transaction holds 99 rows (it cannot pass row 100).
    PararQuando("select coalesce(max(r.MON$RECORD_INSERTS), 0) from MON$TRANSACTIONS t "
                "join MON$RECORD_STATS r on r.MON$STAT_ID = t.MON$STAT_ID where t.MON$ATTACHMENT_ID = :A",
                Anexo(*q), 99);
    Lote(*q);
    EXPECT_TRUE(SqlFD_ExecutarArray(*q, 200, false, true));
    Voltar();
    EXPECT_EQ(relogio.Pausas(), 1);
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_TRUE(LogsSql().empty());
    EXPECT_EQ(Contar("select count(*) from T_LOTE"), 200);
    EXPECT_EQ(Contar("select count(distinct ID) from T_LOTE"), 200);
    EXPECT_EQ(Contar("select N from T_TRAVA"), 1);  // the other station's work went with the server
}

TEST_F(SqlFDServidor, QuedaNaConfirmacaoDoLoteNaoRepete)
{
    // The array's commit waits for the other station's lock: the server goes while its outcome is unknown.
    banco->Conexao().ExecSQL("create trigger T_LOTE_AI for T_LOTE after insert as declare variable x integer; "
                             "begin x = rdb$set_context('USER_TRANSACTION', 'LOTE', '1'); end");
    banco->Conexao().ExecSQL("create trigger T_LOTE_COMMIT on transaction commit as begin "
                             "if (rdb$get_context('USER_TRANSACTION', 'LOTE') = '1') then "
                             "update T_TRAVA set N = N + 1 where ID = 1; end");
    Travar();
    TSqlFDQueryLocal q(conexao);
    // Once its transaction holds the 200 rows and no statement of it runs: it is committing.
    PararQuando("select count(*) from MON$TRANSACTIONS t join MON$RECORD_STATS r on r.MON$STAT_ID = t.MON$STAT_ID "
                "where t.MON$ATTACHMENT_ID = :A and r.MON$RECORD_INSERTS >= 200 and not exists (select 1 from "
                "MON$STATEMENTS s where s.MON$ATTACHMENT_ID = :A and s.MON$STATE = 1)",
                Anexo(*q), 1);
    Lote(*q);
    EXPECT_FALSE(SqlFD_ExecutarArray(*q, 200, false, false));
    Voltar();
    EXPECT_EQ(relogio.Pausas(), 0);
    EXPECT_FALSE(Application->Terminated());
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto.rfind("Não foi possível acessar o servidor", 0), 0u) << gravador.Ultima().texto;
    EXPECT_EQ(LogsSql().size(), 1u);
    EXPECT_EQ(SqlFD_ErroTentativas, 5);
    EXPECT_EQ(Contar("select count(*) from T_LOTE"), 0);
}

TEST(SqlFD_ConexaoPrincipal, SemModuloDaSegundaPilhaLevantaComMensagem)
{
    ASSERT_FALSE(core::SqlFD_Principal);
    try {
        core::SqlFD_ConexaoPrincipal();
        ADD_FAILURE() << "sem exceção";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "A conexão principal não está disponível.");
    }
}
