#include "core/bibliotecaLegenda.h"
#include "core/bibliotecaCor.h"
#include "plataforma/vcl/ExtCtrls.h"

namespace core {

void DesenhaLegenda(TImage* pImagem, int pTipo, int pLargura, int pAltura, TShape* pShape)
{
    if (!pShape)
        return;
    DesenhaLegendaCor(pImagem, pTipo, pLargura, pAltura, pShape->Brush().Color());
}

void DesenhaLegendaCor(TImage* pImagem, int pTipo, int pLargura, int pAltura, TColor pCor)
{
    if (!pImagem)
        return;
    pImagem->Picture().Clear();
    pImagem->Transparent(true);
    TCanvas& c = pImagem->Canvas();
    c.Brush().Color(pCor);
    c.Pen().Color(Cor_Escurece(pCor, 50));
    c.Pen().Width(1);
    switch (pTipo) {
    case LEGENDA_LINHA:
        c.LineTo(pLargura, pAltura);
        break;
    case LEGENDA_ELIPSE:
        c.Ellipse(1, 1, pLargura, pAltura);
        break;
    case LEGENDA_RETANGULO:
        c.Rectangle(1, 1, pLargura, pAltura);
        break;
    case LEGENDA_RETANGULO_ARREDONDADO:
        c.RoundRect(1, 1, pLargura, pAltura, 30, 30);
        break;
    default:
        c.TextOut(1, 1, "Erro ao gerar imagem");
        break;
    }
    pImagem->Repaint();
}

} // namespace core
