/*
 * Runs the shell's data module and the free functions around it against in-memory tables, an
 * embedded database or a real server, covering connection loss, generators, user rights, cash
 * floats, credit limits, report headers and lookup tables. Modulo() hands a test the module, and
 * config or BancoEmbutido() must be set up before it connects. Message boxes land in gravador,
 * which also supplies the answers, and waits are counted by relogio, so a test can assert how
 * often the user was asked and how long a retry lasted. Derived fixtures add a real server, a
 * database shared by a suite, and credit data on top of that. Many functions read global flags and
 * the DMMaster pointer, so tests set those before the call and several put them back.
 */
#include "DMMasterDeTeste.h"
#include "MestreDeTeste.h"
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/ProxyDeTeste.h"
#include "apoio/ServidorDeTeste.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBMemoria.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "PrincipalDosServicos.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <QTemporaryDir>
#include <QUuid>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>
#include <gtest/gtest.h>

using namespace shell;
namespace fs = std::filesystem;

namespace {


} // namespace

// The complement types are filled when the module is built, so they must be there with the
// connection still closed. The cursor has to rest on the first row, because the loop reads from
// there without calling First.
TEST_F(DMMasterTeste, CriacaoSemConexaoComOsTiposDeComplemento)
{
    TDMMaster& m = Modulo();
    EXPECT_FALSE(m.IBServer.Connected());
    auto& t = m.cdsComplementoObsTipo;
    ASSERT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(t.RecNo(), 1);
    const char* esperados[][2] = {{"01", "Hora extra"}, {"02", "Domingo/Feriado"}, {"03", "Credito diversos"}};
    for (const auto& e : esperados) {
        EXPECT_EQ(t.FieldByName("ObsTipo").AsString(), e[0]);
        EXPECT_EQ(t.FieldByName("Descricao").AsString(), e[1]);
        t.Next();
    }
    // The neutral (1=1) gives callers an open where clause to append " and ..." to. Dropping it
    // would turn such appended text into invalid SQL, which
    // TextosDeDesenhoRodamComCondicoesAcrescentadas checks by running both texts.
    EXPECT_EQ(vSqlCadFoto, "SELECT cf.*\r\nFROM Cad_Foto cf\r\nwhere (1=1)");
    EXPECT_EQ(vSqlProd01, m.Prod01.SQL());
    EXPECT_NE(vSqlProd01.find("where (1=1)"), std::string::npos);
}

// Two losses in a row are answered with a reconnect and the third is raised. The raise also starts
// the count again, since the fourth loss reconnects. The plain disconnect in the fifth step clears
// the single loss counted before it; otherwise the seventh step would be the third loss and raise
// instead of reconnecting.
TEST_F(DMMasterTeste, PerdasSeguidasReconectamDuasVezesEDepoisFalham)
{
    TDMMaster& m = Modulo();
    // 'P' a lost connection (with the answer expected), 'D' a plain disconnect.
    const struct {
        char evento;
        TRetryMode esperado;
    } passos[] = {
        {'P', rmReconnectExecute}, {'P', rmReconnectExecute}, {'P', rmRaise}, {'P', rmReconnectExecute},
        {'D', rmRaise},            {'P', rmReconnectExecute}, {'P', rmReconnectExecute}, {'P', rmRaise},
    };
    int i = 0;
    for (const auto& p : passos) {
        SCOPED_TRACE(i++);
        if (p.evento == 'D') {
            // A disconnect has no retry mode to check, so only the counter is looked at. It must
            // be zero here for the next two losses to be granted a reconnect each.
            m.IBServerAfterDisconnect(m.IBServer);
            EXPECT_EQ(vContadorConexaoPerdida, 0);
            continue;
        }
        // Starts at the opposite of a reconnect, so a reconnect answer can only have been written
        // by the handler.
        TRetryMode modo = rmRaise;
        m.IBServerConnectionLost(m.IBServer, clExecute, modo);
        EXPECT_EQ(modo, p.esperado);
    }
}

// A connection without loaded settings must stop before it reaches a server: the connect raises
// EAbort, one box is shown and the application is marked as terminated. The office connection has
// its own check and its own text.
TEST_F(DMMasterTeste, ConectarSemConfiguracaoEncerra)
{
    TDMMaster& m = Modulo();
    vCfgCarregada = false;
    EXPECT_THROW(m.IBServer.Connect(), EAbort);
    EXPECT_FALSE(m.IBServer.Connected());
    EXPECT_TRUE(Application->Terminated());
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Ocorreu um erro ao recuperar dados para conexão!");
    EXPECT_EQ(gravador.Ultima().altura, 220);

    // The general flag now says the settings are loaded, so it is the null office configuration
    // that has to stop this connection. The application is restarted first because the failure
    // above left it terminated.
    vConfigServerEscritorio = nullptr;
    Application->Reiniciar();
    vCfgCarregada = true;
    EXPECT_THROW(m.IBServer_XuthEscritorio.Connect(), EAbort);
    EXPECT_EQ(gravador.Ultima().texto, "Ocorreu um erro ao recuperar dados para conexão com o escritório!");
}

// Connecting has to leave the sale's transaction active, on the first connect as well as on a
// later one. Work on the sale goes into that transaction and stays uncommitted until the caller
// ends it.
TEST_F(DMMasterTeste, CadaConexaoComecaATransacaoDaVenda)
{
    BancoEmbutido();
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    EXPECT_TRUE(m.IBCTransaction_Venda.Active());
    EXPECT_TRUE(m.TestarConecxao());
    // Through executa the row belongs to the sale's transaction and is still pending, so the
    // disconnect below has something to discard.
    ASSERT_TRUE(core::Sql_Executar(m.executa, "insert into VALES (COD_VALE, OBS) values (1, '02-Domingo')", false,
                                   true));
    m.IBServer.Disconnect();  // rolls the sale back
    EXPECT_FALSE(m.IBCTransaction_Venda.Active());
    m.IBServer.Connect();
    EXPECT_TRUE(m.IBCTransaction_Venda.Active());
    // Counting after the second connect shows that the row went with the old transaction. A
    // disconnect that committed would give 1 here.
    ASSERT_TRUE(core::Sql_Abrir(m.Consulta, "select count(*) as N from VALES"));
    EXPECT_EQ(m.Consulta.FieldByName("N").AsInteger(), 0);
    EXPECT_TRUE(gravador.Caixas().empty());
}

