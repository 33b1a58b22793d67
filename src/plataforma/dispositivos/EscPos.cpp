// EscPos.cpp
#include "plataforma/dispositivos/EscPos.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/windows/Pastas.h"
#include <QImage>
#include <QString>
#include <algorithm>
#include <cctype>
#include <iconv.h>

namespace {

// Turns marked-up receipt text into printer bytes. Traduzir walks the text, sends plain stretches
// to Texto, data blocks to Bloco and other tags to Simples, all appending to one output string.
// Style, open alignment blocks, the last alignment sent and whether the line has begun live in the
// object, so one text continues where the previous one stopped. When Comandos is false the same
// walk still consumes the tags but sends no formatting commands. Inicio and AbrirGaveta stand
// apart and depend only on the configuration.
constexpr char ESC = 0x1B, GS = 0x1D, FS = 0x1C;

std::string Minusculas(std::string s)
{
    // The lambda takes unsigned char because tolower is undefined for negative values, which
    // accented UTF-8 bytes would be as plain char. Byte length never changes, so positions found
    // in the result are valid in the source.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string Bytes(std::initializer_list<int> b)
{
    // Takes ints so that zero bytes and values above 127 can be listed; a C string literal would
    // end at the first zero.
    std::string r;
    for (int x : b)
        r += char(x);
    return r;
}

// iconv's name of a code page.
const char* NomeIconv(TACBrPosPaginaCodigo p)
{
    switch (p) {
    case pc437: return "IBM437";
    case pc850: return "IBM850";
    case pc852: return "IBM852";
    case pc860: return "IBM860";
    // pcNone, pc1252 and pcUTF8 have no name here; EscPos_Codificar handles them without iconv.
    default: return nullptr;
    }
}

// The printer's table number of the code page (ESC t n).
int TabelaEscPos(TACBrPosPaginaCodigo p)
{
    switch (p) {
    case pc437: return 0;
    case pc850: return 2;
    case pc860: return 3;
    case pc852: return 18;
    case pc1252: return 16;
    // Negative means that no selection command is sent, as for pcNone and pcUTF8.
    default: return -1;
    }
}

// Characters Code 39 can carry, upper case.
std::string DadosCode39(const std::string& s)
{
    // Characters outside the set are dropped, not replaced: "ab_1" becomes "AB1".
    std::string r;
    for (unsigned char c : s) {
        const char u = char(std::toupper(c));
        if (std::isalnum(static_cast<unsigned char>(u)) || std::string(" -.$/+%").find(u) != std::string::npos)
            r += u;
    }
    return r;
}

// Code 128 subset C: digit pairs as values; an odd last digit goes in subset B.
std::string DadosCode128C(const std::string& s)
{
    std::string d;
    for (char c : s)
        if (std::isdigit(static_cast<unsigned char>(c)))
            d += c;
    // Non-digits are already gone. "12345" gives "{C", the bytes 12 and 34, then "{B" and the
    // character "5".
    std::string r = "{C";
    size_t i = 0;
    for (; i + 1 < d.size(); i += 2)
        r += char((d[i] - '0') * 10 + (d[i + 1] - '0'));
    if (i < d.size())
        r += std::string("{B") + d[i];
    return r;
}

// A picture file as a raster image at most pLargura dots wide, dark pixels printed.
std::string Raster(const std::string& pArquivo, int pLargura)
{
    QImage img(QString::fromStdString(CaminhoReal(pArquivo)));
    if (img.isNull())
        return "";
    // Only wider pictures are scaled, with the height following in proportion; narrower ones keep
    // their size.
    if (img.width() > pLargura)
        img = img.scaledToWidth(pLargura, Qt::SmoothTransformation);
    img = img.convertToFormat(QImage::Format_Grayscale8);
    // Width is counted in whole bytes, rounded up: 100 dots take 13 bytes. Both sizes go low byte
    // first, so a height of 300 is sent as 44, 1.
    const int largura = (img.width() + 7) / 8, altura = img.height();
    std::string r = Bytes({GS, 'v', '0', 0, largura & 0xFF, largura >> 8, altura & 0xFF, altura >> 8});
    for (int y = 0; y < altura; ++y) {
        const uchar* linha = img.constScanLine(y);
        for (int bx = 0; bx < largura; ++bx) {
            unsigned char b = 0;
            for (int k = 0; k < 8; ++k) {
                const int x = bx * 8 + k;
                // The leftmost dot is the highest bit. The width test leaves the padding dots of
                // the last byte white and keeps the read inside the scan line.
                if (x < img.width() && linha[x] < 128)
                    b |= uchar(0x80 >> k);
            }
            r += char(b);
        }
    }
    return r;
}

} // namespace

std::string EscPos_Codificar(const std::string& pTexto, TACBrPosPaginaCodigo pPagina)
{
    if (pPagina == pcUTF8)
        return pTexto;
    const char* nome = NomeIconv(pPagina);
    // Code pages without an iconv name, and text that is not valid UTF-8, take the Windows-1252
    // path; the loop below can then rely on well-formed characters.
    if (!nome || !Utf8Valido(pTexto))
        return Utf8ParaCp1252(pTexto);
    iconv_t cd = iconv_open(nome, "UTF-8");
    if (cd == iconv_t(-1))
        return Utf8ParaCp1252(pTexto);
    std::string r;
    // Character by character: one the code page lacks becomes "?" and the rest goes on.
    for (size_t i = 0; i < pTexto.size();) {
        char32_t c;
        // At least one byte is consumed, so the loop advances even if the reader reports zero.
        const size_t n = std::max<size_t>(Utf8LerCaractere(pTexto, i, c), 1);
        std::string in = pTexto.substr(i, n);
        char out[8];
        char* pin = in.data();
        char* pout = out;
        size_t lin = in.size(), lout = sizeof out;
        if (iconv(cd, &pin, &lin, &pout, &lout) == size_t(-1))
            r += '?';
        else
            r.append(out, size_t(pout - out));
        i += n;
    }
    iconv_close(cd);
    return r;
}

std::string TEscPosTradutor::Inicio() const
{
    if (m_cfg.Modelo == ppTexto)
        return "";
    std::string r = Bytes({ESC, '@'});
    // The table follows the reset because ESC @ restores the printer's defaults, which would undo
    // an earlier selection.
    if (const int t = TabelaEscPos(m_cfg.PaginaDeCodigo); t >= 0)
        r += Bytes({ESC, 't', t});
    return r;
}

std::string TEscPosTradutor::AbrirGaveta(int pGaveta) const
{
    if (m_cfg.Modelo == ppTexto)
        return "";
    // Any number other than 2 pulses the first drawer.
    return Bytes({ESC, 'p', pGaveta == 2 ? 1 : 0, 50, 200});
}

void TEscPosTradutor::Modo(std::string& r)
{
    if (!Comandos())
        return;
    // ESC ! replaces the whole style, so each change sends all three flags together: bold inside
    // expanded gives 0x08 + 0x20 = 0x28, and closing the bold sends 0x20, leaving expanded on.
    const int n = (m_modo.condensado ? 0x01 : 0) | (m_modo.negrito ? 0x08 : 0) | (m_modo.expandido ? 0x20 : 0);
    r += Bytes({ESC, '!', n});
}

// The alignment takes effect only at the start of a line: it is sent just before the line's first character.
void TEscPosTradutor::Alinhar(std::string& r)
{
    if (!Comandos())
        return;
    // An open centre block wins over an open right block, and either wins over the base set by the
    // single tags. The first call always sends, as m_alinhamentoEnviado starts at -1.
    const int a = m_centro > 0 ? alCentro : m_direita > 0 ? alDireita : m_base;
    if (a != m_alinhamentoEnviado) {
        r += Bytes({ESC, 'a', a});
        m_alinhamentoEnviado = a;
    }
}

void TEscPosTradutor::Texto(std::string& r, const std::string& pTexto)
{
    // Commands of formatting wait in the line until its first character, so the alignment leads the line.
    std::string linha;
    for (size_t i = 0; i < pTexto.size(); ++i) {
        const char c = pTexto[i];
        if (c == '\r')
            continue;
        if (c == '\n') {
            r += '\n';
            m_inicio = true;
            continue;
        }
        // The stretch up to the next line end is encoded in one call. Setting i to fim - 1 lets
        // the loop's own increment land on the line end, or on the end of the text.
        size_t fim = pTexto.find_first_of("\r\n", i);
        if (fim == std::string::npos)
            fim = pTexto.size();
        if (m_inicio)
            Alinhar(r);
        m_inicio = false;
        r += EscPos_Codificar(pTexto.substr(i, fim - i), m_cfg.PaginaDeCodigo);
        i = fim - 1;
    }
}

void TEscPosTradutor::NovaLinha(std::string& r)
{
    // Ends a line only if something was printed on it, so a graphic at the start of a line gets no
    // blank line before it.
    if (!m_inicio)
        r += '\n';
    m_inicio = true;
}

bool TEscPosTradutor::Bloco(std::string& r, const std::string& pTag, const std::string& pConteudo)
{
    // The line is ended first because an alignment counts only at a line start. m_inicio stays
    // true afterwards, so following text sends its alignment again if it changed.
    auto grafico = [&](const std::string& bytes) {
        NovaLinha(r);
        Alinhar(r);
        r += bytes;  // a barcode or picture leaves the printer at the start of a line
    };
    if (pTag == "qrcode_largura") {
        try {
            // Sets the module size for later QR codes and prints nothing. Out-of-range numbers are
            // clamped, so "20" gives 16; text that is no number keeps the former size.
            m_qrModulo = std::clamp(std::stoi(pConteudo), 1, 16);
        } catch (const std::exception&) {
        }
        return true;
    }
    if (!Comandos()) {
        // Without commands a barcode's data is printed as plain text, while a picture's content is
        // a file name and is dropped.
        if (pTag != "bmp")
            Texto(r, pConteudo);
        return true;
    }
    if (pTag == "code39") {
        const std::string d = DadosCode39(pConteudo);
        grafico(Bytes({GS, 'h', 50, GS, 'w', 2, GS, 'H', 0, GS, 'k', 69, int(d.size())}) + d);
    } else if (pTag == "code128c") {
        const std::string d = DadosCode128C(pConteudo);
        grafico(Bytes({GS, 'h', 50, GS, 'w', 2, GS, 'H', 0, GS, 'k', 73, int(d.size())}) + d);
    } else if (pTag == "qrcode") {
        // The length counts the three bytes 49, 80, 48 besides the data, low byte first: 300
        // characters give 303, sent as 47, 1. The data must be stored before the last command
        // prints it.
        const size_t n = pConteudo.size() + 3;
        grafico(Bytes({GS, '(', 'k', 4, 0, 49, 65, 50, 0}) + Bytes({GS, '(', 'k', 3, 0, 49, 67, m_qrModulo}) +
                Bytes({GS, '(', 'k', 3, 0, 49, 69, 49}) +
                Bytes({GS, '(', 'k', int(n & 0xFF), int(n >> 8), 49, 80, 48}) + pConteudo +
                Bytes({GS, '(', 'k', 3, 0, 49, 81, 48}));
    } else if (pTag == "bmp") {
        // A missing picture prints nothing: the receipt goes on without its logo.
        const std::string img = Raster(pConteudo, m_cfg.Colunas * 12);
        if (!img.empty())
            grafico(img);
    } else
        return false;
    return true;
}

bool TEscPosTradutor::Simples(std::string& r, const std::string& pTag, bool pFecha)
{
    const bool cmd = Comandos();
    // The flag changes even without commands, where Modo sends nothing; the tag is then simply
    // removed from the text.
    auto estilo = [&](bool& campo, bool valor) {
        campo = valor;
        Modo(r);
    };
    if (pTag == "n")
        estilo(m_modo.negrito, !pFecha);
    else if (pTag == "e")
        estilo(m_modo.expandido, !pFecha);
    else if (pTag == "c")
        estilo(m_modo.condensado, !pFecha);
    else if (pTag == "i") {
        if (cmd)
            r += Bytes({ESC, pFecha ? '5' : '4'});
    } else if (pTag == "ce") {
        // Blocks are counted so that nested ones close properly. A closing tag with no open block
        // is the single form and moves the base instead.
        if (!pFecha)
            ++m_centro;
        else if (m_centro > 0)
            --m_centro;
        else
            m_base = alCentro;  // the single tag: centred from here on
    } else if (pTag == "ad") {
        if (!pFecha)
            ++m_direita;
        else if (m_direita > 0)
            --m_direita;
    } else if (!pFecha)
        return false;  // the remaining tags have only the closing form
    else if (pTag == "ae")
        m_base = alEsquerda;
    else if (pTag == "zera") {
        // Alignment is reset in the fields only; Alinhar sends the change before the next line's
        // first character.
        m_modo = {};
        m_base = alEsquerda;
        m_centro = m_direita = 0;
        if (cmd)
            r += Bytes({ESC, '!', 0, ESC, '5'});
    } else if (pTag == "logo") {
        if (cmd) {
            NovaLinha(r);
            Alinhar(r);
            r += Bytes({FS, 'p', 1, 0});
        }
    } else if (pTag == "lf")
        r += '\n';
    else if (pTag == "linha_simples" || pTag == "linha_dupla") {
        if (!r.empty() && r.back() != '\n')
            r += '\n';
        Texto(r, std::string(size_t(std::max(m_cfg.Colunas, 1)), pTag == "linha_simples" ? '-' : '=') + "\n");
    } else if (pTag == "pular_linhas") {
        if (cmd && m_cfg.LinhasEntreCupons > 0)
            r += Bytes({ESC, 'd', m_cfg.LinhasEntreCupons});
    } else if (pTag == "corte" || pTag == "corte_parcial") {
        if (cmd && m_cfg.CortaPapel)
            r += Bytes({GS, 'V', pTag == "corte" ? 0 : 1});
    } else
        return false;
    return true;
}

std::string TEscPosTradutor::Traduzir(const std::string& pTexto)
{
    // With tags neither translated nor ignored, the text goes out with its tags visible, though
    // still in the code page and with LF line ends. The text model never takes this path.
    if (m_cfg.Modelo != ppTexto && !m_cfg.TraduzirTags && !m_cfg.IgnorarTags) {
        std::string r;
        Texto(r, pTexto);
        return r;
    }
    static const char* const blocos[] = {"code39", "code128c", "qrcode", "qrcode_largura", "bmp"};
    std::string r;
    size_t i = 0;
    while (i < pTexto.size()) {
        const size_t abre = pTexto.find('<', i);
        if (abre == std::string::npos) {
            Texto(r, pTexto.substr(i));
            break;
        }
        Texto(r, pTexto.substr(i, abre - i));
        const size_t fecha = pTexto.find('>', abre);
        if (fecha == std::string::npos) {
            Texto(r, pTexto.substr(abre));
            break;
        }
        const bool barra = abre + 1 < fecha && pTexto[abre + 1] == '/';
        // The flag barra adds one to skip the slash: "</N>" gives "n", as does "<N>".
        const std::string tag = Minusculas(pTexto.substr(abre + 1 + barra, fecha - abre - 1 - barra));
        // The blocks that take their text as data: the text up to their closing tag.
        if (!barra && std::find(std::begin(blocos), std::end(blocos), tag) != std::end(blocos)) {
            // The closing tag is searched in a lower-case copy so "</QRCODE>" is found too, while
            // the data is cut from the original text. Without a closing tag the opening one falls
            // through and prints as written.
            const std::string minusculo = Minusculas(pTexto);
            const size_t fim = minusculo.find("</" + tag + ">", fecha + 1);
            if (fim != std::string::npos) {
                Bloco(r, tag, pTexto.substr(fecha + 1, fim - fecha - 1));
                i = fim + tag.size() + 3;
                continue;
            }
        }
        if (tag == "ce" && !barra && Minusculas(pTexto.substr(fecha + 1, 5)) == "</ce>") {
            // An empty centred block stands for the single tag: centred from here on.
            m_base = alCentro;
            i = fecha + 6;
            continue;
        }
        // "<u>" is no tag of the thermal printer: it prints as written.
        if (tag != "u" && Simples(r, tag, barra)) {
            i = fecha + 1;
            continue;
        }
        // Whatever Simples refuses is printed with its brackets, so "<abc>" stays text.
        Texto(r, pTexto.substr(abre, fecha - abre + 1));
        i = fecha + 1;
    }
    return r;
}
