#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/Excecoes.h"
#include <cmath>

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
    // As the money type stores a floating value: the scaled binary value, to nearest, ties to even.
    return DeBruto(int64_t(std::nearbyint(v * double(Escala))));
}

Currency Currency::operator*(Currency o) const
{
    return DeBruto(DivideParaPar(__int128(m_v) * o.m_v, Escala));
}

Currency Currency::operator/(Currency o) const
{
    return DeBruto(DivideParaPar(__int128(m_v) * Escala, o.m_v));
}