// The type comes from the start of the observation: "02-Domingo" gives 02 and "03-Credito" gives
// 03. Anything else falls back to 01, including null, free text and "7-x", whose prefix is no
// known code.
TEST_F(DMMasterTeste, TipoDoValePelaObservacao)
{
    BancoEmbutido();
    TDMMaster& m = Modulo();
    const struct {
        int codigo;
        const char* obs;  // nullptr: null
        const char* tipo;
    } casos[] = {{1, "02-Domingo", "02"}, {2, "03-Credito", "03"}, {3, "Adiantamento", "01"},
                 {4, nullptr, "01"},      {5, "7-x", "01"}};
    // A missing observation is bound as a real null rather than as text, so the SQL's null case is
    // what gets tested.
    for (const auto& c : casos)
        ASSERT_TRUE(core::Sql_Executar(m.Consulta, "insert into VALES (COD_VALE, OBS) values (:C, :O)",
                                       {{"C", c.codigo}, {"O", c.obs ? TValor(c.obs) : TValor::Null()}}, false, true));
    // vSqlValesComObsTipo stands where a table name would and needs an alias, here v. Sorting by
    // code keeps the rows in step with casos, which the loop below walks in parallel.
    ASSERT_TRUE(core::Sql_Abrir(m.Consulta, "select v.COD_VALE, v.ObsTipo from " + vSqlValesComObsTipo +
                                                " v order by v.COD_VALE"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // Stops the test if a row is missing, since reading a field past the end would compare the
        // wrong data.
        ASSERT_FALSE(m.Consulta.Eof());
        EXPECT_EQ(m.Consulta.FieldByName("ObsTipo").AsString(), c.tipo);
        m.Consulta.Next();
    }
}

TEST_F(DMMasterTeste, TextosDeDesenhoRodamComCondicoesAcrescentadas)
{
    BancoEmbutido();
    TDMMaster& m = Modulo();
    // The appended condition is false for every row, so the result does not depend on stored data.
    // What is tested is that the text still parses and opens, and that an empty result counts as a
    // successful open.
    for (const std::string* sql : {&vSqlCadFoto, &vSqlProd01}) {
        SCOPED_TRACE(*sql);
        EXPECT_TRUE(core::Sql_Abrir(m.Consulta, *sql + " and (1=0)"));
        EXPECT_TRUE(m.Consulta.Eof());
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

// An unreachable server makes the test of the connection return false with a single box and no
// waiting. This differs from a read on a lost connection, which pauses until the server is back,
// as QuedaDoServidorReconectaELeituraEsperaPelaVolta shows.
TEST_F(DMMasterTeste, TestarConecxaoSemServidorUmaMensagem)
{
    // Host and port in the server's own "host/port" form; the address must be in config before
    // Modulo() is asked to connect.
    config.Server = "127.0.0.1/1";  // nothing listens there
    config.Database = "/nada";
    TDMMaster& m = Modulo();
    EXPECT_FALSE(m.TestarConecxao());
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    // Only the start of the text is compared, since what follows can carry the client library's
    // own error wording. The whole text is printed when the comparison fails.
    EXPECT_EQ(gravador.Ultima().texto.rfind("Não foi possível acessar o servidor", 0), 0u) << gravador.Ultima().texto;
    EXPECT_EQ(gravador.Ultima().altura, 220);
    EXPECT_EQ(relogio.Pausas(), 0);
}

// Checks the steps of one generator across both ways of reading it. Generators do not take part in
// transactions, so the values run on in one sequence whichever transaction asks.
TEST_F(DMMasterTeste, GeradoresNaTransacaoDoChamador)
{
    BancoEmbutido();
    TDMMaster& m = Modulo();
    // Later values are stated relative to this one, so the test does not depend on where the
    // database left the generator.
    const int64_t atual = m.GeneratorValue("GEN_CLIE01", 0);
    EXPECT_EQ(m.GeneratorValue("GEN_CLIE01", 0), atual);  // 0 reads without moving it
    EXPECT_EQ(m.GeneratorValue("GEN_CLIE01", 1), atual + 1);
    // The step is added to the value reached so far: one from the call above plus five gives atual
    // + 6. Passing the sale's transaction changes where the statement runs, not the sequence.
    EXPECT_EQ(m.GeneratorValue("GEN_CLIE01", 5, &m.IBCTransaction_Venda), atual + 6);
    // The mixed-case name must reach the same generator, so this takes the next number, atual + 7.
    // The query handed in is used for the reading and has to be closed again afterwards.
    EXPECT_EQ(Db_GeneratorProximo(m.executa, "Gen_Clie01"), atual + 7);
    EXPECT_FALSE(m.executa.Active());
    EXPECT_TRUE(gravador.Caixas().empty());

    // A name that is no identifier never reaches the server; an unknown generator is reported, then raises.
    EXPECT_THROW(m.GeneratorValue("GEN_CLIE01, 1) from RDB$DATABASE; --", 1), EDatabaseError);
    // A refused name raises without a box, while the unknown generator below adds exactly one.
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_THROW(m.GeneratorValue("GEN_NAO_EXISTE", 1), Exception);
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    // The helper must not report the same failure a second time: the count goes from 1 to 2, one
    // box per failed call.
    EXPECT_THROW(Db_GeneratorProximo(m.Consulta, "GEN_NAO_EXISTE"), Exception);
    EXPECT_EQ(gravador.Caixas().size(), 2u);
}

// Against the real server (scripts/fb-server); skipped when it is not there.
class DMMasterServidor : public DMMasterTeste {
protected:
    // Works on a copy of the test database placed in a folder of its own, so that stopping the
    // server or losing a transaction affects one test. A skip returns from here before anything is
    // created.
    void SetUp() override
    {
        if (Ambiente("MERVAN_FB_SERVIDOR").empty())
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
        DMMasterTeste::SetUp();
        banco = BancoDeTeste::NoServidor();
        // The file is copied below while nobody is attached to it through this connection, so no
        // page is still waiting to be written.
        banco->Conexao().Disconnect();
        // The station's folder on the server, with the file under its fixed name.
        pastaServidor = Ambiente("MERVAN_FB_PASTA") + "/" + QUuid::createUuid().toString(QUuid::Id128).toStdString();
        fs::create_directory(pastaServidor);
        // The database server may run under another account than the test, so the folder and the
        // file are opened to everyone before the module connects.
        fs::permissions(pastaServidor, fs::perms::all);
        // Cuts the server part off a "server:path" string, so "host:/dir/a.gdb" becomes
        // "/dir/a.gdb". Without a colon, npos + 1 wraps to 0 and the whole path is kept.
        const std::string arquivo = banco->Caminho().substr(banco->Caminho().find(':') + 1);
        fs::copy_file(arquivo, pastaServidor + "/MERVAN.GDB");
        fs::permissions(pastaServidor + "/MERVAN.GDB", fs::perms::owner_read | fs::perms::owner_write |
                                                            fs::perms::group_read | fs::perms::group_write |
                                                            fs::perms::others_read | fs::perms::others_write);
        config.Server = Ambiente("MERVAN_FB_SERVIDOR");
        // The setting is the folder, not the file: the module adds the fixed file name itself.
        // Linhas connects without the module and therefore has to spell out the full path.
        config.Database = pastaServidor;
        config.UserName = Ambiente("MERVAN_FB_USUARIO");
        config.PassWord = Ambiente("MERVAN_FB_SENHA");
    }
    // The framework calls this even when SetUp skipped the test, so the same condition is repeated
    // here before touching the server or the folder.
    void TearDown() override
    {
        if (Ambiente("MERVAN_FB_SERVIDOR").empty())
            return;
        // A test that failed between stop and start would leave the server down for the tests
        // after it. Starting it comes first, as the base clean-up may still need to talk to it.
        Servidor("start");
        DMMasterTeste::TearDown();
        // The error code version does not throw, so a file still held by the server cannot turn a
        // passed test into a failed one. The folder goes last because the module's database lives
        // in it.
        std::error_code ec;
        fs::remove_all(pastaServidor, ec);
    }
    // The rows of sql on a link of its own straight to the station's database: only committed work shows.
    std::vector<std::string> Linhas(const std::string& sql)
    {
        // Goes to the server named in the environment rather than config.Server, so it still
        // connects directly when a test has put a proxy in config.
        return Banco_Linhas(Ambiente("MERVAN_FB_SERVIDOR") + ":" + pastaServidor + "/MERVAN.GDB", sql,
                            {config.UserName, config.PassWord});
    }
    std::string pastaServidor;
};

// A read that finds the server gone waits and tries again, and the caller notices nothing: the
// open succeeds with no box shown. It can be repeated because nothing was pending in the sale's
// transaction.
TEST_F(DMMasterServidor, QuedaDoServidorReconectaELeituraEsperaPelaVolta)
{
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    ASSERT_TRUE(Servidor("stop"));
    // The test clock calls this on each pause with its number instead of sleeping. Bringing the
    // server back at the second pause fixes how many waits the read needs, so exactly two are
    // expected afterwards.
    relogio.AoDormir = [](int pausa) {
        if (pausa == 2)
            Servidor("start");
    };
    EXPECT_TRUE(core::Sql_Abrir(m.Consulta, "select count(*) as N from VALES"));
    EXPECT_EQ(relogio.Pausas(), 2);
    EXPECT_EQ(vContadorConexaoPerdida, 1);  // the loss was answered with a reconnect
    EXPECT_TRUE(m.IBServer.Connected());
    // The new attachment must come with a fresh sale transaction, as any connect does; without it
    // the next write of the sale would have none to run in.
    EXPECT_TRUE(m.IBCTransaction_Venda.Active());
    EXPECT_TRUE(gravador.Caixas().empty());
}

// The opposite of the read above: a write must not be repeated once earlier work of the same sale
// is lost. The caller gets EAbort and one box, and the application keeps running.
TEST_F(DMMasterServidor, QuedaNoMeioDaVendaFalhaAVendaInteira)
{
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    ASSERT_TRUE(core::Sql_Executar(m.executa, "insert into VALES (COD_VALE) values (1)", false, true));
    // The server is back before the next statement, so what fails is the lost transaction and not
    // an unreachable server. This is also why no pause is expected.
    ASSERT_TRUE(Servidor("stop"));
    ASSERT_TRUE(Servidor("start"));
    // The server rolled the first row back: the second alone must not be saved in the new transaction that
    // the reconnect started, nor anything after it.
    bool depois = false;
    EXPECT_THROW(
        {
            core::Sql_Executar(m.executa, "insert into VALES (COD_VALE) values (2)", false, true);
            depois = true;
        },
        EAbort);
    // The flag sits right after the call inside the same block. If it were set, the failed
    // statement would have returned normally and the caller would have gone on with half a sale.
    EXPECT_FALSE(depois);
    EXPECT_EQ(relogio.Pausas(), 0);
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    m.IBCTransaction_Venda.Rollback();  // the caller ends the sale
    // Zero covers both rows: the first was lost with the server, and the second must not have
    // slipped into the transaction opened by the reconnect.
    ASSERT_TRUE(core::Sql_Abrir(m.Consulta, "select count(*) as N from VALES"));
    EXPECT_EQ(m.Consulta.FieldByName("N").AsInteger(), 0);
}

// The commit of a statement reaches the server and its answer never comes: the module's handler reconnects,
// but the statement is not run again (one row), and the caller's action stops.
TEST_F(DMMasterServidor, CommitSemRespostaNaoRodaDeNovoNaReconexao)
{
    // The proxy stands between the module and the server so that the link can be cut at a chosen
    // moment. Its address has to replace config.Server before the module connects.
    ProxyDeTeste proxy(config.Server);
    config.Server = proxy.Servidor();
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    // Gives the count and the sum of the test row as one text: "0|0" before the commit, "1|5"
    // after one run, "2|10" if the statement ran twice. The coalesce keeps the sum readable when
    // there are no rows.
    auto itens = [&] {
        return Linhas("select count(*), cast(coalesce(sum(VALOR), 0) as integer) from VALES where COD_VALE = 7")[0];
    };
    // The condition turns true once another connection can see the row, which means the commit is
    // done on the server. Cutting then leaves the module with a finished commit whose answer it
    // does not get.
    proxy.CortarQuandoSalvo([&] { return itens() != "0|0"; });
    bool depois = false;
    EXPECT_THROW(
        {
            core::Sql_Executar(m.Consulta, "insert into VALES (COD_VALE, VALOR) values (7, 5)", false, true);
            depois = true;
        },
        EAbort);
    EXPECT_FALSE(depois);
    EXPECT_EQ(proxy.Cortes(), 1);
    EXPECT_EQ(vContadorConexaoPerdida, 1);  // reconnected
    EXPECT_TRUE(m.IBServer.Connected());
    EXPECT_TRUE(m.IBCTransaction_Venda.Active());
    EXPECT_FALSE(Application->Terminated());
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(itens(), "1|5");
}

// The logged-in user reaches the audit rows from every connection: the main one, the second stack and a clone,
// before the server goes and after it comes back (new attachments), and the next user after a change of user.
TEST_F(DMMasterServidor, UsuarioNasAuditoriasDeCadaConexaoMesmoDepoisDaQueda)
{
    // Restores the global user when the test leaves, also when an ASSERT returns early, so later
    // tests do not write under user 42 or 43. It is declared first and therefore destroyed after
    // the module and the connections.
    struct UsuarioVolta {
        int antes = vCodUsr;
        ~UsuarioVolta() { vCodUsr = antes; }
    } volta;
    TDMMaster& m = Modulo();
    FireDACDeTeste fd;
    vCodUsr = 42;
    m.IBServer.Connect();
    std::unique_ptr<TIBCConnection> clone;
    // The clone is made before the server stops and is kept across the restart, so it has to
    // recover on its own and announce the user again on its new attachment.
    ASSERT_TRUE(core::Sql_ConexaoClonar(m.IBServer, clone));
    TIBCQuery naClone(*clone);
    // Saves one product through each of three connections, with the first letter of the code
    // naming the route: M for the module, F for the second stack, C for the clone. "M2" is thus
    // the module's row after the restart.
    auto salvar = [&](const std::string& sufixo) {
        const std::string sql = "insert into PROD01 (CODPROD, DESCR) values (:C, 'produto')";
        EXPECT_TRUE(core::Sql_Executar(m.Consulta, sql, {{"C", TValor("M" + sufixo)}}, false, true));
        core::TSqlFDQueryLocal q(fd.Modulo().ConexaoPrincipal);
        EXPECT_TRUE(core::SqlFD_Executar(*q, sql, {{"C", TValor("F" + sufixo)}}));
        EXPECT_TRUE(core::Sql_Executar(naClone, sql, {{"C", TValor("C" + sufixo)}}, false, true));
    };
    salvar("1");
    ASSERT_TRUE(Servidor("stop"));
    ASSERT_TRUE(Servidor("start"));
    salvar("2");
    vCodUsr = 43;  // "Mudar usuário"
    // No reconnect happens between the change of user and this call, so the new user has to reach
    // connections that are already open. A user sent only at connect time would leave 42 in these
    // rows.
    salvar("3");
    EXPECT_TRUE(gravador.Caixas().empty());

    // Three connections times three rounds give nine audit rows. The coalesce turns a missing user
    // into -1, so a connection that did not pass it on is easy to spot in the list.
    EXPECT_EQ(Linhas("select CODPROD, coalesce(COD_USR, -1) from AD_PROD01_INSERT order by CODPROD"),
              (std::vector<std::string>{"C1|42", "C2|42", "C3|43", "F1|42", "F2|42", "F3|43", "M1|42",
                                                "M2|42", "M3|43"}));
}

// The company's row carries fields from three other tables, so a screen or report can read the
// bank, the area and the mail account without further queries.
TEST_F(DMMasterTeste, LinhaDaEmpresaComBancoAreaEContaDeEmail)
{
    BancoEmbutido();
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    // The PARAM01 row points at the others by CONTA, CODAREA and NFE_EMAIL; the values C1, A1 and
    // 4 must match the rows inserted before it, or the joined fields would come back empty.
    for (const char* sql : {"insert into BANC01 (CONTA, BANCO) values ('C1', '341')",
                            "insert into AREA01 (CODAREA, LOCAL) values ('A1', 'Salao')",
                            "insert into CAD_EMAIL (ID, SMTP, PORTA, USUARIO, SENHA, SSL) "
                            "values (4, 'smtp.exemplo', 587, 'nfe', 'x', 'S')",
                            "insert into PARAM01 (EMPRESA, CONTA, CODAREA, NFE_EMAIL) values ('ACME', 'C1', 'A1', 4)"})
        ASSERT_TRUE(core::Sql_Executar(m.Consulta, sql, false, true)) << sql;
    m.AbrirCdsParam01();
    ASSERT_EQ(m.cdsParam01.RecordCount(), 1);
    EXPECT_EQ(m.cdsParam01.FieldByName("EMPRESA").AsString(), "ACME");
    EXPECT_EQ(m.cdsParam01.FieldByName("BANCO").AsString(), "341");
    EXPECT_EQ(m.cdsParam01.FieldByName("LOCAL").AsString(), "Salao");
    EXPECT_EQ(m.cdsParam01.FieldByName("NfeEmail_Smtp").AsString(), "smtp.exemplo");
    EXPECT_EQ(m.cdsParam01.FieldByName("NfeEmail_Porta").AsInteger(), 587);
    EXPECT_EQ(m.cdsParam01.FieldByName("NfeEmail_Ssl").AsString(), "S");
    m.AbrirCdsParam01();  // reloads, not appends
    EXPECT_EQ(m.cdsParam01.RecordCount(), 1);
}

// A setting in brackets is split at its first bar: "[NomeFantasia|Loja|Centro]" gives the name
// NomeFantasia and the value "Loja|Centro", with the second bar kept. A setting without brackets
// is all name and has an empty value.
TEST_F(DMMasterTeste, ConfiguracoesComNomeEValorSeparados)
{
    BancoEmbutido();
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    for (const char* sql : {"insert into PARAM01_MODULO (MODULO, ENTRAR) values ('Venda_F5Pedido', 'S')",
                            "insert into PARAM01_MODULO (MODULO, ENTRAR) values ('[NomeFantasia|Loja|Centro]', 'N')"})
        ASSERT_TRUE(core::Sql_Executar(m.Consulta, sql, false, true)) << sql;
    m.AbrirCdsParam01_Modulo();
    ASSERT_EQ(m.cdsParam01_Modulo.RecordCount(), 2);
    ASSERT_TRUE(m.cdsParam01_Modulo.Locate("Modulo", TValor("Venda_F5Pedido")));
    EXPECT_EQ(m.cdsParam01_Modulo.FieldByName("lkModulo_Nome").AsString(), "Venda_F5Pedido");
    EXPECT_EQ(m.cdsParam01_Modulo.FieldByName("lkModulo_Valor").AsString(), "");
    ASSERT_TRUE(m.cdsParam01_Modulo.Locate("Modulo", TValor("[NomeFantasia|Loja|Centro]")));
    EXPECT_EQ(m.cdsParam01_Modulo.FieldByName("lkModulo_Nome").AsString(), "NomeFantasia");
    EXPECT_EQ(m.cdsParam01_Modulo.FieldByName("lkModulo_Valor").AsString(), "Loja|Centro");
}

namespace {

// The module connected to the suite's database, as the program's DMMaster; every test starts from empty
// tables.
class DMMasterDados : public DMMasterTeste {
protected:
    // Building a database is done once per suite. The copy in the temporary folder outlives
    // modelo, which goes at the end of this function, so its user and password are kept in statics
    // for the tests.
    static void SetUpTestSuite()
    {
        auto modelo = BancoDeTeste::Novo();
        // Detached before the copy, so the file on disk is complete when it is duplicated.
        modelo->Conexao().Disconnect();
        pastaSuite = std::make_unique<QTemporaryDir>();
        fs::copy_file(modelo->Caminho(), pastaSuite->path().toStdString() + "/MERVAN.GDB");
        usuarioSuite = modelo->Usuario();
        senhaSuite = modelo->Senha();
    }
    // Removes the folder together with its database. The pointer is static and would otherwise
    // hold it until the program ends.
    static void TearDownTestSuite() { pastaSuite.reset(); }
    // Connects the module to the suite's copy and brings the shared state back to a known point.
    // The settings go into config before the connect, and the deletes need the open connection.
    void SetUp() override
    {
        DMMasterTeste::SetUp();
        config.Server.clear();
        config.Database = pastaSuite->path().toStdString();
        config.UserName = usuarioSuite;
        config.PassWord = senhaSuite;
        Modulo().IBServer.Connect();
        // Children before their parents: the delete rules refuse registers still in use.
        for (const char* t : {"RECE01", "CHEQ01", "VALES", "PEDI01", "MODULO", "USUARIO", "CLIE01", "VEND01",
                              "TIPO_DOC", "COND01"})
            Executar(std::string("delete from ") + t);
        // The free functions under test find the module through this global instead of a
        // parameter, so it must be set before a test body runs.
        DMMaster = dm.get();
        // A fixed day makes the month sums and the "previous day" cases repeatable. Expected texts
        // and amounts in these tests assume 14 March 2026 as both the local and the server's date.
        vDataHoje = EncodeDate(2026, 3, 14);
        vDataServidor = EncodeDate(2026, 3, 14);
    }
    void TearDown() override
    {
        DMMaster = nullptr;  // not the module about to go
        DMMasterTeste::TearDown();
    }
    // Statements run here are committed at once and are visible to the code under test. The ASSERT
    // returns from this helper alone, so a caller that must stop after a failed statement has to
    // check HasFatalFailure.
    void Executar(const std::string& sql)
    {
        ASSERT_TRUE(core::Sql_Executar(dm->Consulta, sql, false, true)) << sql;
    }

    // Supplies the company profile through vEmpresaIni and serves as the main form. It belongs to
    // the fixture object, so each test gets a new one.
    PrincipalDosServicos principal;
    static inline std::unique_ptr<QTemporaryDir> pastaSuite;
    static inline std::string usuarioSuite, senhaSuite;
};

// Lets tests set and count the access flags together. A new flag has to be added here, or it would
// escape the check that no right is left on by mistake.
std::vector<bool*> TodosOsAcessos()
{
    return {&vAcesso_frmVendasAbrirEncomendasAposLida, &vAcesso_frmConsultaPedidos, &vAcesso_frmCadastroDeDeposito,
            &vAcesso_frmVendas, &vAcesso_frmCadastroDeClientesFidelidade, &vAcesso_FrmRelatorioDePontuacaoDeCliente,
            &vAcesso_FrmCadastroDeCirculaoDeClientes, &vAcesso_FechaCaixa, &vAcesso_RelatResumoDeVendasPorTipoDoc,
            &vAcesso_RelatMapaDeVendasPorVendedor, &vAcesso_RelatVendasCanceladas, &vAcesso_FrmLocacaoReserva,
            &vAcesso_FrmLocacaoLocacao, &vAcesso_FrmLocacaoDevolucao};
}

} // namespace

// A right is granted by a row of the logged-in user with the exact module name and "S" in ENTRAR.
// The row for cbGerente matches none of the flags and must simply be passed over.
TEST_F(DMMasterDados, AcessosDoUsuarioPeloModuloExatoEModoOffLine)
{
    Executar("insert into USUARIO (CODIGO, NOME) values (7, 'ANA')");
    Executar("insert into USUARIO (CODIGO, NOME) values (8, 'BETO')");
    for (const char* m : {"'frmVendas', 'S'", "'frmCadastroDeDeposito', 'S'", "'FechaCaixa', 'N'",
                          "'RelatVendasCanceladas', 'S'", "'frmconsultapedidos', 'S'", "'cbGerente', 'S'"})
        Executar(std::string("insert into MODULO (USUARIO, MODULO, ENTRAR) values (7, ") + m + ")");
    Executar("insert into MODULO (USUARIO, MODULO, ENTRAR) values (8, 'FechaCaixa', 'S')");
    vCodUsr = 7;
    // Station modes: off-line on the head office's database loses the sale and the deposit register.
    const struct {
        // The last two columns are the expected rights. In the third mode, off-line without a
        // local server, both are lost although the rows say "S"; with a local server the off-line
        // mode takes nothing away.
        bool offLine, local, vendas, deposito;
    } modos[] = {{false, false, true, true}, {true, true, true, true}, {true, false, false, false}};
    for (const auto& modo : modos) {
        SCOPED_TRACE(std::to_string(modo.offLine) + std::to_string(modo.local));
        for (bool* f : TodosOsAcessos())
            *f = true;  // a previous user's rights must not stay
        vCfg_UsaBancoOffLine = modo.offLine;
        vCfg_LOCAL_SERVER = modo.local;
        Usuario_AcessosCarregar();
        EXPECT_EQ(vAcesso_frmVendas, modo.vendas);
        EXPECT_EQ(vAcesso_frmCadastroDeDeposito, modo.deposito);
        EXPECT_TRUE(vAcesso_RelatVendasCanceladas);
        EXPECT_FALSE(vAcesso_FechaCaixa);          // "N", and another user's "S"
        EXPECT_FALSE(vAcesso_frmConsultaPedidos);  // other case
        int ligados = 0;
        for (bool* f : TodosOsAcessos())
            ligados += *f;
        // The total catches a flag that is on without being checked by name: 3 in the first two
        // modes and 1 in the third, where only the cancelled sales report stays.
        EXPECT_EQ(ligados, 1 + int(modo.vendas) + int(modo.deposito));
        // The query stays open on its first row after the load. FechaCaixa was inserted third, so
        // its place here also shows that the rows are sorted by module name.
        EXPECT_EQ(dm->Consulta.RecNo(), 1);
        EXPECT_EQ(dm->Consulta.FieldByName("modulo").AsString(), "FechaCaixa");
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(DMMasterTeste, AcessosQueNaoCarregamAvisam)
{
    BancoEmbutido();  // its own database: the table goes
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    ASSERT_TRUE(core::Sql_Executar(m.Consulta, "drop table MODULO", false, true));
    // This fixture does not manage the global pointer, and the module under test belongs to this
    // test. The old pointer and user are kept and put back right after the call, before any check
    // can leave the test.
    TDMMaster* antes = DMMaster;
    DMMaster = &m;
    const int antesUsr = vCodUsr;
    vCodUsr = 7;
    for (bool* f : TodosOsAcessos())
        *f = true;
    // Keeps the failed query from showing its own error, so the one box counted below is the
    // warning about parameters that could not be loaded.
    core::Sql_ErroModoSilencioso();
    Usuario_AcessosCarregar();
    DMMaster = antes;
    vCodUsr = antesUsr;
    // All flags were set to true beforehand. A failed load must end with no rights at all instead
    // of leaving those of the previous user.
    for (bool* f : TodosOsAcessos())
        EXPECT_FALSE(*f);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_EQ(gravador.Ultima().texto,
              "Não foi possível carregar algumas informações de parametros,\n\rseu banco de dados pode não estar "
              "atualizado, o sistema pode\n\rfuncionar de maneira incorreta, informe a equipe de suporte!");
    EXPECT_EQ(gravador.Ultima().altura, 220);
}

// Looking up a user by code also loads that user's rights, and a right can be looked up by user
// and module. The functions report whether a row exists; what the row allows is read from its
// fields.
TEST_F(DMMasterDados, UsuarioEDireitosPeloCodigoEPeloModulo)
{
    Executar("insert into USUARIO (CODIGO, NOME, GERENTE) values (7, 'ANA', 'S')");
    Executar("insert into USUARIO (CODIGO, NOME) values (9, 'SEM DIREITOS')");
    Executar("insert into MODULO (USUARIO, MODULO, ENTRAR, EXCLUIR) values (7, 'frmVendas', 'S', 'N')");
    Executar("insert into MODULO (USUARIO, MODULO, ENTRAR) values (7, 'frmCaixa', 'N')");
    // The stored module name is x' or '1'='1. It serves both sides of the check: the user who has
    // it must find it as plain text, and another user asking for it must find nothing.
    Executar("insert into MODULO (USUARIO, MODULO, ENTRAR) values (9, 'x'' or ''1''=''1', 'S')");

    ASSERT_TRUE(dm->LocalizaUsuarioPorCodigo(7));
    EXPECT_EQ(dm->USUARIO.FieldByName("NOME").AsString(), "ANA");
    EXPECT_EQ(dm->USUARIO.FieldByName("GERENTE").AsString(), "S");
    EXPECT_EQ(dm->MODULO.RecordCount(), 2);  // the rights came along
    EXPECT_FALSE(dm->LocalizaUsuarioPorCodigo(99));
    EXPECT_TRUE(dm->LocalizaUsuarioPorCodigo(9));
    EXPECT_FALSE(dm->LocalizaUsuarioModuloPorCodigo(8));

    // Names are matched with their case, so "frmvendas" is not found. "frmCaixa" counts as found
    // even though its ENTRAR is "N", because finding the row is not the same as being allowed in.
    const struct {
        int usuario;
        const char* modulo;
        bool achou;
    } casos[] = {{7, "frmVendas", true},   {7, "frmvendas", false}, {7, "frmCaixa", true},
                 {8, "frmVendas", false},  {7, "x' or '1'='1", false}, {9, "x' or '1'='1", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.usuario) + c.modulo);
        EXPECT_EQ(dm->LocalizaUsuarioModuloPorModulo(c.usuario, c.modulo), c.achou);
        if (c.achou) {
            EXPECT_EQ(dm->MODULO.RecordCount(), 1);
            EXPECT_EQ(dm->MODULO.FieldByName("MODULO").AsString(), c.modulo);
        }
    }
    // Looked up again because the loop left MODULO on another user's row.
    ASSERT_TRUE(dm->LocalizaUsuarioModuloPorModulo(7, "frmVendas"));
    EXPECT_EQ(dm->MODULO.FieldByName("ENTRAR").AsString(), "S");
    EXPECT_EQ(dm->MODULO.FieldByName("EXCLUIR").AsString(), "N");
    EXPECT_TRUE(gravador.Caixas().empty());
}

// The discount is the user's percentage of the value, cut to whole cents toward zero. A missing
// percentage and an unknown user both give zero, so neither one grants a discount.
TEST_F(DMMasterDados, DescontoDoUsuarioTruncadoNosCentavos)
{
    Executar("insert into USUARIO (CODIGO, NOME, DESCVENDA) values (1, 'DEZ', 10)");
    Executar("insert into USUARIO (CODIGO, NOME, DESCVENDA) values (2, 'FRACAO', 12.5)");
    Executar("insert into USUARIO (CODIGO, NOME) values (3, 'SEM LIMITE')");
    Executar("insert into USUARIO (CODIGO, NOME, DESCVENDA) values (5, 'MEIO', 0.5)");
    const struct {
        int usuario;
        const char* valor;
        const char* desconto;
    } casos[] = {
        {1, "99,99", "9,99"},    // 9.999 is not rounded up to 10.00
        {1, "100", "10,00"},
        {2, "33,33", "4,16"},    // 4.16625
        {2, "-33,33", "-4,16"},  // toward zero
        {5, "599,99", "2,99"},   // 2.99995: the cut is on the exact value, not on 3.0000
        {3, "50", "0,00"},       // DESCVENDA null
        {4, "50", "0,00"},       // no such user
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.usuario) + " " + c.valor);
        // Both sides are written with four decimals, so a remainder below one cent would show:
        // 4,1662 would differ from 4,1600 although both read 4,16 with two.
        EXPECT_EQ(Usuario_DescVendaValor(dm->Consulta2, c.usuario, Currency::Ler(c.valor)).Formatar(4),
                  Currency::Ler(c.desconto).Formatar(4));
        EXPECT_FALSE(dm->Consulta2.Active());
    }
}

// The supplier's code is bound as a parameter, so quotes in it are compared as text. The last code
// would change the condition if it were pasted into the statement; here it finds no row.
TEST_F(DMMasterDados, FornecedorPeloCodigoLigado)
{
    // This table is not among those emptied by the fixture, so it is cleared here before the rows
    // are inserted.
    Executar("delete from FORN01");
    Executar("insert into FORN01 (CODFORN, NOME, SIGLA, L03, PLANOCONTA) values ('0''1', 'LUZ D''ÁGUA', 'D', 2, 41)");
    Executar("insert into FORN01 (CODFORN, NOME, SIGLA) values ('000002', 'OUTRO', 'F')");
    const struct {
        const char* codigo;
        const char* linha;  // nullptr: none
    } casos[] = {{"0'1", "0'1|LUZ D'ÁGUA|D|2|41"}, {"000002", "000002|OUTRO|F||"}, {"'OR'='", nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        // The query is closed before the parameter changes and opened again after, so each case
        // reads its own result and not the rows of the one before.
        dm->FORN01.Close();
        dm->FORN01.ParamByName("vCodForn").AsString(c.codigo);
        dm->FORN01.Open();
        ASSERT_EQ(!dm->FORN01.Eof(), c.linha != nullptr);
        if (!c.linha)
            continue;
        // Joins the fields with bars so that one comparison covers the row. Null fields become
        // empty text, which is why the second supplier ends in two bars.
        std::string l;
        for (const char* f : {"CODFORN", "NOME", "SIGLA", "L03", "PLANOCONTA"})
            l += (l.empty() ? "" : "|") + dm->FORN01.FieldByName(f).AsString();
        EXPECT_EQ(l, c.linha);
    }
    dm->FORN01.Close();
}

TEST_F(DMMasterDados, TextoDoFundoDeCaixaComValoresCitados)
{
    std::string sql;
    // The store comes first and the operator second. The quote in 0'1 has to be doubled in the
    // text, and the day is written as 05.03.2026, a form the database reads without depending on
    // regional settings.
    FundoDeCaixa_Sql("01", "0'1", sql, EncodeDate(2026, 3, 5));
    const std::string comum =
        "select p.Pedido, p.tipo, p.data, p.loja, p.operador, p.VL_FATU,\r\n"
        "       p.Dta_Proc, p.Dta_Producao,\r\n"
        "       p.Cod_Usr      , uc.Nome as lkUsuarioCaixa,\r\n"
        "       p.CodUsr_Update, ut.Nome as lkUsuarioTesouraria\r\n"
        "from pedi01 p\r\n"
        "     left join Usuario uc on (uc.codigo=p.Cod_Usr)\r\n"
        "     left join Usuario ut on (ut.codigo=p.CodUsr_Update)\r\n"
        "where (p.tipo = 'G') \r\n"
        "  and (p.data = '05.03.2026') \r\n"
        "  and (p.loja = '01') \r\n";
    EXPECT_EQ(sql, comum + "  and (p.operador = '0''1') \r\n");
    principal.vEmpresaIni = "KZQ";  // one float per store and day
    FundoDeCaixa_Sql("01", "0'1", sql, EncodeDate(2026, 3, 5));
    EXPECT_EQ(sql, comum);
    // The comparisons above fix the wording; opening the text shows that the tables, columns and
    // joins it names exist.
    ASSERT_TRUE(core::Sql_Abrir(dm->Consulta, sql));  // runs as it is
}

// With an existing float the answer is yes and nothing is asked. Without one, the second argument
// decides whether the user gets the question or the function just returns false.
TEST_F(DMMasterDados, FundoDeCaixaPerguntaEReabreDepoisDoSim)
{
    const TDateTime dia = EncodeDate(2026, 3, 14);
    Executar("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR) values ('G1', 'G', '14.03.2026', '01', '001')");
    EXPECT_TRUE(FundoDeCaixa_Verificar(nullptr, true, dm->Consulta, "001", "01", dia));
    EXPECT_FALSE(dm->Consulta.Active());
    // The float belongs to operator 001 in store 01; changing either of them means there is none.
    // With asking turned off this must stay silent.
    EXPECT_FALSE(FundoDeCaixa_Verificar(nullptr, false, dm->Consulta, "002", "01", dia));
    EXPECT_FALSE(FundoDeCaixa_Verificar(nullptr, false, dm->Consulta, "001", "02", dia));
    EXPECT_TRUE(gravador.Caixas().empty());

    // Answering no ends the check with false, after one question that names the operator, the day
    // and the store.
    gravador.Responder(core::tmbNao);
    EXPECT_FALSE(FundoDeCaixa_Verificar(nullptr, true, dm->Consulta, "002", "01", dia));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "O caixa para o operador '002' não está em aberto \r\npara o dia '14.03.2026' "
                                       "na loja '01'\r\n\r\nDeseja abrir o fundo de caixa?");
    EXPECT_EQ(gravador.Ultima().largura, 400);
    EXPECT_EQ(gravador.Ultima().altura, 220);

    // The float opened on the main form while the question was up counts.
    gravador.Responder(core::tmbSim).AoExibir([&](const GravadorMensagens::Caixa&) {
        Executar("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR) values ('G2', 'G', '14.03.2026', '01', "
                 "'002')");
    });
    EXPECT_TRUE(FundoDeCaixa_Verificar(nullptr, true, dm->Consulta, "002", "01", dia));
    EXPECT_FALSE(dm->Consulta.Active());

    principal.vEmpresaIni = "KZQ";
    gravador.AoExibir(nullptr);
    // Operator 003 has no float. Under this profile the operator is left out of the search, so the
    // row of operator 001 for the same store and day is enough and the box count stays at 2.
    EXPECT_TRUE(FundoDeCaixa_Verificar(nullptr, true, dm->Consulta, "003", "01", dia));
    EXPECT_EQ(gravador.Caixas().size(), 2u);
}

TEST_F(DMMasterDados, FundoDeCaixaAbrePelaTelaDoPrincipalOuNadaSemEla)
{
    const TDateTime dia = EncodeDate(2026, 3, 14);
    // The opening screen is plugged in through a global function. The first half needs it empty,
    // so the test stops here if another one left it set.
    ASSERT_FALSE(DMMaster_FundoDeCaixaAbrir);
    gravador.Responder(core::tmbSim);
    EXPECT_FALSE(FundoDeCaixa_Verificar(&principal, true, dm->Consulta, "004", "01", dia));  // nothing opens

    std::vector<TForm*> abertas;
    // Stands in for the float screen: it records which form it was called with and creates the row
    // that the second reading is expected to find.
    DMMaster_FundoDeCaixaAbrir = [&](TForm* pForm) {
        abertas.push_back(pForm);
        Executar("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR) values ('G4', 'G', '14.03.2026', '01', "
                 "'004')");
    };
    gravador.Responder(core::tmbSim);
    EXPECT_TRUE(FundoDeCaixa_Verificar(&principal, true, dm->Consulta, "004", "01", dia));
    // The function refers to local variables of this test by reference, so it must be dropped
    // before they go out of scope.
    DMMaster_FundoDeCaixaAbrir = nullptr;
    EXPECT_EQ(abertas, std::vector<TForm*>{&principal});
    EXPECT_EQ(gravador.Caixas().size(), 2u);
}

// Operator 002 has a CHEQ01 row for the day, which makes the cash desk closed; operator 001 has
// only the float and counts as open. Both functions look at the same operator, store and day.
TEST_F(DMMasterDados, CaixaFechadoEAbertoPorOperadorLojaEDia)
{
    const TDateTime dia = EncodeDate(2026, 3, 14);
    Executar("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR) values ('G1', 'G', '14.03.2026', '01', '001')");
    Executar("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR) values ('G2', 'G', '14.03.2026', '01', '002')");
    Executar("insert into CHEQ01 (DATA, LOJA, VENDEDOR, VL_PAGO) values ('14.03.2026', '01', '002', 10)");

    EXPECT_TRUE(Caixa_VerificaAberto(nullptr, true, dm->Consulta, "001", "01", dia));
    EXPECT_FALSE(Caixa_VerificaFechado(nullptr, true, dm->Consulta, "001", "01", dia));
    // Adding 1 to a date moves it by a day. The closing of the 14th must not close the 15th.
    EXPECT_FALSE(Caixa_VerificaFechado(nullptr, true, dm->Consulta, "002", "01", dia + 1));
    EXPECT_TRUE(gravador.Caixas().empty());

    // With messages off the result is the same and no box appears. The open check below runs with
    // messages on and explains the refusal once.
    EXPECT_TRUE(Caixa_VerificaFechado(nullptr, false, dm->Consulta, "002", "01", dia));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_FALSE(Caixa_VerificaAberto(nullptr, true, dm->Consulta, "002", "01", dia));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "O caixa para o operador '002' no o dia '14.03.2026' na loja '01' já está fechado!");
    EXPECT_EQ(gravador.Ultima().largura, 350);
    EXPECT_FALSE(dm->Consulta.Active());

    principal.vEmpresaIni = "KZQ";  // one closing for every operator of the store
    // Operator 001 has no closing row, yet counts as closed here, since under this profile the row
    // of operator 002 is enough for the store.
    EXPECT_TRUE(Caixa_VerificaFechado(nullptr, false, dm->Consulta, "001", "01", dia));
}

// Screens are blocked while the store still has an open order from a day before today. B1 is from
// today and B2 carries a TPVENDA, so store 01 is free; B3 is from yesterday without one and blocks
// store 02.
TEST_F(DMMasterDados, EncomendasDeDiasAnterioresBloqueiamQuandoALojaPede)
{
    Executar("insert into CLIE01 (CODCLIE, NOME, FRETEPORCONTA) values ('000001', 'CLIENTE', 'N')");
    Executar("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN) values ('B1', 'B', '14.03.2026', '01', '000001')");
    Executar("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN, TPVENDA) values ('B2', 'B', '13.03.2026', '01', "
             "'000001', 'X')");
    Executar("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, CODFORN) values ('B3', 'B', '13.03.2026', '02', '000001')");
    // The first two fields are the store's switches, and both must be on for a block. Store 02
    // with either one off passes although its old order is still open.
    const struct {
        bool encomendas, bloquear;
        const char* loja;
        bool bloqueia;
    } casos[] = {{true, true, "01", false},   // today's and a closed one
                 {true, true, "02", true},    // yesterday's, open
                 {false, true, "02", false},  // the store does not work with pre-sales
                 {true, false, "02", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.loja) + std::to_string(c.encomendas) + std::to_string(c.bloquear));
        vLojaMod_frmEncomendas = c.encomendas;
        vPar_FrenteDeCaixa_BloquearComEncomendasPendentes = c.bloquear;
        gravador.Esquecer();
        EXPECT_EQ(Encomendas_PendentesBloqueiam(true, dm->Consulta, c.loja), c.bloqueia);
        EXPECT_EQ(gravador.Textos(), c.bloqueia ? std::vector<std::string>{"Essa tela foi bloqueada,\r\nexiste(m) "
                                                                           "encomenda(s ) não fechada(s) pelo caixa."}
                                                : std::vector<std::string>{});
        EXPECT_FALSE(dm->Consulta.Active());
    }
    gravador.Esquecer();
    vPar_FrenteDeCaixa_BloquearComEncomendasPendentes = true;
    // The first argument controls the message and not the result: the block still holds when no
    // box is shown.
    EXPECT_TRUE(Encomendas_PendentesBloqueiam(false, dm->Consulta, "02"));
    EXPECT_TRUE(gravador.Caixas().empty());
}

