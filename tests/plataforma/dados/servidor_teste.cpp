// Against the real server that the test runner starts (scripts/fb-server); skipped when it is not there.
#include "apoio/ProxyDeTeste.h"
#include "apoio/ServidorDeTeste.h"
#include "plataforma/dados/fd.h"
#include "plataforma/dados/ibc.h"
#include <gtest/gtest.h>
#include <QUuid>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

namespace {

class NoServidor : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (Ambiente("MERVAN_FB_SERVIDOR").empty())
            return;
        arquivo = Ambiente("MERVAN_FB_PASTA") + "/dados_" +
                  QUuid::createUuid().toString(QUuid::Id128).toStdString() + ".fdb";
        CreateDatabase(Nome(), Ambiente("MERVAN_FB_USUARIO"), Ambiente("MERVAN_FB_SENHA"));
        auto c = Conectar();
        c->ExecSQL("create table VENDA (ID integer not null primary key, CLIENTE varchar(40), "
                   "TOTAL numeric(18,4), QUANDO timestamp, OBS blob sub_type text)");
        c->ExecSQL("create table ITEM (VENDA integer not null, QTD integer not null)");
        // A SELECT that writes, as the order numbers are drawn.
        TIBCSQL p(*c);
        p.ParamCheck(false);
        p.SQL("create procedure GRAVA_ITEM (VENDA integer, QTD integer) returns (N integer) as begin "
              "insert into ITEM (VENDA, QTD) values (:VENDA, :QTD); "
              "select count(*) from ITEM where VENDA = :VENDA into :N; suspend; end");
        p.Execute();
    }
    static void TearDownTestSuite()
    {
        if (!arquivo.empty()) {
            try {
                DropDatabase(Nome(), Ambiente("MERVAN_FB_USUARIO"), Ambiente("MERVAN_FB_SENHA"));
            } catch (const EDatabaseError&) {
            }
        }
    }
    void SetUp() override
    {
        if (Ambiente("MERVAN_FB_SERVIDOR").empty())
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
        auto c = Conectar();
        c->ExecSQL("delete from VENDA");
        c->ExecSQL("delete from ITEM");
    }

    static std::string Nome() { return Ambiente("MERVAN_FB_SERVIDOR") + ":" + arquivo; }
    static std::unique_ptr<TIBCConnection> Conectar()
    {
        auto c = std::make_unique<TIBCConnection>();
        c->Server(Ambiente("MERVAN_FB_SERVIDOR"));
        c->Database(arquivo);
        c->Username(Ambiente("MERVAN_FB_USUARIO"));
        c->Password(Ambiente("MERVAN_FB_SENHA"));
        c->Connect();
        return c;
    }
    static void Inserir(TIBCConnection& c, int id)
    {
        TIBCQuery q(c);
        q.SQL("insert into VENDA (ID, CLIENTE, TOTAL) values (:ID, :C, :T)");
        q.ParamByName("ID").AsInteger(id);
        q.ParamByName("C").AsString("João");
        q.ParamByName("T").AsCurrency(Currency::DeBruto(-123456789));
        q.ExecSQL();
    }
    // count(*) (or another aggregate) of the items of a sale, committed ones only.
    static int Itens(int venda, const std::string& agregado = "count(*)")
    {
        auto c = Conectar();
        TIBCQuery q(*c);
        q.SQL("select " + agregado + " as N from ITEM where VENDA = :V");
        q.ParamByName("V").AsInteger(venda);
        q.Open();
        return q.FieldByName("N").AsInteger();
    }
    static int Contar(TIBCConnection& c)
    {
        TIBCQuery q(c);
        q.SQL("select count(*) as N from VENDA");
        q.Open();
        return q.FieldByName("N").AsInteger();
    }
    static inline std::string arquivo;
};

bool TextoDeConexaoPerdida(const std::string& m)
{
    for (const char* t : {"Unable to complete network request to host", "connection shutdown",
                          "Error writing data to the connection", "Error reading data from the connection",
                          "connection lost"})
        if (m.find(t) != std::string::npos)
            return true;
    return false;
}

