// ACBrETQ.cpp
#include "plataforma/dispositivos/ACBrETQ.h"
#include "plataforma/dispositivos/EscPos.h"
#include "plataforma/dispositivos/ImpressoraRecibo.h"
#include "plataforma/dispositivos/PortaImpressora.h"
#include "plataforma/sistema/Cp1252.h"
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

TACBrPosPaginaCodigo ACBrETQ_Pagina(int p)
{
    switch (p) {
    case 437: return pc437;
    case 850: return pc850;
    case 852: return pc852;
    case 860: return pc860;
    default: return pc1252;
    }
}

// EPL2's 8-bit character set of the code page ("I8,<n>,001").
std::string ACBrETQ_ConjuntoEpl(int p)
{
    switch (p) {
    case 437: return "0";
    case 850: return "1";
    case 852: return "2";
    case 860: return "3";
    default: return "A";
    }
}

// ZPL's character set of the code page ("^CI<n>").
std::string ACBrETQ_ConjuntoZpl(int p)
{
    switch (p) {
    case 437: return "0";
    case 850: return "13";
    case 852: return "31";
    case 860: return "13";
    default: return "27";
    }
}

void ACBrETQ_Le16(std::string& s, int v)
{
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}

// A one-plane, one-bit PCX of the picture: a set bit of the file is white, so the printer's bits go inverted.
std::string ACBrETQ_Pcx(const TACBrETQImagem& img)
{
    const int porLinha = img.BytesPorLinha + (img.BytesPorLinha % 2);
    std::string s;
    s += char(10);
    s += char(5);
    s += char(1);
    s += char(1);
    ACBrETQ_Le16(s, 0);
    ACBrETQ_Le16(s, 0);
    ACBrETQ_Le16(s, img.Largura - 1);
    ACBrETQ_Le16(s, img.Altura - 1);
    ACBrETQ_Le16(s, 203);
    ACBrETQ_Le16(s, 203);
    std::string paleta(48, '\0');
    std::fill(paleta.begin() + 3, paleta.begin() + 6, char(0xFF));
    s += paleta;
    s += char(0);
    s += char(1);
    ACBrETQ_Le16(s, porLinha);
    ACBrETQ_Le16(s, 1);
    s.append(128 - s.size(), '\0');
    for (int y = 0; y < img.Altura; ++y) {
        std::string linha(size_t(porLinha), char(0xFF));
        for (int b = 0; b < img.BytesPorLinha; ++b)
            linha[size_t(b)] = char(~static_cast<unsigned char>(img.Bits[size_t(y * img.BytesPorLinha + b)]));
        // Bits past the width stay white.
        if (const int resto = img.Largura % 8; resto != 0)
            linha[size_t(img.BytesPorLinha - 1)] =
                char(static_cast<unsigned char>(linha[size_t(img.BytesPorLinha - 1)]) | (0xFF >> resto));
        for (size_t i = 0; i < linha.size();) {
            const unsigned char c = static_cast<unsigned char>(linha[i]);
            size_t n = 1;
            while (i + n < linha.size() && n < 63 && static_cast<unsigned char>(linha[i + n]) == c)
                ++n;
            if (n > 1 || c >= 0xC0)
                s += char(0xC0 | int(n));
            s += char(c);
            i += n;
        }
    }
    return s;
}

std::string ACBrETQ_Hex(const std::string& bytes)
{
    static const char* d = "0123456789ABCDEF";
    std::string r;
    r.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        r += d[c >> 4];
        r += d[c & 0xF];
    }
    return r;
}

} // namespace

void TACBrETQListaCmd::Delete(int i)
{
    if (i >= 0 && i < Count())
        m_itens.erase(m_itens.begin() + i);
}

TACBrETQ::TACBrETQ() = default;
TACBrETQ::~TACBrETQ() = default;

int TACBrETQ::EmDots(int pValor) const
{
    const double dpi = DPI == dpi600 ? 600 : DPI == dpi300 ? 300 : 203;
    switch (Unidade) {
    case etqDots: return pValor;
    case etqPolegadas: return int(std::lround(pValor * dpi));
    case etqDecimoDeMilimetros: return int(std::lround(pValor * dpi / 254.0));
    default: return int(std::lround(pValor * dpi / 25.4));
    }
}

void TACBrETQ::Ativar()
{
    if (m_porta)
        return;
    if (Modelo == etqNenhum)
        throw EACBrETQ("Modelo de impressora de etiquetas não definido.");
    try {
        m_porta = PortaImpressora_AbrirPorNome(Porta, 9600);
    } catch (const EImpressoraRecibo& e) {
        throw EACBrETQ(e.what());
    }
}

void TACBrETQ::Desativar()
{
    m_porta.reset();
}

