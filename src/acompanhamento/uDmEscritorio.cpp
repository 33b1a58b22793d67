// uDmEscritorio.cpp
#include "acompanhamento/uDmEscritorio.h"
#include "acompanhamento/bibliotecaSimples.h"
#include "acompanhamento/uDmMaster.h"
#include "core/bibliotecaDBFireDAC.h"
#include "plataforma/sistema/Excecoes.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"

namespace acompanhamento {

// Set by TFrmAtualVud::Iniciar once DoCreate has succeeded, so it is still null while
// DataModuleCreate runs; code called from there takes the connection as a parameter.
TDmEscritorio* DmEscritorio = nullptr;

TDmEscritorio::TDmEscritorio(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmEscritorio");
    ConexaoPrincipal.Params().DriverID("FB");
    ConexaoPrincipal.LoginPrompt(false);
    // The connection data are filled in at each connect and not here, so the module can be built
    // before the station configuration is known.
    ConexaoPrincipal.BeforeConnect = [this](MotorConexao& c) { ConexaoPrincipalBeforeConnect(c); };
    OnCreate = [this](TObject* s) { DataModuleCreate(s); };
}

TDmEscritorio::~TDmEscritorio()
{
    // A module deleted after a failed DoCreate was never the global one, and the pointer is then
    // left alone.
    if (DmEscritorio == this)
        DmEscritorio = nullptr;
    // The handler captures this, so it is dropped before the connection member is destroyed.
    ConexaoPrincipal.BeforeConnect = nullptr;
}

void TDmEscritorio::DataModuleCreate(TObject*)
{
    // The connection test: a database out of reach raises here and the start-up stops.
    ConexaoPrincipal.Connect();
    ConexaoPrincipal.Disconnect();
    // Must come before TipoDoc_Carregar, which does nothing without DmMaster. This module is the
    // owner of the new one.
    if (!DmMaster) {
        DmMaster = new TDmMaster(this);
        DmMaster->DoCreate();
    }
    TipoDoc_Carregar(ConexaoPrincipal);
}

void TDmEscritorio::ConexaoPrincipalBeforeConnect(MotorConexao&)
{
    // Both are checked because the record is dereferenced below.
    if (!shell::vCfgCarregada || !shell::vConfigServer) {
        Msg_ErroSimples(cMsgErroDadosConexao);
        if (Application)
            Application->Terminate();
        Abort();
    }
    shell::Conexao_ConfigurarFireDAC(ConexaoPrincipal, *shell::vConfigServer, true);
}

void TipoDoc_Carregar(TFDConnection& pConexao)
{
    if (!DmMaster)
        return;
    TClientDataSet& cds = DmMaster->cdsTipo_Doc;
    // The columns are defined before the query, so they are there even when it fails.
    cds.CriarComCampos({{"LkIdOrder", ftInteger, 0}, {"Codigo", ftString, 2}, {"Descricao", ftString, 15},
                        {"Bandeira", ftString, 40}, {"Taxa", ftFloat, 0}, {"Limite_Credito", ftString, 1},
                        {"Tp_Doc", ftInteger, 0}, {"Ativo", ftString, 1}});
    core::TSqlFDQueryLocal q(pConexao);
    // Cash, card through TEF, card on a stand-alone terminal, cheque, then the others.
    if (!core::SqlFD_Abrir(*q,
                           "select t.*, case t.TP_DOC when 1 then 1 when 4 then 2 when 3 then 3 when 2 then 4 "
                           "else 10 end as LKIDORDER from TIPO_DOC t order by 11, t.CODIGO",
                           true))
        return;
    cds.AcrescentarDe(*q);
    cds.First();
}

} // namespace acompanhamento
