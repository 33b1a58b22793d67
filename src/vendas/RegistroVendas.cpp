// RegistroVendas.cpp
#include "vendas/RegistroVendas.h"
#include "core/bibliotecaForms.h"
#include "fidelidade/WebServ.CrmBonus.h"
#include "nfe/uFBibliotecaACBrNFe.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uDmPedido.h"
#include "shell/uRegistro.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uFrmAutenticacao.h"
#include "vendas/uFrmVendaManual.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasCancelamento.h"
#include "vendas/uFrmVendasCupomPresente.h"
#include "vendas/uFrmVendasImportPedido.h"
#include "vendas/uFrmVendas_Conf.h"
#include "vendas/uFrmWebAutorizacao.h"
#include "vendas/ufrmVendas_Conf_ZUV.h"

namespace vendas {


void CupomPresenteDoPedido(TForm* pDono, const cadastros::TConsultaPedidosPresente& p)
{
    std::unique_ptr<TFrmVendasCupomPresente> f(NovoForm<TFrmVendasCupomPresente>(nullptr));
    f->ListIni();
    for (const auto& i : p.Itens)
        f->ListAdd(i.Codigo, i.Descricao, i.Referencia, i.Qtdade);
    if (f->ListSeleciona(pDono) == mrOk)
        f->Imprimir(pDono, p.Pedido, p.ClienteCodigo, p.ClienteNome, p.Vend01Codigo, p.Vend01Nome);
    f->ListIni();
}

void Registrar()
{
    using core::TModalComo;
    shell::TRegistro& r = shell::Registro();
    cadastros::ConsultaPedidos_CupomPresente = &CupomPresenteDoPedido;
    financeiro::ConfZuv_NovoDialogo = &frmVendas_Conf_ZUV_Conferencia;
    // A cancelled sale gives its CRM bonus back.
    VendasCancelamentoGanchos().CrmBonus_CancelarDoPedido = [](TForm* pDono, const std::string& pPedido) {
        core::TPerguntasCaixas perguntas(pDono);
        return fidelidade::CrmBonus_CancelarDoPedido(perguntas, pPedido);
    };
    // A document a protocol query finds cancelled at the authority cancels its sale here too.
    nfe::vNFeCancelamentoCompletar = &Cancelamento_CompletarDaAutoridade;
    r.Residente("FrmVendasImportPedido", [] { Application->CreateForm(FrmVendasImportPedido); });
    r.Residente("FrmWebAutorizacao", [] { Application->CreateForm(FrmWebAutorizacao); });

    // The sales screen as the point of sale; the checks before it are the menu's.
    r.Acao("Vendas", [](TForm* dono) {
        core::Form_MostrarModalELiberar<TfrmVendas>(frmVendas, dono, TModalComo::SobreChamador, [](TfrmVendas& f) {
            f.pForm_TipoTela = shell::TipoTela_VendaFrenteCaixa;
            return true;
        });
    });
    r.Acao("Menu_ConfernciadeVendasporplaca1",
           [](TForm* dono) { core::Form_MostrarModalELiberar(frmVendas_Conf, dono, TModalComo::Proprio); });
    // Non-modal over the main form, with its own checks.
    r.Acao("MenuVendaManual", [](TForm* dono) { TFrmVendaManual::Abrir(dono); });
    r.Acao("ArqAutoSave_VerificarArquivos", [](TForm*) { ArqAutoSave_VerificarArquivos(); });
    // The sales screen's authentication key, for the profiles that authenticate contract payments.
    r.Acao("Autenticacao", [](TForm* dono) { FrmAutenticacao_Abrir(dono); });
}

} // namespace vendas