namespace {

// Documents, a customer with a 500.00 limit and open receivables, a seller linked by the CPF.
class DMMasterCredito : public DMMasterDados {
protected:
    // Customers 000002 to 000005 each fail a different check: inactive, invalid CPF, no matching
    // seller, and inactive seller, the last one matched through the CGC. Customer 000001 passes
    // them all and carries the amounts used by the limit tests.
    void SetUp() override
    {
        DMMasterDados::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it is checked
        // here to avoid inserting into a database that is not ready.
        if (HasFatalFailure())
            return;
        // The three open instalments make 300: a null and a zero VL_PAGO both mean unpaid, and the
        // discount of 5 cancels the addition of 5. The paid one, the one in cash and the one of an
        // order that is no sale stay out.
        for (const char* sql : {
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, LIMITE_CREDITO, TP_DOC) values ('01', 'DINHEIRO', 'N', 1)",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, LIMITE_CREDITO, TP_DOC) values ('05', 'CREDIARIO', 'S', 6)",
                 "insert into TIPO_DOC (CODIGO, DESCRICAO, LIMITE_CREDITO, TP_DOC) values ('09', 'FUNCIONARIO', 'S', 5)",
                 "insert into CLIE01 (CODCLIE, NOME, SIGLA, CPF, LIMITE, FRETEPORCONTA) "
                 "values ('000001', 'ATIVO', 'A', '52998224725', 500, 'N')",
                 "insert into CLIE01 (CODCLIE, NOME, SIGLA, CPF, LIMITE, FRETEPORCONTA) "
                 "values ('000002', 'INATIVO', 'I', '11144477735', 99999, 'N')",
                 "insert into CLIE01 (CODCLIE, NOME, SIGLA, CPF, LIMITE, FRETEPORCONTA) "
                 "values ('000003', 'CPF ERRADO', 'A', '12345678900', 500, 'N')",
                 "insert into CLIE01 (CODCLIE, NOME, SIGLA, CPF, LIMITE, FRETEPORCONTA) "
                 "values ('000004', 'SEM VENDEDOR', 'A', '11144477735', 500, 'N')",
                 "insert into CLIE01 (CODCLIE, NOME, SIGLA, CGC, LIMITE, FRETEPORCONTA) "
                 "values ('000005', 'VENDEDOR INATIVO', 'A', '11222333000181', 500, 'N')",
                 "insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, SITUACAO, PERLOJAVEN) "
                 "values ('0007', 'ATIVO', '52998224725', 'A', 150)",
                 "insert into VEND01 (VENDEDOR, NOMEVEND, CPFVEND, SITUACAO) "
                 "values ('0008', 'INATIVO', '11222333000181', 'I')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA) values ('V1', '1', '01.03.2026')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA) values ('V2', '5', '01.03.2026')",
                 "insert into PEDI01 (PEDIDO, TIPO, DATA) values ('Q1', '4', '01.03.2026')",
                 // 300.00 open in March on the credit document; what must not count besides
                 "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) "
                 "values ('V1', '001', '05', '000001', '20.03.2026', 100)",
                 "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI, VL_PAGO) "
                 "values ('V1', '002', '05', '000001', '20.03.2026', 100, 0)",
                 "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI, VL_DESC, VL_ACRESC) "
                 "values ('V2', '001', '05', '000001', '21.03.2026', 100, 5, 5)",
                 "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI, VL_PAGO) "
                 "values ('V2', '002', '05', '000001', '22.03.2026', 100, 100)",  // paid
                 "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) "
                 "values ('V2', '003', '01', '000001', '22.03.2026', 70)",  // cash, off the limit
                 "insert into RECE01 (PEDIDO, PARCELA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) "
                 "values ('Q1', '001', '05', '000001', '22.03.2026', 80)",  // not a sale
             })
            Executar(sql);
    }
    // Shortens the calls below; the value is read in the local format, with a decimal comma. The
    // query handed in is Consulta3, which the tests then expect to be closed.
    bool Limite(const char* valor, const char* documento, const char* cliente, bool verificar = true)
    {
        return dm->ClienteUltraPassouLimite2(nullptr, dm->Consulta3, Currency::Ler(valor), documento, cliente,
                                             verificar);
    }
};

