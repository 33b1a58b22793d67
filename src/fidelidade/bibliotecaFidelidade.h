// bibliotecaFidelidade.h - the loyalty program of the sales: which part of each installment counts, the balance a
// customer holds in the installments of the finished sales (RECE01, VL_DEVI - DEVI_REAL), and the slip
// "BÔNUS POR FIDELIDADE" of a finished sale.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace fidelidade {

// What of an installment does not count for loyalty (its DEVI_REAL). With the program off, the value itself; per
// product, the value less the smaller of pBonus and pValor (nothing off for an employee, pFuncionario not empty,
// unless employees earn), pGanha telling whether a part was taken; by value, 0, pGanha telling whether the
// customer takes part (not "CONSUMIDOR...", not an employee unless employees earn).
Currency Fidelidade_CalculaBonus(bool& pGanha, const std::string& pClienteNome, const std::string& pFuncionario,
                                 Currency pBonus, Currency pValor);

// ---- The balance: counting installments.

// One counting installment; Bonus is its balance, VL_DEVI - DEVI_REAL (nulls as 0).
struct TFidelidadeParcela {
    std::string Pedido, Parcela;
    TDateTime Data = 0, VenciReal = 0;  // VenciReal 0: never redeemed from
    Currency VlDevi, DeviReal, Bonus;
};

// The first day a purchase still counts: the business date less Fidelidade_ValQtMeses months.
TDateTime Fidelidade_InicioDaValidade(TDateTime pDataHoje);
// The customer's counting installments, oldest first (DATA, PEDIDO, PARCELA): of a finished sale (PEDI01.TIPO
// "1"), with a balance, issued from the start of the validity on and, per product, before the business date. Read
// through pQuery (its connection and transaction); false when the read failed (the database routines tell).
bool Fidelidade_ParcelasQueContam(TIBCQuery& pQuery, const std::string& pCodClie, TDateTime pDataHoje,
                                  std::vector<TFidelidadeParcela>& pParcelas);
// Closed points: each installment keeps only the whole bonuses (multiples of pVlVndPorBonus) of its balance, the
// rest counted as used (DeviReal); installments left with none are dropped.
std::vector<TFidelidadeParcela> Fidelidade_PontoFechado(const std::vector<TFidelidadeParcela>& pParcelas,
                                                        Currency pVlVndPorBonus);
// The sum of the balances.
Currency Fidelidade_Saldo(const std::vector<TFidelidadeParcela>& pParcelas);
// When the balance expires: the oldest Data plus Fidelidade_ValQtMeses months; 0 without installments.
TDateTime Fidelidade_DataExpira(const std::vector<TFidelidadeParcela>& pParcelas);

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