void TACBrETQ::IniciarEtiqueta()
{
    ListaCmd.Clear();
    const bool zpl = Modelo == etqZPLII;
    if (zpl) {
        ListaCmd.Add("^XA");
        ListaCmd.Add(LimparMemoria ? "^MCY" : "^MCN");
        ListaCmd.Add("^CI" + ACBrETQ_ConjuntoZpl(PaginaDeCodigo));
        ListaCmd.Add("~SD" + std::string(Temperatura < 10 ? "0" : "") + std::to_string(std::clamp(Temperatura, 0, 30)));
        if (Velocidade >= 0)
            ListaCmd.Add("^PR" + std::to_string(Velocidade));
        if (BackFeed != bfNone)
            ListaCmd.Add(BackFeed == bfOn ? "~JSA" : "~JSO");
        ListaCmd.Add("^LH" + std::to_string(EmDots(MargemEsquerda)) + ",0");
        if (Origem != ogNone)
            ListaCmd.Add(Origem == ogTop ? "^PON" : "^POI");
        return;
    }
    if (LimparMemoria)
        ListaCmd.Add("N");
    ListaCmd.Add("I8," + ACBrETQ_ConjuntoEpl(PaginaDeCodigo) + ",001");
    ListaCmd.Add("D" + std::to_string(std::clamp(Temperatura, 0, 15)));
    if (Velocidade >= 0)
        ListaCmd.Add("S" + std::to_string(Velocidade));
    if (BackFeed != bfNone)
        ListaCmd.Add(BackFeed == bfOn ? "JF" : "JB");
    ListaCmd.Add("R" + std::to_string(EmDots(MargemEsquerda)) + ",0");
    if (Origem != ogNone)
        ListaCmd.Add(Origem == ogTop ? "ZT" : "ZB");
}

void TACBrETQ::Imprimir(int pCopias, int pAvancoEtiqueta)
{
    const int copias = std::max(pCopias, 1);
    if (Modelo == etqZPLII) {
        if (pAvancoEtiqueta > 0)
            ListaCmd.Add("~TA" + std::to_string(EmDots(pAvancoEtiqueta)));
        ListaCmd.Add("^PQ" + std::to_string(copias));
        ListaCmd.Add("^XZ");
    } else {
        ListaCmd.Add("P" + std::to_string(copias));
    }
    std::string texto;
    for (const std::string& c : ListaCmd.Itens())
        texto += c + "\r\n";
    ListaCmd.Clear();
    Enviar(EscPos_Codificar(texto, ACBrETQ_Pagina(PaginaDeCodigo)));
}

void TACBrETQ::CarregarImagem(const std::string& pBmp, const std::string& pNome, bool pFlipped,
                              const std::string& pTipo)
{
    if (!pTipo.empty() && pTipo != "BMP" && pTipo != "bmp")
        throw EACBrETQ("Tipo de imagem \"" + pTipo + "\" não suportado.");
    TACBrETQImagem img;
    if (!ACBrETQ_ImagemMonocromatica(pBmp, pFlipped, img))
        throw EACBrETQ("A imagem \"" + pNome + "\" não é um bitmap válido.");
    const std::string nome = EscPos_Codificar(pNome, ACBrETQ_Pagina(PaginaDeCodigo));
    if (Modelo == etqZPLII) {
        Enviar("~DGR:" + nome + ".GRF," + std::to_string(img.Bits.size()) + "," +
               std::to_string(img.BytesPorLinha) + "," + ACBrETQ_Hex(img.Bits) + "\r\n");
        return;
    }
    const std::string pcx = ACBrETQ_Pcx(img);
    Enviar("GK\"" + nome + "\"\r\nGM\"" + nome + "\"" + std::to_string(pcx.size()) + "\r\n" + pcx + "\r\n");
}

void TACBrETQ::Enviar(const std::string& pBytes)
{
    if (!m_porta)
        throw EACBrETQ("A impressora de etiquetas em \"" + Porta + "\" não está ativa.");
    try {
        m_porta->Escrever(pBytes);
    } catch (const EImpressoraRecibo& e) {
        throw EACBrETQ(e.what());
    }
    m_ultimo = pBytes;
}

bool ACBrETQ_ImagemMonocromatica(const std::string& pBmp, bool pFlipped, TACBrETQImagem& pImagem)
{
    QImage img = QImage::fromData(QByteArray(pBmp.data(), qsizetype(pBmp.size())), "BMP");
    if (img.isNull() || img.width() <= 0 || img.height() <= 0)
        return false;
    img = img.convertToFormat(QImage::Format_RGB32);
    if (pFlipped)
        img = img.mirrored(false, true);
    pImagem.Largura = img.width();
    pImagem.Altura = img.height();
    pImagem.BytesPorLinha = (img.width() + 7) / 8;
    pImagem.Bits.assign(size_t(pImagem.BytesPorLinha * pImagem.Altura), '\0');
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* linha = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qGray(linha[x]) < 128)
                pImagem.Bits[size_t(y * pImagem.BytesPorLinha + x / 8)] |= char(0x80 >> (x % 8));
    }
    return true;
}