// The amounts follow from the fixture: a limit of 500 less 300 open leaves 200, and the request is
// one cent above that.
const char* const kMsgLimite500 =
    "Foi ultrapassado o limite de compras.\r\n"
    "   - Limite                          :       500,00\r\n"
    "   - Contas não baixadas :       300,00\r\n"
    "   - Valor a ser liberado    :       200,01\r\n\r\n"
    "   - Limite disponível :      200,00\r\n\r\n"
    "Verifique!";

} // namespace

// A request equal to what is left passes and one cent more is refused. The customer's state is
// checked before the amount, so a tiny sum is enough to show each refusal, and each refusal shows
// one box with its own width.
TEST_F(DMMasterCredito, LimiteDeComprasEVerificacoesDoCliente)
{
    const struct {
        const char* valor;
        const char* documento;
        const char* cliente;
        bool restrito;
        const char* mensagem;  // nullptr: no box
        int largura;
    } casos[] = {
        {"200", "05", "000001", false, nullptr, 0},
        {"200,01", "05", "000001", true, kMsgLimite500, 500},
        {"99999", "01", "999999", false, nullptr, 0},  // a document off the limit asks nothing
        {"1", "77", "000001", true, "Documento de código '77' não foi localizado!", 500},
        {"0,01", "05", "000002", true, "Cliente inativo ou não cadastrado!", 500},  // before the arithmetic
        {"0,01", "05", "999999", true, "Cliente inativo ou não cadastrado!", 500},
        {"0,01", "09", "000003", true, "CPF do cliente não foi preenchido de forma correta, verifique!", 500},
        {"0,01", "09", "000004", true, "Verifique se o cliente existe no cadastro de vendedores!", 390},
        {"0,01", "09", "000005", true, "Funcionário/Vendedor inativo!", 320},
        {"200", "09", "000001", false, nullptr, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.valor) + " " + c.documento + " " + c.cliente);
        // Boxes pile up over the loop, so they are dropped before each case to make the count of
        // one meaningful.
        gravador.Esquecer();
        EXPECT_EQ(Limite(c.valor, c.documento, c.cliente), c.restrito);
        EXPECT_FALSE(dm->Consulta3.Active());
        if (!c.mensagem) {
            EXPECT_TRUE(gravador.Caixas().empty());
            continue;
        }
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
        EXPECT_EQ(gravador.Ultima().largura, c.largura);
    }
    // Without the limit check only the customer is checked.
    gravador.Esquecer();
    // Far above the limit, yet accepted because the amount is not looked at. The inactive customer
    // on the next line is still refused.
    EXPECT_FALSE(Limite("9999", "05", "000001", false));
    EXPECT_TRUE(Limite("1", "05", "000002", false));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Cliente inativo ou não cadastrado!"});
}

