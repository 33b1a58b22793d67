// Graphics.h - colours, fonts, brushes, pens and pictures of the UI layer.
#pragma once
#include "plataforma/vcl/Classes.h"
#include <QFont>
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A colour as the platform stores it: 0x00BBGGRR, or a system colour (0xFF0000nn).
using TColor = std::int32_t;

constexpr TColor RGB(int r, int g, int b) { return TColor((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16)); }
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
    clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0,
    clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000, clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00, clWhite = 0xFFFFFF, clLtGray = 0xC0C0C0, clDkGray = 0x808080,
    clMoneyGreen = 0xC0DCC0, clSkyBlue = 0xF0CAA6, clCream = 0xF0FBFF, clMedGray = 0xA4A0A0,
    clNone = 0x1FFFFFFF, clDefault = 0x20000000;

constexpr TColor CorDoSistema(int n) { return TColor(std::uint32_t(0xFF000000u) | std::uint32_t(n)); }
constexpr TColor clScrollBar = CorDoSistema(0), clBackground = CorDoSistema(1), clActiveCaption = CorDoSistema(2),
    clInactiveCaption = CorDoSistema(3), clMenu = CorDoSistema(4), clWindow = CorDoSistema(5),
    clWindowFrame = CorDoSistema(6), clMenuText = CorDoSistema(7), clWindowText = CorDoSistema(8),
    clCaptionText = CorDoSistema(9), clActiveBorder = CorDoSistema(10), clInactiveBorder = CorDoSistema(11),
    clAppWorkSpace = CorDoSistema(12), clHighlight = CorDoSistema(13), clHighlightText = CorDoSistema(14),
    clBtnFace = CorDoSistema(15), clBtnShadow = CorDoSistema(16), clGrayText = CorDoSistema(17),
    clBtnText = CorDoSistema(18), clInactiveCaptionText = CorDoSistema(19), clBtnHighlight = CorDoSistema(20),
    cl3DDkShadow = CorDoSistema(21), cl3DLight = CorDoSistema(22), clInfoText = CorDoSistema(23),
    clInfoBk = CorDoSistema(24), clGradientActiveCaption = CorDoSistema(27),
    clGradientInactiveCaption = CorDoSistema(28), clMenuHighlight = CorDoSistema(29), clMenuBar = CorDoSistema(30);

// The 0x00BBGGRR value of any colour; system colours take the classic desktop values.
TColor ColorToRGB(TColor c);

enum TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(TFontStyle s) : m_bits(s) {}
    constexpr bool Contains(TFontStyle s) const { return (m_bits & s) != 0; }
    constexpr TFontStyles& operator<<(TFontStyle s) { m_bits |= s; return *this; }
    constexpr TFontStyles& operator>>(TFontStyle s) { m_bits &= std::uint8_t(~s); return *this; }
    constexpr friend TFontStyles operator|(TFontStyles a, TFontStyles b) { TFontStyles r; r.m_bits = a.m_bits | b.m_bits; return r; }
    constexpr bool operator==(const TFontStyles&) const = default;

private:
    std::uint8_t m_bits = 0;
};

// A control's font; every change is applied to the control at once.
class TFont {
public:
    std::string Name() const { return m_nome; }
    void Name(const std::string& n) { m_nome = n; Mudou(); }
    int Size() const { return m_tamanho; }  // points
    void Size(int pt) { m_tamanho = pt; Mudou(); }
    TFontStyles Style() const { return m_estilo; }
    void Style(TFontStyles s) { m_estilo = s; Mudou(); }
    TColor Color() const { return m_cor; }
    void Color(TColor c) { m_cor = c; Mudou(); }
    void Assign(const TFont& f);

    std::function<void()> AoMudar;  // layer side

private:
    void Mudou() { if (AoMudar) AoMudar(); }
    std::string m_nome = "Tahoma";
    int m_tamanho = 8;
    TFontStyles m_estilo;
    TColor m_cor = clWindowText;
};

enum TBrushStyle { bsSolid, bsClear };
enum TPenStyle { psSolid, psDash, psDot, psClear };

// Sets the value and tells aviso, when it changed: a value set again paints nothing anew.
template <class T>
void AvisarSeMudou(T& campo, T valor, const std::function<void()>& aviso)
{
    if (campo == valor)
        return;
    campo = valor;
    if (aviso)
        aviso();
}

class TBrush {
public:
    TColor Color() const { return m_cor; }
    void Color(TColor c) { AvisarSeMudou(m_cor, c, AoMudar); }
    TBrushStyle Style() const { return m_estilo; }
    void Style(TBrushStyle s) { AvisarSeMudou(m_estilo, s, AoMudar); }
    std::function<void()> AoMudar;

private:
    TColor m_cor = clWhite;
    TBrushStyle m_estilo = bsSolid;
};

