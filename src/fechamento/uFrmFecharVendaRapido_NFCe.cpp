// uFrmFecharVendaRapido_NFCe.cpp - the quick closing's NFC-e or NF-e: the screen's fields handed to the road
// (uFecharVendaRapidoNFCe) and its answers kept on the screen.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "core/bibliotecaForms.h"
#include "fechamento/uFecharVendaRapidoNFCe.h"
#include "nfe/uFBibliotecaMovDeOlhoNoImposto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

TNFCeRapidoVenda TFrmFecharVendaRapido::NFCe_Venda()
{
    TNFCeRapidoVenda r;
    r.Venda = DocumentoFiscal_Venda();
    TNFCeVenda& v = r.Venda;
    // The approximate-tax text: of the order, or of every order the sales screen holds.
    vMsgECF_MovDeOlhoNoImposto.clear();
    const std::string uf = shell::vLoja01_UF.at(size_t(std::clamp(shell::vCfg_LojaNum, 0, 60)));
    vendas::TfrmVendas* tela = vendas::frmVendas;
    if (nfe::TFBibliotecaMovDeOlhoNoImposto* olho = nfe::FBibliotecaMovDeOlhoNoImposto) {
        if (!tela || tela->CdsPedi01SelApenasUmPedido(false))
            olho->OlhoImposto_PedidoTexto(FPedido, uf, true, vMsgECF_MovDeOlhoNoImposto);
        else
            olho->OlhoImposto_PedidosTexto(tela->cdsPedi01Sel, uf, true, vMsgECF_MovDeOlhoNoImposto);
    }
    v.TextoOlhoImposto = vMsgECF_MovDeOlhoNoImposto;
    if (tela) {
        const vendas::TCupomTotais& t = tela->Cupom.Totais;
        r.TotalDaQtLnSoNormal = t.TotalDaQtLnSoNormal;
        r.TotalDaQtLnSoPromo = t.TotalDaQtLnSoPromo;
        r.TotalDaQtLnBrinde = t.TotalDaQtLnBrinde;
        r.TotalDoCupomSoNormal = t.TotalDoCupomSoNormal;
        r.TotalDoCupom = t.TotalDoCupom;
    }
    return r;
}

bool TFrmFecharVendaRapido::NFCe_Gravar(TForm* pChamadoPeloForm, TMemDataSet& Itens, TMemDataSet& pRece01,
                                        TIBCQuery* /*pQuery*/, int pNumNota, std::string& pReciboCompactado,
                                        shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    TNFCeEmissao e;
    e.NFe = NFCeGravar_NFePrint();
    e.NumNota = pNumNota > 0 ? std::to_string(pNumNota) : std::string();
    e.Itens = NFCeItens_DaTabela(Itens);
    e.Parcelas = NFCeParcelas_DaTabela(pRece01);
    const TNFCeRapidoVenda venda = NFCe_Venda();
    core::TCursorEspera espera;
    const bool r = FecharVendaRapido_NFCeGravar(pChamadoPeloForm, venda, e, pReciboCompactado, pCpfNaNota);
    if (!e.Numero.empty() && !e.NFe)
        vNumDocumentoVenda = e.Numero;
    vArqDFePdf = e.ArqDFePdf;
    vNFeChave = e.NFeChave;
    return r;
}

} // namespace fechamento
