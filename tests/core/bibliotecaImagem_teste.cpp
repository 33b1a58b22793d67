#include "core/bibliotecaImagem.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaFormsDialogs.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/web/Http.h"
#include "plataforma/web/ServidorHttpFalso.h"
#include "plataforma/web/ServidorHttpsFalso.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

using namespace core;

namespace {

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


QImage Quadro(int w, int h, QColor cor = QColor(40, 90, 200))
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(cor);
    return img;
}

template <class G>
std::string Bytes(int w, int h, QColor cor = QColor(40, 90, 200))
{
    G g;
    g.Assign(Quadro(w, h, cor));
    return g.SaveToBytes();
}

TEST(ClasseGraficoPorExtensao, MinusculasSemPonto)
{
    const struct { const char* ext; TGraphicClass classe; } casos[] = {
        {"bmp", TBitmap::Classe()}, {"ico", TIcon::Classe()}, {"wmf", TMetafile::Classe()},
        {"emf", TMetafile::Classe()}, {"jpg", TJPEGImage::Classe()}, {"jpeg", TJPEGImage::Classe()},
        {"tif", TWICImage::Classe()}, {"tiff", TWICImage::Classe()}, {"png", TPngImage::Classe()},
        {"gif", TGIFImage::Classe()}, {"JPG", {}}, {".jpg", {}}, {"", {}}, {"txt", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ext);
        EXPECT_TRUE(ClasseGraficoPorExtensao(c.ext) == c.classe) << ClasseGraficoPorExtensao(c.ext).ClassName();
    }
}

TEST(ImagemTamanhoAjustado, DentroDaCaixaECobrindoAcaixa)
{
    const struct { int modo, W, H, TW, TH; TPoint esperado; const char* caso; } casos[] = {
        {0, 100, 50, 200, 200, {100, 50}, "inside the box: unchanged"},
        {0, 400, 200, 200, 200, {200, 100}, "wider"},
        {0, 200, 400, 200, 200, {100, 200}, "taller"},
        {0, 300, 300, 200, 100, {100, 100}, "a square keeps its shape in a wide box"},
        {0, 300, 300, 100, 200, {100, 100}, "and in a tall one"},
        {0, 300, 300, 200, 200, {200, 200}, "a square into a square box fills it"},
        {1, 640, 410, 64, 41, {64, 41}, "the DANFE logo, same ratio"},
        {1, 1280, 410, 64, 41, {128, 41}, "covers the box, the longer side overflows"},
        {1, 60, 400, 64, 41, {60, 400}, "not larger in both directions: unchanged"},
        {2, 640, 410, 64, 41, {640, 410}, "another mode changes nothing"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(ImagemTamanhoAjustado(c.modo, c.W, c.H, c.TW, c.TH), c.esperado);
    }
}

TEST(ImagemAjustarAoTamanho, ReduzParaACaixaComoJpegMantendoAsProporcoes)
{
    std::unique_ptr<TImage> img(new TImage(nullptr));
    const struct { int W, H, TW, TH, w, h; } casos[] = {
        {100, 50, 200, 200, 100, 50}, {400, 200, 200, 200, 200, 100}, {300, 300, 200, 100, 100, 100},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H));
        img->Picture().Assign(Quadro(c.W, c.H, QColor(200, 0, 0)));
        EXPECT_TRUE(ImagemAjustarAoTamanho(img.get(), c.TW, c.TH));
        EXPECT_EQ(img->Picture().Width(), c.w);
        EXPECT_EQ(img->Picture().Height(), c.h);
        EXPECT_TRUE(img->Picture().Grafico()->ClassType() == TJPEGImage::Classe());
        EXPECT_NEAR(QColor(img->Picture().Graphic().pixel(c.w / 2, c.h / 2)).red(), 200, 10);
    }
}

TEST(RedimensionaGrafico, NovoGraficoDaClassePedidaOuDaOrigem)
{
    TPngImage png;
    png.Assign(Quadro(30, 10));
    const std::unique_ptr<TGraphic> mesma = RedimensionaGrafico(png, 60, 5);
    EXPECT_TRUE(mesma->ClassType() == TPngImage::Classe());
    EXPECT_EQ(mesma->Width(), 60);
    EXPECT_EQ(mesma->Height(), 5);
    EXPECT_EQ(QColor(mesma->Imagem().pixel(59, 4)), QColor(40, 90, 200)) << "stretched over the whole rectangle";
    EXPECT_TRUE(RedimensionaGrafico(png, 6, 2, TJPEGImage::Classe())->ClassType() == TJPEGImage::Classe());
    EXPECT_EQ(png.Width(), 30) << "the source stays";
}

