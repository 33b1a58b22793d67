// The main form's look: its pictures, the store's logo and the support request.
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaImagem.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/web/Http.h"
#include "plataforma/web/ServidorHttpsFalso.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "programa/uFrmPrincipal.h"
#include <QBuffer>
#include <QDesktopServices>
#include <QImage>
#include <QObject>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include <memory>

// The addresses the desktop was asked to open.
class UrlsAbertas : public QObject {
    Q_OBJECT
public:
    // Qt finds the slot by the name in this string when an https address is opened, so renaming
    // abrir still compiles but breaks the capture at run time. The handler is global to the
    // process: while this object lives, https addresses opened through QDesktopServices land in
    // urls and not in a browser.
    UrlsAbertas() { QDesktopServices::setUrlHandler("https", this, "abrir"); }
    // Without this, Qt would keep a pointer to a destroyed object for later https addresses.
    ~UrlsAbertas() override { QDesktopServices::unsetUrlHandler("https"); }
    std::vector<QUrl> urls;
public slots:
    void abrir(const QUrl& url) { urls.push_back(url); }
};

namespace {

// ASSERT_TRUE returns only from this helper, not from the calling test: if the key can't be
// opened, the test goes on without the value.
void Configurar(const std::string& nome, const std::string& valor)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(shell::kChaveEstacao, true));
    reg.WriteString(nome, valor);
    reg.CloseKey();
}

std::string Png(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(0, 150, 0));
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b.toStdString();
}

