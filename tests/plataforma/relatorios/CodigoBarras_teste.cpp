#include "plataforma/relatorios/CodigoBarras.h"
#include "plataforma/sistema/Excecoes.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Widths of the runs of black and white along the row, from the first black column to the last.
std::vector<int> Faixas(const QImage& img, int y)
{
    std::vector<int> r;
    int x = 0;
    while (x < img.width() && qGray(img.pixel(x, y)) > 128)
        ++x;
    int fim = img.width() - 1;
    while (fim > x && qGray(img.pixel(fim, y)) > 128)
        --fim;
    while (x <= fim) {
        const bool preto = qGray(img.pixel(x, y)) < 128;
        int n = 0;
        while (x <= fim && (qGray(img.pixel(x, y)) < 128) == preto) {
            ++x;
            ++n;
        }
        r.push_back(n);
    }
    return r;
}

TEST(CodigoBarras_Code39, EnchePinturaComInicioDadosEFim)
{
    const QImage img = CodigoBarras_Code39("A1", 1200, 40);
    ASSERT_EQ(img.size(), QSize(1200, 40));
    // Start, two characters and stop: 9 elements each and a gap between characters.
    const std::vector<int> faixas = Faixas(img, 0);
    ASSERT_EQ(faixas.size(), 4u * 9 + 3);
    // The start character opens narrow bar, wide space.
    EXPECT_GT(faixas[1], faixas[0] * 3 / 2);
    // Every row is the same: bars run the whole height.
    EXPECT_EQ(Faixas(img, 39), faixas);
    // The symbol spans the picture.
    EXPECT_LT(qGray(img.pixel(0, 0)), 128);
}

TEST(CodigoBarras_Code39, TextoVazioDaPinturaBrancaECaractereInvalidoFalha)
{
    const QImage branca = CodigoBarras_Code39("", 50, 10);
    EXPECT_EQ(branca.size(), QSize(50, 10));
    EXPECT_TRUE(Faixas(branca, 5).empty());
    try {
        CodigoBarras_Code39("AB\x01", 100, 20);
        FAIL() << "sem exceção";
    } catch (const Exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Não foi possível gerar o código de barras \"AB\x01\"", 0), 0u) << e.what();
    }
}


TEST(CodigoBarras_Code128C, ChaveDeAcessoEmParesDeDigitos)
{
    const std::string chave = "35261212345678000195550010000000571314159261";
    // Start C, 22 pairs, check and stop: 11 modules each, 13 for the stop.
    const int modulos = 24 * 11 + 13;
    const QImage img = CodigoBarras_Code128C(chave, modulos * 3, 30);
    const std::vector<int> faixas = Faixas(img, 15);
    ASSERT_EQ(faixas.size(), 24u * 6 + 7);
    int soma = 0;
    for (int f : faixas)
        soma += f;
    EXPECT_EQ(soma, modulos * 3);
    // Start C: bar 2, space 1, bar 1, space 2, bar 3, space 2 modules.
    EXPECT_EQ((std::vector<int>(faixas.begin(), faixas.begin() + 6)), (std::vector<int>{6, 3, 3, 6, 9, 6}));
    for (const char* ruim : {"123", "12a4"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(CodigoBarras_Code128C(ruim, 100, 20), Exception);
    }
}

TEST(CodigoBarras_QrCodeLado, ZonaDeSilencioEPadroesDeLocalizacao)
{
    const std::string texto = "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=35261212345678000195650020000008151|2|2|1|ABC";
    const QImage img = CodigoBarras_QrCodeLado(texto, 400);
    ASSERT_EQ(img.size(), QSize(400, 400));
    // Black modules along the diagonal of the top-left finder, after the 4 white modules of the quiet zone.
    int primeiro = -1;
    for (int i = 0; i < 400 && primeiro < 0; ++i)
        if (qGray(img.pixel(i, i)) < 128)
            primeiro = i;
    ASSERT_GT(primeiro, 0);
    EXPECT_LT(qGray(img.pixel(399 - primeiro, primeiro)), 128);  // top-right finder
    EXPECT_LT(qGray(img.pixel(primeiro, 399 - primeiro)), 128);  // bottom-left finder
    EXPECT_NE(img, CodigoBarras_QrCodeLado(texto + "D", 400));
    EXPECT_EQ(CodigoBarras_QrCodeLado(texto, 400), img);
    const QImage branca = CodigoBarras_QrCodeLado("", 40);
    EXPECT_TRUE(Faixas(branca, 20).empty());
}

TEST(CodigoBarras_QrCode, ZonaDeSilencioDadaEUmPixelPorModulo)
{
    const QImage img = CodigoBarras_QrCode("00020101021226", 2);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.width(), 21 + 4);  // version 1 symbol
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(2, 2), qRgb(0, 0, 0));  // the finder pattern's corner
    EXPECT_TRUE(CodigoBarras_QrCode("", 2).isNull());
}

} // namespace