// Advances to a seller who is also the customer lower what may be bought. The two parameters
// decide whether they count and where they are read from.
TEST_F(DMMasterCredito, ValesDoMesEntramNoLimite)
{
    // Advances of type 01 of the server's month for the linked seller: 100.00; others do not count.
    Executar("insert into VALES (COD_VALE, VENDEDOR, DATA, VALOR, OBS) values (1, '0007', '02.03.2026', 60, null)");
    Executar("insert into VALES (COD_VALE, VENDEDOR, DATA, VALOR, OBS) values (2, '0007', '30.03.2026', 40, 'x')");
    Executar("insert into VALES (COD_VALE, VENDEDOR, DATA, VALOR, OBS) values (3, '0007', '03.03.2026', 9, '02-Dom')");
    Executar("insert into VALES (COD_VALE, VENDEDOR, DATA, VALOR) values (4, '0007', '01.04.2026', 9)");
    // Advances as receivables: 30.00 open in March.
    Executar("insert into RECE01 (PEDIDO, PARCELA, CODCLIE, DTA_VENCI, VL_DEVI) values ('vale1', '001', '000001', "
             "'10.03.2026', 30)");
    Executar("insert into RECE01 (PEDIDO, PARCELA, CODCLIE, DTA_VENCI, VL_DEVI) values ('VALE2', '001', '000001', "
             "'10.04.2026', 30)");
    // From 500 less 300 open, the first case also takes the 100 in VALES and leaves 100. The
    // second takes the 30 held as receivables in March and leaves 170. In the third, advances have
    // their own limit and the full 200 remains.
    const struct {
        bool separados, rece01;
        const char* cabe;   // the largest value that passes
        const char* passa;  // a cent more
        const char* vales;  // the advances line, or nullptr
    } casos[] = {{false, false, "100", "100,01", "   - Vales do mês              :       100,00\r\n"},
                 {false, true, "170", "170,01", "   - Vales do mês              :        30,00\r\n"},
                 {true, false, "200", "200,01", nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.separados) + std::to_string(c.rece01));
        vPar_FrmVales_UsarLimitesSeparados = c.separados;
        vPar_FrmVales_GerarParcRece01 = c.rece01;
        gravador.Esquecer();
        // The largest value that fits must show no box, so the single box checked below belongs to
        // the request that is one cent higher.
        EXPECT_FALSE(Limite(c.cabe, "05", "000001"));
        EXPECT_TRUE(Limite(c.passa, "05", "000001"));
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        const std::string& texto = gravador.Ultima().texto;
        EXPECT_EQ(texto.find("Vales do mês") != std::string::npos, c.vales != nullptr) << texto;
        if (c.vales) {
            // The receivables line has to stay at 300 in both cases. Advances stored as
            // receivables appear on their own line and are not counted twice.
            EXPECT_NE(texto.find(std::string("Contas não baixadas :       300,00\r\n") + c.vales), std::string::npos)
                << texto;
        }
    }
}