// A 1 x 1 GIF89a, one white pixel (the toolkit writes no GIF).
std::string Gif()
{
    const unsigned char umPixel[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00,
                                     0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,
                                     0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    // The length is passed explicitly because the data holds zero bytes; built from the pointer
    // alone, the string would end after the first seven.
    return std::string(reinterpret_cast<const char*>(umPixel), sizeof umPixel);
}

// The main form made as the program makes it (repository first), not shown: its look is applied by hand.
class VisualPrincipal : public AmbienteWindows {
protected:
    void SetUp() override
    {
        core::BibliotecaImagens = NovoForm<core::TBibliotecaImagens>(nullptr);
        form.reset(NovoForm<shell::TfrmPrincipal>(nullptr));
        // The logo client is shared by the whole program, so the fake server's certificate is
        // added here for its https answers to be accepted, and cleared again in TearDown.
        core::LogoAnimado_Cliente().CertificadosCA = https.Certificado();
        shell::vMarcaDaguaAtiva = true;
    }
    // Puts back the globals that SetUp and the tests change, so that no test sees the logo
    // address, certificate or clock of the one before. The form goes before the image repository,
    // the reverse of the order of creation. The repository is held by a plain global pointer,
    // hence the delete by hand and the null after it.
    void TearDown() override
    {
        shell::vMarcaDaguaAtiva = false;
        shell::vLojaLogoUrl.clear();
        core::LogoAnimado_Cliente().CertificadosCA.clear();
        core::Aguarde_Exibir(false);
        form.reset();
        delete core::BibliotecaImagens;
        core::BibliotecaImagens = nullptr;
        Relogio::Definir(nullptr);
    }
    // The form's outer size; the pictures are laid out again for it.
    void Tamanho(int w, int h)
    {
        form->SetBounds(0, 0, w, h);
        form->PosicionaImagensPrincipal();
    }
    static TPoint Canto(TControl* c) { return {c->Left(), c->Top()}; }

    PrincipalDoPrograma principal;  // the wait panel of the download is never the main form
    ServidorHttpsFalso https;
    std::unique_ptr<shell::TfrmPrincipal> form;
};

TEST_F(VisualPrincipal, ImagensPostasPeloTamanhoExternoDoForm)
{
    form->AplicaVisualPrincipal();
    form->ImgLojaLogo->Visible(true);
    // (1300 - 351) / 2 gives 474, with the half pixel dropped.
    form->ImgLojaLogo->Width(351);  // odd: integer halves
    form->ImgLojaLogoAnimada->Visible(true);
    Tamanho(1300, 800);
    ASSERT_EQ(form->Width(), 1300);
    ASSERT_EQ(form->Height(), 800);
    // The logotype keeps a fixed distance from the right and bottom edges: 1300 - 240 and 800 -
    // 190 here, 1000 - 240 and 700 - 190 after the second resize below.
    EXPECT_EQ(Canto(form->img_logotipo_quintorra), (TPoint{1060, 610}));
    EXPECT_EQ(Canto(form->Label3), (TPoint{1059, 715}));
    EXPECT_EQ(Canto(form->Image3), (TPoint{0, 800 - 374 - 60}));
    EXPECT_EQ(Canto(form->Image4), (TPoint{1300 - 433 - 10, 0}));
    EXPECT_EQ(Canto(form->ImgLojaLogo), (TPoint{(1300 - 351) / 2, (800 - 350) / 2}));
    EXPECT_EQ(Canto(form->ImgLojaLogoAnimada), (TPoint{300, 50}));
    EXPECT_EQ(Canto(form->img_btnWhatsApp), (TPoint{6, 800 - 65 - 80}));

    // A hidden picture stays where it was.
    form->Image3->Visible(false);
    form->ImgLojaLogo->Visible(false);
    Tamanho(1000, 700);
    // Still 800 - 374 - 60 from the first layout; a visible Image3 would have moved to 266 at the
    // new height of 700.
    EXPECT_EQ(Canto(form->Image3), (TPoint{0, 366}));
    EXPECT_EQ(Canto(form->ImgLojaLogo), (TPoint{474, 225}));
    EXPECT_EQ(Canto(form->img_logotipo_quintorra), (TPoint{760, 510}));
    EXPECT_EQ(Canto(form->Image4), (TPoint{1000 - 433 - 10, 0}));
}

TEST_F(VisualPrincipal, SemEnderecoDoLogoSoAsDecorativas)
{
    // These three are made visible first, so that finding them hidden below proves that
    // AplicaVisualPrincipal did it.
    form->imgLogo->Visible(true);
    form->ConfigurarCorDoGradiente1->Visible(true);
    form->ImgLojaLogo->Visible(true);
    Tamanho(1300, 800);
    form->AplicaVisualPrincipal();
    for (TImage* i : {form->Image3, form->Image4}) {
        EXPECT_TRUE(i->Visible()) << i->Name();
        EXPECT_EQ(i->Width(), 433) << i->Name();
        EXPECT_EQ(i->Height(), 374) << i->Name();
        EXPECT_FALSE(i->Picture().Empty()) << i->Name();
    }
    EXPECT_FALSE(form->ImgLojaLogo->Visible());
    EXPECT_FALSE(form->ImgLojaLogoAnimada->Visible());
    EXPECT_FALSE(form->imgLogo->Visible());
    EXPECT_FALSE(form->ConfigurarCorDoGradiente1->Visible());
    EXPECT_EQ(Canto(form->Image3), (TPoint{0, 366})) << "laid out after";
    EXPECT_EQ(form->Label3->Caption(), "Módulo para vendas");
    // With no address configured, the logo client must not contact the server at all.
    EXPECT_TRUE(https.Pedidos().empty());
}

TEST_F(VisualPrincipal, LogoParadoAjustadoOuAnimadoPelaExtensao)
{
    https.Responder("/loja/logo.png", {200, Png(120, 80)});
    https.Responder("/loja/ANIMA.GIF", {200, Gif()});
    Tamanho(1300, 800);

    Configurar("LojaLogoUrl", https.Url("/loja/logo.png"));
    form->AplicaVisualPrincipal();
    // The address goes from the registry into this global during AplicaVisualPrincipal, so
    // Configurar has to run before it.
    EXPECT_EQ(shell::vLojaLogoUrl, https.Url("/loja/logo.png"));
    ASSERT_TRUE(form->ImgLojaLogo->Visible());
    EXPECT_FALSE(form->ImgLojaLogoAnimada->Visible());
    EXPECT_EQ(form->ImgLojaLogo->Picture().Width(), 120);
    // Fitted to the picture, then centred.
    EXPECT_EQ(form->ImgLojaLogo->BoundsRect(), (TRect{590, 360, 710, 440}));

    // ".GIF" in capitals is still a GIF: the animated image, 700 square, not fitted.
    Configurar("LojaLogoUrl", https.Url("/loja/ANIMA.GIF"));
    form->AplicaVisualPrincipal();
    EXPECT_FALSE(form->ImgLojaLogo->Visible());
    ASSERT_TRUE(form->ImgLojaLogoAnimada->Visible());
    // The cast gives null if the picture was loaded as another kind of graphic, and the assertion
    // then stops the test before gif is used.
    auto* gif = dynamic_cast<TGIFImage*>(form->ImgLojaLogoAnimada->Picture().Grafico());
    ASSERT_NE(gif, nullptr);
    EXPECT_TRUE(gif->Animate());
    EXPECT_EQ(gif->Width(), 1);
    // The picture is 1 pixel wide, yet the control keeps its 700 square: (1300 - 700) / 2 = 300
    // and (800 - 700) / 2 = 50.
    EXPECT_EQ(form->ImgLojaLogoAnimada->BoundsRect(), (TRect{300, 50, 1000, 750}));
    // One download for each time the look was applied, in that order.
    EXPECT_EQ(https.Pedidos(), (std::vector<std::string>{"/loja/logo.png", "/loja/ANIMA.GIF"}));
}

TEST_F(VisualPrincipal, SemMarcaDaguaSoPosiciona)
{
    shell::vMarcaDaguaAtiva = false;
    // An address is set on purpose: the empty request list below then comes from the switched-off
    // watermark and not from a missing address.
    Configurar("LojaLogoUrl", https.Url("/logo.png"));
    form->imgLogo->Visible(true);
    // SetBounds is used in place of Tamanho, which would lay out the pictures itself; the position
    // checked at the end must come from AplicaVisualPrincipal.
    form->SetBounds(0, 0, 1300, 800);
    form->AplicaVisualPrincipal();
    EXPECT_FALSE(form->Image3->Visible());
    EXPECT_TRUE(form->imgLogo->Visible());
    EXPECT_TRUE(https.Pedidos().empty());
    EXPECT_EQ(Canto(form->img_logotipo_quintorra), (TPoint{1060, 610}));
}

// The cases sit on both sides of each change of greeting, at 12:00:00 and 18:00:00, and at the
// first and last second of the day.
TEST(Suporte_Saudacao, PelaHoraDoDia)
{
    const TDateTime dia = EncodeDate(2026, 5, 4);
    const struct { int h, m, s; const char* saudacao; } casos[] = {
        {0, 0, 0, "Bom dia, "},     {11, 59, 59, "Bom dia, "},   {12, 0, 0, "Boa tarde, "},
        {17, 59, 59, "Boa tarde, "}, {18, 0, 0, "Boa noite, "}, {23, 59, 59, "Boa noite, "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m) + ":" + std::to_string(c.s));
        EXPECT_EQ(shell::Suporte_Saudacao(dia + EncodeTime(c.h, c.m, c.s)), c.saudacao);
    }
}

