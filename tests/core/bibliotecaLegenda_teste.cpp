#include "core/bibliotecaLegenda.h"
#include "core/bibliotecaCor.h"
#include "plataforma/vcl/ExtCtrls.h"
#include <QColor>
#include <gtest/gtest.h>
#include <memory>

using namespace core;

namespace {

TColor Ponto(TImage& img, int x, int y)
{
    const QRgb c = img.Picture().Graphic().pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

int Quantos(TImage& img, TColor cor)
{
    int n = 0;
    for (int y = 0; y < img.Picture().Height(); ++y)
        for (int x = 0; x < img.Picture().Width(); ++x)
            n += Ponto(img, x, y) == cor;
    return n;
}

TEST(DesenhaLegendaCor, CadaTipoComOPreenchimentoNaCorEAContornoMaisEscura)
{
    const TColor cor = RGB(0, 160, 0), contorno = Cor_Escurece(cor, 50);
    std::unique_ptr<TImage> img(new TImage(nullptr));
    img->SetBounds(0, 0, 20, 20);
    img->Picture().Assign(QImage(5, 5, QImage::Format_RGB32));  // what was there goes

    DesenhaLegendaCor(img.get(), 1, 14, 14, cor);
    EXPECT_TRUE(img->Transparent());
    EXPECT_EQ(img->Picture().Width(), 20) << "a bitmap of the control's size";
    EXPECT_EQ(Ponto(*img, 7, 7), cor) << "filled";
    EXPECT_EQ(Ponto(*img, 7, 1), contorno) << "top of the circle";
    EXPECT_EQ(Ponto(*img, 1, 1), clWhite) << "outside the circle";
    EXPECT_EQ(Ponto(*img, 16, 16), clWhite);

    DesenhaLegendaCor(img.get(), 2, 14, 10, cor);
    EXPECT_EQ(Ponto(*img, 1, 1), contorno);
    EXPECT_EQ(Ponto(*img, 13, 9), contorno) << "the right and bottom edges end before (14, 10)";
    EXPECT_EQ(Ponto(*img, 14, 10), clWhite);
    EXPECT_EQ(Ponto(*img, 7, 5), cor);

    DesenhaLegendaCor(img.get(), 0, 10, 10, cor);
    EXPECT_EQ(Ponto(*img, 0, 0), contorno) << "from the pen's start";
    EXPECT_EQ(Ponto(*img, 5, 5), contorno);
    EXPECT_EQ(Ponto(*img, 5, 6), clWhite);

    DesenhaLegendaCor(img.get(), 3, 18, 18, cor);
    EXPECT_EQ(Ponto(*img, 9, 9), cor);
    EXPECT_EQ(Ponto(*img, 1, 1), clWhite) << "the corner is rounded";
}

TEST(DesenhaLegendaCor, TipoDesconhecidoEscreveOErro)
{
    std::unique_ptr<TImage> img(new TImage(nullptr));
    img->SetBounds(0, 0, 160, 20);
    DesenhaLegendaCor(img.get(), 7, 14, 14, clYellow);
    // The text in the font colour (its edges smoothed) on the brush colour.
    const int fundo = Quantos(*img, clYellow), vazio = Quantos(*img, clWhite);
    EXPECT_GT(fundo, 50);
    EXPECT_GT(160 * 20 - fundo - vazio, 50) << "the letters";
    EXPECT_EQ(Ponto(*img, 0, 0), clWhite) << "from (1, 1)";
}

TEST(DesenhaLegenda, UsaACorDoPincelDaForma)
{
    std::unique_ptr<TImage> a(new TImage(nullptr)), b(new TImage(nullptr));
    a->SetBounds(0, 0, 14, 14);
    b->SetBounds(0, 0, 14, 14);
    std::unique_ptr<TShape> forma(new TShape(nullptr));
    forma->Brush().Color(clBlue);
    DesenhaLegenda(a.get(), 1, 14, 14, forma.get());
    DesenhaLegendaCor(b.get(), 1, 14, 14, clBlue);
    EXPECT_EQ(a->Picture().Graphic(), b->Picture().Graphic());
    EXPECT_EQ(Ponto(*a, 7, 7), clBlue);
}

} // namespace