// With a limit per month, each instalment is measured against what is open in the month it falls
// due. The due date has to be passed along without being placed in the global date of the day.
TEST_F(DMMasterCredito, LimitePorMesNaParcelaSemTrocarADataDoDia)
{
    vPar_Clie01_LimitePorMes = true;
    Executar("insert into RECE01 (PEDIDO, PARCELA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) "
             "values ('V1', '003', '05', '000001', '20.04.2026', 450)");
    const TDateTime hoje = vDataHoje;
    std::vector<TDateTime> datasNaCaixa;
    // Notes the global date at the moment a box is showing. A date swapped for the calculation and
    // restored afterwards would pass the check after the call but would be caught here.
    gravador.AoExibir([&](const GravadorMensagens::Caixa&) { datasNaCaixa.push_back(vDataHoje); });

    // The sale as a whole: only the returned cheques (none, and the switch is off).
    EXPECT_FALSE(dm->ClienteComRestricao(nullptr, dm->Consulta3, Currency(5000), "05", "000001", false));
    EXPECT_TRUE(gravador.Caixas().empty());

    // March has 300 open and leaves 200, April has 450 and leaves 50, and May has nothing and
    // leaves the full 500. The day within the month does not matter: 1 March is judged against the
    // same instalments as 31 March.
    const struct {
        TDateTime vencimento;
        const char* valor;
        bool restrito;
    } casos[] = {{EncodeDate(2026, 3, 31), "200", false},
                 {EncodeDate(2026, 3, 1), "200,01", true},
                 {EncodeDate(2026, 4, 30), "50", false},
                 {EncodeDate(2026, 4, 30), "50,01", true},
                 {EncodeDate(2026, 5, 2), "500", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(dm->ClienteUltraPassouLimite_Parcela(nullptr, dm->Consulta3, Currency::Ler(c.valor), "05", "000001",
                                                       c.vencimento),
                  c.restrito);
        EXPECT_EQ(vDataHoje, hoje);
    }
    ASSERT_EQ(gravador.Caixas().size(), 2u);
    EXPECT_EQ(gravador.Caixas()[0].texto,
              "Foi ultrapassado o limite de compras.\r\n"
              "   - Limite                          :       500,00\r\n"
              "   - Contas não baixadas :       300,00\r\n"
              "   - Valor a ser liberado    :       200,01\r\n\r\n"
              "   - Limite disponível para Março/2026 :      200,00\r\n\r\n"
              "Verifique!");
    EXPECT_NE(gravador.Caixas()[1].texto.find("Contas não baixadas :       450,00\r\n"), std::string::npos);
    EXPECT_NE(gravador.Caixas()[1].texto.find("disponível para Abril/2026 :       50,00"), std::string::npos);
    EXPECT_EQ(datasNaCaixa, (std::vector<TDateTime>{hoje, hoje}));  // untouched while the box was up
}

// With 300 open against a limit of 250 nothing is left, so the line with the available amount is
// dropped from the message instead of showing -50,00.
TEST_F(DMMasterCredito, LimiteEsgotadoNaoMostraDisponivel)
{
    Executar("update CLIE01 set LIMITE = 250 where CODCLIE = '000001'");
    EXPECT_TRUE(Limite("0,01", "05", "000001"));
    EXPECT_EQ(gravador.Ultima().texto, "Foi ultrapassado o limite de compras.\r\n"
                                       "   - Limite                          :       250,00\r\n"
                                       "   - Contas não baixadas :       300,00\r\n"
                                       "   - Valor a ser liberado    :         0,01\r\n\r\n"
                                       "Verifique!");
}

// Lists cheques that were returned and are still unpaid, and refuses the customer when the store's
// switch is on. The paid one must not appear in the text.
TEST_F(DMMasterCredito, ChequesDevolvidosBloqueiamQuandoLigado)
{
    Executar("insert into RECE01 (PEDIDO, PARCELA, DOCUMENTO, TIPODOC, CODCLIE, DTA_VENCI, DEVOLVIDO, VL_DEVI) "
             "values ('V1', '010', '123456', '01', '000001', '05.02.2026', '10.02.2026', 1234.5)");
    Executar("insert into RECE01 (PEDIDO, PARCELA, DOCUMENTO, TIPODOC, CODCLIE, DTA_VENCI, DEVOLVIDO, VL_DEVI) "
             "values ('V2', '011', '654321', '01', '000001', '01.02.2026', '09.02.2026', 80)");
    Executar("insert into RECE01 (PEDIDO, PARCELA, DOCUMENTO, TIPODOC, CODCLIE, DTA_VENCI, DEVOLVIDO, VL_DEVI, VL_PAGO)"
             " values ('V2', '012', '777777', '01', '000001', '01.02.2026', '08.02.2026', 80, 80)");  // paid
    // The switch is off here, so the same customer passes despite the two open cheques.
    EXPECT_FALSE(dm->ClienteComChequeDevolvido(nullptr, dm->Consulta3, "01", "000001", true));
    vPar_FrenteDeCaixa_BloquearClienteComChequeDevolvido = true;
    EXPECT_FALSE(dm->ClienteComChequeDevolvido(nullptr, dm->Consulta3, "01", "000004", false));
    EXPECT_TRUE(gravador.Caixas().empty());
    // Document 01 is off the credit limit, so the cheques are the sole reason for this refusal.
    // The message starts with the order V2, inserted second but due and returned earlier.
    EXPECT_TRUE(dm->ClienteComRestricao(nullptr, dm->Consulta3, Currency(10), "01", "000001", false));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto,
              "O doc. de nº 654321 cujo pedido é V2 parc. 011 no valor de R$ 80,00, foi devolvido na data 09/02/2026."
              "\r\nO doc. de nº 123456 cujo pedido é V1 parc. 010 no valor de R$ 1.234,50, foi devolvido na data "
              "10/02/2026.\r\n\r\nVerifique com o financeiro da loja.");
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_FALSE(dm->Consulta3.Active());
    gravador.Esquecer();
    // A document that is not registered also blocks, with its own message in place of the list of
    // cheques.
    EXPECT_TRUE(dm->ClienteComChequeDevolvido(nullptr, dm->Consulta3, "77", "000001", false));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Documento de código '77' não foi localizado!"});
}

