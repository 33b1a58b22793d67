#include "plataforma/vcl/Graphics.h"
#include "plataforma/windows/Pastas.h"
#include <QBuffer>
#include <QFile>
#include <QFontMetrics>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <algorithm>

TColor ColorToRGB(TColor c)
{
    if ((std::uint32_t(c) & 0xFF000000u) != 0xFF000000u)
        return c & 0x00FFFFFF;
    // Classic desktop values, so that a colour derived from a system colour is the same on every station.
    static const TColor tabela[] = {
        0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,  // 0..7
        0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,  // 8..15
        0xA0A0A0, 0x6D6D6D, 0x000000, 0x544E43, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,  // 16..23
        0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0,            // 24..30
    };
    const unsigned n = std::uint32_t(c) & 0xFFu;
    return n < sizeof tabela / sizeof tabela[0] ? tabela[n] : 0;
}

void TFont::Assign(const TFont& f)
{
    m_nome = f.m_nome;
    m_tamanho = f.m_tamanho;
    m_estilo = f.m_estilo;
    m_cor = f.m_cor;
    Mudou();
}

QFont QFonteDe(const TFont& fonte)
{
    QFont f(QString::fromStdString(fonte.Name()));
    f.setPointSize(std::max(1, fonte.Size()));
    const TFontStyles s = fonte.Style();
    f.setBold(s.Contains(fsBold));
    f.setItalic(s.Contains(fsItalic));
    f.setUnderline(s.Contains(fsUnderline));
    f.setStrikeOut(s.Contains(fsStrikeOut));
    return f;
}

namespace {

QColor CorQt(TColor c)
{
    c = ColorToRGB(c);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

template <class T>
std::unique_ptr<TGraphic> Novo() { return std::make_unique<T>(); }

// A drawing surface the platform's way: 32 bits, white where nothing was drawn yet.
QImage Superficie(int w, int h)
{
    QImage img(std::max(0, w), std::max(0, h), QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

} // namespace

// ---------------------------------------------------------------- TGraphic

void TGraphic::Ler(QIODevice& d, const std::string& origem)
{
    QImageReader leitor(&d, FormatoLeitura());
    // A class reads its own format only, as the platform's classes do.
    leitor.setAutoDetectImageFormat(*FormatoLeitura() == '\0');
    leitor.setDecideFormatFromContent(*FormatoLeitura() == '\0');
    if (!LerDe(leitor))
        throw Exception("Não foi possível abrir a imagem " + origem + ": " + leitor.errorString().toStdString());
    Mudou();
}

bool TGraphic::LerDe(QImageReader& leitor)
{
    QImage img = leitor.read();
    if (img.isNull())
        return false;
    m_img = std::move(img);
    return true;
}

void TGraphic::Gravar(QIODevice& d, const std::string& destino) const
{
    QImageWriter gravador(&d, FormatoGravacao());
    if (QualidadeGravacao() >= 0)
        gravador.setQuality(QualidadeGravacao());
    if (m_img.isNull() || !gravador.write(m_img))
        throw Exception("Não foi possível gravar a imagem " + destino + ": " + gravador.errorString().toStdString());
}

void TGraphic::LoadFromFile(const std::string& caminho)
{
    // The message names the file as it is on this machine.
    const std::string real = CaminhoReal(caminho);
    QFile f(QString::fromStdString(real));
    if (!f.open(QIODevice::ReadOnly))
        throw Exception("Não foi possível abrir a imagem \"" + real + "\": " + f.errorString().toStdString());
    Ler(f, "\"" + caminho + "\"");
}

void TGraphic::SaveToFile(const std::string& caminho) const
{
    // Written whole in memory first: a failed write leaves no half file.
    const std::string bytes = SaveToBytes();
    const std::string real = CaminhoReal(caminho);
    QSaveFile f(QString::fromStdString(real));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())
        || !f.commit())
        throw Exception("Não foi possível gravar a imagem \"" + real + "\": " + f.errorString().toStdString());
}

void TGraphic::LoadFromBytes(const std::string& bytes)
{
    QByteArray dados(bytes.data(), qsizetype(bytes.size()));
    QBuffer b(&dados);
    b.open(QIODevice::ReadOnly);
    Ler(b, "da memória");
}

std::string TGraphic::SaveToBytes() const
{
    QByteArray dados;
    QBuffer b(&dados);
    b.open(QIODevice::WriteOnly);
    Gravar(b, "na memória");
    return dados.toStdString();
}

void TGraphic::Assign(const TGraphic* g)
{
    if (g == this)
        return;
    m_img = g ? g->m_img : QImage();
    if (g)
        m_transparente = g->m_transparente;
    Mudou();
}

void TGraphic::Assign(const QImage& img)
{
    m_img = img;
    Mudou();
}

// ---------------------------------------------------------------- TBitmap

TGraphicClass TBitmap::Classe() { return {"TBitmap", &Novo<TBitmap>}; }

void TBitmap::SetSize(int w, int h)
{
    if (w == Width() && h == Height())
        return;
    QImage novo = Superficie(w, h);
    if (!m_img.isNull()) {
        QPainter p(&novo);
        p.drawImage(0, 0, m_img);
    }
    m_img = novo;
    Mudou();
}

TPixelFormat TBitmap::PixelFormat() const
{
    switch (m_img.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB: return pf1bit;
    case QImage::Format_Indexed8: return m_img.colorCount() <= 16 ? pf4bit : pf8bit;
    case QImage::Format_RGB555: return pf15bit;
    case QImage::Format_RGB16: return pf16bit;
    case QImage::Format_RGB888: return pf24bit;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return m_formato == pfDevice ? pfDevice : pf32bit;
    default: return pfCustom;
    }
}

void TBitmap::PixelFormat(TPixelFormat f)
{
    m_formato = f;
    if (m_img.isNull())
        return;
    switch (f) {
    case pf1bit: m_img = m_img.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly); break;
    case pf4bit: {
        // The sixteen colours of the classic palette.
        static const QRgb k16[] = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                                   0xFF008080, 0xFF808080, 0xFFC0C0C0, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                   0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};
        m_img = m_img.convertToFormat(QImage::Format_Indexed8, QList<QRgb>(std::begin(k16), std::end(k16)),
                                      Qt::ThresholdDither);
        break;
    }
    case pf8bit: m_img = m_img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither); break;
    case pf15bit: m_img = m_img.convertToFormat(QImage::Format_RGB555); break;
    case pf16bit: m_img = m_img.convertToFormat(QImage::Format_RGB16); break;
    case pf24bit: m_img = m_img.convertToFormat(QImage::Format_RGB888); break;
    default: m_img = m_img.convertToFormat(QImage::Format_RGB32); break;
    }
    Mudou();
}