class TPen {
public:
    TColor Color() const { return m_cor; }
    void Color(TColor c) { AvisarSeMudou(m_cor, c, AoMudar); }
    int Width() const { return m_largura; }
    void Width(int w) { AvisarSeMudou(m_largura, w, AoMudar); }
    TPenStyle Style() const { return m_estilo; }
    void Style(TPenStyle s) { AvisarSeMudou(m_estilo, s, AoMudar); }
    std::function<void()> AoMudar;

private:
    TColor m_cor = clBlack;
    int m_largura = 1;
    TPenStyle m_estilo = psSolid;
};

// The toolkit font of a font: name, size in points and styles.
QFont QFonteDe(const TFont& f);

class TGraphic;
class TBitmap;
class QIODevice;
class QImageReader;

// A graphic class as a value, what a class reference is to the platform: it makes an empty graphic of its
// class. The empty value is "no class".
class TGraphicClass {
public:
    using Fabrica = std::unique_ptr<TGraphic> (*)();
    constexpr TGraphicClass() = default;
    constexpr TGraphicClass(const char* nome, Fabrica f) : m_nome(nome), m_fabrica(f) {}
    // A new empty graphic of the class; nullptr without class.
    std::unique_ptr<TGraphic> Create() const { return m_fabrica ? m_fabrica() : nullptr; }
    std::string ClassName() const { return m_nome ? m_nome : ""; }
    explicit operator bool() const { return m_fabrica != nullptr; }
    bool operator==(const TGraphicClass& o) const { return m_fabrica == o.m_fabrica; }

private:
    const char* m_nome = nullptr;
    Fabrica m_fabrica = nullptr;
};

// Where drawing goes: the pixels of a bitmap. Each call paints at once, as the platform's canvas does.
class TCanvas {
public:
    explicit TCanvas(TBitmap& alvo) : m_alvo(alvo) {}
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    TBrush& Brush() { return m_pincel; }
    TPen& Pen() { return m_caneta; }
    TFont& Font() { return m_fonte; }
    TPoint PenPos() const { return m_pos; }
    void PenPos(TPoint p) { m_pos = p; }
    // The rectangle in the brush, right and bottom edges excluded.
    void FillRect(const TRect& r);
    // Outlined with the pen and filled with the brush, inside (x1, y1)-(x2, y2), right and bottom excluded.
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // Corners drawn as ellipses of x3 × y3.
    void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    void MoveTo(int x, int y) { m_pos = {x, y}; }
    // A line from the pen position to (x, y), the end point excluded; the pen moves there.
    void LineTo(int x, int y);
    // The text in the font, on the brush colour when the brush is solid, its top-left corner at (x, y).
    void TextOut(int x, int y, const std::string& texto);
    void Draw(int x, int y, const TGraphic* g);
    void StretchDraw(const TRect& r, const TGraphic* g);
    TColor Pixels(int x, int y) const;
    void Pixels(int x, int y, TColor c);

private:
    template <class F>
    void Pintar(F&& f);
    TBitmap& m_alvo;
    TBrush m_pincel;
    TPen m_caneta;
    TFont m_fonte;
    TPoint m_pos;
};

// A picture in memory; each class reads and writes its own file format. Loading something that is not a
// picture of the class raises Exception and leaves the graphic as it was. File names are Windows paths.
class TGraphic : public TObject {
public:
    TGraphic() = default;
    TGraphic(const TGraphic&) = delete;
    TGraphic& operator=(const TGraphic&) = delete;
    virtual TGraphicClass ClassType() const = 0;
    int Width() const { return m_img.width(); }
    int Height() const { return m_img.height(); }
    bool Empty() const { return m_img.isNull(); }
    bool Transparent() const { return m_transparente; }
    void Transparent(bool v) { m_transparente = v; Mudou(); }
    void LoadFromFile(const std::string& caminho);
    void SaveToFile(const std::string& caminho) const;
    // The bytes of a file of the class (a blob field, a memory stream).
    void LoadFromBytes(const std::string& bytes);
    std::string SaveToBytes() const;
    // Takes the pixels of another graphic of any class (nullptr empties this one).
    virtual void Assign(const TGraphic* g);
    void Assign(const QImage& img);
    const QImage& Imagem() const { return m_img; }

    std::function<void()> AoMudar;  // layer side: the picture holding the graphic

protected:
    // The reader's format name ("jpeg", "png" ...); empty reads any picture format.
    virtual const char* FormatoLeitura() const { return ""; }
    virtual const char* FormatoGravacao() const = 0;
    virtual int QualidadeGravacao() const { return -1; }
    // Takes the first picture of the reader; false when it could not be decoded (nothing changed then).
    virtual bool LerDe(QImageReader& leitor);
    void Mudou() { if (AoMudar) AoMudar(); }
    QImage m_img;

private:
    void Ler(QIODevice& d, const std::string& origem);
    void Gravar(QIODevice& d, const std::string& destino) const;
    bool m_transparente = false;
};

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };

