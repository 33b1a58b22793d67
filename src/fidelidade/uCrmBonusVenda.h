// uCrmBonusVenda.h - the CRM bonus steps of a sale's closing, shared by the full and the quick closing: the
// bonus lookup before the sale is saved and the purchase and totals after it. Each takes the screen's figures
// and leaves the screen's own work (discount, totals) to the screen.
#pragma once
#include "fidelidade/WebServ.CrmBonus.h"
#include <string>

namespace fidelidade {

// The figures of the closing screen and the sales screen.
struct TCrmBonusVenda {
    std::string CodClie, ClienteNome, ClienteFone, ClienteNasc;  // birth as "dd/mm/yyyy"
    Currency TotalBruto, TotalDoCupomSoNormal, Desconto, TotalLiquido, TotalDaQuantidade;
    std::string Pedido, NumDocFiscal, Vendedor;
};

// The bonus lookup's outcome: with Aplicar the screen shows Bonus and takes it as the discount when above 0.
struct TCrmBonusConsulta {
    bool Aplicar = false;
    Currency Bonus;
};

// The amount the service scores: the items not on promotion when discounts on promotions are not allowed.
Currency CrmBonus_ValorBruto(const TCrmBonusVenda& pVenda);
// The customer's birth date, today when the text is no valid date.
TDateTime CrmBonus_Nascimento(const std::string& pNasc);
// The customer's data for the service (name, first phone, birth): kept only with pSoDados, else the exchange
// is started and its answer given.
bool CrmBonus_Iniciar(TWsCrmBonusApi& pApi, core::TPerguntas& pPerguntas, const TCrmBonusVenda& pVenda,
                      bool pSoDados);
// The lookup (start, PIN, bonus, campaign). pAutomatico: run on leaving the customer field, which does
// nothing without a customer code and phone and says nothing for a sale under the minimum.
TCrmBonusConsulta CrmBonus_Consultar(TWsCrmBonusApi& pApi, core::TPerguntas& pPerguntas, bool pAutomatico,
                                     const TCrmBonusVenda& pVenda);
// After the sale was saved: the purchase when a lookup identified the customer (false when it failed, the
// totals then not sent), then the totals.
bool CrmBonus_AposGravar(TWsCrmBonusApi& pApi, core::TPerguntas& pPerguntas, const TCrmBonusVenda& pVenda);

} // namespace fidelidade
