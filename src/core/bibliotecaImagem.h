// bibliotecaImagem.h - picture routines shared by screens and reports.
#pragma once
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Graphics.h"

namespace core {

// Paints a gradient into the image's picture, sized to the control: top to bottom, or from the edges to
// the centre with centralizado. The colours are taken as plain RGB (system colours are not converted).
void PintaGradiente(TImage* imagem, TColor corInicial, TColor corFinal, bool centralizado);

// The colour in RGB with |quantia| added to each channel, each capped at 255.
TColor Cor_Clareia(TColor cor, int quantia);

} // namespace core
