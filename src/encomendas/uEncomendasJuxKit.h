// uEncomendasJuxKit.h - a kit product of the orders screen entered as its components: their share of the kit's sale
// and promotion prices, their item keys and the one stock question of a kit. No widget and no database; the
// composition is read by the sales screen's routine (vendas::Kit_Componentes).
#pragma once
#include "plataforma/sistema/Currency.h"
#include "vendas/uFrmVendasProduto.h"
#include <string>
#include <vector>

namespace encomendas {

// Unit prices of each component: its share of the kit's sale price and of its promotion price (0 without one),
// every share but the last to cents and the last taking what the others left, each divided by the component's
// quantity to pCasas decimals; what a component takes off the rest is its quantity times that unit price, so the
// rows add up to the kit's price whenever the quantities allow it.
std::vector<vendas::TKitPrecoComponente> EncomendaKit_Precos(Currency pVenda, Currency pPromocao,
                                                             const std::vector<vendas::TKitComponente>& pItens,
                                                             int pCasas);

// The component's item key: its code and grade, "k", the kit's own key (8 characters) and ";" with the kit's
// sequence in the order as three digits, so that two kits of one product never merge.
std::string EncomendaKit_Chave(const std::string& pCodComp, const std::string& pNumComp, const std::string& pKitChave,
                               int pSequencia);

// The first component whose stock question is due (-1 none): the kit's stock below what is listed under the
// component's own key plus the kits entered. pListados holds, per component, what is listed under its key.
int EncomendaKit_EstoqueAPerguntar(double pEstoqueKit, const std::vector<Currency>& pListados, Currency pKits);

} // namespace encomendas
