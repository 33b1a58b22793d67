// bibliotecaLegenda.h - the small legend symbols that screens draw beside their grids.
#pragma once
#include "plataforma/vcl/Graphics.h"

class TImage;
class TShape;

namespace core {

// Kinds of symbol.
enum : int { LEGENDA_LINHA = 0, LEGENDA_ELIPSE = 1, LEGENDA_RETANGULO = 2, LEGENDA_RETANGULO_ARREDONDADO = 3 };

// DesenhaLegendaCor in the brush colour of the shape.
void DesenhaLegenda(TImage* pImagem, int pTipo, int pLargura, int pAltura, TShape* pShape);
// Clears the image and draws one symbol of the kind in (1, 1)-(width, height), filled with the colour and
// outlined a shade darker; an unknown kind writes "Erro ao gerar imagem" instead.
void DesenhaLegendaCor(TImage* pImagem, int pTipo, int pLargura, int pAltura, TColor pCor);

} // namespace core
