// uFecharVendaRapidoBonus.h - the quick closing's discounts that come from outside the sale, as values: the
// marketing campaign chosen in the channel list, its display columns, and what a CRM bonus taken does to the
// discount box. No widget.
#pragma once
#include "fidelidade/uCrmBonusVenda.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/sistema/Currency.h"
#include "vendas/uCupomFiscal.h"
#include <string>

namespace fechamento {

// The campaign list's display columns of a campaign kind and discount: the discount kind ("%", "$" or empty)
// and the discount as shown (at most 8 characters).
struct TCampanhaExibicao {
    std::string TipoDesc, Desconto;
};
TCampanhaExibicao Campanha_Exibicao(const std::string& pTipo, Currency pDesconto);
// The campaign list's BeforePost: a row being inserted gets its display columns lkTipoDesc and lkDesconto.
void Campanha_ColunasPreencher(TDataSet& pLista);

// Kinds whose campaign asks for a promotion card.
bool Campanha_PedeCartao(const std::string& pTipo);

// A move to another campaign row: the new marketing discount; with Recalcular the totals are taken again and
// the amount paid becomes the net when it covered it (PagoCobria), else 0.
struct TCampanhaEscolha {
    Currency MarketingDesconto;
    bool Recalcular = false;
    bool PagoCobria = false;
};
struct TCampanhaLinha {
    std::string TipoDesc;
    Currency VlVendaMin, Desconto;
};
TCampanhaEscolha Campanha_Escolher(const TCampanhaLinha& pLinha, Currency pBruto, Currency pMarketingAtual,
                                   Currency pPago, Currency pLiquido);

// A CRM bonus taken: the discount (the bonus when above 0, else the one typed) and whether the discount box
// stays usable (only with no discount and no bonus).
struct TCrmBonusDesconto {
    Currency Desconto;
    bool DescontoHabilitado = false;
};
TCrmBonusDesconto CrmBonus_Desconto(Currency pBonus, Currency pDescontoAtual);

// The sales screen's totals the CRM bonus reads (the items not on promotion and the quantity), the gross
// standing for the first without a sales screen (pTela null). Both closings fill their figures with it.
void CrmBonus_TotaisDaTelaDeVendas(fidelidade::TCrmBonusVenda& pVenda, const vendas::TCupomTotais* pTela);

} // namespace fechamento
