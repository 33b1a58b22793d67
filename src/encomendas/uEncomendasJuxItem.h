// uEncomendasJuxItem.h - the row an item of the orders screen becomes: its line of the list, with the unit's short
// text, the reference in front of the description where the installation asks it, the promotion mark, the gift's
// ambient, and the product panel's text. No widget: the screen's row routine adds the line and shows the text.
#pragma once
#include "vendas/uCupomEntrada.h"
#include "vendas/uCupomFiscal.h"
#include "vendas/uFrmVendasPreVenda.h"
#include <string>

namespace encomendas {

// What the line takes besides the entry.
struct TEncomendaItemLinhaRegras {
    std::string UnTexto;           // the unit's short text
    bool DescricaoComRefe = false; // the reference goes in front of the description
    bool Reserva = false;          // the rental-reservation kind: no promotion mark
    bool Brinde = false;
    std::string Ambiente;          // the ambient current at the entry
};

// The installations that put the reference in front of the description.
bool EncomendaItem_DescricaoComRefe();
// The gift mode's ambient: "BRINDE", and " | " with the current ambient when one is set; else the ambient.
std::string EncomendaItem_Ambiente(bool pBrinde, const std::string& pAmbiente);
// The line of the entry; the caller adds it to the coupon, which sums it.
vendas::TCupomLinha EncomendaItem_Linha(const vendas::TCupomEntrada& pEntrada, const TEncomendaItemLinhaRegras& pRegras);
// The product panel: 35 characters of the description, the price in money, and the sale price after
// "   Preço normal :" when an item of quantity above 0 sells at its promotion price.
std::string EncomendaItem_Painel(const std::string& pDescricao, Currency pQtdade, Currency pPreco, Currency pVenda,
                                 Currency pPromocao);
// The per-product mirror's share of a sold item (a return leaves the mirror alone: quantity 0 or below).
vendas::TMovi01Item EncomendaItem_Espelho(const vendas::TCupomEntrada& pEntrada, const std::string& pDescricao);

} // namespace encomendas
