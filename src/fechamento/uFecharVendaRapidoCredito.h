// uFecharVendaRapidoCredito.h - the quick closing's offers of the customer's exchange credit (what returned goods
// left him) once its balance is read: whether the cashier is asked and with what. No widget.
#pragma once
#include "plataforma/sistema/Currency.h"
#include <string>

namespace fechamento {

struct TFecharVendaRapidoTrocaOferta {
    bool Perguntar = false;
    std::string Pergunta;
};
// A balance equal to the one already offered, or nothing applicable to the sale, asks nothing.
TFecharVendaRapidoTrocaOferta RapidoCreditoTroca_Oferta(Currency pDisponivel, Currency pAnterior, Currency pAplicado);

} // namespace fechamento
