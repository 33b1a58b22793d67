// LigacoesCaldrivo.cpp
#include "LigacoesCaldrivo.h"
#include "cadastros/uPesquisaEncomendas.h"
#include "fiscal/bibliotecaEcf.h"
#include "programa/uFrmPrincipal.h"
#include "vendas/GanchosVendas.h"
#include "vendas/uFrmVendaManual.h"

namespace caldrivo {

void FormPrincipal_Ligar()
{
    // What the sales screen reads of the main form.
    const auto pafEcf = [] { return shell::frmPrincipal && shell::frmPrincipal->cbPafEcfHomologado->Checked(); };
    vendas::VendasGanchos().PafEcfHomologado = pafEcf;
    const auto tef = [] { return shell::frmPrincipal && shell::frmPrincipal->cbHomologacaoTEF->Checked(); };
    vendas::VendasGanchos().TefHomologado = tef;
    fiscal::vEcf_HomologacaoTefMarcada = tef;
    cadastros::PesquisaEncomendas_PafEcfHomologado = pafEcf;
    vendas::VendasGanchos().ConsultaPedidosVisivel = [] {
        return shell::frmPrincipal && shell::frmPrincipal->Consultapedidos1->Visible();
    };
    vendas::VendaManualGanchos().MenuNaoFiscal = [](bool pHabilitar) {
        if (shell::frmPrincipal)
            shell::frmPrincipal->HabilitaMenuNaoFiscal(pHabilitar);
    };
}

} // namespace caldrivo