bool TBitmap::Monochrome() const { return PixelFormat() == pf1bit; }

void TBitmap::Monochrome(bool v)
{
    if (v == Monochrome())
        return;
    PixelFormat(v ? pf1bit : pfDevice);
}

void TBitmap::Assign(const TGraphic* g)
{
    TGraphic::Assign(g);
    // Drawing needs a surface the painter can work on.
    if (!m_img.isNull() && m_img.format() != QImage::Format_RGB32 && m_img.format() != QImage::Format_ARGB32_Premultiplied
        && m_img.format() != QImage::Format_ARGB32)
        m_img = m_img.convertToFormat(m_img.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                             : QImage::Format_RGB32);
}

// ---------------------------------------------------------------- the other classes

TGraphicClass TJPEGImage::Classe() { return {"TJPEGImage", &Novo<TJPEGImage>}; }
TGraphicClass TPngImage::Classe() { return {"TPngImage", &Novo<TPngImage>}; }
TGraphicClass TIcon::Classe() { return {"TIcon", &Novo<TIcon>}; }
TGraphicClass TMetafile::Classe() { return {"TMetafile", &Novo<TMetafile>}; }
TGraphicClass TWICImage::Classe() { return {"TWICImage", &Novo<TWICImage>}; }
TGraphicClass TGIFImage::Classe() { return {"TGIFImage", &Novo<TGIFImage>}; }

void TJPEGImage::Assign(const TGraphic* g)
{
    TGraphic::Assign(g);
    // A JPEG has no transparency: what was transparent turns white, as a saved JPEG would show it.
    if (!m_img.isNull() && m_img.hasAlphaChannel()) {
        QImage fundo = Superficie(m_img.width(), m_img.height());
        QPainter(&fundo).drawImage(0, 0, m_img);
        m_img = fundo;
    }
}

bool TGIFImage::LerDe(QImageReader& leitor)
{
    std::vector<QImage> quadros;
    for (QImage q; !(q = leitor.read()).isNull();)
        quadros.push_back(std::move(q));
    if (quadros.empty())
        return false;
    m_quadros = std::move(quadros);
    m_img = m_quadros.front();
    return true;
}

QImage TGIFImage::Frame(int i) const
{
    return i >= 0 && i < FrameCount() ? m_quadros[size_t(i)] : QImage();
}

void TGIFImage::Assign(const TGraphic* g)
{
    if (g == this)
        return;
    if (const auto* gif = dynamic_cast<const TGIFImage*>(g)) {
        m_quadros = gif->m_quadros;
        m_animar = gif->m_animar;
        m_velocidade = gif->m_velocidade;
    } else {
        m_quadros.clear();
    }
    TGraphic::Assign(g);
    if (m_quadros.empty() && !m_img.isNull())
        m_quadros.push_back(m_img);
}

// ---------------------------------------------------------------- TCanvas

template <class F>
void TCanvas::Pintar(F&& f)
{
    QImage& img = m_alvo.Pixels();
    if (img.isNull())
        return;
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32_Premultiplied
        && img.format() != QImage::Format_ARGB32)
        img = img.convertToFormat(QImage::Format_RGB32);
    {
        QPainter p(&img);
        p.setPen(m_caneta.Style() == psClear
                     ? QPen(Qt::NoPen)
                     : QPen(CorQt(m_caneta.Color()), std::max(1, m_caneta.Width()),
                            m_caneta.Style() == psDash ? Qt::DashLine
                                                       : m_caneta.Style() == psDot ? Qt::DotLine : Qt::SolidLine,
                            Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(m_pincel.Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(CorQt(m_pincel.Color())));
        p.setFont(QFonteDe(m_fonte));
        f(p);
    }
    m_alvo.Pintado();
}

namespace {
// A shape inside (x1, y1)-(x2, y2) with the right and bottom edges out, as the pen's centre line.
QRectF Caixa(int x1, int y1, int x2, int y2)
{
    return QRectF(x1 + 0.5, y1 + 0.5, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1));
}
} // namespace

