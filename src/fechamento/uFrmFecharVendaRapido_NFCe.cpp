// uFrmFecharVendaRapido_NFCe.cpp - the quick closing's NFC-e or NF-e: the screen's fields handed to the road
// (uFecharVendaRapidoNFCe) and its answers kept on the screen.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "core/bibliotecaForms.h"
#include "fechamento/uFecharVendaDocumento.h"
#include "nfe/uFBibliotecaMovDeOlhoNoImposto.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

TNFCeRapidoVenda TFrmFecharVendaRapido::NFCe_Venda()
{
    vendas::TfrmVendas* tela = vendas::frmVendas;
    nfe::TFBibliotecaMovDeOlhoNoImposto* olho = nfe::FBibliotecaMovDeOlhoNoImposto;
    vMsgECF_MovDeOlhoNoImposto = FecharVenda_OlhoImpostoTexto(
        olho, FPedido, olho && tela && !tela->CdsPedi01SelApenasUmPedido(false) ? &tela->cdsPedi01Sel : nullptr);
    return FecharVendaRapido_DocumentoVenda(DocumentoFiscal_Venda(), vMsgECF_MovDeOlhoNoImposto,
                                            tela ? &tela->Cupom.Totais : nullptr);
}

bool TFrmFecharVendaRapido::NFCe_Gravar(TForm* pChamadoPeloForm, TMemDataSet& Itens, TMemDataSet& pRece01,
                                        TIBCQuery* /*pQuery*/, int pNumNota, std::string& pReciboCompactado,
                                        shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    TNFCeEmissao e = FecharVendaNFCe_Emissao(NFCeGravar_NFePrint(), pNumNota > 0 ? std::to_string(pNumNota) : "",
                                             Itens, pRece01, nullptr, {});
    const TNFCeRapidoVenda venda = NFCe_Venda();
    core::TCursorEspera espera;
    const bool r = FecharVendaRapido_NFCeGravar(pChamadoPeloForm, venda, e, pReciboCompactado, pCpfNaNota);
    FecharVendaNFCe_Respostas(e, vNumDocumentoVenda, vArqDFePdf, vNFeChave);
    return r;
}

} // namespace fechamento