TEST(BitmapMonocromatico, CopiaDeUmBitSemTocarNaOrigem)
{
    TBitmap origem;
    origem.Assign(Quadro(4, 1, QColor(250, 250, 250)));
    origem.Canvas().Pixels(0, 0, clNavy);
    const std::unique_ptr<TBitmap> mono = BitmapMonocromatico(origem);
    EXPECT_TRUE(mono->Monochrome());
    EXPECT_EQ(mono->Canvas().Pixels(0, 0), clBlack);
    EXPECT_EQ(mono->Canvas().Pixels(3, 0), clWhite);
    EXPECT_FALSE(origem.Monochrome());

    TJPEGImage jpeg;
    jpeg.Assign(Quadro(7, 3));
    EXPECT_EQ(JpegParaBitmap(jpeg)->Width(), 7);
}

TEST(AjustaQRImage, CentraAFiguraNumaTelaDoFormatoDaImagem)
{
    TQRImage larga(nullptr);
    larga.Width(200);
    larga.Height(100);
    larga.Picture().Assign(Quadro(100, 100));
    AjustaQRImage(larga);
    EXPECT_TRUE(larga.Stretch());
    ASSERT_EQ(larga.Picture().Width(), 200);
    ASSERT_EQ(larga.Picture().Height(), 100);
    EXPECT_EQ(QColor(larga.Picture().Graphic().pixel(10, 50)), QColor(Qt::white)) << "an empty band at the side";
    EXPECT_EQ(QColor(larga.Picture().Graphic().pixel(100, 50)), QColor(40, 90, 200));
    EXPECT_EQ(QColor(larga.Picture().Graphic().pixel(50, 0)), QColor(40, 90, 200)) << "starts at (50, 0)";

    TQRImage alta(nullptr);
    alta.Width(50);
    alta.Height(150);
    alta.Picture().Assign(Quadro(40, 40));
    AjustaQRImage(alta);
    EXPECT_EQ(alta.Picture().Width(), 40);
    EXPECT_EQ(alta.Picture().Height(), 120) << "40 x 300 div 100";

    TQRImage vazia(nullptr);
    AjustaQRImage(vazia);
    EXPECT_TRUE(vazia.Picture().Empty());
}

// Picture files under a temporary work root.
class ArquivosDeImagem : public AmbienteWindows {
protected:
    void SetUp() override { std::filesystem::create_directories(CaminhoReal("C:\\Mervan\\Img")); }
    static std::string Real(const std::string& w) { return CaminhoReal(w); }
    static bool Existe(const std::string& w) { return std::filesystem::exists(Real(w)); }
    static void Gravar(const std::string& w, const std::string& bytes)
    {
        QFile f(QString::fromStdString(Real(w)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), qint64(bytes.size()));
    }
    static void Jpeg(const std::string& w, int largura, int altura) { Gravar(w, Bytes<TJPEGImage>(largura, altura)); }
    static TPoint Tamanho(const std::string& w)
    {
        TJPEGImage j;
        j.LoadFromFile(w);
        return {j.Width(), j.Height()};
    }
    GravadorMensagens mensagens;
};

TEST_F(ArquivosDeImagem, JpegArquivoParaBmpSoComExtensaoJpgMinuscula)
{
    Jpeg("C:\\Mervan\\Img\\FOTO.JPG", 10, 8);
    std::string bmp;
    EXPECT_FALSE(JpegArquivoParaBmp(nullptr, "C:\\Mervan\\Img\\FOTO.JPG", bmp));
    EXPECT_EQ(mensagens.Ultima().texto, "Formato diferente de jpg\rFormato atual : .JPG");
    EXPECT_EQ(mensagens.Ultima().tipo, cmtInformation);
    EXPECT_EQ(mensagens.Ultima().largura, 500);
    EXPECT_EQ(mensagens.Ultima().altura, 220);
    EXPECT_FALSE(Existe("C:\\Mervan\\Img\\FOTO.bmp"));

    Jpeg("C:\\Mervan\\Img\\foto.jpg", 10, 8);
    ASSERT_TRUE(JpegArquivoParaBmp(nullptr, "C:\\Mervan\\Img\\foto.jpg", bmp));
    EXPECT_EQ(bmp, "C:\\Mervan\\Img\\foto.bmp");
    TBitmap lido;
    lido.LoadFromFile(bmp);
    EXPECT_EQ(lido.Width(), 10);
    EXPECT_EQ(lido.Height(), 8);

    Gravar("C:\\Mervan\\Img\\ruim.jpg", "não é jpeg");
    EXPECT_THROW(JpegArquivoParaBmp(nullptr, "C:\\Mervan\\Img\\ruim.jpg", bmp), Exception);
    EXPECT_FALSE(Existe("C:\\Mervan\\Img\\ruim.bmp"));
}

