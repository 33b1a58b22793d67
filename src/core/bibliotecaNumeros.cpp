#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "estado/EmpresaPerfil.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace core {

bool vArredondarMultiplicacao = false;

// ---- rounding and decimals

double Arredonda(double pValor, int pCasas)
{
    // 10^18 is the largest power of ten of a 64-bit integer.
    int64_t fator = 1;
    for (int i = 0; i < pCasas && i < 18; ++i)
        fator *= 10;
    // nearbyintl follows the current rounding mode: to nearest, ties to even.
    const long double inteiro = std::nearbyintl(static_cast<long double>(pValor) * fator);
    return static_cast<double>(inteiro / fator);
}

double Trunca(double pValor, int pCasas)
{
    if (pValor == 0)
        return pValor;
    long double p = 1;
    for (int i = 0; i < pCasas; ++i)
        p *= 10;
    double ajuste = static_cast<double>(0.00001L / p);
    if (pValor < 0)
        ajuste = -ajuste;
    const double t = static_cast<double>((static_cast<long double>(pValor) + ajuste) * p);
    return static_cast<double>(std::truncl(t) / p);
}

double MultiplicaArredondando(int pCasas, double pQuantidade, double pPreco)
{
    const double total = pQuantidade * pPreco;
    return vArredondarMultiplicacao ? Arredonda(total, pCasas) : Trunca(total, pCasas);
}

int CasasDecimaisDoValor(int pMenor, int pMaior, double pValor)
{
    if (pMenor < 0)
        pMenor = 0;
    if (pMaior < pMenor)
        pMaior = pMenor;
    // The shortest general text of 15 significant digits; "." stands for the system's separator.
    char s[64];
    const std::string texto(s, std::to_chars(s, s + sizeof s, pValor, std::chars_format::general, 15).ptr);
    int casas = 0;
    const size_t e = texto.find('e');
    if (e == std::string::npos) {
        const size_t separador = texto.find('.');
        if (separador != std::string::npos)
            casas = int(texto.size() - separador - 1);
    } else if (texto.compare(e, std::string::npos, "e-05") == 0) {
        // The system's general text stays fixed down to 0.00001 ("0,0000123"), one place below to_chars.
        const auto digito = [](char c) { return c >= '0' && c <= '9'; };
        casas = 4 + int(std::count_if(texto.begin(), texto.begin() + long(e), digito));
    }
    return casas < pMenor ? pMenor : casas > pMaior ? pMaior : casas;
}

std::string FormataMoeda(Currency pValor)
{
    const bool negativo = pValor < Currency();
    return std::string(negativo ? "-" : "") + "R$ " + FormataCurrCasas(2, negativo ? -pValor : pValor, true);
}

std::string FloatParaTexto(double pValor)
{
    if (!std::isfinite(pValor))
        return "0";
    return FormataFloatCasas(CasasDecimaisDoValor(0, 15, pValor), pValor);
}

std::string CurrParaTexto(Currency pValor)
{
    int casas = 4;
    for (int64_t v = pValor.Bruto(); casas > 0 && v % 10 == 0; v /= 10)
        --casas;
    return pValor.Formatar(casas, false);
}

double TextoParaFloatPadrao(const std::string& pTexto, double pPadrao)
{
    std::string t;
    for (char c : pTexto) {
        if (c == SeparadorMilhar() || c == ' ')
            continue;
        t += c == SeparadorDecimal() ? '.' : c;
    }
    if (t.empty())
        return pPadrao;
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    return r.ec == std::errc() && r.ptr == t.data() + t.size() && std::isfinite(v) ? v : pPadrao;
}

int CasasDecimaisPreco()
{
    return estado::empresa.vLojaMod_Prod01UsarPrecoAtacado ? 10 : 2;
}

double ArredondaPelasCasas(double pValor)
{
    return Arredonda(pValor, CasasDecimaisDoValor(2, CasasDecimaisPreco(), pValor));
}

double TruncaPelasCasas(double pValor)
{
    return Trunca(pValor, CasasDecimaisDoValor(2, CasasDecimaisPreco(), pValor));
}

bool EhNumeroInteiro(double pValor)
{
    return std::isfinite(pValor) && std::trunc(pValor) == pValor;
}

