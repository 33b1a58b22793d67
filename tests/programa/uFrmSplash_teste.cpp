/*
 * Checks the splash form and the start-up helpers that report through it: the server test, the
 * table list, the version check, the table descriptions and the search for the Firebird client
 * library. The fixture puts in a clock that counts pauses and notes the splash text at each one.
 * Servers are played by local sockets, and databases are new files in a temporary folder, opened
 * through the embedded engine. The splash pointer, the station's settings and the table list are
 * globals, so the order within SetUp and TearDown matters.
 */
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "programa/uFrmSplash.h"
#include "estado/Sessao.h"
#include <QDir>
#include <algorithm>
#include <functional>
#include <QFile>
#include <QFileInfo>
#include <arpa/inet.h>
#include <atomic>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace shell;

namespace {

// A port of 127.0.0.1 that takes connections and drops them at once, counting them.
class OuvinteFalso {
public:
    OuvinteFalso()
    {
        m_socket = socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which lets the system pick a free one;
        // getsockname below reads back the number it chose.
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_socket, reinterpret_cast<sockaddr*>(&a), sizeof a);
        // Listening starts before the thread does, so a connection made right after construction
        // waits in the queue instead of being refused.
        listen(m_socket, 4);
        socklen_t n = sizeof a;
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&a), &n);
        m_porta = ntohs(a.sin_port);
        // The thread accepts until accept fails, which happens when the destructor shuts the
        // socket down.
        m_fio = std::thread([this] {
            for (;;) {
                const int c = accept(m_socket, nullptr, nullptr);
                if (c < 0)
                    return;
                // Counted before the close: a client that notices the drop and returns then finds
                // the count already raised.
                ++m_conexoes;
                close(c);
            }
        });
    }
    // The shutdown wakes a thread that is blocked in accept; without it the join could wait
    // forever. The join is needed because destroying a running std::thread ends the program.
    ~OuvinteFalso()
    {
        shutdown(m_socket, SHUT_RDWR);
        close(m_socket);
        m_fio.join();
    }
    std::string Porta() const { return std::to_string(m_porta); }
    int Conexoes() const { return m_conexoes; }

private:
    int m_socket = -1;
    int m_porta = 0;
    // Written by the listener's thread and read by the test's, hence atomic.
    std::atomic<int> m_conexoes{0};
    std::thread m_fio;
};

// A port nobody listens on.
std::string PortaFechada()
{
    // The socket is bound but never listens. Binding to port 0 yields a number that is free at the
    // moment, and closing the socket gives it back, so a connection to it is refused.
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    close(s);
    return std::to_string(ntohs(a.sin_port));
}

// Notes what the splash showed while the program paused.
class RelogioDoSplash : public RelogioDeTeste {
public:
    RelogioDoSplash() : RelogioDeTeste(46000.0) {}
    // The text is noted before the pause is counted, because the caller puts the former text back
    // once the pause is over.
    void Dormir(int ms) override
    {
        if (frmSplash)
            vistos.push_back(frmSplash->LblCarregarObjeto->Caption());
        RelogioDeTeste::Dormir(ms);
    }
    std::vector<std::string> vistos;
};

class Splash : public AmbienteWindows {
protected:
    void SetUp() override
    {
        // The clock belongs to the fixture and is registered by address, so TearDown has to
        // unregister it before the fixture goes.
        Relogio::Definir(&m_relogio);
        vCfg_USER = "SYSDBA";
        vCfg_CNH = "nunca-na-tela";
        vCfg_ServidorC = "/dados";
    }
    void TearDown() override
    {
        // Not every test makes a splash; deleting a null pointer does nothing.
        delete frmSplash;
        frmSplash = nullptr;
        Relogio::Definir(nullptr);
        // The list is kept between calls. Left in place, it would let the next test find the
        // tables of another database.
        vDbTabelas.clear();
    }
    // Creating the form does not show it; setting the text does.
    void AbrirSplash(const std::string& texto)
    {
        frmSplash = NovoForm<TfrmSplash>(nullptr);
        TfrmSplash::CarregarObjeto(texto);
    }
    // A new database without user tables, connected through the embedded engine.
    void BancoVazio(TIBCConnection& c)
    {
        // The database is created first and connected to afterwards. The connection stays open for
        // the caller, who also disconnects it.
        const std::string banco = Temporaria() + "/TABELAS.GDB";
        CreateDatabase(banco, "SYSDBA", "");
        c.Database(banco);
        c.Connect();
    }
    // The version table as mervan-db leaves it, with these rows.
    static void RegistroDeVersao(TIBCConnection& c, std::initializer_list<int> versoes)
    {
        c.ExecSQL("create table ESQUEMA_VERSAO (VERSAO INTEGER NOT NULL primary key, ORIGEM VARCHAR(200), "
                  "APLICADA TIMESTAMP)");
        // Just the version number is filled in. An empty list leaves the table there without rows,
        // which is a case of its own for the version check.
        for (int v : versoes)
            c.ExecSQL("insert into ESQUEMA_VERSAO (VERSAO) values (" + std::to_string(v) + ")");
    }
    RelogioDoSplash m_relogio;
};

} // namespace

