// uFidelidadeResgate.h - the redemption of loyalty bonuses without widgets: the customer and its counting
// instalments, how many bonuses they give, and their consumption oldest first with its writes.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace fidelidade {

// The program's values that the redemption reads (module parameters).
struct TFidelidadePrograma {
    Currency VlVndPorBonus;  // "Venda min. por bonus": balance consumed by one bonus
    Currency VlPorBonus;     // "Valor por bonus": what one bonus is worth
    int ValQtMeses = 6;
    bool PorProduto = false;
    bool PontoFechado = false;
    bool CnpjCpf = false;
    // From the module parameters; per product a bonus is worth the threshold itself.
    static TFidelidadePrograma DosParametros();
};

struct TFidelidadeCliente {
    std::string CodClie, Nome, DocClie, Cgc, Cpf, Tele;
    int Vendedor = 0;  // active sellers whose CPF is the customer's
    TDateTime DtaExpira = 0;
    // The CPF when there is one, else the CNPJ.
    std::string lkCpfCnpj() const { return Cpf.empty() ? Cgc : Cpf; }
};

// One counting instalment as the screen shows it.
struct TFidelidadeParcela {
    std::string Pedido, Parcela;
    TDateTime Data = 0, Venci_Real = 0;  // 0: no date
    Currency Vl_Devi, Devi_Real, Bonus;
    // DEVI_REAL as the database held it when loaded: a write lands only where it still holds it.
    Currency DeviRealLido;
};

// A consumption's write failed: the whole redemption is rolled back and this is the message.
class EFidelidadeResgate : public Exception {
public:
    using Exception::Exception;
};

// The customer of CLIE01 (nothing when the code is unknown).
std::optional<TFidelidadeCliente> Fidelidade_LerCliente(TIBCConnection& pConexao, const std::string& pCodClie);
// Empty when the customer may take part; else the message that refuses it.
std::string Fidelidade_ClienteRecusado(const TFidelidadeCliente& pCliente, bool pCnpjCpf);
// The start of the loyalty window: the business date less the program's months.
TDateTime Fidelidade_InicioJanela(const TFidelidadePrograma& pPrograma, TDateTime pHoje);
// The counting instalments of the customer from pInicio on, oldest first (closed points: whole bonuses only).
std::vector<TFidelidadeParcela> Fidelidade_CarregarParcelas(TIBCConnection& pConexao, const std::string& pCodClie,
                                                            TDateTime pInicio, TDateTime pHoje,
                                                            const TFidelidadePrograma& pPrograma);
// The earliest of pAgora and the instalments' dates, plus the program's months; 0 without instalments.
TDateTime Fidelidade_DataExpira(const std::vector<TFidelidadeParcela>& pParcelas, TDateTime pAgora,
                                const TFidelidadePrograma& pPrograma);
// Sum of Vl_Devi less the sum of Devi_Real.
Currency Fidelidade_Saldo(const std::vector<TFidelidadeParcela>& pParcelas);
// How many bonuses the balance gives: outside a sale (pTotalProd 0) by the balance alone, inside one also
// limited by the sale's gross total.
int Fidelidade_QtBonus(Currency pSaldo, Currency pTotalProd, const TFidelidadePrograma& pPrograma);
// "Faltam '0,01' para ganhar bônus!" when the balance is below one bonus's threshold; else empty.
std::string Fidelidade_MensagemFaltam(Currency pSaldo, const TFidelidadePrograma& pPrograma);

// Consumes pQtBonus thresholds from the first instalments on: each gets the date of redemption and what it
// gave added to its Devi_Real. Answers the instalments touched, in order.
std::vector<size_t> Fidelidade_Consumir(std::vector<TFidelidadeParcela>& pParcelas, int pQtBonus,
                                        Currency pVlVndPorBonus, TDateTime pHoje);
// The touched instalments as the service's consumption list (PEDIDO, PARCELA, DEVI_REAL).
nlohmann::ordered_json Fidelidade_ConsumoJson(const std::vector<TFidelidadeParcela>& pParcelas,
                                              const std::vector<size_t>& pTocadas);
// Writes the touched instalments through pQuery (the caller's transaction; nothing is committed here), each
// only where its DEVI_REAL is still the loaded one. A failed statement answers false after its message (with
// pFecharNoErro the program ends, as the statement routine does); an instalment changed meanwhile raises
// EFidelidadeResgate.
bool Fidelidade_GravarConsumo(TIBCQuery& pQuery, const std::vector<TFidelidadeParcela>& pParcelas,
                              const std::vector<size_t>& pTocadas, bool pFecharNoErro);
// True when every touched instalment holds its new values (a lost commit answer is settled so).
bool Fidelidade_ConsumoGravado(TIBCConnection& pConexao, const std::vector<TFidelidadeParcela>& pParcelas,
                               const std::vector<size_t>& pTocadas);

} // namespace fidelidade