bool EhNumeroPar(int64_t pNumero)
{
    return pNumero % 2 == 0;
}

// ---- text

char SeparadorDecimal()
{
    return ',';
}

char SeparadorMilhar()
{
    return SeparadorDecimal() == ',' ? '.' : ',';
}

int StrParaInteiroPadrao(const std::string& pTexto, int pPadrao)
{
    return StrToIntDef(pTexto, pPadrao);
}

static std::string SemMilhar(const std::string& pTexto)
{
    return SubstituiTexto(pTexto, std::string(1, SeparadorMilhar()), "");
}

int StrParaInteiro(const std::string& pTexto)
{
    std::string t = SemMilhar(pTexto);
    const size_t dec = t.find(SeparadorDecimal());
    if (dec != std::string::npos)
        t.erase(dec);
    return StrToIntDef(t, 0);
}

Currency StrParaCurrency(const std::string& pTexto)
{
    try {
        return Currency::Ler(SemMilhar(pTexto));
    } catch (...) {
        // Not a number (or out of range): a setting that cannot be read counts as 0.
        return Currency();
    }
}

std::string MascaraCasasDecimais(int pCasas, bool pMilhar)
{
    std::string mascara = pCasas > 0 ? "0." + std::string(size_t(pCasas), '0') : "0";
    return pMilhar ? "," + mascara : mascara;
}

// The decimal digits of the value scaled by 10^pCasas, rounded half away from zero on its 15 significant
// digits, as the display formats show a floating value.
static std::string DigitosEscalados(double pValor, int pCasas)
{
    char s[64];
    char* fim = std::to_chars(s, s + sizeof s, std::fabs(pValor), std::chars_format::scientific, 14).ptr;
    const std::string texto(s, fim);
    const size_t e = texto.find('e');
    const std::string digitos = texto.substr(0, 1) + texto.substr(2, e - 2);
    const int mantidos = std::atoi(texto.c_str() + e + 1) + 1 + pCasas;
    if (mantidos <= 0)
        return mantidos == 0 && digitos[0] >= '5' ? "1" : "0";
    if (size_t(mantidos) >= digitos.size())
        return digitos + std::string(size_t(mantidos) - digitos.size(), '0');
    std::string n = digitos.substr(0, size_t(mantidos));
    if (digitos[size_t(mantidos)] >= '5') {
        size_t i = n.size();
        while (i > 0 && n[i - 1] == '9')
            n[--i] = '0';
        if (i == 0)
            n.insert(0, 1, '1');
        else
            ++n[i - 1];
    }
    return n;
}

std::string FormataFloatCasas(int pCasas, double pValor, bool pMilhar)
{
    if (std::isnan(pValor))
        return "NAN";
    if (std::isinf(pValor))
        return pValor < 0 ? "-INF" : "INF";
    if (pCasas < 0)
        pCasas = 0;
    std::string n = DigitosEscalados(pValor, pCasas);
    if (n.size() < size_t(pCasas) + 1)
        n.insert(0, size_t(pCasas) + 1 - n.size(), '0');
    const std::string inteiro = n.substr(0, n.size() - size_t(pCasas));
    std::string r;
    for (size_t i = 0; i < inteiro.size(); ++i) {
        if (pMilhar && i > 0 && (inteiro.size() - i) % 3 == 0)
            r += SeparadorMilhar();
        r += inteiro[i];
    }
    if (pCasas > 0)
        r += SeparadorDecimal() + n.substr(inteiro.size());
    const bool zero = n.find_first_not_of('0') == std::string::npos;
    return (pValor < 0 && !zero ? "-" : "") + r;
}

std::string FormataCurrCasas(int pCasas, Currency pValor, bool pMilhar)
{
    // The money type holds four decimals: more are zeros.
    std::string r = pValor.Formatar(pCasas < 4 ? pCasas : 4, pMilhar);
    if (pCasas > 4)
        r.append(size_t(pCasas - 4), '0');
    return r;
}

std::string FormataPelasCasas(double pValor)
{
    return FormataFloatCasas(CasasDecimaisDoValor(2, CasasDecimaisPreco(), pValor), pValor);
}

// ---- percentages and divisions

