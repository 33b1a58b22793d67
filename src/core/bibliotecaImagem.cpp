#include "core/bibliotecaImagem.h"
#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace core {

namespace {

// Nearest integer, halves to the even neighbour.
int Arredondado(double v) { return int(std::nearbyint(v)); }

} // namespace

void PintaGradiente(TImage* imagem, TColor corInicial, TColor corFinal, bool centralizado)
{
    if (!imagem)
        return;
    const int W = std::max(0, imagem->ClientWidth()), H = std::max(0, imagem->ClientHeight());
    const int g = std::max(W, H);
    if (g == 0) {
        imagem->Picture().Clear();
        return;
    }
    const int ini[3] = {GetRValue(corInicial), GetGValue(corInicial), GetBValue(corInicial)};
    const int fim[3] = {GetRValue(corFinal), GetGValue(corFinal), GetBValue(corFinal)};
    double delta[3];
    for (int i = 0; i < 3; ++i)
        delta[i] = double(fim[i] - ini[i]) / g;
    auto corDoPasso = [&](int q) {
        int c[3];
        for (int i = 0; i < 3; ++i)
            c[i] = std::clamp(Arredondado(ini[i] + q * delta[i]), 0, 255);
        return QColor(c[0], c[1], c[2]);
    };

    QImage quadro(W, H, QImage::Format_RGB32);
    quadro.fill(corDoPasso(0));
    {
        QPainter p(&quadro);
        if (!centralizado) {
            const double s = double(H) / g;
            for (int q = 0; q <= g; ++q) {
                const int y1 = Arredondado(q * s), y2 = Arredondado((q + 1) * s);
                if (y2 > y1)
                    p.fillRect(0, y1, W, y2 - y1, corDoPasso(q));
            }
        } else {
            const double sx = double(W) / g / 2, sy = double(H) / g / 2;
            for (int q = 0; q < g; ++q) {
                const int x = Arredondado(q * sx), y = Arredondado(q * sy);
                if (W - 2 * x > 0 && H - 2 * y > 0)
                    p.fillRect(x, y, W - 2 * x, H - 2 * y, corDoPasso(q));
            }
        }
    }
    imagem->Picture().Assign(quadro);
}

TColor Cor_Clareia(TColor cor, int quantia)
{
    const TColor rgb = ColorToRGB(cor);
    const int a = std::abs(quantia);
    return RGB(std::min(255, GetRValue(rgb) + a), std::min(255, GetGValue(rgb) + a),
               std::min(255, GetBValue(rgb) + a));
}

} // namespace core
