// ufrmFecharVenda_Declaracoes.cpp - the closing screen's declarations, from its fields: the consigned sale's and
// the customer return's; built and printed by uFecharVendaDeclaracoes.
#include "fechamento/ufrmFecharVenda.h"
#include "fechamento/uFecharVendaDeclaracoes.h"
#include "fechamento/uFecharVendaRapidoTelaDeVendas.h"

namespace fechamento {

bool TfrmFecharVenda::ECF_CupomConsignado(TForm* pChamadoPeloForm)
{
    // The declaration is built from the controls as they stand, so this must run before the close
    // cleans the screen. The customer's code goes to the issuing step, apart from the
    // declaration's own values.
    return ConsignadoDeclaracao_Emitir(pChamadoPeloForm,
                                       ConsignadoDeclaracao_DaVenda(dcFechamento, edCliente->Text(), vTmpClie01,
                                                                    edDesconto->Value(), TotalLiquido->Value(),
                                                                    FPedido, Vendedor->Text(),
                                                                    FecharVendaRapido_Cupom()),
                                       edCodClie->Text());
}

bool TfrmFecharVenda::ECF_CupomTroca(TForm* pChamadoPeloForm, const std::string& pNumeroCupom, Currency pTroca_Vlr)
{
    // The exchange amount is the caller's argument and is not read here from Troca.vTroca_Vlr,
    // although Troca goes along whole; a caller should pass the amount that belongs to that same
    // list.
    return TrocaDeclaracao_Emitir(pChamadoPeloForm, TrocaDeclaracao_DaVenda(edCliente->Text(), vTmpClie01, FPedido,
                                                                            pNumeroCupom, pTroca_Vlr, Troca));
}

} // namespace fechamento