// Builds the form directly instead of through AbrirSplash, which would already have set the text
// and shown it. The sizes form a chain: the background image gives the panel its width, and the
// panel gives the form its client area.
TEST_F(Splash, CriadoSemTextoComAInformacaoEscondidaEDoTamanhoDoFundo)
{
    frmSplash = NovoForm<TfrmSplash>(nullptr);
    EXPECT_EQ(frmSplash->LblCarregarObjeto->Caption(), "");
    EXPECT_FALSE(frmSplash->MemoInformacao->Visible());
    EXPECT_EQ(frmSplash->Panel2->Width(), frmSplash->Image4->Width());
    EXPECT_EQ(frmSplash->ClientWidth(), frmSplash->Panel2->Width());
    EXPECT_EQ(frmSplash->ClientHeight(), frmSplash->Panel2->Height());
    EXPECT_EQ(frmSplash->Panel2->BevelOuter(), bvNone);
    EXPECT_TRUE(frmSplash->LblCarregarObjeto->WordWrap());
    EXPECT_EQ(frmSplash->LblCarregarObjeto->Layout(), tlCenter);
    EXPECT_FALSE(frmSplash->Showing());
}

TEST_F(Splash, CarregarObjetoMostraOSplashComOTextoESemSplashNadaFaz)
{
    TfrmSplash::CarregarObjeto("Carregando telas iniciais.");  // no splash: nothing, no error
    AbrirSplash("Carregando telas iniciais.");
    EXPECT_TRUE(frmSplash->Showing());
    EXPECT_EQ(frmSplash->LblCarregarObjeto->Caption(), "Carregando telas iniciais.");
    TfrmSplash::CarregarObjeto("");
    EXPECT_EQ(frmSplash->LblCarregarObjeto->Caption(), "");
}

TEST_F(Splash, ServidorQueNaoRespondeFalhaMostraUmSegundoEVoltaOTexto)
{
    vCfg_DbPorta = PortaFechada();
    AbrirSplash("Lendo configuração");
    EXPECT_FALSE(Db_ServidorTestar("127.0.0.1"));
    // The pause is one second in all, counted by the test clock.
    EXPECT_EQ(m_relogio.Dormido(), 1000);
    ASSERT_EQ(m_relogio.vistos.size(), 1u);
    // The text seen during the pause has three lines: the action, the server in brackets and the
    // outcome.
    EXPECT_EQ(m_relogio.vistos[0], "Testando servidor\r\n[127.0.0.1]\r\nFalha ...");
    EXPECT_EQ(frmSplash->LblCarregarObjeto->Caption(), "Lendo configuração");

    // Without a splash on the screen the test does not pause.
    frmSplash->Hide();
    EXPECT_FALSE(Db_ServidorTestar("127.0.0.1"));
    // The clock keeps a running total, so an unchanged 1000 means that no pause was added.
    EXPECT_EQ(m_relogio.Dormido(), 1000);
}

TEST_F(Splash, ServidorTestadoNaPortaDaEstacaoOuNaQueOServidorTraz)
{
    OuvinteFalso ouvinte;
    // The station's port goes after the server...
    vCfg_DbPorta = ouvinte.Porta();
    // The test fails even though the connection gets through, because the listener drops it
    // without answering as a database server. What counts here is which port was tried.
    EXPECT_FALSE(Db_ServidorTestar("127.0.0.1"));
    EXPECT_EQ(ouvinte.Conexoes(), 1);
    // ...unless the server text carries its own.
    vCfg_DbPorta = PortaFechada();
    // The station's port is now a closed one, so the second connection can only have come from the
    // port written after the slash.
    EXPECT_FALSE(Db_ServidorTestar("127.0.0.1/" + ouvinte.Porta()));
    EXPECT_EQ(ouvinte.Conexoes(), 2);
}

