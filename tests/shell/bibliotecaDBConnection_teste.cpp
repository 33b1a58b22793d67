/*
 * Checks how one TConfigServer record becomes the settings of the two connection classes,
 * TIBCConnection and TFDConnection. Config builds the record with a fixed user and password, so
 * the tests vary just the server, the port and the folder. The configuring routines fill in
 * properties, and the tests read them back; only the last test creates a database file and
 * connects to it, through both classes. An empty server is the case that changes the most: path,
 * login method and encryption all follow from it.
 */
#include "plataforma/dados/fd.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/bibliotecaDBConnection.h"
#include <QDir>

using namespace shell;

namespace {

// User and password differ from those of a fresh record, so a routine that did not copy them would
// leave a default that the tests notice.
TConfigServer Config(const std::string& servidor, const std::string& porta, const std::string& pasta)
{
    TConfigServer c;
    c.Server = servidor;
    c.Port = porta;
    c.Database = pasta;
    c.UserName = "VENDAS";
    c.PassWord = "s3nh@";
    return c;
}

} // namespace

// The port is held as text because it is compared and joined as text when the server name is
// built.
TEST(TConfigServer, NovoConectaComoSysdbaNaPortaPadraoSemSenha)
{
    TConfigServer c;
    EXPECT_EQ(c.Server, "");
    EXPECT_EQ(c.Database, "");
    EXPECT_EQ(c.Port, "3050");
    EXPECT_EQ(c.UserName, "SYSDBA");
    EXPECT_EQ(c.PassWord, "");
}

// The stacks take the port differently. For srv with port 3051 the main stack gets the single text
// srv/3051, while the second keeps srv in Server and 3051 in Port.
TEST(Conexao_Configurar, ServidorPortaEArquivoNasDuasPilhas)
{
    const struct {
        const char *servidor, *porta, *pasta;
        const char *ibServidor, *ibBanco;          // main stack
        const char *fdPorta, *fdBanco, *fdPasta;   // second stack, with and without the file name
    } casos[] = {
        // the default port is never written
        {"srv", "3050", "D:\\Dados", "srv", "D:\\Dados\\MERVAN.GDB", "", "D:\\Dados\\MERVAN.GDB", "D:\\Dados"},
        {"srv", "3051", "D:\\Dados", "srv/3051", "D:\\Dados\\MERVAN.GDB", "3051", "D:\\Dados\\MERVAN.GDB",
         "D:\\Dados"},
        // a server text that carries its port wins over Port
        {"srv/3052", "3051", "D:\\Dados", "srv/3052", "D:\\Dados\\MERVAN.GDB", "", "D:\\Dados\\MERVAN.GDB",
         "D:\\Dados"},
        // a folder of a Linux server
        {"srv", "3050", "/dados", "srv", "/dados/MERVAN.GDB", "", "/dados/MERVAN.GDB", "/dados"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.servidor) + " " + c.porta + " " + c.pasta);
        const TConfigServer cfg = Config(c.servidor, c.porta, c.pasta);

        TIBCConnection ib;
        ib.Port("3099");  // a port left from before never leaks into the server text
        Conexao_ConfigurarIBDAC(ib, cfg);
        EXPECT_EQ(ib.Server(), c.ibServidor);
        EXPECT_EQ(ib.Database(), c.ibBanco);
        // The full name is server, colon, database, so a port in the server text stands before the
        // colon, as in srv/3051:D:\Dados\MERVAN.GDB.
        EXPECT_EQ(ib.NomeCompleto(), std::string(c.ibServidor) + ":" + c.ibBanco);
        EXPECT_EQ(ib.Username(), "VENDAS");
        EXPECT_EQ(ib.Password(), "s3nh@");

        TFDConnection fd;
        Conexao_ConfigurarFireDAC(fd, cfg, true);
        EXPECT_EQ(fd.Params().Values("Server"), c.servidor);
        // With srv/3052 and port 3051 this must be empty, or the connection would carry two
        // different ports.
        EXPECT_EQ(fd.Params().Values("Port"), c.fdPorta);
        EXPECT_EQ(fd.Params().Database(), c.fdBanco);
        EXPECT_EQ(fd.Params().UserName(), "VENDAS");
        EXPECT_EQ(fd.Params().Password(), "s3nh@");
        // The same object is configured a second time: the last argument decides whether the file
        // name is appended, and the new database must replace the one from the first call.
        Conexao_ConfigurarFireDAC(fd, cfg, false);
        EXPECT_EQ(fd.Params().Database(), c.fdPasta);
    }
}

