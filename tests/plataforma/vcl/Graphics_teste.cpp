/*
 * Exercises the graphic classes, the picture that holds one of them, and the canvas, brush and pen
 * that draw on them. Small images are built in memory, pass through byte strings or a picture, and
 * are then read back pixel by pixel, so no image file is needed. Notices are counted by handlers
 * that raise a local counter. The animated case also depends on the message loop, which must run
 * for the frame to advance.
 */
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/vcl.h"
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {

QImage Quadro(int w, int h, QColor cor)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(cor);
    return img;
}

TEST(Graficos, CadaClasseLeSoOSeuFormatoEUmaFalhaNaoApagaOQueHavia)
{
    TBitmap origem;
    origem.Assign(Quadro(8, 6, QColor(200, 30, 30)));
    TJPEGImage jpeg;
    jpeg.Assign(&origem);
    const std::string bytesJpeg = jpeg.SaveToBytes();
    ASSERT_EQ(bytesJpeg.substr(0, 2), std::string("\xFF\xD8")) << "written as JPEG";

    TJPEGImage lido;
    lido.LoadFromBytes(bytesJpeg);
    EXPECT_EQ(lido.Width(), 8);
    EXPECT_EQ(lido.Height(), 6);
    // JPEG is lossy, so the red of 200 is accepted within 8 either way instead of exactly.
    EXPECT_NEAR(QColor(lido.Imagem().pixel(4, 3)).red(), 200, 8);

    // Not a JPEG: a PNG's bytes, and bytes of nothing.
    TPngImage png;
    png.Assign(&origem);
    // The PNG is a valid image of another format, the text is no image at all; both must throw.
    // The width is read after each failure, so a load that cleared the graphic before decoding
    // would fail here.
    for (const std::string& bytes : {png.SaveToBytes(), std::string("não é imagem")}) {
        EXPECT_THROW(lido.LoadFromBytes(bytes), Exception);
        EXPECT_EQ(lido.Width(), 8) << "the graphic keeps what it had";
    }
    TMetafile wmf;
    EXPECT_THROW(wmf.LoadFromBytes(bytesJpeg), Exception);
}

TEST(Graficos, BitmapMonocromaticoEDeQuatroBits)
{
    TBitmap b;
    b.SetSize(4, 2);
    EXPECT_EQ(QColor(b.Imagem().pixel(3, 1)), QColor(Qt::white)) << "a new bitmap is white";
    // The two greys lie on either side of the middle, 20 and 230, so the reduction to one bit has
    // to give black for one and white for the other.
    b.Canvas().Pixels(0, 0, RGB(20, 20, 20));
    b.Canvas().Pixels(1, 0, RGB(230, 230, 230));
    b.PixelFormat(pf4bit);
    EXPECT_EQ(b.PixelFormat(), pf4bit);
    b.Monochrome(true);
    EXPECT_TRUE(b.Monochrome());
    EXPECT_EQ(b.PixelFormat(), pf1bit);
    EXPECT_EQ(b.Canvas().Pixels(0, 0), clBlack);
    EXPECT_EQ(b.Canvas().Pixels(1, 0), clWhite);
}

TEST(Figura, GuardaUmaCopiaDaClasseDoGraficoETransformaEmBitmapSemPerderPixels)
{
    TJPEGImage jpeg;
    jpeg.Assign(Quadro(10, 5, QColor(0, 0, 255)));
    TPicture f;
    int avisos = 0;
    f.AoMudar = [&] { ++avisos; };
    f.Grafico(&jpeg);
    ASSERT_NE(f.Grafico(), &jpeg) << "a copy, not the caller's graphic";
    EXPECT_TRUE(f.Grafico()->ClassType() == TJPEGImage::Classe());
    EXPECT_EQ(f.Width(), 10);
    EXPECT_EQ(avisos, 1);

    // Asking for the bitmap replaces the JPEG held by the picture with a TBitmap of the same
    // pixels. The reference is to the picture's own graphic, which is why the drawing below shows
    // in it.
    TBitmap& b = f.Bitmap();
    EXPECT_TRUE(f.Grafico()->ClassType() == TBitmap::Classe());
    EXPECT_EQ(QColor(b.Imagem().pixel(5, 2)), QColor(0, 0, 255));
    b.Canvas().Brush().Color(clRed);
    // The rectangle covers x and y from 0 to 1: pixel (1, 1) turns red and (2, 2) stays blue.
    b.Canvas().FillRect({0, 0, 2, 2});
    EXPECT_EQ(QColor(f.Graphic().pixel(1, 1)), QColor(255, 0, 0)) << "drawing reaches the picture";
    EXPECT_EQ(QColor(f.Graphic().pixel(2, 2)), QColor(0, 0, 255)) << "right and bottom edges excluded";
    EXPECT_GT(avisos, 2) << "every drawing tells the picture's owner";

    f.Clear();
    EXPECT_TRUE(f.Empty());
    EXPECT_TRUE(f.Graphic().isNull());
}

