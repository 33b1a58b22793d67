// uFecharVendaValidacao.h - what the full closing's field check reads beside the session's values: the fields as
// typed and the money as the screen's recomputation gives it; and the delivery fee it sets on a rental hand-over.
#pragma once
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaControles.h"
#include "fechamento/uFecharVendaTotais.h"

namespace fechamento {

// The net from pDinheiro, credits and marketing discount included; pTpDoc the chosen document's (-1 for none),
// pTrocaVolumes the returned items of the sale.
void FecharVendaValidacao_Ler(const TFecharVendaControles& c, const TFecharVendaDinheiro& pDinheiro, int pTpDoc,
                              double pTrocaVolumes, bool pRespTecnicoObrigatorio, TFecharVendaCamposValores& v);

// The check of the fields over the controls: v (the session's values) read as FecharVendaValidacao_Ler does,
// checked, and the paid value and change shown as the check left them. The answer to tell, none when they hold.
TFecharVendaAviso FecharVendaValidacao_Conferir(TFecharVendaControles& c, const TFecharVendaDinheiro& pDinheiro,
                                                int pTpDoc, double pTrocaVolumes, bool pRespTecnicoObrigatorio,
                                                TFecharVendaCamposValores& v);

// A rental hand-over's delivery fee: the store's fee per km times the km, to the cent; and put on its field.
Currency TaxaEntrega_Calcular(Currency pTaxaPorKm, Currency pKm);
void TaxaEntrega_Calcular(TFecharVendaControles& c);

} // namespace fechamento