// Under this profile, documents that use the credit limit accept only certain payment conditions.
// The two conditions have the same instalments and differ in area and code, so the refusal of 04
// does not come from its terms.
TEST_F(DMMasterCredito, CondicaoDoLimiteDeCreditoSoNoPerfilWZK)
{
    Executar("insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, INT2, INT3) values ('001', '03', '30/60/90',"
             " 3, 30, 60, 90)");
    Executar("insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, INT1, INT2, INT3) values ('002', '04', '30/60/90',"
             " 3, 30, 60, 90)");
    // The pair that is refused further down passes here, because the profile has not been set yet.
    EXPECT_FALSE(dm->CondicaoInvalidaQdoLimiteCredito(nullptr, dm->Consulta3, "05", "04"));
    principal.vEmpresaIni = "WZK";
    // Document 01 does not use the limit and may go with any of the two conditions. A condition
    // that is not registered is refused as well; its quote must not break the query, and its text
    // is left unchecked.
    const struct {
        const char* documento;
        const char* condicao;
        bool invalida;
        const char* mensagem;
    } casos[] = {{"05", "03", false, nullptr},
                 {"01", "04", false, nullptr},  // off the limit
                 {"05", "04", true, "Condicao não é válida para documentos\r\nque utilize o limite de credito.\r\n"
                                    "Verifique!"},
                 {"05", "0'", true, nullptr},
                 {"77", "03", true, "Documento de código '77' não foi localizado!"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.documento) + c.condicao);
        gravador.Esquecer();
        EXPECT_EQ(dm->CondicaoInvalidaQdoLimiteCredito(nullptr, dm->Consulta3, c.documento, c.condicao), c.invalida);
        // The flag converts to 1 or 0, so a refusal shows exactly one box and an acceptance shows
        // none.
        EXPECT_EQ(gravador.Caixas().size(), size_t(c.invalida));
        if (c.mensagem) {
            EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
        }
    }
}

// What a seller may still take in advances is the limit less open receivables and advances of the
// month asked for. May is used so that the fixture's March instalments stay out: 500 - 50 - 20
// leaves 430.
TEST_F(DMMasterCredito, LimitesDeValesPorVendedor)
{
    Executar("insert into VALES (COD_VALE, VENDEDOR, DATA, VALOR) values (1, '0007', '02.05.2026', 20)");
    Executar("insert into RECE01 (PEDIDO, PARCELA, TIPODOC, CODCLIE, DTA_VENCI, VL_DEVI) "
             "values ('V1', '003', '01', '000001', '20.05.2026', 50)");
    // Seller and customer both inactive: reported and left out.
    Executar("insert into CLIE01 (CODCLIE, NOME, SIGLA, CPF, FRETEPORCONTA) values ('000006', 'X', 'I', '39053344705', "
             "'N')");
    Executar("insert into VEND01 (VENDEDOR, CPFVEND, SITUACAO) values ('0009', '39053344705', 'I')");
    const TDateTime maio = EncodeDate(2026, 5, 15);

    ASSERT_TRUE(dm->ValesLimite(nullptr, "0007", true, maio, "01"));
    EXPECT_TRUE(gravador.Caixas().empty());
    auto& t = dm->cdsValesLimiteTotal;
    ASSERT_EQ(t.RecordCount(), 1);
    t.First();
    EXPECT_EQ(t.FieldByName("Vendedor").AsString(), "0007");
    EXPECT_EQ(t.FieldByName("CodClie").AsString(), "000001");
    EXPECT_EQ(t.FieldByName("Limite").AsCurrency(), Currency(500));
    EXPECT_EQ(t.FieldByName("Rece01AReceber").AsCurrency(), Currency(50));
    EXPECT_EQ(t.FieldByName("ValesMes").AsCurrency(), Currency(20));
    EXPECT_EQ(t.FieldByName("ValeDisponivel").AsCurrency(), Currency(430));

    // The limit now comes from the seller's PERLOJAVEN, 150, and receivables are shown as zero.
    // With the advance of 20 that leaves 130.
    vPar_FrmVales_UsarLimitesSeparados = true;  // the seller's own limit, receivables apart
    ASSERT_TRUE(dm->ValesLimite(nullptr, "", true, maio, "01"));
    ASSERT_EQ(t.RecordCount(), 1);  // refilled, the inactive pair left out
    EXPECT_EQ(t.FieldByName("Limite").AsCurrency(), Currency(150));
    EXPECT_EQ(t.FieldByName("Rece01AReceber").AsCurrency(), Currency());
    EXPECT_EQ(t.FieldByName("ValeDisponivel").AsCurrency(), Currency(130));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Cadastro de vendedor(0009) ou de cliente\r\nestá desativado\r\n,\r\nverifique!");

    gravador.Esquecer();
    // The third argument turns the message off for an unknown seller; the result is false with and
    // without it.
    EXPECT_FALSE(dm->ValesLimite(nullptr, "0099", false, maio, "01"));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_FALSE(dm->ValesLimite(nullptr, "0099", true, maio, "01"));
    EXPECT_EQ(gravador.Textos(), std::vector<std::string>{"Não foi encontrado cadastro de limite de credito\r\npara "
                                                          "esse vendedor no cadastro de clentes."});
    // A failed search leaves the totals empty, so the figures of the seller shown before cannot be
    // taken for this one's.
    EXPECT_EQ(t.RecordCount(), 0);
}

// Builds the heading of a report from the company and store rows held in memory. The tables are
// filled by hand here, so no stored data is involved.
TEST_F(DMMasterDados, CabecalhoDeRelatorioDaLoja)
{
    auto& p = dm->cdsParam01;
    core::Vt_Abrir(p, true);
    p.Append();
    p.FieldByName("EMPRESA").AsString("ACME");
    p.Post();
    auto& l = dm->cdsLoja01;
    core::Vt_Abrir(l, true);
    l.Append();
    l.FieldByName("CODLOJA").AsString("01");
    l.FieldByName("RAZAO_SOCIAL").AsString("ACME LTDA");
    l.FieldByName("CNPJ").AsString("11222333000181");
    l.FieldByName("TELEFONE").AsString("1133334444");
    l.FieldByName("ENDERECO").AsString("RUA A");
    l.FieldByName("NUMERO").AsString("10");
    l.FieldByName("CIDADE").AsString("SAO PAULO");
    l.FieldByName("UF").AsString("SP");
    l.FieldByName("CEP").AsString("01310100");
    l.Post();
    // The store may be given as "1" or "01 - CENTRO", and both find code 01. An unknown store is
    // printed as it was typed, and no store means all of them. The two switches add the CNPJ and
    // the address lines independently, and both numbers are printed with their separators.
    const struct {
        const char* loja;
        bool cnpj, endereco;
        const char* texto;
    } casos[] = {
        {"07", true, true, "ACME\r\nLoja........: 07"},
        {"", true, true, "ACME\r\nTodas as lojas "},
        {"1", false, false, "ACME\r\nRAZÃO SOCIAL: ACME LTDA"},
        {"01 - CENTRO", true, false, "ACME\r\nRAZÃO SOCIAL: ACME LTDA\r\nCNPJ........: 11.222.333/0001-81"},
        {"01", false, true, "ACME\r\nRAZÃO SOCIAL: ACME LTDA\r\nTELEFONE: 1133334444\r\nRUA A 10 SAO PAULO SP CEP: "
                            "01.310-100"},
        {"xx", false, false, "ACME\r\nLoja........: xx"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.loja);
        // The old content shows that the heading replaces the text it is given and does not add to
        // it.
        std::string texto = "antes";
        dm->QuickRepCabecalho_DadosFilial(c.loja, c.cnpj, texto, c.endereco);
        EXPECT_EQ(texto, c.texto);
    }
}

