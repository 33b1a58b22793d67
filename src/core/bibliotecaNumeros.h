// bibliotecaNumeros.h - rounding, truncation, decimals, percentages and markups of amounts, and numbers read
// from and written to text with the system's separators.
#pragma once
#include "plataforma/sistema/Currency.h"
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace core {

// Item totals (quantity x price) are rounded instead of truncated; the store-parameter loader sets it from
// the company profile.
extern bool vArredondarMultiplicacao;

// To pCasas decimals, to nearest with an exact half to even, on the extended value: 1.005 (stored just below)
// gives 1.00. No decimals below 0; 18 at most (the factor is a 64-bit integer).
double Arredonda(double pValor, int pCasas);
// Cut to pCasas decimals after a nudge of 0.00001 of the last kept decimal away from zero, so that 1.15
// (stored as 1.1499999...) keeps its last cent.
double Trunca(double pValor, int pCasas);
// Quantity x price, rounded when vArredondarMultiplicacao is on, else truncated, to pCasas decimals.
double MultiplicaArredondando(int pCasas, double pQuantidade, double pPreco);
// Digits after the separator in the value's shortest text (15 significant digits), kept within
// pMenor..pMaior; a value written in exponent form (below 0.00001, or past 15 integer digits) counts none.
int CasasDecimaisDoValor(int pMenor, int pMaior, double pValor);
// 10 in stores that price by wholesale, else 2.
int CasasDecimaisPreco();
double ArredondaPelasCasas(double pValor);
double TruncaPelasCasas(double pValor);
bool EhNumeroInteiro(double pValor);
bool EhNumeroPar(int64_t pNumero);

// The system's decimal separator (Brazilian settings).
char SeparadorDecimal();
// "." when the decimal separator is ",", else ",".
char SeparadorMilhar();

// The whole text as an integer (StrToIntDef: blanks at the ends allowed), else pPadrao.
int StrParaInteiroPadrao(const std::string& pTexto, int pPadrao);
// Thousands separators dropped, cut before the first decimal separator; 0 when it cannot be read.
int StrParaInteiro(const std::string& pTexto);
// Thousands separators dropped, read as a money value; 0 when it cannot be read.
Currency StrParaCurrency(const std::string& pTexto);

// The shortest general text of the value (15 significant digits) with the system's separator and no thousands
// separator: "0,5", "12", "-3,25".
std::string FloatParaTexto(double pValor);
// The money value with the decimals it carries (none to four): "2", "0,5", "1,2345".
std::string CurrParaTexto(Currency pValor);
// A number written with the system's separator (thousands separators dropped); pPadrao when it cannot be read.
double TextoParaFloatPadrao(const std::string& pTexto, double pPadrao);

// "0.00" for 2 decimals, "0" for none; ",0.00" with thousands grouping.
std::string MascaraCasasDecimais(int pCasas, bool pMilhar);
// The value through the mask of MascaraCasasDecimais with the system's separators ("1234,50"): the shown
// digits round half away from zero, and a zero has no sign. pMilhar groups thousands (",0.00").
std::string FormataFloatCasas(int pCasas, double pValor, bool pMilhar = false);
std::string FormataCurrCasas(int pCasas, Currency pValor, bool pMilhar = false);
std::string FormataPelasCasas(double pValor);
// The money value in the system's currency format: "R$ 1.234,50", "-R$ 0,99".
std::string FormataMoeda(Currency pValor);

// Percentages and divisions: a zero operand gives 0, none raises a division error.
// pValor x pPercentual / 100 to 2 decimals.
double ValorDoPercentual(double pValor, double pPercentual);
// pValor x pPercentual / 100 to four decimals, then to two.
Currency ValorDoPercentualCurr(Currency pPercentual, Currency pValor);
// pParte x 100 / pTotal, to 2 decimals when pArredondar.
double PercentualDe(bool pArredondar, double pTotal, double pParte);
double PercentualDeArredondado(double pTotal, double pParte);
double Divide(double pDividendo, double pDivisor);
// The average to pCasas decimals; a negative pCasas leaves it unrounded.
double MediaArredondada(double pTotal, int pQuantidade, int pCasas);
// a - b to 2 decimals.
Currency DiferencaCurr(Currency a, Currency b);
// (price - cost) / cost x 100; 0 without a cost.
Currency PercentualMarkup(Currency pPreco, Currency pCusto);
// 1 + markup / 100.
Currency IndiceMarkup(Currency pPreco, Currency pCusto);
// (price - cost) x 100 / price; 0 for a price of 0 or below.
Currency PercentualMargem(Currency pPreco, Currency pCusto);
// pDividendo / pDivisor; 0 when either is 0.
Currency DivideCurr(Currency pDivisor, Currency pDividendo);
// The money value to pCasas decimals (0 to 4), exactly: to nearest with a half to even; cut toward zero.
Currency ArredondaCurr(Currency pValor, int pCasas);
Currency TruncaCurr(Currency pValor, int pCasas);
// The sum of each value times its factor (a rate, a quantity: taken to ten decimals), divided by pDivisor,
// worked exactly and brought once to pCasas decimals (0 to 4): to nearest with a half to even, or cut toward
// zero with pTruncar.
Currency SomaDeProdutosCurr(std::initializer_list<std::pair<Currency, double>> pTermos, int pCasas,
                            bool pTruncar = false, int64_t pDivisor = 1);
// pValor x pFator so brought to pCasas decimals: 1.5 kg at 3.3337 is 5.00055, 5.00 to cents.
Currency MultiplicaCurr(Currency pValor, double pFator, int pCasas, bool pTruncar = false);
// pValor x pParte / pTodo worked exactly and brought once to pCasas decimals (0 to 4): to nearest with a half to
// even, or cut toward zero with pTruncar; 0 when pTodo is 0. 10.00 x 10.00 / 30.00 is 3.33.
Currency ProporcaoCurr(Currency pValor, Currency pParte, Currency pTodo, int pCasas, bool pTruncar = false);

// Where what the shares of an apportionment leave of the total goes.
enum class TRateioResto {
    Nenhum,               // nowhere: each share stands as pAjustar keeps it
    NoUltimo,             // the last raw share is what the shares before it left
    CentavosAosPrimeiros  // each share cut toward zero to whole cents; the rest, to the nearest cent, one cent
                          // each to the first shares (installments: 100.00 in three is 33.34, 33.33, 33.33)
};

// The apportionment of pTotal by weights, in order: share i is pTotal x pPesos[i] / pBase worked exactly (to
// four decimals, to nearest with a half to even), brought by pAjustar to what it can stand for (pAjustar gets the
// share's index and its raw value and answers the share kept; not with CentavosAosPrimeiros, which keeps whole
// cents), the rest placed by pResto. Equal parts are weights 1 over a base of their count. Empty without weights;
// with a base of 0 every share but a last that takes the rest is 0.
std::vector<Currency> Valor_Ratear(Currency pTotal, const std::vector<Currency>& pPesos, Currency pBase,
                                   TRateioResto pResto,
                                   const std::function<Currency(size_t, Currency)>& pAjustar = nullptr);
// How far each share may go once brought to cents (a half to even): the capped mode of the apportionment.
enum class TRateioLimite {
    Restante,            // never past what the shares before it left (on the total's side of 0)
    RestanteSemNegativo  // and never below 0; a total of 0 or less shares nothing out
};
// The same apportionment with each share to cents and capped by pLimite; with NoUltimo the last share is what the
// others left, to cents and capped too. A total of 0 shares nothing out.
std::vector<Currency> Valor_Ratear(Currency pTotal, const std::vector<Currency>& pPesos, Currency pBase,
                                   TRateioResto pResto, TRateioLimite pLimite);
// By percentages: weights over a base of 100, the rest in the last share with pRestoNoUltimo, else nowhere.
std::vector<Currency> Valor_Ratear(Currency pTotal, const std::vector<Currency>& pPercentuais, bool pRestoNoUltimo,
                                   const std::function<Currency(size_t, Currency)>& pAjustar);

} // namespace core
