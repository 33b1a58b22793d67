// LigacoesCaldrivo.cpp
#include "LigacoesCaldrivo.h"
#include "cadastros/uPesquisaEncomendas.h"
#include "fiscal/GanchosFiscal.h"
#include "programa/uFrmPrincipal.h"
#include "programa/uFrmSplash.h"
#include "shell/GanchosShell.h"
#include "vendas/GanchosVendas.h"
#include "vendas/uFrmVendaManual.h"

namespace caldrivo {

void FormPrincipal_Ligar()
{
    // What the sales screen reads of the main form.
    const auto pafEcf = [] { return shell::frmPrincipal && shell::frmPrincipal->cbPafEcfHomologado->Checked(); };
    vendas::VendasGanchos().PafEcfHomologado = pafEcf;
    vendas::VendasGanchos().TefHomologado = [] {
        return shell::frmPrincipal && shell::frmPrincipal->cbHomologacaoTEF->Checked();
    };
    vendas::VendasGanchos().PromocaoDesconto = [] {
        return shell::frmPrincipal && shell::frmPrincipal->cbPromocaoDesconto->Checked();
    };
    cadastros::PesquisaEncomendas_PafEcfHomologado = pafEcf;
    // What the fiscal-printer layer reads of it.
    fiscal::vFiscalGanchos.PafEcfHomologado = pafEcf;
    fiscal::vFiscalGanchos.HomologacaoTEF = vendas::VendasGanchos().TefHomologado;
    fiscal::vFiscalGanchos.PodeUsarECF = [](bool pMostrarMsg) {
        return !shell::frmPrincipal || shell::frmPrincipal->PodeUsarECF(pMostrarMsg);
    };
    vendas::VendasGanchos().ConsultaPedidosVisivel = [] {
        return shell::frmPrincipal && shell::frmPrincipal->Consultapedidos1->Visible();
    };
    vendas::VendaManualGanchos().MenuNaoFiscal = [](bool pHabilitar) {
        if (shell::frmPrincipal)
            shell::frmPrincipal->HabilitaMenuNaoFiscal(pHabilitar);
    };
    // The start-up splash, where the web services count their attempts.
    shell::vSplashGanchos.Texto = [] {
        return shell::frmSplash && shell::frmSplash->Showing() ? shell::frmSplash->LblCarregarObjeto->Caption()
                                                               : std::string();
    };
    shell::vSplashGanchos.Mostrar = [](const std::string& pTexto) { shell::TfrmSplash::CarregarObjeto(pTexto); };
}

} // namespace caldrivo
