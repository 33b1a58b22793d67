#include "core/bibliotecaImagem.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaWindows.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/web/Http.h"
#include "plataforma/windows/Pastas.h"
#include <QColor>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace core {

namespace {

// Nearest integer, halves to the even neighbour.
int Arredondado(double v) { return int(std::nearbyint(v)); }

std::string g_ultimaCopia;

// Where the extension of the file name starts (its dot); npos when it has none.
size_t PontoDaExtensao(const std::string& arquivo)
{
    const size_t barra = arquivo.find_last_of("\\/");
    const size_t ponto = arquivo.rfind('.');
    return ponto == std::string::npos || (barra != std::string::npos && ponto < barra) ? std::string::npos : ponto;
}

} // namespace

std::unique_ptr<TBitmap> BitmapMonocromatico(const TBitmap& pBitmap)
{
    auto b = std::make_unique<TBitmap>();
    if (!pBitmap.Empty())
        b->LoadFromBytes(pBitmap.SaveToBytes());
    b->PixelFormat(pf4bit);
    b->Monochrome(true);
    return b;
}

std::unique_ptr<TBitmap> JpegParaBitmap(const TJPEGImage& pJpeg)
{
    auto b = std::make_unique<TBitmap>();
    b->Assign(&pJpeg);
    return b;
}

bool JpegArquivoParaBmp(TForm* pForm, const std::string& pArquivo, std::string& pArquivoBmp)
{
    const size_t ponto = PontoDaExtensao(pArquivo);
    const std::string extensao = ponto == std::string::npos ? "" : pArquivo.substr(ponto);
    if (extensao != ".jpg") {
        Msg_InformacaoForm(pForm, "Formato diferente de jpg\rFormato atual : " + extensao, cCaixaPadrao);
        return false;
    }
    pArquivoBmp = pArquivo.substr(0, ponto) + ".bmp";
    TJPEGImage jpeg;
    jpeg.LoadFromFile(pArquivo);
    TBitmap bmp;
    bmp.Assign(&jpeg);
    bmp.SaveToFile(pArquivoBmp);
    return true;
}

void AjustaQRImage(TQRImage& pImagem)
{
    pImagem.Stretch(true);
    const TPicture& figura = pImagem.Picture();
    const int pw = figura.Width(), ph = figura.Height();
    if (pw <= 0 || ph <= 0 || pImagem.Width() <= 0 || pImagem.Height() <= 0)
        return;
    const double a = double(pImagem.Width()) / pw, b = double(pImagem.Height()) / ph;
    std::int64_t w = pw, h = ph;
    if (a > b)
        w = std::int64_t(pw) * std::int64_t(std::trunc(a * 100 / b)) / 100;
    else if (a < b)
        h = std::int64_t(ph) * std::int64_t(std::trunc(b * 100 / a)) / 100;
    TBitmap quadro;
    quadro.SetSize(int(w), int(h));
    quadro.Canvas().Draw(int((w - pw) / 2), int((h - ph) / 2), figura.Grafico());
    pImagem.Picture().Grafico(&quadro);
}

std::unique_ptr<TGraphic> RedimensionaGrafico(const TGraphic& pGrafico, int pLargura, int pAltura,
                                              TGraphicClass pClasse)
{
    TBitmap temporario;
    temporario.SetSize(std::max(0, pLargura), std::max(0, pAltura));
    temporario.Canvas().StretchDraw({0, 0, pLargura, pAltura}, &pGrafico);
    std::unique_ptr<TGraphic> novo = (pClasse ? pClasse : pGrafico.ClassType()).Create();
    novo->Assign(&temporario);
    return novo;
}

TPoint ImagemTamanhoAjustado(int pModo, int W, int H, int TW, int TH)
{
    if (pModo == IMAGEM_AJUSTAR_COBRIR) {
        if (W > TW && H > TH) {
            const int d = TW * 100 / W, e = TH * 100 / H;
            if (d > e)
                return {W * d / 100, H * d / 100};
            if (d < e)
                return {W * e / 100, H * e / 100};
            return {TW, TH};
        }
        return {W, H};
    }
    if (pModo != IMAGEM_AJUSTAR_DENTRO || (W <= TW && H <= TH) || W <= 0 || H <= 0 || TW <= 0 || TH <= 0)
        return {W, H};
    // A square picture goes by the same ratios: taking the whole box would stretch it out of shape.
    if (double(H) / TH <= double(W) / TW)
        return {TW, int(std::int64_t(H) * TW / W)};
    return {int(std::int64_t(W) * TH / H), TH};
}

