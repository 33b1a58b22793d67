// uFrmFecharVendaRapido_Declaracoes.cpp - the quick closing's declarations, from its fields; built and printed by
// uFecharVendaDeclaracoes.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/uFecharVendaDeclaracoes.h"

namespace fechamento {

bool TFrmFecharVendaRapido::ECF_CupomConsignado(TForm* pChamadoPeloForm)
{
    return ConsignadoDeclaracao_Emitir(pChamadoPeloForm,
                                       ConsignadoDeclaracao_DaVenda(dcRapido, edCliente->Text(), vTmpClie01,
                                                                    edDesconto->Value(), TotalLiquido->Value(),
                                                                    FPedido, Vendedor->Text()),
                                       edCodClie->Text());
}

bool TFrmFecharVendaRapido::ECF_CupomDevolucaoConsignadoImprimir(TForm* pChamadoPeloForm)
{
    return ConsignadoDevolucao_ImprimirDaVenda(pChamadoPeloForm);
}

bool TFrmFecharVendaRapido::ECF_CupomTroca(TForm* pChamadoPeloForm, const std::string& pNumeroCupom,
                                           Currency pTroca_Vlr)
{
    // The quick closing names the customer by his record, not by the name box.
    return TrocaDeclaracao_Emitir(pChamadoPeloForm, TrocaDeclaracao_DaVenda(vTmpClie01.Nome, vTmpClie01, FPedido,
                                                                            pNumeroCupom, pTroca_Vlr, Troca));
}

} // namespace fechamento
