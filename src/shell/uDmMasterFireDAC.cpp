// uDmMasterFireDAC.cpp
#include "shell/uDmMasterFireDAC.h"
#include "core/bibliotecaDBFireDAC.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaWindows.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"

namespace shell {

TDmMasterFireDAC* DmMasterFireDAC = nullptr;

TDmMasterFireDAC::TDmMasterFireDAC(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmMasterFireDAC");
    Sessao_UsuarioNasConexoes();
    for (TFDConnection* c : {&ConexaoPrincipal, &ConexaoSecundaria}) {
        c->Params().DriverID("FB");
        c->LoginPrompt(false);
    }
    ConexaoPrincipal.BeforeConnect = [this](MotorConexao& c) { ConexaoPrincipalBeforeConnect(c); };
    ConexaoSecundaria.BeforeConnect = [this](MotorConexao& c) { ConexaoSecundariaBeforeConnect(c); };
    // The core reaches the module named by DmMasterFireDAC through it; without one it answers nullptr.
    core::SqlFD_Principal = [] { return DmMasterFireDAC ? &DmMasterFireDAC->ConexaoPrincipal : nullptr; };
}

TDmMasterFireDAC::~TDmMasterFireDAC()
{
    if (DmMasterFireDAC == this)
        DmMasterFireDAC = nullptr;
    // The handlers point at this module: none may run while the members go.
    ConexaoPrincipal.BeforeConnect = nullptr;
    ConexaoSecundaria.BeforeConnect = nullptr;
}

void TDmMasterFireDAC::ConexaoPrincipalBeforeConnect(MotorConexao&)
{
    if (!vCfgCarregada || !vConfigServer) {
        core::Msg_Erro("Ocorreu um erro ao recuperar dados para conexão!", core::cCaixaPadrao);
        Application->Terminate();
        Abort();
    }
    Conexao_ConfigurarFireDAC(ConexaoPrincipal, *vConfigServer, true);
}

void TDmMasterFireDAC::ConexaoSecundariaBeforeConnect(MotorConexao&) {}

bool Login_RegistrarMac()
{
    if (!DmMasterFireDAC)
        return false;
    Login_IdMacLogin(DmMasterFireDAC->ConexaoPrincipal);
    return vIdMacLogin != -1;
}

void Login_IdMacLogin(TFDConnection& pConexao)
{
    static const char* const kSql = "select IdMacLogin from Pr_Ad_MacLogin(:END_MAC, :IP, :VERSAO, :LOJA, :COD_USR)";
    // Silent for this call; afterwards the messages as they were and auto-restore on, whatever happened.
    struct Silencio {
        bool mensagens = core::SqlFD_ErroMensagens;
        Silencio() { core::SqlFD_ErroAutoRestaurar = core::SqlFD_ErroMensagens = false; }
        ~Silencio()
        {
            core::SqlFD_ErroMensagens = mensagens;
            core::SqlFD_ErroAutoRestaurar = true;
        }
    } silencio;
    vIdMacLogin = -1;
    try {
        // A connect that fails throws from the creation: nothing was counted, nothing is released.
        core::TSqlFDQueryLocal q(pConexao);
        if (core::SqlFD_Abrir(*q, kSql,
                              {{"END_MAC", TValor(core::Rede_EnderecoMac())},
                               {"IP", TValor(core::Rede_IpLocal())},
                               {"VERSAO", TValor(vModoPrograma + vVersao)},
                               {"LOJA", TValor(vCfg_LOJA)},
                               {"COD_USR", TValor(vCodUsr)}},
                              false, false))
            vIdMacLogin = q->FieldByName("IdMacLogin").AsInteger();
    } catch (const EAbort&) {
        throw;  // no station configuration: the connect showed its box and the program ends
    } catch (const Exception& e) {
        // The connect itself failed: the SQL routines log only what reaches a statement.
        std::string arquivo;
        core::SqlFD_LogErro(e.what(), kSql, arquivo);
        vIdMacLogin = -1;
    }
}

} // namespace shell
