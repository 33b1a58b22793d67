// bibliotecaFidelidade.h - the loyalty program's share of a sale: which part of each installment counts.
#pragma once
#include "plataforma/sistema/Currency.h"
#include <string>

namespace fidelidade {

// What of an installment does not count for loyalty (its DEVI_REAL). With the program off, the value itself; per
// product, the value less the smaller of pBonus and pValor (nothing off for an employee, pFuncionario not empty,
// unless employees earn), pGanha telling whether a part was taken; by value, 0, pGanha telling whether the
// customer takes part (not "CONSUMIDOR...", not an employee unless employees earn).
Currency Fidelidade_CalculaBonus(bool& pGanha, const std::string& pClienteNome, const std::string& pFuncionario,
                                 Currency pBonus, Currency pValor);

} // namespace fidelidade