bool ImagemAjustarAoTamanho(TImage* pImagem, int pLargura, int pAltura)
{
    if (!pImagem)
        return true;
    TJPEGImage jpeg;
    jpeg.Assign(pImagem->Picture().Grafico());
    const TPoint t = ImagemTamanhoAjustado(IMAGEM_AJUSTAR_DENTRO, jpeg.Width(), jpeg.Height(), pLargura, pAltura);
    pImagem->Picture().Grafico(RedimensionaGrafico(jpeg, t.X, t.Y, TJPEGImage::Classe()));
    return true;
}

bool ImagemArquivoRedimensionar(const std::string& pOrigem, int pModo, int pLargura, int pAltura,
                                TGraphicClass pClasse)
{
    const size_t ponto = PontoDaExtensao(pOrigem);
    const std::string copia = ponto == std::string::npos ? pOrigem + "-M" : pOrigem.substr(0, ponto) + "-M"
        + pOrigem.substr(ponto);
    g_ultimaCopia = copia;
    if (!(pClasse == TJPEGImage::Classe())) {
        Msg_Informacao("Falta programar esse foto!", cCaixaPadrao);
        return false;
    }
    TJPEGImage jpeg;
    jpeg.LoadFromFile(pOrigem);
    const TPoint t = ImagemTamanhoAjustado(pModo, jpeg.Width(), jpeg.Height(), pLargura, pAltura);
    RedimensionaGrafico(jpeg, t.X, t.Y, TJPEGImage::Classe())->SaveToFile(copia);
    return true;
}

std::string ImagemArquivoRedimensionadoNome() { return g_ultimaCopia; }

bool GravaImagemRedimensionada(const std::string& pOrigem, const std::string& pDestino, int pModo, int pLargura,
                               int pAltura, TGraphicClass pClasse)
{
    if (!ImagemArquivoRedimensionar(pOrigem, pModo, pLargura, pAltura, pClasse))
        return false;
    if (Trim(pDestino).empty())
        return true;
    if (!Arquivo_Apagar(pDestino, true))
        return false;
    return Arquivo_Mover(g_ultimaCopia, pDestino);
}

TGraphicClass ClasseGraficoPorExtensao(const std::string& pExtensao)
{
    if (pExtensao == "bmp")
        return TBitmap::Classe();
    if (pExtensao == "ico")
        return TIcon::Classe();
    if (pExtensao == "wmf" || pExtensao == "emf")
        return TMetafile::Classe();
    if (pExtensao == "jpg" || pExtensao == "jpeg")
        return TJPEGImage::Classe();
    if (pExtensao == "tif" || pExtensao == "tiff")
        return TWICImage::Classe();
    if (pExtensao == "png")
        return TPngImage::Classe();
    if (pExtensao == "gif")
        return TGIFImage::Classe();
    return {};
}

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


web::ClienteHttp& LogoAnimado_Cliente()
{
    static web::ClienteHttp cliente = [] {
        web::ClienteHttp c;
        c.ConexaoMs = 10000;
        c.TotalMs = 30000;
        c.LimiteBytes = LOGO_TAMANHO_MAX;
        return c;
    }();
    return cliente;
}