class PedeSuporte : public AmbienteWindows {
protected:
    // The program's clock points at the member below, so it must be reset before the fixture is
    // destroyed; TearDown runs first even when an assertion has ended the test early.
    void TearDown() override { Relogio::Definir(nullptr); }
    RelogioDeTeste relogio{EncodeDate(2026, 5, 4) + EncodeTime(11, 59, 59)};
    UrlsAbertas abertas;
};

TEST_F(PedeSuporte, SaudacaoDoRelogioDoProgramaETextoNaConversaDoSuporte)
{
    Relogio::Definir(&relogio);
    EXPECT_EQ(shell::Suporte_Mensagem("Impressora parada"), "Bom dia, \rnecessito de ajuda.\r\nImpressora parada");
    // One second takes the clock from 11:59:59 to 12:00:00, which is enough to change the
    // greeting.
    relogio.Avancar(EncodeTime(0, 0, 1));
    EXPECT_EQ(shell::Suporte_Mensagem(""), "Boa tarde, \rnecessito de ajuda.\r\n");

    Configurar("Suporte_WhatsApp", "(11) 5555-0100");
    ASSERT_TRUE(shell::WhatsApp_PedeSuporte(""));
    // Must stop the test when nothing was opened, since the next line takes the first element.
    ASSERT_EQ(abertas.urls.size(), 1u);
    const QUrl& url = abertas.urls[0];
    EXPECT_EQ(url.scheme().toStdString(), "https");
    EXPECT_EQ(url.host().toStdString(), "web.whatsapp.com");
    EXPECT_EQ(url.path().toStdString(), "/send");
    const QUrlQuery q(url);
    // The punctuation is dropped and 55 is put in front: (11) 5555-0100 becomes 1155550100, then
    // 551155550100.
    EXPECT_EQ(q.queryItemValue("phone").toStdString(), "551155550100");
    // FullyDecoded is needed because the default decoding leaves the line breaks percent-encoded,
    // and the text would not match.
    EXPECT_EQ(q.queryItemValue("text", QUrl::FullyDecoded).toStdString(), "Boa tarde, \rnecessito de ajuda.\r\n");
}

} // namespace

#include "uFrmPrincipal_visual_teste.moc"