TEST_F(DMMasterDados, CondicoesDePagamentoEDocumentosNasTabelasDeMemoria)
{
    for (const char* sql : {
             "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, MARCAO, PROMOCAO) values ('001', '01', 'A VISTA', 1,"
             " null, 'N')",
             "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, MARCAO, PROMOCAO) values ('001', '02', 'OCULTA', 1,"
             " 'N', 'N')",
             "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO, MARCAO, PROMOCAO) values ('001', '03', 'PROMO', 1,"
             " 'S', 'S')",
             "insert into COND01 (CODAREA, CONDICAO, DESCR, PAGTO) values ('002', '01', 'OUTRA AREA', 2)",
         })
        Executar(sql);
    // The query's text is kept to check that it is the same after every call. If filters stayed in
    // it, each opening would narrow the next one.
    const std::string texto = dm->COND01T.SQL();
    // Area 001 has three conditions. The third argument drops the one with MARCAO "N" but keeps a
    // null, and type "1" drops the promotional one, so each leaves two. With no area, condition 01
    // is found in both areas.
    const struct {
        const char* area;
        const char* condicao;
        bool frente;
        const char* tipo;
        int linhas;
    } casos[] = {{"001", "", false, "7", 3},  {"001", "", true, "7", 2},  {"", "01", false, "7", 2},
                 {"001", "", false, "1", 2},  {"001", "03", false, "1", 0}, {"003", "", false, "7", 0},
                 {"0'1", "", false, "7", 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.area) + "|" + c.condicao + "|" + c.tipo);
        EXPECT_EQ(dm->cdsCond01Abrir(c.area, c.condicao, c.frente, c.tipo), c.linhas > 0);
        // An opening that finds nothing may leave the table closed, so it is counted as zero rows
        // without reading it.
        EXPECT_EQ(dm->cdsCOND01.Active() ? dm->cdsCOND01.RecordCount() : 0, c.linhas);
        EXPECT_FALSE(dm->COND01T.Active());
        EXPECT_EQ(dm->COND01T.SQL(), texto);
    }
    ASSERT_TRUE(dm->cdsCond01Abrir("001", "", false, "7"));
    EXPECT_EQ(dm->cdsCOND01.FieldByName("DESCR").AsString(), "A VISTA");  // by description
    EXPECT_EQ(dm->cdsCOND01.FindField("INT16") != nullptr, true);

    // The order shown to the user depends on the type of document and not on its code: types 1, 4,
    // 3, 2 and 7 get the positions 1, 2, 3, 4 and 10. The codes are mixed on purpose so that
    // sorting by code would give another list.
    const struct { const char* codigo; int tipo; int ordem; } docs[] = {
        {"01", 2, 4}, {"02", 1, 1}, {"03", 7, 10}, {"04", 4, 2}, {"05", 3, 3}};
    for (const auto& d : docs)
        Executar("insert into TIPO_DOC (CODIGO, TP_DOC) values ('" + std::string(d.codigo) + "', " +
                 std::to_string(d.tipo) + ")");
    ASSERT_TRUE(dm->cdsTipo_DocAbrir());
    std::vector<std::string> ordem;
    for (dm->cdsTipo_Doc.First(); !dm->cdsTipo_Doc.Eof(); dm->cdsTipo_Doc.Next()) {
        ordem.push_back(dm->cdsTipo_Doc.FieldByName("CODIGO").AsString());
        for (const auto& d : docs)
            if (ordem.back() == d.codigo) {
                EXPECT_EQ(dm->cdsTipo_Doc.FieldByName("LKIDORDER").AsInteger(), d.ordem) << d.codigo;
            }
    }
    EXPECT_EQ(ordem, (std::vector<std::string>{"02", "04", "05", "01", "03"}));
    EXPECT_TRUE(gravador.Caixas().empty());
}

// The handler runs before each post. It gives a new row the next number when the ID is empty, and
// writes the table name in capitals for new and edited rows alike.
TEST_F(DMMasterDados, FotoNovaGanhaIdEFotoSempreTabelaMaiuscula)
{
    TVirtualTable t;
    t.AddField("ID", ftInteger);
    t.AddField("TABELA", ftString, 20);
    t.Open();
    const int64_t atual = dm->GeneratorValue("GEN_CAD_FOTO_ID", 0);
    // A memory table with just the two fields takes the place of the photo query, so the handler
    // is tested without saving a photo.
    t.BeforePost = [this](TDataSet& d) { dm->Cad_FotoPdfBeforePost(d); };
    t.Append();
    t.FieldByName("TABELA").AsString("forn01.pdf");
    t.Post();
    EXPECT_EQ(t.FieldByName("ID").AsLargeInt(), atual + 1);
    EXPECT_EQ(t.FieldByName("TABELA").AsString(), "FORN01.PDF");
    t.Append();
    // A number that is already filled in is kept, and the generator must not be used for it.
    t.FieldByName("ID").AsInteger(42);
    t.FieldByName("TABELA").AsString("loja01");
    t.Post();
    EXPECT_EQ(t.FieldByName("ID").AsInteger(), 42);
    t.Edit();
    t.FieldByName("ID").Clear();
    t.FieldByName("TABELA").AsString("grup01");
    t.Post();
    EXPECT_TRUE(t.FieldByName("ID").IsNull());  // only new rows are numbered
    EXPECT_EQ(t.FieldByName("TABELA").AsString(), "GRUP01");
    // Three posts moved the generator once. Reading it with a step of 0 does not change it.
    EXPECT_EQ(dm->GeneratorValue("GEN_CAD_FOTO_ID", 0), atual + 1);
}

// Uses its own module without a connection, since the settings are read from the memory table. The
// global pointer has to be set first, because the function receives no module.
TEST(Acesso_Param01Modulo, LinhaLigadaDesligadaOuAusente)
{
    shell::TDMMaster dm(nullptr);
    shell::DMMaster = &dm;
    TVirtualTable& t = dm.cdsParam01_Modulo;  // the name and value are split from Modulo on every post
    t.CreateDataSet();
    auto linha = [&](const char* modulo, const char* entrar) {
        t.Append();
        t.FieldByName("Modulo").AsString(modulo);
        t.FieldByName("Entrar").AsString(entrar);
        t.Post();
    };
    linha("[DiasValidade|30]", "S");
    linha("[Desligado|x]", "N");
    linha("Fidelidade", "s");

    std::string valor = "antes";
    EXPECT_TRUE(core::Acesso_Param01Modulo("DiasValidade", valor));
    EXPECT_EQ(valor, "30");
    // The value is filled in even when the row is switched off, so a caller has to go by the
    // result and not by whether a value came back.
    EXPECT_FALSE(core::Acesso_Param01Modulo("Desligado", valor));
    EXPECT_EQ(valor, "x");
    EXPECT_FALSE(core::Acesso_Param01Modulo("diasvalidade", valor)) << "the name must match exactly";
    // A name that is not found clears the value, so the text left by the previous call cannot be
    // mistaken for this one's.
    EXPECT_EQ(valor, "");
    EXPECT_FALSE(core::Acesso_Param01Modulo("Fidelidade", valor)) << "only \"S\" switches on";

    // Without a row only the loyalty module of one profile is on.
    t.Close();
    EXPECT_FALSE(core::Acesso_Param01Modulo("Fidelidade", valor));
    estado::empresa.vEmpresaIni = "ZUV";
    EXPECT_TRUE(core::Acesso_Param01Modulo("Fidelidade", valor));
    EXPECT_FALSE(core::Acesso_Param01Modulo("Outro", valor));
    // No fixture restores these globals, so the profile is emptied by hand, and the pointer is
    // cleared before the local module it refers to is destroyed.
    estado::empresa.vEmpresaIni.clear();
    shell::DMMaster = nullptr;
}

// The function that writes certificate files is plugged in from outside. Without it, opening the
// accounts must still work and simply leave the file names empty.
TEST_F(DMMasterTeste, SemOSubsistemaDosBancosAContaGravaSemArquivo)
{
    ASSERT_FALSE(DMMaster_GravaArquivoCedenteWS);
    BancoEmbutido();
    FireDACDeTeste segunda;
    TDMMaster& m = Modulo();
    m.IBServer.Connect();
    // Only the CRT is stored, as binary content; the key stays null. Both file fields must come
    // back empty all the same.
    ASSERT_TRUE(core::Sql_Executar(m.Consulta,
                                   "insert into LOJA01_CC (ID, LOJA, BANCO, CEDENTEWS_ARQUIVOCRT) values (9, '02', "
                                   "'001', :CRT)",
                                   {{"CRT", TValor::Binario(std::string("CERT"))}}, false, true));
    ASSERT_TRUE(m.CdsLoja01Cc_Abrir(nullptr, true));
    ASSERT_TRUE(m.CdsLoja01Cc_Locate("9"));
    EXPECT_EQ(m.CdsLoja01Cc.FieldByName("CedenteWS_ArquivoCRT_File").AsString(), "");
    EXPECT_EQ(m.CdsLoja01Cc.FieldByName("CedenteWS_ArquivoKEY_File").AsString(), "");
    // The display text depends on the stored content and not on a written file, so it says a file
    // is attached although no file name was produced.
    EXPECT_EQ(m.CdsLoja01Cc.FieldByName("lkCedenteWS_ArquivoCRT").AsString(), "Arquivo anexado");
}
