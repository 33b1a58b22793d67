// uFrmFecharVendaRapido_NFCe.cpp - the quick closing's NFC-e or NF-e: the sales screen's figures handed with the
// screen's fields and work tables to the road (uFecharVendaDocumento, uFecharVendaRapidoNFCe).
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/uFecharVendaDocumento.h"
#include "nfe/uFBibliotecaMovDeOlhoNoImposto.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

bool TFrmFecharVendaRapido::NFCe_Gravar(TForm* pChamadoPeloForm, TMemDataSet& Itens, TMemDataSet& pRece01,
                                        TIBCQuery* /*pQuery*/, int pNumNota, std::string& pReciboCompactado,
                                        shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    vendas::TfrmVendas* v = vendas::frmVendas;
    nfe::TFBibliotecaMovDeOlhoNoImposto* olho = nfe::FBibliotecaMovDeOlhoNoImposto;
    const TFecharVendaRapidoDocumentoTela tela{
        v != nullptr, v ? &v->Cupom.Totais : nullptr,
        olho && v && !v->CdsPedi01SelApenasUmPedido(false) ? &v->cdsPedi01Sel : nullptr, olho};
    return FecharVendaRapido_NFCeDasTabelas(pChamadoPeloForm, *this, *this, tela, Itens, pRece01, pNumNota,
                                            pReciboCompactado, pCpfNaNota);
}

} // namespace fechamento
