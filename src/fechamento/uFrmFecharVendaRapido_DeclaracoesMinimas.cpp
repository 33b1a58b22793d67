// uFrmFecharVendaRapido_DeclaracoesMinimas.cpp - the least of the quick closing's declarations the prints after the
// save call: the consignment settled with the sale through the sales screen's return screen; the consigned sale's
// and the customer return's declarations print nothing yet.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/uFrmVendasConsignadoDelvol.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

bool TFrmFecharVendaRapido::ECF_CupomConsignado(TForm*) { return true; }

bool TFrmFecharVendaRapido::ECF_CupomDevolucaoConsignadoImprimir(TForm* pChamadoPeloForm)
{
    if (!vendas::frmVendas || vendas::frmVendas->vPedidoConsignadoDelvolver.empty())
        return true;
    auto* consignado = dynamic_cast<TFrmVendasConsignadoDelvol*>(vendas::frmVendas->vConsignadoDelvol);
    return !consignado || consignado->ConsignadoConcluirImprimir(pChamadoPeloForm ? pChamadoPeloForm : this);
}

bool TFrmFecharVendaRapido::ECF_CupomTroca(TForm*, const std::string&, Currency) { return true; }

} // namespace fechamento
