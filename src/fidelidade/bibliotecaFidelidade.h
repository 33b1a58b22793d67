// bibliotecaFidelidade.h - the loyalty program of the sales: which part of each installment counts (the balance
// lives in the installments of the finished sales, RECE01 VL_DEVI - DEVI_REAL, read by uFidelidadeResgate) and
// the slip "BÔNUS POR FIDELIDADE" of a finished sale.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace fidelidade {

// The engine refused a write on a primary or unique key (a row or number another station saved first).
bool Fidelidade_ChaveUnica(const EDatabaseError& e);

// What of an installment does not count for loyalty (its DEVI_REAL). With the program off, the value itself; per
// product, the value less the smaller of pBonus and pValor (nothing off for an employee, pFuncionario not empty,
// unless employees earn), pGanha telling whether a part was taken; by value, 0, pGanha telling whether the
// customer takes part (not "CONSUMIDOR...", not an employee unless employees earn).
Currency Fidelidade_CalculaBonus(bool& pGanha, const std::string& pClienteNome, const std::string& pFuncionario,
                                 Currency pBonus, Currency pValor);

// ---- The slip of a finished sale.

// What the slip of a sale says.
struct TFidelidadeBonusVenda {
    std::string Pedido, Coo;  // Coo empty: the sale has no fiscal coupon
    std::string ClienteNome, ClienteCnpjCpf, Funcionario;
    Currency BonusPorProduto, TotalLiquido;
};

// The bonus the sale earned, as the slip shows it: per product the bonus passed in; by value the whole bonuses of
// the net total (Fidelidade_VlVndPorBonus each) times Fidelidade_VlPorBonus, none for "CONSUMIDOR...". Zero when
// the sale earns nothing (Fidelidade_CalculaBonus) and so has no slip.
Currency Fidelidade_BonusDaVenda(const TFidelidadeBonusVenda& pVenda);
// Whole days from the business date to the end of the validity of a purchase made on it.
int Fidelidade_DiasParaExpirar(TDateTime pDataHoje);
// The slip's lines for a width, after the header lines given (the station's receipt header or the fiscal-printer
// head).
std::vector<std::string> Fidelidade_BonusLinhas(const TFidelidadeBonusVenda& pVenda, Currency pBonus,
                                                std::vector<std::string> pCabecalho, int pLargura);
// Prints the slip "BÔNUS POR FIDELIDADE" of a finished sale: on an NFC-e or SAT station on the receipt printer,
// elsewhere as the fiscal printer's management report. True when nothing had to be printed or it was printed;
// false when printing failed (the printing routines show their own messages).
bool Fidelidade_ImprimirBonus(TForm* pChamadoPeloForm, const std::string& pPedido, const std::string& pCoo,
                              const std::string& pClienteNome, const std::string& pClienteCnpjCpf,
                              const std::string& pFuncionario, Currency pBonusPorProduto, Currency pTotalLiquido);

} // namespace fidelidade