TEST(Figura, ImagemVaziaGanhaUmBitmapDoTamanhoDoControleParaDesenhar)
{
    std::unique_ptr<TImage> img(new TImage(nullptr));
    img->SetBounds(0, 0, 20, 12);
    // The picture is still empty here; taking the canvas gives it a white bitmap of the control's
    // size, 20 x 12, so the bounds must be set first.
    TCanvas& c = img->Canvas();
    c.Pen().Color(clBlack);
    c.MoveTo(0, 0);
    c.LineTo(20, 0);
    EXPECT_EQ(img->Picture().Width(), 20);
    EXPECT_EQ(img->Picture().Height(), 12);
    EXPECT_EQ(c.Pixels(10, 0), clBlack);
    EXPECT_EQ(c.Pixels(10, 5), clWhite);
    // The pen rests on the end point given, although x = 20 is one past the last column, 19.
    EXPECT_EQ(c.PenPos(), (TPoint{20, 0}));
}

// Two 1 x 1 frames, white then black, 10 hundredths apart (the toolkit writes no GIF).
std::string GifDeDoisQuadros()
{
    const unsigned char bytes[] = {
        0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00,  // header, 2 colours
        0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00,                                            // white, black
        0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00,                                // frame delay
        0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00,  // index 0
        0x21, 0xF9, 0x04, 0x00, 0x0A, 0x00, 0x00, 0x00,
        0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x4C, 0x01, 0x00,  // index 1
        0x3B};
    // The length is passed because the data contains zero bytes, and a string built from the
    // pointer alone would end at the first of them.
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST(Figura, GifAnimadoMostraOsQuadrosEmSequencia)
{
    auto gif = std::make_unique<TGIFImage>();
    gif->LoadFromBytes(GifDeDoisQuadros());
    ASSERT_EQ(gif->FrameCount(), 2);
    EXPECT_EQ(QColor(gif->Frame(0).pixel(0, 0)), QColor(Qt::white));
    EXPECT_EQ(QColor(gif->Frame(1).pixel(0, 0)), QColor(Qt::black));
    EXPECT_THROW(gif->SaveToBytes(), Exception);

    std::unique_ptr<TImage> img(new TImage(nullptr));
    // The picture takes ownership and leaves the local pointer empty, so the graphic is reached
    // through the picture from here on.
    img->Picture().Grafico(std::move(gif));
    auto* g = static_cast<TGIFImage*>(img->Picture().Grafico());
    for (int i = 0; i < 20; ++i)
        Application->ProcessMessages();
    EXPECT_EQ(img->QuadroAtual(), 0) << "still without Animate";
    g->AnimationSpeed(10);
    g->Animate(true);
    bool viuOSegundo = false;
    // Waits up to 2000 passes of at least a millisecond or so, and leaves as soon as frame 1 is
    // seen. Messages are processed in each pass because the frame changes from the event loop.
    for (int i = 0; i < 2000 && !viuOSegundo; ++i) {
        Application->ProcessMessages();
        Sleep(1);
        viuOSegundo = img->QuadroAtual() == 1;
    }
    EXPECT_TRUE(viuOSegundo);
    g->Animate(false);
    EXPECT_EQ(img->QuadroAtual(), 0) << "stopped on the picture";
}

} // namespace

// A brush or pen tells of a value that changed, not of one set again: what shows it paints anew only then.
TEST(Graficos, PincelECanetaAvisamSoDoQueMuda)
{
    int avisos = 0;
    TBrush pincel;
    pincel.AoMudar = [&] { ++avisos; };
    pincel.Color(pincel.Color());
    pincel.Style(pincel.Style());
    EXPECT_EQ(avisos, 0);
    pincel.Color(clYellow);
    pincel.Style(bsClear);
    // The same yellow again gives no notice and leaves the style clear: two changes, two notices.
    pincel.Color(clYellow);
    EXPECT_EQ(avisos, 2);
    EXPECT_EQ(pincel.Color(), clYellow);
    EXPECT_EQ(pincel.Style(), bsClear);
    TPen caneta;
    caneta.AoMudar = [&] { ++avisos; };
    caneta.Color(caneta.Color());
    caneta.Width(caneta.Width());
    caneta.Style(caneta.Style());
    EXPECT_EQ(avisos, 2);
    caneta.Color(clRed);
    caneta.Width(3);
    caneta.Style(psDot);
    // The repeated width adds nothing, so the pen's three changes take the shared counter from 2
    // to 5.
    caneta.Width(3);
    EXPECT_EQ(avisos, 5);
    EXPECT_EQ(caneta.Width(), 3);
}
