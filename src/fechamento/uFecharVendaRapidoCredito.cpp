// uFecharVendaRapidoCredito.cpp
#include "fechamento/uFecharVendaRapidoCredito.h"
#include "fechamento/uFecharVendaCliente.h"

namespace fechamento {

TFecharVendaRapidoTrocaOferta RapidoCreditoTroca_Oferta(Currency pDisponivel, Currency pAnterior, Currency pAplicado)
{
    TFecharVendaRapidoTrocaOferta o;
    if (pDisponivel == pAnterior || pAplicado <= Currency())
        return o;
    o.Perguntar = true;
    o.Pergunta = CreditoTroca_Pergunta(pDisponivel, pAplicado);
    return o;
}

} // namespace fechamento