TEST_F(Splash, TabelasDoBancoSemBrancosEEncontradasEmQualquerCaixa)
{
    TIBCConnection c;
    BancoVazio(c);
    TIBCQuery q(c);

    // No user table: the listing has no row and nothing exists.
    EXPECT_FALSE(Db_TabelasObrigatorias(q));
    EXPECT_FALSE(Db_TabelaExiste(q, "PEDI01"));

    RegistroDeVersao(c, {1});
    c.ExecSQL("create table PEDI01 (CODIGO integer)");
    EXPECT_TRUE(Db_TabelasObrigatorias(q));
    EXPECT_FALSE(vDbTemCad_Foto);
    // Catalogue names are CHAR: the list holds them without their padding.
    auto tabelas = vDbTabelas;
    std::sort(tabelas.begin(), tabelas.end());
    EXPECT_EQ(tabelas, (core::TDynamicStringArray{"ESQUEMA_VERSAO", "PEDI01"}));
    EXPECT_TRUE(Db_TabelaExiste(q, "pedi01"));
    EXPECT_TRUE(Db_TabelaExiste(q, "Pedi01"));
    // The whole name has to match; the beginning of an existing table's name is not enough.
    EXPECT_FALSE(Db_TabelaExiste(q, "PEDI"));

    // The list is kept until a refresh is asked for.
    c.ExecSQL("create table CAD_FOTO (CODIGO integer)");
    EXPECT_FALSE(Db_TabelaExiste(q, "Cad_Foto"));
    // This call reads the catalogue again, while Db_TabelaExiste answers from the list it left
    // behind.
    EXPECT_TRUE(Db_TabelasObrigatorias(q));
    EXPECT_TRUE(vDbTemCad_Foto);
    EXPECT_TRUE(estado::sessao.vDbTemCad_Foto) << "the pictures and attachments of CAD_FOTO are read";
    EXPECT_TRUE(Db_TabelaExiste(q, "Cad_Foto"));
    c.Disconnect();
}

// A database is accepted when its version table has rows and none of them is version 0. The rows
// 0, 1, 2 are refused because the 0 marks a creation still under way, and the gap in 1, 3 does no
// harm.
TEST_F(Splash, BancoSemRegistroCompletoDaVersaoERecusadoComAviso)
{
    struct Caso {
        const char* nome;
        std::function<void(TIBCConnection&)> preparar;
        bool aceito;
        const char* aviso;
    };
    const Caso casos[] = {
        {"sem tabela de versao", [](TIBCConnection&) {}, false, "não foi criado pelo mervan-db"},
        {"tabela vazia", [](TIBCConnection& c) { RegistroDeVersao(c, {}); }, false, "a criação dele não terminou"},
        {"criacao em curso", [](TIBCConnection& c) { RegistroDeVersao(c, {0, 1, 2}); }, false,
         "a criação dele não terminou"},
        {"completo", [](TIBCConnection& c) { RegistroDeVersao(c, {1, 3}); }, true, nullptr},
    };
    int n = 0;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TIBCConnection c;
        // A file of its own for each case, so no case sees the version table of the one before.
        const std::string banco = Temporaria() + "/VERSAO" + std::to_string(++n) + ".GDB";
        CreateDatabase(banco, "SYSDBA", "");
        c.Database(banco);
        c.Connect();
        // With one user table in place, a refusal can come from the version record alone and not
        // from an empty database.
        c.ExecSQL("create table PEDI01 (CODIGO integer)");
        caso.preparar(c);
        TIBCQuery q(c);
        // Made anew for each case, so the count of one message box below is that of this case.
        GravadorMensagens gravador;
        EXPECT_EQ(Db_TabelasObrigatorias(q), caso.aceito);
        if (caso.aviso) {
            ASSERT_EQ(gravador.Caixas().size(), 1u);
            EXPECT_NE(gravador.Ultima().texto.find(caso.aviso), std::string::npos) << gravador.Ultima().texto;
            // The message also has to name the database, so that the user can tell which file was
            // refused.
            EXPECT_NE(gravador.Ultima().texto.find(banco), std::string::npos) << gravador.Ultima().texto;
        } else {
            EXPECT_TRUE(gravador.Caixas().empty());
        }
        c.Disconnect();
    }
}