TEST_F(ArquivosDeImagem, CopiaReduzidaComMAoLadoSemTocarNaOrigem)
{
    const struct { int W, H; TPoint esperado; } casos[] = {{640, 410, {64, 41}}, {1280, 410, {128, 41}}, {60, 400, {60, 400}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.W);
        Jpeg("C:\\Mervan\\Img\\logo.jpg", c.W, c.H);
        const std::string antes = Bytes<TJPEGImage>(c.W, c.H);
        ASSERT_TRUE(ImagemArquivoRedimensionar("C:\\Mervan\\Img\\logo.jpg", 1, 64, 41, TJPEGImage::Classe()));
        EXPECT_EQ(ImagemArquivoRedimensionadoNome(), "C:\\Mervan\\Img\\logo-M.jpg");
        EXPECT_EQ(Tamanho("C:\\Mervan\\Img\\logo-M.jpg"), c.esperado);
        EXPECT_EQ(Tamanho("C:\\Mervan\\Img\\logo.jpg"), (TPoint{c.W, c.H})) << "the source is never written";
    }
    EXPECT_TRUE(mensagens.Caixas().empty());

    // Only JPEG is handled.
    Gravar("C:\\Mervan\\Img\\logo.png", Bytes<TPngImage>(10, 10));
    EXPECT_FALSE(ImagemArquivoRedimensionar("C:\\Mervan\\Img\\logo.png", 1, 64, 41, TPngImage::Classe()));
    EXPECT_EQ(mensagens.Ultima().texto, "Falta programar esse foto!");
    EXPECT_EQ(mensagens.Ultima().largura, 500);
    EXPECT_EQ(mensagens.Ultima().altura, 220);
    EXPECT_FALSE(Existe("C:\\Mervan\\Img\\logo-M.png"));

    Gravar("C:\\Mervan\\Img\\ruim.jpg", "não é jpeg");
    EXPECT_THROW(ImagemArquivoRedimensionar("C:\\Mervan\\Img\\ruim.jpg", 0, 64, 41, TJPEGImage::Classe()),
                 Exception);
    EXPECT_FALSE(Existe("C:\\Mervan\\Img\\ruim-M.jpg"));
}

TEST_F(ArquivosDeImagem, GravaImagemRedimensionadaTrocaODestino)
{
    Jpeg("C:\\Mervan\\Img\\logo.jpg", 640, 410);
    Gravar("C:\\Mervan\\Img\\danfe.jpg", "o logo de antes");
    ASSERT_TRUE(GravaImagemRedimensionada("C:\\Mervan\\Img\\logo.jpg", "C:\\Mervan\\Img\\danfe.jpg", 1, 64, 41,
                                          TJPEGImage::Classe()));
    EXPECT_EQ(Tamanho("C:\\Mervan\\Img\\danfe.jpg"), (TPoint{64, 41}));
    EXPECT_FALSE(Existe("C:\\Mervan\\Img\\logo-M.jpg")) << "moved onto the destination";

    // Blank destination: the copy stays under its own name.
    ASSERT_TRUE(GravaImagemRedimensionada("C:\\Mervan\\Img\\logo.jpg", "  ", 0, 100, 100, TJPEGImage::Classe()));
    EXPECT_EQ(Tamanho("C:\\Mervan\\Img\\logo-M.jpg"), (TPoint{100, 64}));

    EXPECT_FALSE(GravaImagemRedimensionada("C:\\Mervan\\Img\\logo.jpg", "C:\\Mervan\\Img\\x.bmp", 1, 64, 41,
                                           TBitmap::Classe()));
    EXPECT_FALSE(Existe("C:\\Mervan\\Img\\x.bmp"));
}

