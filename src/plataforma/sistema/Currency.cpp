#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/Excecoes.h"
#include <cmath>
#include <limits>

namespace {

// a / b rounded to nearest, ties to even, on 128 bits so products of two amounts never overflow.
int64_t DivideParaPar(__int128 a, __int128 b)
{
    if (b == 0)
        throw Exception("Divisão por zero");
    if (b < 0) { a = -a; b = -b; }
    __int128 q = a / b, r = a % b;
    if (r < 0) { r += b; --q; }
    __int128 dobro = 2 * r;
    if (dobro > b || (dobro == b && (q & 1)))
        ++q;
    return int64_t(q);
}

}

Currency Currency::DeDouble(double v)
{
    // 53 significant bits times 625 * 16 fit the extended type: the product is exact, rounded only once.
    static_assert(std::numeric_limits<long double>::digits >= 63);
    const long double escalado = std::nearbyint(static_cast<long double>(v) * Escala);
    if (!(escalado >= -0x1p63L && escalado < 0x1p63L))
        throw Exception("Valor fora da faixa da moeda");
    return DeBruto(int64_t(escalado));
}

Currency Currency::operator*(Currency o) const
{
    return DeBruto(DivideParaPar(__int128(m_v) * o.m_v, Escala));
}

Currency Currency::operator/(Currency o) const
{
    return DeBruto(DivideParaPar(__int128(m_v) * Escala, o.m_v));
}