class TBitmap : public TGraphic {
public:
    TBitmap() : m_canvas(*this) {}
    static TGraphicClass Classe();
    TGraphicClass ClassType() const override { return Classe(); }
    void Width(int w) { SetSize(w, Height()); }
    void Height(int h) { SetSize(Width(), h); }
    using TGraphic::Height;
    using TGraphic::Width;
    // New pixels are white; the ones kept stay.
    void SetSize(int w, int h);
    TPixelFormat PixelFormat() const;
    void PixelFormat(TPixelFormat f);
    // On: one bit per pixel, dark pixels black and light ones white.
    bool Monochrome() const;
    void Monochrome(bool v);
    TCanvas& Canvas() { return m_canvas; }
    void Assign(const TGraphic* g) override;
    using TGraphic::Assign;

protected:
    const char* FormatoLeitura() const override { return "bmp"; }
    const char* FormatoGravacao() const override { return "BMP"; }

private:
    friend class TCanvas;
    QImage& Pixels() { return m_img; }
    void Pintado() { Mudou(); }
    TCanvas m_canvas;
    TPixelFormat m_formato = pfDevice;
};

class TJPEGImage : public TGraphic {
public:
    static TGraphicClass Classe();
    TGraphicClass ClassType() const override { return Classe(); }
    int CompressionQuality() const { return m_qualidade; }
    void CompressionQuality(int q) { m_qualidade = q; }
    void Assign(const TGraphic* g) override;
    using TGraphic::Assign;

protected:
    const char* FormatoLeitura() const override { return "jpeg"; }
    const char* FormatoGravacao() const override { return "JPG"; }
    int QualidadeGravacao() const override { return m_qualidade; }

private:
    int m_qualidade = 90;
};

class TPngImage : public TGraphic {
public:
    static TGraphicClass Classe();
    TGraphicClass ClassType() const override { return Classe(); }

protected:
    const char* FormatoLeitura() const override { return "png"; }
    const char* FormatoGravacao() const override { return "PNG"; }
};

class TIcon : public TGraphic {
public:
    static TGraphicClass Classe();
    TGraphicClass ClassType() const override { return Classe(); }

protected:
    const char* FormatoLeitura() const override { return "ico"; }
    const char* FormatoGravacao() const override { return "ICO"; }
};

// Windows metafiles: no reader or writer here, so loading one raises.
class TMetafile : public TGraphic {
public:
    static TGraphicClass Classe();
    TGraphicClass ClassType() const override { return Classe(); }

protected:
    const char* FormatoLeitura() const override { return "wmf"; }
    const char* FormatoGravacao() const override { return "WMF"; }
};

// Any format the imaging readers know; it writes TIFF where a writer for it is installed.
class TWICImage : public TGraphic {
public:
    static TGraphicClass Classe();
    TGraphicClass ClassType() const override { return Classe(); }

protected:
    const char* FormatoGravacao() const override { return "TIFF"; }
};

// A GIF with its frames; the picture is the first one, and an image control shows them in turn while Animate
// is on. No GIF writer here: saving raises.
class TGIFImage : public TGraphic {
public:
    static TGraphicClass Classe();
    TGraphicClass ClassType() const override { return Classe(); }
    bool Animate() const { return m_animar; }
    void Animate(bool v) { m_animar = v; Mudou(); }
    // Milliseconds per frame.
    int AnimationSpeed() const { return m_velocidade; }
    void AnimationSpeed(int ms) { m_velocidade = ms; Mudou(); }
    int FrameCount() const { return int(m_quadros.size()); }
    // Frame i (0 is the picture); a null image outside the frames.
    QImage Frame(int i) const;
    void Assign(const TGraphic* g) override;
    using TGraphic::Assign;

protected:
    const char* FormatoLeitura() const override { return "gif"; }
    const char* FormatoGravacao() const override { return "GIF"; }
    bool LerDe(QImageReader& leitor) override;

private:
    bool m_animar = false;
    int m_velocidade = 100;
    std::vector<QImage> m_quadros;
};

// A picture held by an image or a button: one graphic of any class, or none. Routines that draw hand it a
// QImage, which it keeps as a bitmap.
class TPicture {
public:
    TPicture() = default;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;
    // Any picture format; the graphic takes the class of what was read. Throws Exception when the file cannot
    // be read as a picture (the picture stays as it was).
    void LoadFromFile(const std::string& caminho);
    void SaveToFile(const std::string& caminho) const;
    void Assign(const QImage& img);
    // A copy of the other picture's graphic, of its class.
    void Assign(const TPicture& p) { Grafico(p.Grafico()); }
    void Clear();
    // The pixels of the graphic (a null image when there is none).
    const QImage& Graphic() const;
    // The graphic itself (nullptr when there is none); the setter keeps a copy of g, of g's class.
    TGraphic* Grafico() const { return m_grafico.get(); }
    void Grafico(const TGraphic* g);
    // Takes the graphic over.
    void Grafico(std::unique_ptr<TGraphic> g);
    // The graphic as a bitmap: another class is turned into one with the same pixels, none into an empty one.
    TBitmap& Bitmap();
    bool Empty() const { return !m_grafico || m_grafico->Empty(); }
    int Width() const { return m_grafico ? m_grafico->Width() : 0; }
    int Height() const { return m_grafico ? m_grafico->Height() : 0; }
    std::function<void()> AoMudar;

private:
    void Mudou() { if (AoMudar) AoMudar(); }
    std::unique_ptr<TGraphic> m_grafico;
};