TEST_F(NoServidor, ValoresPelaRede)
{
    auto c = Conectar();
    TIBCQuery q(*c);
    q.SQL("insert into VENDA (ID, CLIENTE, TOTAL, QUANDO, OBS) values (1, :C, :T, :Q, :O)");
    q.ParamByName("C").AsString("ação çÇ O'Brien");
    q.ParamByName("T").AsCurrency(Currency::DeBruto(999999999999999999));
    q.ParamByName("Q").AsDateTime(EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7, 250));
    q.ParamByName("O").AsString(std::string(70000, 'z'));
    q.ExecSQL();
    q.SQL("select * from VENDA");
    q.Open();
    EXPECT_EQ(q.FieldByName("CLIENTE").AsString(), "ação çÇ O'Brien");
    EXPECT_EQ(q.FieldByName("TOTAL").AsCurrency().Bruto(), 999999999999999999);
    EXPECT_NEAR(q.FieldByName("QUANDO").AsDateTime(), EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7, 250), 1e-9);
    EXPECT_EQ(q.FieldByName("OBS").AsString().size(), 70000u);

    TFDConnection fd;
    fd.Params().Values("Server", Ambiente("MERVAN_FB_SERVIDOR"));
    fd.Params().Database(arquivo);
    fd.Params().UserName(Ambiente("MERVAN_FB_USUARIO"));
    fd.Params().Password(Ambiente("MERVAN_FB_SENHA"));
    EXPECT_EQ(fd.ExecSQLScalar("select count(*) from VENDA").AsInteger(), 1);
}

TEST_F(NoServidor, SenhaErradaNaoConecta)
{
    TIBCConnection c;
    c.Server(Ambiente("MERVAN_FB_SERVIDOR"));
    c.Database(arquivo);
    c.Username(Ambiente("MERVAN_FB_USUARIO"));
    c.Password(Ambiente("MERVAN_FB_SENHA") + "x");
    try {
        c.Connect();
        FAIL();
    } catch (const EIBCError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("Your user name and password are not defined"), std::string::npos) << m;
        EXPECT_EQ(m.find(Ambiente("MERVAN_FB_SENHA")), std::string::npos);
    }
    EXPECT_FALSE(c.Connected());
}

TEST_F(NoServidor, QuedaDoServidorNoMeioDoTrabalho)
{
    auto c = Conectar();
    int perdas = 0;
    c->OnConnectionLost = [&](MotorConexao&, TConnLostCause, TRetryMode& modo) {
        ++perdas;
        EXPECT_EQ(modo, rmRaise);
    };
    Inserir(*c, 1);
    auto aberta = Conectar();  // a second link with work still open when the server goes
    int desconexoes = 0;
    aberta->AfterDisconnect = [&](MotorConexao&) { ++desconexoes; };
    TIBCTransaction tr(*aberta);
    TIBCQuery q(tr);
    q.SQL("insert into VENDA (ID) values (9)");
    q.ExecSQL();
    {
        ServidorVolta volta;
        ASSERT_TRUE(Servidor("stop"));
        try {
            Inserir(*c, 2);
            FAIL() << "statement ran with the server stopped";
        } catch (const EIBCError& e) {
            EXPECT_TRUE(TextoDeConexaoPerdida(e.what())) << e.what();
            EXPECT_TRUE(e.ConexaoPerdida());
        }
        EXPECT_EQ(perdas, 1);
        EXPECT_FALSE(c->Connected());
        try {
            c->Connect();  // still down
            FAIL();
        } catch (const EIBCError& e) {
            EXPECT_NE(std::string(e.what()).find("Unable to complete network request to host"), std::string::npos)
                << e.what();
        }
        EXPECT_THROW(Inserir(*c, 3), EIBCError);  // a failed connect is not another lost connection
        EXPECT_EQ(perdas, 1);

        aberta->Disconnect();  // ending its work finds the link gone: disconnected, and told so, all the same
        EXPECT_FALSE(aberta->Connected());
        EXPECT_FALSE(tr.Active());
        EXPECT_EQ(desconexoes, 1);
    }
    c->Connect();
    Inserir(*c, 2);
    EXPECT_EQ(Contar(*c), 2);
}

