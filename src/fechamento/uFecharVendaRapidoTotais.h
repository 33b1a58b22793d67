// uFecharVendaRapidoTotais.h - the money of the quick closing as values, over the closing's own routines: the gross
// of every screen kind, net and change with what the payment entry is offered, when the condition's discount is
// taken again, and when the discount box may be used. No widget.
#pragma once
#include "fechamento/uFecharVendaTotais.h"
#include <string>

namespace fechamento {

// The gross by screen kind; kinds other than the till and the manual sale (a quote, an order, a rental) take the
// sale total handed over.
TFecharVendaBruto FecharVendaRapido_TotalBruto(const TFecharVendaBrutoEntrada& e);

// Net, the credits capped and the change (Totais_Recalcular), and the net plus the exchange credit with NF.
struct TFecharVendaRapidoTotais {
    TFecharVendaDinheiro Dinheiro;
    Currency LiquidoCredAbat;
};
TFecharVendaRapidoTotais FecharVendaRapido_Totais(const TFecharVendaDinheiro& d);

// The change, the amount offered to the payment entry (what is missing, else 0) and whether the campaign panel
// may be used (nothing paid yet).
struct TFecharVendaRapidoTroco {
    Currency Troco, Restante;
    bool CampanhaHabilitada = false;
};
TFecharVendaRapidoTroco FecharVendaRapido_Troco(Currency pPago, Currency pLiquido);

// After a condition change the condition's discount is taken again when the box may be used, no loyalty bonus
// went into the discount or the condition is a surcharge, and only while a condition is shown.
bool FecharVendaRapido_CondicaoRecalculaDesconto(bool pDescontoUsavel, bool pBonusRecuperado, double pPercentual,
                                                 bool pCondicaoMostrada);

// The discount box is usable unless locked, on the simplified sale screen or where discounts are not per item.
bool FecharVendaRapido_DescontoHabilitado(bool pBloqueado, bool pTelaSimplificada, bool pDescontoNoItem);

// The discount check's entry for the screen's amounts (pEntrada the box's value when it was entered, rounded to
// cents): the sale's agreement, the PAF-ECF homologation, the condition's maximum and the company's profile and
// name. The items' maximum discount (TotalDoDescProdMax) is the caller's to set.
TFecharVendaDescontoEntrada FecharVendaRapido_DescontoEntrada(Currency pDesconto, Currency pEntrada, Currency pBruto,
                                                              Currency pBcDesc, Currency pLiquido);

} // namespace fechamento
