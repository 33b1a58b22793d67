/*
 * Does the arithmetic, rounding and text conversion of money held as whole ten-thousandths.
 * Products and quotients of two amounts go through DeFracao, which divides on 128 bits and checks
 * the range before narrowing. Formatar and Ler use integers alone, so no binary fraction disturbs
 * the digits. DeDouble, DeFracao and Ler throw when the result does not fit 64 bits.
 */
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/Excecoes.h"
#include <cmath>
#include <limits>

namespace {

// a / b rounded to nearest, ties to even, on 128 bits so products of two amounts never overflow.
__int128 DivideParaPar(__int128 a, __int128 b)
{
    if (b == 0)
        throw Exception("Divisão por zero");
    // With a positive divisor, the remainder tests below have a single sign to deal with.
    if (b < 0) { a = -a; b = -b; }
    __int128 q = a / b, r = a % b;
    // Integer division truncates toward zero; this turns it into a floor with a remainder from 0
    // to b - 1. For -7 / 2, q goes from -3 to -4 and r from -1 to 1; the tie then keeps the even
    // -4.
    if (r < 0) { r += b; --q; }
    __int128 dobro = 2 * r;
    if (dobro > b || (dobro == b && (q & 1)))
        ++q;
    return q;
}

EConvertError TextoInvalido(const std::string& texto)
{
    return EConvertError("'" + texto + "' não é um valor válido");
}

}

Currency Currency::DeDouble(double v)
{
    // 53 significant bits times 625 * 16 fit the extended type: the product is exact, rounded only once.
    static_assert(std::numeric_limits<long double>::digits >= 63);
    // nearbyint follows the current rounding mode, which by default sends ties to even.
    const long double escalado = std::nearbyint(static_cast<long double>(v) * Escala);
    // Written as a negated range so that NaN, which fails every comparison, throws too. The upper
    // bound is exclusive because 2^63 itself does not fit.
    if (!(escalado >= -0x1p63L && escalado < 0x1p63L))
        throw Exception("Valor fora da faixa da moeda");
    return DeBruto(int64_t(escalado));
}

Currency Currency::DeFracao(__int128 numerador, __int128 denominador)
{
    const __int128 q = DivideParaPar(numerador, denominador);
    if (q < std::numeric_limits<int64_t>::min() || q > std::numeric_limits<int64_t>::max())
        throw Exception("Valor fora da faixa da moeda");
    return DeBruto(int64_t(q));
}

Currency Currency::operator*(Currency o) const
{
    // Both factors carry the scale, so one is divided out: 1.5 * 2 is 15000 * 20000 / 10000 =
    // 30000.
    return DeFracao(__int128(m_v) * o.m_v, Escala);
}

Currency Currency::operator/(Currency o) const
{
    // Scaling the dividend first keeps the four decimals: 1 / 3 is 10000 * 10000 / 30000 = 3333. A
    // zero divisor throws in DivideParaPar.
    return DeFracao(__int128(m_v) * Escala, o.m_v);
}

std::string Currency::Formatar(int casas, bool milhares) const
{
    casas = casas < 0 ? 0 : casas > 4 ? 4 : casas;
    unsigned long long div = 1;
    for (int i = casas; i < 4; ++i)
        div *= 10;
    const bool negativo = m_v < 0;
    // Negating as unsigned gives the right magnitude even for the lowest int64_t, whose positive
    // counterpart does not fit the signed type.
    const unsigned long long a = negativo ? 0ull - static_cast<unsigned long long>(m_v) : static_cast<unsigned long long>(m_v);
    // Half away from zero, as the display formats round.
    const unsigned long long arred = (a + div / 2) / div;
    unsigned long long escala = 1;
    for (int i = 0; i < casas; ++i)
        escala *= 10;
    // For 1234.5650 with two decimals, arred is (12345650 + 50) / 100 = 123457, which splits into
    // 1234 and 57.
    const std::string inteiro = std::to_string(arred / escala);
    std::string r;
    for (size_t i = 0; i < inteiro.size(); ++i) {
        if (milhares && i > 0 && (inteiro.size() - i) % 3 == 0)
            r += '.';
        r += inteiro[i];
    }
    if (casas > 0) {
        // to_string drops leading zeros, so 1.05 yields "5" and is padded back to "05".
        const std::string frac = std::to_string(arred % escala);
        r += ',' + std::string(size_t(casas) - frac.size(), '0') + frac;
    }
    // The sign is decided after rounding: -0.004 with two decimals shows "0,00".
    return (negativo && arred != 0 ? "-" : "") + r;
}

Currency Currency::Ler(const std::string& texto)
{
    std::string t;
    for (char c : texto)
        if (c != '.' && c != ' ')
            t += c;
    if (t.empty() || t == "-")
        return Currency();
    size_t i = 0;
    const bool negativo = t[0] == '-';
    if (negativo)
        ++i;
    // Past 2^64 ten-thousandths the text is out of range whatever follows.
    constexpr __int128 kTeto = __int128(1) << 64;
    __int128 v = 0;
    int casas = 0;
    bool virgula = false, algum = false;
    int resto = -1;  // the fifth decimal; any later non-zero digit breaks a tie
    bool depois = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == ',' && !virgula) {
            virgula = true;
            continue;
        }
        // A second comma also ends up here and is refused.
        if (c < '0' || c > '9')
            throw TextoInvalido(texto);
        algum = true;
        if (!virgula) {
            v = v * 10 + (c - '0');
            // Checking at each digit keeps v small enough for the four decimals still to come to
            // fit 128 bits.
            if (v > kTeto)
                throw TextoInvalido(texto);
        } else if (casas < 4) {
            v = v * 10 + (c - '0');
            ++casas;
        } else if (resto < 0) {
            // "0,00015" leaves v = 1 and resto = 5 and rounds up to 2; "0,00025" stays at 2.
            resto = c - '0';
        } else if (c != '0') {
            depois = true;
        }
    }
    if (!algum)
        throw TextoInvalido(texto);
    for (; casas < 4; ++casas)
        v *= 10;
    // Ties to even, as a value is stored in the money type.
    if (resto > 5 || (resto == 5 && (depois || (v % 2) != 0)))
        ++v;
    // The sign comes last, so rounding works on the magnitude and the lowest negative amount can
    // still be read.
    if (negativo)
        v = -v;
    if (v < std::numeric_limits<int64_t>::min() || v > std::numeric_limits<int64_t>::max())
        throw TextoInvalido(texto);
    return DeBruto(int64_t(v));
}
