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

} // namespace
