#include "MestreDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaWindows.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uSessao.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>

using namespace shell;
namespace fs = std::filesystem;

namespace {

// Text of every SQL error log under the work root.
std::string LogsSql(const std::string& raiz)
{
    std::string todos;
    if (!fs::exists(raiz))
        return todos;
    for (const auto& e : fs::recursive_directory_iterator(raiz))
        if (e.is_regular_file() && e.path().filename().string().find("_SQL.LOG") != std::string::npos) {
            std::ifstream f(e.path(), std::ios::binary);
            todos += std::string(std::istreambuf_iterator<char>(f), {});
        }
    return todos;
}

class FireDAC : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        vCfg_LOJA = "0'1";  // a quote travels as a value
    }
};

TEST_F(FireDAC, ConexaoPrincipalVemDaEstacaoACadaConexao)
{
    TFDConnection& c = DmMasterFireDAC->ConexaoPrincipal;
    c.Connect();
    ASSERT_TRUE(c.Connected());
    EXPECT_EQ(c.Params().Database(), mestre->Arquivo());
    EXPECT_EQ(c.Params().DriverID(), "FB");
    c.Disconnect();

    // Without the station's configuration the connect is abandoned and the program ends.
    vCfgCarregada = false;
    EXPECT_THROW(c.Connect(), EAbort);
    vCfgCarregada = true;
    EXPECT_FALSE(c.Connected());
    EXPECT_TRUE(Application->Terminated());
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);
    EXPECT_EQ(gravador.Ultima().texto, "Ocorreu um erro ao recuperar dados para conexão!");

    // The second connection is left as it is.
    DmMasterFireDAC->ConexaoSecundariaBeforeConnect(DmMasterFireDAC->ConexaoSecundaria);
    EXPECT_EQ(DmMasterFireDAC->ConexaoSecundaria.Params().Database(), "");
}

TEST_F(FireDAC, RegistroDoLoginGuardaOIdComOsCincoValores)
{
    core::SqlFD_ErroMensagens = false;  // the caller's choice comes back
    ASSERT_TRUE(Login_RegistrarMac());
    const int primeiro = vIdMacLogin;
    EXPECT_GT(primeiro, 0);
    EXPECT_FALSE(core::SqlFD_ErroMensagens);
    EXPECT_TRUE(core::SqlFD_ErroAutoRestaurar);
    EXPECT_EQ(mestre->Ler("select END_MAC, IP, VERSAO, LOJA, COD_USR from AD_MACLOGIN where IDMACLOGIN = " +
                          std::to_string(primeiro)),
              core::Rede_EnderecoMac() + "|" + core::Rede_IpLocal() + "|7Kd1.2.3.0|0'1|5");
    // Every login gets its own id; the connection closes with the last query.
    core::SqlFD_ErroMensagens = true;
    ASSERT_TRUE(Login_RegistrarMac());
    EXPECT_NE(vIdMacLogin, primeiro);
    EXPECT_TRUE(core::SqlFD_ErroMensagens);
    EXPECT_FALSE(DmMasterFireDAC->ConexaoPrincipal.Connected());
    EXPECT_EQ(core::SqlFD_ConexaoUsuarios(DmMasterFireDAC->ConexaoPrincipal), 0);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(FireDAC, RegistroSemLinhaOuComFalhaVoltaAMenosUmEmSilencio)
{
    ASSERT_TRUE(Login_RegistrarMac());
    ASSERT_GT(vIdMacLogin, 0);

    // A procedure that answers no row.
    mestre->EscreverEsquema(
        "create or alter procedure PR_AD_MACLOGIN (END_MAC VARCHAR(60), IP VARCHAR(60), VERSAO VARCHAR(100),\n"
        "  LOJA VARCHAR(10), COD_USR INTEGER) returns (IDMACLOGIN INTEGER) as begin if (1 = 0) then suspend; end");
    EXPECT_FALSE(Login_RegistrarMac());
    EXPECT_EQ(vIdMacLogin, -1);
    EXPECT_EQ(LogsSql(Raiz()), "");

    // A database without the procedure: the failure goes to the log only.
    mestre->EscreverEsquema("drop procedure PR_AD_MACLOGIN");
    vIdMacLogin = 3;
    EXPECT_FALSE(Login_RegistrarMac());
    EXPECT_EQ(vIdMacLogin, -1);
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_NE(LogsSql(Raiz()).find("select IdMacLogin from Pr_Ad_MacLogin("), std::string::npos);

    // A database the station cannot reach: nothing shown, the failure in the SQL log without the password.
    vIdMacLogin = 3;
    TConfigServer longe;
    longe.Database = Temporaria() + "/NaoExiste";
    longe.PassWord = "segredo-teste-estacao";
    TConfigServer* antes = vConfigServer;
    vConfigServer = &longe;
    EXPECT_FALSE(Login_RegistrarMac());
    vConfigServer = antes;
    EXPECT_EQ(vIdMacLogin, -1);
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_TRUE(core::SqlFD_ErroMensagens);
    EXPECT_TRUE(core::SqlFD_ErroAutoRestaurar);
    const std::string logs = LogsSql(Raiz());
    EXPECT_NE(logs.find("FireDAC"), std::string::npos);
    EXPECT_NE(logs.find("NaoExiste"), std::string::npos);
    EXPECT_EQ(logs.find("segredo-teste-estacao"), std::string::npos);
    EXPECT_EQ(core::SqlFD_ConexaoUsuarios(DmMasterFireDAC->ConexaoPrincipal), 0);
}

} // namespace