double ValorDoPercentual(double pValor, double pPercentual)
{
    if (pValor == 0 || pPercentual == 0)
        return 0;
    return Arredonda(static_cast<double>(static_cast<long double>(pValor) * pPercentual / 100), 2);
}

// To whole hundredths, ties to even.
static Currency Centesimos(__int128 pNumerador, __int128 pDenominador)
{
    constexpr int64_t kCentesimo = Currency::Escala / 100;
    return Currency::DeFracao(pNumerador, pDenominador * kCentesimo) * kCentesimo;
}

Currency ValorDoPercentualCurr(Currency pPercentual, Currency pValor)
{
    // value x percent counts in ten-thousandths squared; / 100 for the percent.
    const Currency quatroCasas =
        Currency::DeFracao(__int128(pValor.Bruto()) * pPercentual.Bruto(), __int128(Currency::Escala) * 100);
    return Centesimos(quatroCasas.Bruto(), 1);
}

double PercentualDe(bool pArredondar, double pTotal, double pParte)
{
    if (pTotal == 0 || pParte == 0)
        return 0;
    const double percentual = static_cast<double>(static_cast<long double>(pParte) * 100 / pTotal);
    return pArredondar ? Arredonda(percentual, 2) : percentual;
}

double PercentualDeArredondado(double pTotal, double pParte)
{
    return PercentualDe(true, pTotal, pParte);
}

double Divide(double pDividendo, double pDivisor)
{
    return pDivisor == 0 ? 0 : pDividendo / pDivisor;
}

double MediaArredondada(double pTotal, int pQuantidade, int pCasas)
{
    const double media = Divide(pTotal, pQuantidade);
    return pCasas < 0 ? media : Arredonda(media, pCasas);
}

Currency DiferencaCurr(Currency a, Currency b)
{
    return Centesimos((a - b).Bruto(), 1);
}

// pParte / pTotal x 100 as a money value.
static Currency PercentualCurr(Currency pParte, Currency pTotal)
{
    return Currency::DeFracao(__int128(pParte.Bruto()) * 100 * Currency::Escala, pTotal.Bruto());
}

Currency PercentualMarkup(Currency pPreco, Currency pCusto)
{
    if (pCusto == Currency())
        return Currency();
    return PercentualCurr(DiferencaCurr(pPreco, pCusto), pCusto);
}

Currency IndiceMarkup(Currency pPreco, Currency pCusto)
{
    // 1 + markup / 100, in ten-thousandths: (100 x 10000 + markup) / 100.
    return Currency::DeFracao(__int128(100) * Currency::Escala + PercentualMarkup(pPreco, pCusto).Bruto(), 100);
}

Currency PercentualMargem(Currency pPreco, Currency pCusto)
{
    if (pPreco <= Currency())
        return Currency();
    return PercentualCurr(DiferencaCurr(pPreco, pCusto), pPreco);
}

Currency DivideCurr(Currency pDivisor, Currency pDividendo)
{
    if (pDivisor == Currency() || pDividendo == Currency())
        return Currency();
    return pDividendo / pDivisor;
}

// The ten-thousandths in one unit of the pCasas-th decimal: 1 for four decimals, 100 for two.
static int64_t PassoDasCasas(int pCasas)
{
    int64_t passo = 1;
    for (int c = std::clamp(pCasas, 0, 4); c < 4; ++c)
        passo *= 10;
    return passo;
}

// pNumerador / pDenominador ten-thousandths, to whole steps of pPasso: to nearest (ties to even) or cut.
static Currency EmPassos(__int128 pNumerador, __int128 pDenominador, int64_t pPasso, bool pTruncar)
{
    if (pDenominador < 0) {
        pNumerador = -pNumerador;
        pDenominador = -pDenominador;
    }
    if (!pTruncar)
        return Currency::DeFracao(pNumerador, pDenominador * pPasso) * pPasso;
    // C++ division cuts toward zero.
    return Currency::DeBruto(static_cast<int64_t>(pNumerador / (pDenominador * pPasso)) * pPasso);
}

Currency ArredondaCurr(Currency pValor, int pCasas)
{
    return EmPassos(pValor.Bruto(), 1, PassoDasCasas(pCasas), false);
}