// The logo download: a fake HTTPS server on loopback trusted through the client's authorities.
class LogoAnimado : public ArquivosDeImagem {
protected:
    void SetUp() override
    {
        ArquivosDeImagem::SetUp();
        LogoAnimado_Cliente().CertificadosCA = https.Certificado();
        img.reset(new TImage(nullptr));
        img->SetBounds(3, 4, 10, 10);
        img->Picture().Assign(Quadro(7, 7, QColor(1, 2, 3)));
    }
    void TearDown() override
    {
        LogoAnimado_Cliente().CertificadosCA.clear();
        Aguarde_Exibir(false);
    }
    bool MostraOQueTinha() const { return img->Picture().Width() == 7 && QColor(img->Picture().Graphic().pixel(0, 0)) == QColor(1, 2, 3); }
    bool TemporariosApagados() const
    {
        for (const auto& e : std::filesystem::directory_iterator(CaminhoReal("C:\\Mervan\\Log\\Temp")))
            if (e.path().filename().string().rfind("Logo_ImgDowload", 0) == 0)
                return false;
        return true;
    }

    PrincipalDoPrograma principal;  // the wait panel is never the main form
    ServidorHttpsFalso https;
    std::unique_ptr<TImage> img;
};

TEST_F(LogoAnimado, AJanelaSegueVivaSobOPainelDeEsperaSemSegundoDownload)
{
    https.Responder("/logo.png", {200, Bytes<TPngImage>(20, 10)});
    std::unique_ptr<TImage> outra(new TImage(nullptr));
    bool painelVisivel = false, segunda = true, rodou = false;
    // A click handled while the download waits.
    QMetaObject::invokeMethod(qApp, [&] {
        rodou = true;
        painelVisivel = frmAguarde && frmAguarde->Visible();
        segunda = CarregaLogoAnimado(nullptr, https.Url("/logo.png"), outra.get(), false);
    }, Qt::QueuedConnection);
    ASSERT_TRUE(CarregaLogoAnimado(nullptr, https.Url("/logo.png"), img.get(), false));
    const bool durante = rodou;
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(durante) << "events are handled while the download waits";
    EXPECT_TRUE(painelVisivel);
    EXPECT_FALSE(segunda) << "no second download over the first";
    EXPECT_TRUE(outra->Picture().Empty());
    EXPECT_EQ(img->Picture().Width(), 20);
    EXPECT_EQ(https.Pedidos().size(), 1u);
    EXPECT_FALSE(frmAguarde->Visible()) << "closed after the download";

    // A panel the caller opened stays open.
    Aguarde_Mensagem("Carregando");
    ASSERT_TRUE(CarregaLogoAnimado(nullptr, https.Url("/logo.png"), img.get(), false));
    EXPECT_TRUE(frmAguarde->Visible());
    EXPECT_EQ(frmAguarde->LblMensagem->Caption(), "Carregando");
}

TEST_F(LogoAnimado, BaixaPorHttpsEAjustaAoTamanhoDaFigura)
{
    https.Responder("/loja/logo.png", {200, Bytes<TPngImage>(120, 40, QColor(0, 200, 0))});
    ASSERT_TRUE(CarregaLogoAnimado(nullptr, https.Url("/loja/logo.png"), img.get(), true));
    EXPECT_TRUE(img->Picture().Grafico()->ClassType() == TPngImage::Classe());
    EXPECT_EQ(QColor(img->Picture().Graphic().pixel(60, 20)), QColor(0, 200, 0));
    EXPECT_EQ(img->BoundsRect(), (TRect{3, 4, 123, 44})) << "the picture's size, place kept";
    EXPECT_TRUE(TemporariosApagados());

    // Nothing usable: the image keeps what it showed.
    img->Picture().Assign(Quadro(7, 7, QColor(1, 2, 3)));
    https.Responder("/ruim.jpg", {200, "não é jpeg"});
    for (const char* caminho : {"/ruim.jpg", "/sumiu.png", "/loja/logo.txt"}) {
        SCOPED_TRACE(caminho);
        EXPECT_TRUE(CarregaLogoAnimado(nullptr, https.Url(caminho), img.get(), false));
        EXPECT_TRUE(MostraOQueTinha());
        EXPECT_TRUE(TemporariosApagados());
    }
    EXPECT_TRUE(mensagens.Caixas().empty()) << "reports nothing";
}

