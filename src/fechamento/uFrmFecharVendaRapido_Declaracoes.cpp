// uFrmFecharVendaRapido_Declaracoes.cpp - the quick closing's declarations, from its fields; built and printed by
// uFecharVendaDeclaracoes.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/uFecharVendaDeclaracoes.h"
#include "fechamento/uFecharVendaRapidoTelaDeVendas.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

// Gathers what the quick closing's screen holds and passes it to the shared declaration functions,
// whose answer goes back unchanged. The consigned sale and the exchange first build a data record
// with a _DaVenda call and then emit it. The consignment return has no fields here and works on
// what the sales screen keeps.
bool TFrmFecharVendaRapido::ECF_CupomConsignado(TForm* pChamadoPeloForm)
{
    return ConsignadoDeclaracao_Emitir(pChamadoPeloForm,
                                       ConsignadoDeclaracao_DaVenda(dcRapido, edCliente->Text(), vTmpClie01,
                                                                    edDesconto->Value(), TotalLiquido->Value(),
                                                                    FPedido, Vendedor->Text(), FecharVendaRapido_Cupom()),
                                       edCodClie->Text());
}

bool TFrmFecharVendaRapido::ECF_CupomDevolucaoConsignadoImprimir(TForm* pChamadoPeloForm)
{
    // Without a sales screen there is no consignment to print, which counts as success; the test
    // also guards the two reads through the pointer below.
    if (!vendas::frmVendas)
        return true;
    return ConsignadoDevolucao_ImprimirDaVenda(pChamadoPeloForm, vendas::frmVendas->vPedidoConsignadoDelvolver,
                                               vendas::frmVendas->vConsignadoDelvol);
}

bool TFrmFecharVendaRapido::ECF_CupomTroca(TForm* pChamadoPeloForm, const std::string& pNumeroCupom,
                                           Currency pTroca_Vlr)
{
    // The quick closing names the customer by his record, not by the name box.
    return TrocaDeclaracao_Emitir(pChamadoPeloForm, TrocaDeclaracao_DaVenda(vTmpClie01.Nome, vTmpClie01, FPedido,
                                                                            pNumeroCupom, pTroca_Vlr, Troca));
}

} // namespace fechamento