Currency TruncaCurr(Currency pValor, int pCasas)
{
    return EmPassos(pValor.Bruto(), 1, PassoDasCasas(pCasas), true);
}

Currency SomaDeProdutosCurr(std::initializer_list<std::pair<Currency, double>> pTermos, int pCasas, bool pTruncar,
                            int64_t pDivisor)
{
    constexpr int64_t kEscalaFator = 10000000000;  // ten decimals of the factor
    if (pDivisor == 0)
        return Currency();
    __int128 soma = 0;
    for (const auto& [valor, fator] : pTermos)
        soma += __int128(valor.Bruto()) * std::llround(fator * double(kEscalaFator));
    return EmPassos(soma, __int128(kEscalaFator) * pDivisor, PassoDasCasas(pCasas), pTruncar);
}

Currency MultiplicaCurr(Currency pValor, double pFator, int pCasas, bool pTruncar)
{
    return SomaDeProdutosCurr({{pValor, pFator}}, pCasas, pTruncar);
}

Currency ProporcaoCurr(Currency pValor, Currency pParte, Currency pTodo, int pCasas, bool pTruncar)
{
    if (pTodo == Currency())
        return Currency();
    return EmPassos(__int128(pValor.Bruto()) * pParte.Bruto(), pTodo.Bruto(), PassoDasCasas(pCasas), pTruncar);
}

std::vector<Currency> Valor_Ratear(Currency pTotal, const std::vector<Currency>& pPesos, Currency pBase,
                                   TRateioResto pResto, const std::function<Currency(size_t, Currency)>& pAjustar)
{
    std::vector<Currency> partes;
    partes.reserve(pPesos.size());
    const bool centavos = pResto == TRateioResto::CentavosAosPrimeiros;
    Currency resto = pTotal;
    for (size_t i = 0; i < pPesos.size(); ++i) {
        const bool ultimo = i + 1 == pPesos.size();
        Currency parte;
        if (centavos)
            parte = ProporcaoCurr(pTotal, pPesos[i], pBase, 2, true);
        else {
            const Currency bruta =
                ultimo && pResto == TRateioResto::NoUltimo ? resto : ProporcaoCurr(pTotal, pPesos[i], pBase, 4);
            parte = pAjustar ? pAjustar(i, bruta) : bruta;
        }
        resto -= parte;
        partes.push_back(parte);
    }
    if (centavos) {
        // Below a cent (fractional quantities) the rest goes to the nearest cent, never a whole cent more.
        const int64_t umCentavo = Currency::Escala / 100;
        const int64_t sobra = ArredondaCurr(resto, 2).Bruto() / umCentavo;  // cents, with the rest's sign
        for (size_t i = 0; i < partes.size() && i < size_t(std::llabs(sobra)); ++i)
            partes[i] += Currency::DeBruto(sobra < 0 ? -umCentavo : umCentavo);
    }
    return partes;
}

std::vector<Currency> Valor_Ratear(Currency pTotal, const std::vector<Currency>& pPesos, Currency pBase,
                                   TRateioResto pResto, TRateioLimite pLimite)
{
    const bool semNegativo = pLimite == TRateioLimite::RestanteSemNegativo;
    if (pTotal == Currency() || (semNegativo && pTotal < Currency()))
        return std::vector<Currency>(pPesos.size());
    Currency resta = pTotal;
    return Valor_Ratear(pTotal, pPesos, pBase, pResto, [&](size_t, Currency bruta) {
        Currency p = ArredondaCurr(bruta, 2);
        // What is left bounds the share on the total's side: a negative total is shared out as its mirror.
        if (pTotal > Currency() ? p > resta : p < resta)
            p = resta;
        if (semNegativo && p < Currency())
            p = Currency();
        resta -= p;
        return p;
    });
}

std::vector<Currency> Valor_Ratear(Currency pTotal, const std::vector<Currency>& pPercentuais, bool pRestoNoUltimo,
                                   const std::function<Currency(size_t, Currency)>& pAjustar)
{
    return Valor_Ratear(pTotal, pPercentuais, Currency(100),
                        pRestoNoUltimo ? TRateioResto::NoUltimo : TRateioResto::Nenhum, pAjustar);
}

} // namespace core
