// bibliotecaCor.h - lighter and darker shades of a colour.
#pragma once
#include "plataforma/vcl/Graphics.h"

namespace core {

// The colour in RGB (system colours turned into their values first) with |quantia| added to each channel,
// each capped at 255.
TColor Cor_Clareia(TColor cor, int quantia);
// The same with |quantia| taken from each channel, each floored at 0.
TColor Cor_Escurece(TColor cor, int quantia);

} // namespace core