TEST_F(LogoAnimado, SoHttpsOuArquivoLocal)
{
    ServidorHttpFalso http;
    http.Responder("/logo.png", {200, Bytes<TPngImage>(5, 5)});
    for (const std::string& endereco : {http.Url("/logo.png"), std::string("ftp://127.0.0.1/logo.png"),
                                        std::string("gopher://x/logo.png"), std::string("")}) {
        SCOPED_TRACE(endereco);
        EXPECT_FALSE(CarregaLogoAnimado(nullptr, endereco, img.get(), true));
        EXPECT_TRUE(MostraOQueTinha());
    }
    EXPECT_TRUE(http.Pedidos().empty()) << "a plain HTTP address is never asked";

    // A server no trusted authority vouches for gets no request.
    LogoAnimado_Cliente().CertificadosCA.clear();
    https.Responder("/logo.png", {200, Bytes<TPngImage>(5, 5)});
    EXPECT_TRUE(CarregaLogoAnimado(nullptr, https.Url("/logo.png"), img.get(), true));
    EXPECT_TRUE(MostraOQueTinha());
    EXPECT_TRUE(https.Pedidos().empty());

    Gravar("C:\\Mervan\\Img\\logo.jpg", Bytes<TJPEGImage>(30, 20));
    ASSERT_TRUE(CarregaLogoAnimado(nullptr, "C:\\Mervan\\Img\\logo.jpg", img.get(), false));
    EXPECT_EQ(img->Picture().Width(), 30);
    EXPECT_EQ(img->Width(), 10) << "not fitted";

    Gravar("C:\\Mervan\\Img\\logo.bmp", Bytes<TBitmap>(12, 9));
    const std::string url = QUrl::fromLocalFile(QString::fromStdString(Real("C:\\Mervan\\Img\\logo.bmp"))).toString().toStdString();
    ASSERT_TRUE(CarregaLogoAnimado(nullptr, url, img.get(), false));
    EXPECT_TRUE(img->Picture().Grafico()->ClassType() == TBitmap::Classe());
    EXPECT_EQ(img->Picture().Width(), 12);
    EXPECT_TRUE(TemporariosApagados());
}

TEST_F(LogoAnimado, GifAnimaNaImagemQueJaOTem)
{
    // A 1 x 1 GIF89a, one white pixel (the toolkit writes no GIF).
    const unsigned char umPixel[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00,
                                     0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,
                                     0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    https.Responder("/anima.gif", {200, std::string(reinterpret_cast<const char*>(umPixel), sizeof umPixel)});
    img->Picture().Grafico(std::make_unique<TGIFImage>());
    TGraphic* doLogo = img->Picture().Grafico();
    ASSERT_TRUE(CarregaLogoAnimado(nullptr, https.Url("/anima.gif"), img.get(), false));
    auto* g = dynamic_cast<TGIFImage*>(img->Picture().Grafico());
    ASSERT_EQ(g, doLogo) << "the GIF the image holds";
    EXPECT_TRUE(g->Animate());
    EXPECT_EQ(g->AnimationSpeed(), 500);
    EXPECT_EQ(img->Picture().Width(), 1);
    EXPECT_EQ(img->Width(), 10);
}

TEST_F(LogoAnimado, CorpoAlemDoLimiteERecusado)
{
    std::string grande = Bytes<TPngImage>(4, 4);
    grande.resize(LOGO_TAMANHO_MAX + 1, '\0');  // a valid PNG head, then padding past the limit
    https.Responder("/grande.png", {200, grande});
    EXPECT_TRUE(CarregaLogoAnimado(nullptr, https.Url("/grande.png"), img.get(), true));
    EXPECT_TRUE(MostraOQueTinha());
    EXPECT_TRUE(TemporariosApagados());

    Gravar("C:\\Mervan\\Img\\grande.png", grande);
    EXPECT_TRUE(CarregaLogoAnimado(nullptr, "C:\\Mervan\\Img\\grande.png", img.get(), true));
    EXPECT_TRUE(MostraOQueTinha());

    // At the limit it is taken: the padding after the PNG's end does not matter.
    grande.resize(LOGO_TAMANHO_MAX);
    https.Responder("/limite.png", {200, grande});
    EXPECT_TRUE(CarregaLogoAnimado(nullptr, https.Url("/limite.png"), img.get(), false));
    EXPECT_EQ(img->Picture().Width(), 4);
}

} // namespace
