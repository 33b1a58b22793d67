#include "core/bibliotecaImagem.h"
#include <QColor>
#include <gtest/gtest.h>
#include <memory>

using namespace core;

namespace {

TEST(Cor_Clareia, SomaOModuloEmCadaCanalAte255)
{
    const struct { TColor cor; int quantia; TColor esperada; const char* caso; } casos[] = {
        {RGB(250, 10, 0), -20, RGB(255, 30, 20), "the sign of the amount is ignored, 255 is the cap"},
        {TColor(0x955913), 30, TColor(0xB37731), "the frame colour lightened by 30"},
        {clBtnFace, 0, ColorToRGB(clBtnFace), "a system colour is turned into RGB first"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Cor_Clareia(c.cor, c.quantia), c.esperada);
    }
}

QColor Pixel(TImage& img, int x, int y) { return QColor(img.Picture().Graphic().pixel(x, y)); }

TEST(PintaGradiente, CoresIguaisPreenchemTudoNosDoisModos)
{
    for (bool centralizado : {false, true}) {
        SCOPED_TRACE(centralizado);
        std::unique_ptr<TImage> img(new TImage(nullptr));
        img->SetBounds(0, 0, 60, 25);
        PintaGradiente(img.get(), RGB(10, 20, 30), RGB(10, 20, 30), centralizado);
        const QImage& q = img->Picture().Graphic();
        ASSERT_EQ(q.width(), 60);
        ASSERT_EQ(q.height(), 25);
        for (int y = 0; y < q.height(); ++y)
            for (int x = 0; x < q.width(); ++x)
                ASSERT_EQ(QColor(q.pixel(x, y)), QColor(10, 20, 30)) << x << "," << y;
    }
}

TEST(PintaGradiente, DeCimaParaBaixoEDasBordasParaOCentro)
{
    std::unique_ptr<TImage> img(new TImage(nullptr));
    img->SetBounds(0, 0, 40, 100);
    // Red in the low byte: the channels are the colour's own, not swapped.
    PintaGradiente(img.get(), RGB(255, 255, 255), RGB(0, 100, 200), false);
    EXPECT_EQ(Pixel(*img, 20, 0), QColor(255, 255, 255));
    EXPECT_EQ(Pixel(*img, 0, 99), QColor(3, 102, 201)) << "step 99 of 100";
    EXPECT_EQ(Pixel(*img, 39, 50), QColor(128, 178, 228)) << "step 50, halves to even";
    EXPECT_EQ(Pixel(*img, 0, 50), Pixel(*img, 39, 50)) << "a band is the full width";

    PintaGradiente(img.get(), RGB(255, 255, 255), RGB(0, 0, 0), true);
    // Step 1's inset still rounds to 0: the edges show its colour.
    EXPECT_EQ(Pixel(*img, 0, 0), QColor(252, 252, 252));
    EXPECT_EQ(Pixel(*img, 39, 99), QColor(252, 252, 252));
    EXPECT_LT(Pixel(*img, 20, 50).red(), 10) << "the centre approaches the end colour";
}

} // namespace