// The last argument decides whether a missing table is reported; the return value is the same
// either way. The message shows the table's description, so pedi01 appears as "Pedido".
TEST_F(Splash, VerificaTabelaAvisaADescricaoDaQueFalta)
{
    TIBCConnection c;
    BancoVazio(c);
    c.ExecSQL("create table NOTA01 (CODIGO integer)");
    TForm dono(nullptr);
    GravadorMensagens gravador;

    EXPECT_TRUE(Db_VerificaTabela(&dono, c, "nota01", true));
    EXPECT_FALSE(Db_VerificaTabela(&dono, c, "pedi01", false));
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_FALSE(Db_VerificaTabela(&dono, c, "pedi01", true));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "A tabela \"Pedido\" não existe,\r\ninformar equipe de suporte!");
    // The owner has to be usable again once the message is gone.
    EXPECT_TRUE(dono.Enabled());
    c.Disconnect();
}

// Pins the text exactly, including the line breaks and the blank at the end. The test for a null
// Rdb$View_Blr is what leaves the views out.
TEST(Db_TabelasSql, ListaAsTabelasDoUsuarioSemVisoes)
{
    std::string sql;
    Db_TabelasSql(sql);
    EXPECT_EQ(sql, "select Rdb$Relation_Name as Tabela\r\nfrom   Rdb$Relations\r\n"
                   "where (Rdb$Flags = 1) and (Rdb$View_Blr is null) ");
}

// Indexes run from 0 to 9. One step outside at either end gives an empty name instead of an error.
TEST(Db_TabelaNome, DezTabelasPorIndice)
{
    const char* const esperados[] = {"Forn01", "Pedi01", "Prod01", "Qtda01", "Prod01_Artigo", "Prod01_Marca",
                                     "Grup01", "Prod01_Colecao", "Prod01_Cor", "Prod01_Genero"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Db_TabelaNome(i), esperados[i]);
    EXPECT_EQ(Db_TabelaNome(10), "");
    EXPECT_EQ(Db_TabelaNome(-1), "");
}

// Names are matched whole and in any case, so pedi01transp gets its own description and not that
// of PEDI01. A table without a description comes back as its name in capitals: prod01 gives
// PROD01.
TEST(Db_TabelaDescricao, DescricoesEmQualquerCaixaEAsDemaisPeloNome)
{
    const struct { const char *tabela, *descricao; } casos[] = {
        {"PEDI01", "Pedido"},          {"pedi01transp", "Transporte do pedido"},
        {"Movi01", "Itens do pedido"}, {"MOVI01_CONF", "Conf. de itens do pedido"},
        {"rece01", "Contas a Receber"}, {"Paga01", "Contas a Pagar"},
        {"NOTA01", "Nota fiscal"},     {"prod01", "PROD01"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Db_TabelaDescricao(c.tabela), c.descricao) << c.tabela;
}

TEST_F(Splash, BibliotecaDoClienteAPrimeiraQueExisteOuNenhuma)
{
    // Starts with some text so that the empty result shows that the function clears it when no
    // library is found.
    std::string b = "antes";
    Db_ClientLibraryLocalizar(b);
    EXPECT_EQ(b, "");

    // Creates an empty file at the place that the Windows path stands for in the test environment,
    // folders included.
    const auto criar = [](const std::string& caminho) {
        const QString real = QString::fromStdString(CaminhoReal(caminho));
        QDir().mkpath(QFileInfo(real).absolutePath());
        QFile f(real);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    criar("C:\\Program Files\\Firebird\\Firebird_2_0\\bin\\fbclient.dll");
    Db_ClientLibraryLocalizar(b);
    EXPECT_EQ(b, "C:\\Program Files\\Firebird\\Firebird_2_0\\bin\\fbclient.dll");
    // Both files exist from here on, and the one under Firebird_2_1 wins, so its path comes
    // earlier in the search than the one found before.
    criar("C:\\Arquivos de programas\\Firebird\\Firebird_2_1\\bin\\fbclient.dll");
    Db_ClientLibraryLocalizar(b);
    EXPECT_EQ(b, "C:\\Arquivos de programas\\Firebird\\Firebird_2_1\\bin\\fbclient.dll");
}
