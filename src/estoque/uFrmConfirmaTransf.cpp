// uFrmConfirmaTransf.cpp
#include "estoque/uFrmConfirmaTransf.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"

namespace estoque {

TFrmConfirmaTransf* FrmConfirmaTransf = nullptr;

namespace {

// USUARIO.LOJA of the user; empty without a row.
std::string LojaDoUsuario(int codigo)
{
    if (!shell::DMMaster)
        return {};
    TIBCQuery& q = shell::DMMaster->Consulta;
    std::string loja;
    if (core::Sql_Abrir(q, "select u.LOJA from USUARIO u where u.CODIGO = :CODIGO", {{"CODIGO", TValor(codigo)}}) &&
        !q.Eof())
        loja = q.Fields(0).AsString();
    q.Close();
    return loja;
}

} // namespace

TFrmConfirmaTransf::TFrmConfirmaTransf(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmConfirmaTransf");
    Caption("Controle de transferências.");
    Position(poScreenCenter);
    Width(800);
    Height(500);
    lblLoja = core::Controle_NaTela<TLabel>(this, 8, 8, 60, 20);
    lblLoja->Caption("Loja");
    edLoja = core::Controle_NaTela<TEdit>(this, 8, 28, 60, 24);
    lblLote = core::Controle_NaTela<TLabel>(this, 80, 8, 100, 20);
    lblLote->Caption("Lote");
    edLote = core::Controle_NaTela<TEdit>(this, 80, 28, 100, 24);
    OnShow = [this](TObject* s) { FormShow(s); };
}

TFrmConfirmaTransf::~TFrmConfirmaTransf()
{
    if (FrmConfirmaTransf == this)
        FrmConfirmaTransf = nullptr;
}

void TFrmConfirmaTransf::FormShow(TObject*)
{
    if (!pAviso)
        return;
    edLoja->Text(shell::vCfg_LOJA);
    lblLote->Visible(false);
    edLote->Visible(false);
}

bool ConfirmaTransf_Permitido(TDateTime dataHoje, TDateTime dataServidor, bool soLojaPropria,
                              const std::string& lojaUsuario, const std::string& lojaEstacao)
{
    if (core::Data_SoData(dataHoje) != core::Data_SoData(dataServidor))
        return false;
    const std::string loja = Trim(lojaUsuario);
    return !soLojaPropria || loja.empty() || loja == Trim(lojaEstacao);
}

bool ConfirmaTransf_Abrir(TForm* pChamadoPeloForm, bool pAviso)
{
    // The store is asked only of a user held to one store.
    const bool soLojaPropria = shell::Acesso_ModuloUsuario(shell::vCodUsr, "ResumodoDiaPorOperador");
    if (!ConfirmaTransf_Permitido(shell::vDataHoje, shell::vDataServidor, soLojaPropria,
                                  soLojaPropria ? LojaDoUsuario(shell::vCodUsr) : std::string(), shell::vCfg_LOJA))
        return false;
    core::Form_MostrarModalELiberar<TFrmConfirmaTransf>(FrmConfirmaTransf, pChamadoPeloForm,
                                                        core::TModalComo::SobreChamador,
                                                        [pAviso](TFrmConfirmaTransf& f) {
                                                            f.pAviso = pAviso;
                                                            return true;
                                                        });
    return true;
}

} // namespace estoque