void TCanvas::FillRect(const TRect& r)
{
    Pintar([&](QPainter& p) {
        if (m_pincel.Style() != bsClear)
            p.fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), CorQt(m_pincel.Color()));
    });
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    Pintar([&](QPainter& p) { p.drawRect(Caixa(x1, y1, x2, y2)); });
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    Pintar([&](QPainter& p) { p.drawEllipse(Caixa(x1, y1, x2, y2)); });
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    Pintar([&](QPainter& p) { p.drawRoundedRect(Caixa(x1, y1, x2, y2), x3 / 2.0, y3 / 2.0); });
}

void TCanvas::LineTo(int x, int y)
{
    const TPoint de = m_pos;
    Pintar([&](QPainter& p) {
        QPen caneta = p.pen();
        caneta.setCapStyle(Qt::FlatCap);
        p.setPen(caneta);
        p.drawLine(QPoint(de.X, de.Y), QPoint(x, y));
    });
    m_pos = {x, y};
}

void TCanvas::TextOut(int x, int y, const std::string& texto)
{
    Pintar([&](QPainter& p) {
        const QString t = QString::fromStdString(texto);
        const QFontMetrics m(p.font());
        const QRect r(x, y, m.horizontalAdvance(t), m.height());
        if (m_pincel.Style() != bsClear)
            p.fillRect(r, CorQt(m_pincel.Color()));
        p.setPen(CorQt(m_fonte.Color()));
        p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, t);
        m_pos = {r.right() + 1, y};
    });
}

void TCanvas::Draw(int x, int y, const TGraphic* g)
{
    if (!g || g->Empty())
        return;
    Pintar([&](QPainter& p) { p.drawImage(x, y, g->Imagem()); });
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic* g)
{
    if (!g || g->Empty())
        return;
    Pintar([&](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(r.Left, r.Top, r.Width(), r.Height()), g->Imagem());
    });
}

TColor TCanvas::Pixels(int x, int y) const
{
    const QImage& img = m_alvo.Imagem();
    if (!img.valid(x, y))
        return clNone;
    const QRgb c = img.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

void TCanvas::Pixels(int x, int y, TColor c)
{
    if (!m_alvo.Imagem().valid(x, y))
        return;
    Pintar([&](QPainter& p) { p.fillRect(x, y, 1, 1, CorQt(c)); });
}

// ---------------------------------------------------------------- TPicture

void TPicture::LoadFromFile(const std::string& caminho)
{
    QImageReader leitor(QString::fromStdString(CaminhoReal(caminho)));
    const QByteArray formato = leitor.format().toLower();
    TGraphicClass classe = TBitmap::Classe();
    if (formato == "jpeg" || formato == "jpg")
        classe = TJPEGImage::Classe();
    else if (formato == "png")
        classe = TPngImage::Classe();
    else if (formato == "gif")
        classe = TGIFImage::Classe();
    else if (formato == "ico")
        classe = TIcon::Classe();
    else if (formato != "bmp")
        classe = TWICImage::Classe();
    std::unique_ptr<TGraphic> g = classe.Create();
    g->LoadFromFile(caminho);
    Grafico(std::move(g));
}

void TPicture::SaveToFile(const std::string& caminho) const
{
    if (!m_grafico)
        throw Exception("Não foi possível gravar a imagem \"" + caminho + "\": não há imagem");
    m_grafico->SaveToFile(caminho);
}

void TPicture::Assign(const QImage& img)
{
    auto b = std::make_unique<TBitmap>();
    b->Assign(img);
    Grafico(std::move(b));
}

void TPicture::Clear() { Grafico(std::unique_ptr<TGraphic>()); }

const QImage& TPicture::Graphic() const
{
    static const QImage nenhuma;
    return m_grafico ? m_grafico->Imagem() : nenhuma;
}

void TPicture::Grafico(const TGraphic* g)
{
    if (g == m_grafico.get())
        return;
    std::unique_ptr<TGraphic> copia;
    if (g) {
        copia = g->ClassType().Create();
        copia->Assign(g);
    }
    Grafico(std::move(copia));
}

void TPicture::Grafico(std::unique_ptr<TGraphic> g)
{
    m_grafico = std::move(g);
    if (m_grafico)
        m_grafico->AoMudar = [this] { Mudou(); };
    Mudou();
}

TBitmap& TPicture::Bitmap()
{
    if (auto* b = dynamic_cast<TBitmap*>(m_grafico.get()))
        return *b;
    auto b = std::make_unique<TBitmap>();
    if (m_grafico)
        b->Assign(m_grafico.get());
    TBitmap& r = *b;
    Grafico(std::move(b));
    return r;
}
