// Graphics.h - colours, fonts, brushes, pens and pictures of the UI layer.
#pragma once
#include "plataforma/vcl/Classes.h"
#include <QImage>
#include <cstdint>
#include <functional>
#include <string>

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

class TBrush {
public:
    TColor Color() const { return m_cor; }
    void Color(TColor c) { m_cor = c; if (AoMudar) AoMudar(); }
    TBrushStyle Style() const { return m_estilo; }
    void Style(TBrushStyle s) { m_estilo = s; if (AoMudar) AoMudar(); }
    std::function<void()> AoMudar;

private:
    TColor m_cor = clWhite;
    TBrushStyle m_estilo = bsSolid;
};

class TPen {
public:
    TColor Color() const { return m_cor; }
    void Color(TColor c) { m_cor = c; if (AoMudar) AoMudar(); }
    int Width() const { return m_largura; }
    void Width(int w) { m_largura = w; if (AoMudar) AoMudar(); }
    TPenStyle Style() const { return m_estilo; }
    void Style(TPenStyle s) { m_estilo = s; if (AoMudar) AoMudar(); }
    std::function<void()> AoMudar;

private:
    TColor m_cor = clBlack;
    int m_largura = 1;
    TPenStyle m_estilo = psSolid;
};

// A picture held by an image or a button; routines that draw hand it a QImage.
class TPicture {
public:
    // Throws Exception when the file cannot be read as a picture.
    void LoadFromFile(const std::string& caminho);
    void SaveToFile(const std::string& caminho) const;
    void Assign(const QImage& img) { m_img = img; if (AoMudar) AoMudar(); }
    void Clear() { Assign(QImage()); }
    const QImage& Graphic() const { return m_img; }
    bool Empty() const { return m_img.isNull(); }
    int Width() const { return m_img.width(); }
    int Height() const { return m_img.height(); }
    std::function<void()> AoMudar;

private:
    QImage m_img;
};