namespace {

enum class OrigemLogo { Recusada, Https, Local };

// Only HTTPS or a file of this machine: any other scheme could fetch from inside the network in clear.
OrigemLogo OrigemDoLogo(const std::string& endereco, std::string& arquivoLocal)
{
    const std::string minusculo = LowerCase(Trim(endereco));
    if (minusculo.rfind("https://", 0) == 0)
        return OrigemLogo::Https;
    if (minusculo.rfind("file://", 0) == 0) {
        const QUrl url(QString::fromStdString(Trim(endereco)));
        if (!url.isLocalFile())
            return OrigemLogo::Recusada;
        arquivoLocal = url.toLocalFile().toStdString();
        return OrigemLogo::Local;
    }
    if (minusculo.find("://") != std::string::npos || minusculo.empty())
        return OrigemLogo::Recusada;
    arquivoLocal = CaminhoReal(endereco);
    return OrigemLogo::Local;
}

// The body of the logo; empty when it did not come or passes the limit (the image then keeps its picture).
std::string CorpoDoLogo(OrigemLogo origem, const std::string& endereco, const std::string& arquivoLocal)
{
    if (origem == OrigemLogo::Https) {
        try {
            web::ClienteHttp cliente = LogoAnimado_Cliente();
            if (cliente.LimiteBytes == 0 || cliente.LimiteBytes > LOGO_TAMANHO_MAX)
                cliente.LimiteBytes = LOGO_TAMANHO_MAX;
            // The window stays alive while the download waits: the wait panel shows and events go on.
            cliente.AoProgredir = [] {
                Application->ProcessMessages();
                return true;
            };
            struct Painel {
                const bool nosso = !(frmAguarde && frmAguarde->Showing());  // a caller's panel stays up
                Painel() { if (nosso) Aguarde_Mensagem(""); }
                ~Painel() { if (nosso) Aguarde_Exibir(false); }
            } painel;
            return cliente.Baixar(endereco);
        } catch (const std::exception&) {
            return {};
        }
    }
    QFile f(QString::fromStdString(arquivoLocal));
    if (f.size() > qint64(LOGO_TAMANHO_MAX) || !f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.read(qint64(LOGO_TAMANHO_MAX) + 1);
    return b.size() > qsizetype(LOGO_TAMANHO_MAX) ? std::string() : b.toStdString();
}

// A download under way: a click handled while the window waits cannot start a second one over it.
bool g_logoBaixando = false;

} // namespace

bool CarregaLogoAnimado(TForm* pForm, const std::string& pEndereco, TImage* pImagem, bool pAjustar)
{
    (void)pForm;  // the toolkit paints every window double-buffered already
    std::string arquivoLocal;
    const OrigemLogo origem = OrigemDoLogo(pEndereco, arquivoLocal);
    if (origem == OrigemLogo::Recusada || !pImagem || g_logoBaixando)
        return false;
    std::string extensao;
    Arquivo_Extensao(pEndereco, extensao);
    const std::string temporario = Pasta_LogTemp() + "Logo_ImgDowload." + extensao;
    const QPointer<QWidget> imagemViva(pImagem->Widget());
    std::string corpo;
    {
        struct Baixando {
            Baixando() { g_logoBaixando = true; }
            ~Baixando() { g_logoBaixando = false; }
        } baixando;
        corpo = CorpoDoLogo(origem, pEndereco, arquivoLocal);
    }
    if (!imagemViva)
        return true;  // its window closed while the download ran
    try {
        Arquivo_GravarInteiro(temporario, corpo);
    } catch (const std::exception& e) {
        throw Exception("Não foi possível gravar o arquivo \"" + temporario + "\": " + e.what());
    }
    try {
        if (const TGraphicClass classe = ClasseGraficoPorExtensao(extensao)) {
            if (extensao != "gif") {
                std::unique_ptr<TGraphic> g = classe.Create();
                g->LoadFromFile(temporario);
                pImagem->Picture().Grafico(std::move(g));
            } else {
                // The animated-logo image is made holding a GIF; one without gets a new one.
                auto* gif = dynamic_cast<TGIFImage*>(pImagem->Picture().Grafico());
                std::unique_ptr<TGIFImage> novo;
                if (!gif) {
                    novo = std::make_unique<TGIFImage>();
                    gif = novo.get();
                }
                gif->Animate(true);
                gif->AnimationSpeed(500);
                gif->LoadFromFile(temporario);
                if (novo)
                    pImagem->Picture().Grafico(std::move(novo));
            }
            if (pAjustar)
                pImagem->SetBounds(pImagem->Left(), pImagem->Top(),
                                   std::min(pImagem->Picture().Width(), Screen->Width()),
                                   std::min(pImagem->Picture().Height(), Screen->Height()));
        }
    } catch (const std::exception&) {
        // The image keeps what it showed.
    }
    Arquivo_Apagar(temporario, false);
    return true;
}

} // namespace core
