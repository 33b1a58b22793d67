// uFecharVendaCrmBonus.h - the full closing's CRM bonus on its controls: the store's client and its balance
// button, the sale as the benefit programme sees it, the bonus granted shown as the discount.
#pragma once
#include "fechamento/uFecharVendaCliente.h"
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaAbrir.h"
#include "fechamento/uFecharVendaCampos.h"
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

// The full closing's CRM bonus over its controls and kept values: the store's client, from the opening to the
// closing while the store's CRM bonus is configured. pTela: the sales screen's totals (null without it); pPedido
// the order being closed.
class TFecharVendaCrmBonusTela {
public:
    TFecharVendaCrmBonusTela(TFecharVendaControles& pControles, TFecharVendaCamposEstado& pEstado);
    void CrmBonus_Criar(TComponent* pDono);
    void CrmBonus_Liberar();
    void CrmBonus_Limpar();
    void CrmBonus_PainelOcultar();
    // The lookup asked through pPerguntas; a bonus granted is the discount, the paid value the net, and the
    // customer locked through the screen's entry points.
    void CrmBonus_Consultar(core::TPerguntas& pPerguntas, TFecharVendaEntradasDaTela& t, bool pSilencioso,
                            const vendas::TCupomTotais* pTela, const std::string& pPedido);
    // On leaving the customer's code, when the store asks for it: the silent lookup.
    void CrmBonus_AutoChamar(core::TPerguntas& pPerguntas, TFecharVendaEntradasDaTela& t,
                             const vendas::TCupomTotais* pTela, const std::string& pPedido);
    // After the save: the purchase and the totals sent; true without a client.
    bool CrmBonus_Finalizar(core::TPerguntas& pPerguntas, const vendas::TCupomTotais* pTela,
                            const std::string& pPedido);
    // The store's client, while there is one.
    std::unique_ptr<fidelidade::TWsCrmBonusApi> Cliente;

private:
    fidelidade::TCrmBonusVenda Venda(const vendas::TCupomTotais* pTela, const std::string& pPedido) const;
    TFecharVendaControles& c;
    TFecharVendaCamposEstado& e;
};

} // namespace fechamento
