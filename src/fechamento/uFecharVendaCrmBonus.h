// uFecharVendaCrmBonus.h - the full closing's CRM bonus on its controls: the store's client and its balance
// button, the sale as the benefit programme sees it, the bonus granted shown as the discount.
#pragma once
#include "fechamento/uFecharVendaCliente.h"
#include "fechamento/uFecharVendaControles.h"
#include "fidelidade/WebServ.CrmBonus.h"
#include "fidelidade/uCrmBonusVenda.h"
#include "vendas/uCupomFiscal.h"
#include <memory>
#include <string>

namespace fechamento {

// The store's client made with the balance button shown; let go with the button hidden.
std::unique_ptr<fidelidade::TWsCrmBonusApi> FecharVendaCrmBonus_Criar(TFecharVendaControles& c, TComponent* pDono);
void FecharVendaCrmBonus_Liberar(TFecharVendaControles& c, std::unique_ptr<fidelidade::TWsCrmBonusApi>& pCliente);
// No bonus shown, its panel hidden.
void FecharVendaCrmBonus_Limpar(TFecharVendaControles& c);
// The sale: the fields, the customer's phone and birth, the sales screen's totals (none without it), the order
// and the fiscal coupon.
fidelidade::TCrmBonusVenda FecharVendaCrmBonus_Venda(const TFecharVendaControles& c, const TFecharVendaCliente& pCliente,
                                                     const vendas::TCupomTotais* pTela, const std::string& pPedido,
                                                     const std::string& pNumDocFiscal);
// The bonus granted into its field, and into the discount when there is one.
void FecharVendaCrmBonus_Mostrar(TFecharVendaControles& c, Currency pBonus);
// After the bonus: the discount field stays usable only with no discount and no bonus.
bool FecharVendaCrmBonus_DescontoLivre(Currency pDesconto, Currency pBonus);

} // namespace fechamento