TEST(Conexao_ConfigurarIBDAC, FailoverModoDesconectadoEPoolDeAte100Validado)
{
    TIBCConnection ib;
    Conexao_ConfigurarIBDAC(ib, Config("srv", "3050", "D:\\Dados"));
    EXPECT_TRUE(ib.Options().LocalFailover);
    EXPECT_TRUE(ib.Options().DisconnectedMode);
    EXPECT_TRUE(ib.Pooling());
    EXPECT_EQ(ib.PoolingOptions().MaxPoolSize, 100);
    EXPECT_EQ(ib.PoolingOptions().MinPoolSize, 0);
    EXPECT_TRUE(ib.PoolingOptions().Validate);
}

TEST(Conexao_Configurar, ServidorPedeSrpECriptografiaOBancoEmbutidoNao)
{
    TIBCConnection ib;
    TFDConnection fd;
    Conexao_ConfigurarIBDAC(ib, Config("srv", "3050", "D:\\Dados"));
    Conexao_ConfigurarFireDAC(fd, Config("srv", "3050", "D:\\Dados"), true);
    // The casts give both list elements one type; without them the loop could not deduce the
    // element type from two unrelated pointer types.
    for (MotorConexao* c : {static_cast<MotorConexao*>(&ib), static_cast<MotorConexao*>(&fd)}) {
        EXPECT_EQ(c->AuthPlugins(), "Srp256,Srp");
        EXPECT_EQ(c->WireCrypt(), "Required");
    }
    // The objects of the server case are reused, so the routines must clear the two values, not
    // merely leave them unset.
    Conexao_ConfigurarIBDAC(ib, Config("", "3050", "D:\\Dados"));
    Conexao_ConfigurarFireDAC(fd, Config("", "3050", "D:\\Dados"), true);
    for (MotorConexao* c : {static_cast<MotorConexao*>(&ib), static_cast<MotorConexao*>(&fd)}) {
        EXPECT_EQ(c->AuthPlugins(), "");
        EXPECT_EQ(c->WireCrypt(), "");
    }
}

class ConexaoEmbutida : public AmbienteWindows {};

TEST_F(ConexaoEmbutida, SemServidorOArquivoEAbertoPeloMotorNoCaminhoReal)
{
    const TConfigServer windows = Config("", "3050", "C:\\Mervan\\Dados");
    TIBCConnection ib;
    Conexao_ConfigurarIBDAC(ib, windows);
    EXPECT_EQ(ib.Server(), "");
    EXPECT_EQ(ib.Database(), CaminhoReal("C:\\Mervan\\Dados\\MERVAN.GDB"));
    // Without a server there is no prefix and no colon: the full name is just the file's path on
    // this machine.
    EXPECT_EQ(ib.NomeCompleto(), Raiz() + "/Dados/MERVAN.GDB");

    // The folder written by the demo set-up is a path of this machine already.
    const std::string pasta = Temporaria() + "/Dados";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(pasta)));
    CreateDatabase(pasta + "/MERVAN.GDB", "SYSDBA", "");
    TFDConnection fd;
    Conexao_ConfigurarFireDAC(fd, Config("", "3050", pasta), true);
    // A path that is already real must come through the conversion unchanged, or Connect below
    // would look for a file that does not exist.
    EXPECT_EQ(fd.Params().Database(), pasta + "/MERVAN.GDB");
    fd.Connect();
    EXPECT_TRUE(fd.Connected());
    Conexao_ConfigurarIBDAC(ib, Config("", "3050", pasta));
    // Opened while fd is still connected, so both stacks hold the same file at once in one
    // process.
    ib.Connect();
    EXPECT_TRUE(ib.Connected());
    ib.Disconnect();
    fd.Disconnect();
}
