// Currency.h - money as a 64-bit count of ten-thousandths.
#pragma once
#include <cstdint>
#include <compare>
#include <string>

class Currency {
public:
    static constexpr int64_t Escala = 10000;

    constexpr Currency() = default;
    // Whole units (Currency(5) is 5.0000).
    constexpr explicit Currency(int unidades) : m_v(int64_t(unidades) * Escala) {}

    // Nearest ten-thousandth of the exact binary value, ties to even, as a floating value is stored in the
    // money type; throws Exception for a value outside the money range (or not a number).
    static Currency DeDouble(double v);
    static constexpr Currency DeBruto(int64_t decimilesimos) { Currency c; c.m_v = decimilesimos; return c; }
    // The ten-thousandths numerador / denominador exactly, to nearest, ties to even; throws Exception for a zero
    // denominator or a result outside the money range.
    static Currency DeFracao(__int128 numerador, __int128 denominador);

    constexpr int64_t Bruto() const { return m_v; }
    double ToDouble() const { return double(m_v) / Escala; }

    constexpr Currency operator-() const { return DeBruto(-m_v); }
    constexpr Currency operator+(Currency o) const { return DeBruto(m_v + o.m_v); }
    constexpr Currency operator-(Currency o) const { return DeBruto(m_v - o.m_v); }
    Currency& operator+=(Currency o) { m_v += o.m_v; return *this; }
    Currency& operator-=(Currency o) { m_v -= o.m_v; return *this; }
    // Products and quotients keep four decimals, ties to even.
    Currency operator*(Currency o) const;
    Currency operator/(Currency o) const;
    constexpr Currency operator*(int64_t n) const { return DeBruto(m_v * n); }

    constexpr auto operator<=>(const Currency&) const = default;

    // The Brazilian money text: "1.234,56" for 1234.56 with 2 decimals (0 to 4), "." between thousands when
    // asked; the shown value rounds half away from zero, as display formats do, and a zero has no sign.
    std::string Formatar(int casas, bool milhares = true) const;
    // Reads "1.234,56", "1234,56", "-0,5" or "7" (blanks and "." ignored, empty is zero); beyond four decimals
    // to nearest, ties to even. Throws EConvertError for any other text or a value outside the money range.
    static Currency Ler(const std::string& texto);

private:
    int64_t m_v = 0;
};
