// uFecharVendaPedido.h - the order header of a closed sale: the values it is written with and its statements
// (a new order through INCLUIR_PEDIDO, or an existing one updated), its complements, the campaign
// participation and the conference tag. Every writer runs in the caller's transaction and never ends it.
#pragma once
#include "fechamento/uFecharVendaGravacao.h"

namespace fechamento {

// PEDI01.TIPO the save writes (the order keeps it afterwards).
std::string FecharVenda_Tipo(const TFecharVendaCabecalho& pCab);
// The saved order's final type: with the sales screen "H" for grouped orders, "K" for a consignment, else "1";
// without it "1" for a quote, a manual sale or a rental hand-over, "5" for a gross of 0 or less, else "B".
std::string FecharVenda_TipoFinal(const TFecharVendaCabecalho& pCab);
// PEDI01.CODACES.
std::string FecharVenda_CodAces(const TFecharVendaCabecalho& pCab);
// "hh:mm", stored in PEDI01.CPF.
std::string FecharVenda_Hora(TDateTime pAgora);
// Discount field (negative for a surcharge) + agreement discount + return credit used as discount + marketing
// discount - freight.
Currency FecharVenda_Desconto(const TFecharVendaCabecalho& pCab);
// Discount x 100 / gross to cents for a positive discount; 0 for a surcharge or no discount.
Currency FecharVenda_Percentual(const TFecharVendaCabecalho& pCab);
// By Venda_TipoComissao: 0 the condition's, 2 the seller's, other 0; value = net x percentage / 100 to cents.
void ComissaoCalcular(int pTipoComissao, const TFecharVendaCabecalho& pCab, Currency& pPercentual, Currency& pValor);
// "6202" to another state, "5202" in the store's.
std::string Pedi01Banco(bool pForaDoEstado);
// An existing order is updated (AlteraPedido) instead of a new one drawn (GravaVenda).
bool FecharVenda_AlteraPedido(const TFecharVendaCabecalho& pCab);
// The grouped orders count as several.
bool FecharVenda_Agrupada(const TFecharVendaCabecalho& pCab);

// A new order: INCLUIR_PEDIDO draws its number (pPedido) and inserts it; then the columns it does not take.
bool GravaVenda(TIBCQuery& pQuery, const TFecharVendaCabecalho& pCab, std::string& pPedido);
// An existing order updated; its items not cancelled removed unless the pre-sale writer replaces them.
bool AlteraPedido(TIBCQuery& pQuery, const TFecharVendaCabecalho& pCab, const std::string& pPedido);
// After either: participation, change, return credit, conference tag; grouped orders take the sale's customer.
bool Pedi01Complementos_Gravar(TIBCQuery& pQuery, const TFecharVendaCabecalho& pCab, const std::string& pPedido);
// The customer's participation in the campaign (none for -1 or an unknown campaign): one row per pair, written by
// update or insert; a pair another station is saving at that moment counts as there, without a message.
bool Clie01PromoPartic_TipoM_Add(TIBCQuery& pQuery, const std::string& pCodClie, int pCliePromoId, int pOperador,
                                 bool pFecharNoErro);
bool GravaTroco(TIBCQuery& pQuery, const std::string& pPedido, Currency pTroco, bool pFecharNoErro);
bool GravaTrocaCredito(TIBCQuery& pQuery, const std::string& pPedido, Currency pCreditoDesconto,
                       Currency pCreditoDocumento, bool pFecharNoErro);
// The customer of an existing pre-sale order and of its installments ("000001" with "ClieNull" when empty,
// "SemClie" when the order had none).
bool Pedido_ClienteAtualizar(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pCodClie,
                             bool pFecharNoErro);

} // namespace fechamento