TEST_F(NoServidor, EventoReconectaEExecutaDeNovo)
{
    auto c = Conectar();
    Inserir(*c, 1);
    int perdas = 0, conexoes = 0;
    c->AfterConnect = [&](MotorConexao&) { ++conexoes; };
    c->OnConnectionLost = [&](MotorConexao&, TConnLostCause causa, TRetryMode& modo) {
        ++perdas;
        EXPECT_EQ(causa, clExecute);
        Servidor("start");
        modo = rmReconnectExecute;
    };
    ServidorVolta volta;
    ASSERT_TRUE(Servidor("stop"));
    Inserir(*c, 2);  // no error: reconnected and ran again
    EXPECT_EQ(perdas, 1);
    EXPECT_EQ(conexoes, 1);
    EXPECT_TRUE(c->Connected());
    EXPECT_EQ(Contar(*c), 2);

    // The server does not come back: the failed reconnect's own text reaches the caller.
    c->OnConnectionLost = [&](MotorConexao&, TConnLostCause, TRetryMode& modo) {
        ++perdas;
        modo = rmReconnectExecute;
    };
    ASSERT_TRUE(Servidor("stop"));
    try {
        Inserir(*c, 3);
        FAIL() << "statement ran with the server stopped";
    } catch (const EIBCError& e) {
        EXPECT_NE(std::string(e.what()).find("Unable to complete network request to host"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(perdas, 2);
    EXPECT_FALSE(c->Connected());
    ASSERT_TRUE(Servidor("start"));
    c->Connect();
    c->OnConnectionLost = [&](MotorConexao&, TConnLostCause, TRetryMode& modo) {
        ++perdas;
        Servidor("start");
        modo = rmReconnectExecute;
    };

    // Inside an explicit transaction the work before the loss is gone: reconnect, but do not repeat.
    TIBCTransaction tr(*c);
    TIBCQuery q(tr);
    q.SQL("insert into VENDA (ID) values (3)");
    q.ExecSQL();
    ASSERT_TRUE(Servidor("stop"));
    q.SQL("insert into VENDA (ID) values (4)");
    EXPECT_THROW(q.ExecSQL(), EIBCError);
    EXPECT_EQ(perdas, 3);
    EXPECT_FALSE(tr.Active());
    EXPECT_EQ(Contar(*c), 2);
}

// Links asked for while the server shuts down and until it is back: a login the closing server breaks off is the
// link gone like any other (a lost connection, in the words the callers know, which they wait out), never a
// failure of the work itself. The stop comes once links go through, and the run ends on a link made after the
// start.
TEST_F(NoServidor, LoginNaParadaDoServidorEConexaoPerdida)
{
    ServidorVolta volta;
    std::atomic<bool> fim{false};
    std::set<std::string> outras;
    int ligacoes = 0, recusas = 0;
    std::vector<std::thread> ligando;
    std::mutex trava;
    std::condition_variable ligou;
    for (int t = 0; t < 4; ++t)
        ligando.emplace_back([&] {
            while (!fim) {
                TIBCConnection c;
                c.Server(Ambiente("MERVAN_FB_SERVIDOR"));
                c.Database(arquivo);
                c.Username(Ambiente("MERVAN_FB_USUARIO"));
                c.Password(Ambiente("MERVAN_FB_SENHA"));
                try {
                    c.Connect();
                    c.Disconnect();
                    std::lock_guard<std::mutex> l(trava);
                    ++ligacoes;
                    ligou.notify_all();
                } catch (const EIBCError& e) {
                    std::lock_guard<std::mutex> l(trava);
                    ++recusas;
                    const std::string m = e.what();
                    if (!e.ConexaoPerdida() ||
                        !(TextoDeConexaoPerdida(m) || m.find("Error occurred during login") != std::string::npos ||
                          m.find("connection rejected by remote interface") != std::string::npos))
                        outras.insert(m);
                }
            }
        });
    // Until ligacoes passes `depois` (false when it does not within a minute).
    const auto LigouDepois = [&](int depois) {
        std::unique_lock<std::mutex> l(trava);
        return ligou.wait_for(l, std::chrono::minutes(1), [&] { return ligacoes > depois; });
    };
    const bool ligava = LigouDepois(0);
    const bool parou = Servidor("stop");
    const bool partiu = Servidor("start");
    int antes;
    {
        std::lock_guard<std::mutex> l(trava);
        antes = ligacoes;
    }
    const bool voltou = LigouDepois(antes);
    fim = true;
    for (std::thread& t : ligando)
        t.join();
    EXPECT_TRUE(ligava) << "no link before the stop";
    EXPECT_TRUE(parou && partiu);
    EXPECT_TRUE(voltou) << "no link after the start";
    EXPECT_GT(recusas, 0);
    for (const std::string& m : outras)
        ADD_FAILURE() << "a refused login not told as the link lost: " << m;
}

// The commit reaches the server and its answer never comes: the caller hears of the lost connection, and the
// work is there once, although the handler asks to reconnect and run again (as the main data module does).
TEST_F(NoServidor, CommitSemRespostaNaoRodaDeNovo)
{
    ProxyDeTeste proxy(Ambiente("MERVAN_FB_SERVIDOR"));
    const struct {
        const char* nome;
        bool fd;
        bool abrir;
        const char* sql;
    } casos[] = {
        {"insert", false, false, "insert into ITEM (VENDA, QTD) values (:V, 5)"},
        {"insert, second stack", true, false, "insert into ITEM (VENDA, QTD) values (:V, 5)"},
        {"select that writes", false, true, "select N from GRAVA_ITEM(:V, 5)"},
        {"select that writes, second stack", true, true, "select N from GRAVA_ITEM(:V, 5)"},
    };
    int venda = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ++venda;
        std::unique_ptr<MotorConexao> c;
        std::unique_ptr<TSQLDataSet> q;
        if (caso.fd) {
            auto fd = std::make_unique<TFDConnection>();
            fd->Params().Values("Server", proxy.Servidor());
            fd->Params().Database(arquivo);
            fd->Params().UserName(Ambiente("MERVAN_FB_USUARIO"));
            fd->Params().Password(Ambiente("MERVAN_FB_SENHA"));
            q = std::make_unique<TFDQuery>(*fd);
            c = std::move(fd);
        } else {
            auto ibc = std::make_unique<TIBCConnection>();
            ibc->Server(proxy.Servidor());
            ibc->Database(arquivo);
            ibc->Username(Ambiente("MERVAN_FB_USUARIO"));
            ibc->Password(Ambiente("MERVAN_FB_SENHA"));
            q = std::make_unique<TIBCQuery>(*ibc);
            c = std::move(ibc);
        }
        int perdas = 0;
        c->OnConnectionLost = [&](MotorConexao&, TConnLostCause, TRetryMode& modo) {
            ++perdas;
            modo = rmReconnectExecute;
        };
        c->Connect();
        q->SQL(caso.sql);
        q->ParamByName("V").AsInteger(venda);
        proxy.CortarQuandoSalvo([&] { return Itens(venda) > 0; });
        try {
            caso.abrir ? q->Open() : q->ExecSQL();
            FAIL() << "the statement returned normally";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.ConexaoPerdida()) << e.what();
            EXPECT_TRUE(e.ResultadoIncerto()) << e.what();
        }
        EXPECT_EQ(proxy.Cortes(), venda);
        EXPECT_EQ(perdas, 1);
        EXPECT_TRUE(c->Connected());  // reconnected, as the handler asked, without running it again
        EXPECT_EQ(Itens(venda), 1);
        EXPECT_EQ(Itens(venda, "sum(QTD)"), 5);
    }
}

// A row's text read while another connection rewrites it and commits, over and over, and a third one scans the
// table (clearing the versions nobody needs any more as it goes): every read gets the text of one committed
// version, never an engine error for a text that a later version replaced. A row with texts is read in a
// transaction that holds its versions (not the connection's shared read-only one, which holds none).
TEST_F(NoServidor, TextoLidoEnquantoOutraConexaoReescreve)
{
    constexpr int kLinhas = 30;
    constexpr size_t kTamanho = 50000;
    // The row's own text: its id and the version, then filler.
    const auto Texto = [](int id, int versao) {
        std::string t = std::to_string(id) + "|" + std::to_string(versao) + "|";
        return t + std::string(kTamanho - t.size(), char('a' + versao % 26));
    };
    {
        auto c = Conectar();
        TIBCQuery q(*c);
        q.SQL("insert into VENDA (ID, OBS) values (:ID, :OBS)");
        for (int i = 1; i <= kLinhas; ++i) {
            q.ParamByName("ID").AsInteger(i);
            q.ParamByName("OBS").AsString(Texto(i, 0));
            q.ExecSQL();
        }
    }
    std::atomic<bool> parar{false};
    std::atomic<int> escritas{0};
    std::thread escritor([&] {
        auto c = Conectar();
        TIBCTransaction tr(*c);
        TIBCQuery q(*c);
        q.Transaction(&tr);
        q.SQL("update VENDA set OBS = :OBS where ID = :ID");
        for (int n = 0; !parar; ++n)
            for (int i = kLinhas; i >= 1 && !parar; --i) {
                tr.StartTransaction();
                q.ParamByName("OBS").AsString(Texto(i, n + 1));
                q.ParamByName("ID").AsInteger(i);
                q.ExecSQL();
                tr.Commit();
                ++escritas;
            }
    });
    std::thread varredor([&] {
        auto c = Conectar();
        TIBCQuery q(*c);
        q.SQL("select count(*) as N from VENDA where OBS is not null");
        while (!parar) {
            q.Open();
            q.Close();
        }
    });
    auto c = Conectar();
    TIBCQuery q(*c);
    q.SQL("select ID, OBS from VENDA order by ID");
    std::string erro;
    int leituras = 0;
    for (; leituras < 40 && erro.empty(); ++leituras) {
        try {
            q.Open();
            for (; !q.Eof(); q.Next())
                if (const std::string t = q.FieldByName("OBS").AsString();
                    t.size() != kTamanho || t.rfind(std::to_string(q.FieldByName("ID").AsInteger()) + "|", 0) != 0)
                    erro = "row " + q.FieldByName("ID").AsString() + " read with the text " + t.substr(0, 12);
            q.Close();
        } catch (const EDatabaseError& e) {
            erro = e.what();
        }
    }
    parar = true;
    escritor.join();
    varredor.join();
    EXPECT_EQ(erro, "") << "after " << leituras << " reads, " << escritas << " rewrites";

    const char* soLeitura = "(select t.MON$READ_ONLY from MON$TRANSACTIONS t where t.MON$TRANSACTION_ID = "
                            "current_transaction) as RO";
    q.SQL(std::string("select ID, ") + soLeitura + " from VENDA where ID = 1");
    q.Open();
    EXPECT_EQ(q.FieldByName("RO").AsInteger(), 1) << "a row without texts: the shared read transaction";
    q.Close();
    q.SQL(std::string("select ID, OBS, ") + soLeitura + " from VENDA where ID = 1");
    q.Open();
    EXPECT_EQ(q.FieldByName("RO").AsInteger(), 0) << "a row with texts: a transaction of its own";
    q.Close();
}

}  // namespace
