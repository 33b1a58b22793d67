// ufrmFecharVenda_Recibos.cpp - the closing screen's loyalty bonus redeemed in the saved sale: saved and printed by
// the loyalty screen of the sale (the other receipts: uFecharVendaRecibosDaVenda).
#include "fechamento/ufrmFecharVenda.h"
#include "fidelidade/uFrmVendasFidelidade.h"

namespace fechamento {

bool TfrmFecharVenda::FidelidadeBonusUsado_Salvar(TIBCQuery& pQuery, const std::string&)
{
    if (!vFidelidadeBonusRecuperado)
        return true;
    fidelidade::TfrmVendasFidelidade* f = FidelidadeDaVenda();
    return !f || f->ProcessaBonusRecibo(this, pQuery);
}

bool TfrmFecharVenda::ECF_CupomFidelidadeBonusUsado(TForm* pChamadoPeloForm)
{
    if (!vFidelidadeBonusRecuperado)
        return true;
    fidelidade::TfrmVendasFidelidade* f = FidelidadeDaVenda();
    return !f || f->ImprimirRecibo(pChamadoPeloForm ? pChamadoPeloForm : this);
}

} // namespace fechamento
