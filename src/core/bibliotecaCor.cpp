/*
 * Lightens or darkens a colour by moving its three channels the same step; abs fixes the
 * direction, so Cor_Clareia with -20 still takes a channel of 100 to 120.
 */
#include "core/bibliotecaCor.h"
#include <algorithm>
#include <cstdlib>

namespace core {

namespace {

// Each channel moved by passo, kept inside 0..255.
TColor Deslocar(TColor cor, int passo)
{
    const TColor rgb = ColorToRGB(cor);
    auto canal = [passo](int v) { return std::clamp(v + passo, 0, 255); };
    return RGB(canal(GetRValue(rgb)), canal(GetGValue(rgb)), canal(GetBValue(rgb)));
}

} // namespace

TColor Cor_Clareia(TColor cor, int quantia) { return Deslocar(cor, std::abs(quantia)); }

TColor Cor_Escurece(TColor cor, int quantia) { return Deslocar(cor, -std::abs(quantia)); }

} // namespace core
