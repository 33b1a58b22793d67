// CodigoBarras.cpp
#include "plataforma/relatorios/CodigoBarras.h"
#include "plataforma/sistema/Excecoes.h"
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <qrencode.h>
#include <vector>
#include <zint.h>

namespace {

// The modules of the symbol's single row: true for a bar.
std::vector<bool> Modulos(const zint_symbol& s)
{
    std::vector<bool> m(size_t(std::max(0, s.width)));
    for (int x = 0; x < s.width; ++x)
        m[size_t(x)] = (s.encoded_data[0][x >> 3] >> (x & 7)) & 1;
    return m;
}

// A one-row symbol of zint's symbology filling the picture.
QImage Linear(int simbologia, const std::string& texto, int largura, int altura)
{
    QImage img(std::max(1, largura), std::max(1, altura), QImage::Format_RGB32);
    img.fill(Qt::white);
    if (texto.empty())
        return img;
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(ZBarcode_Create(), ZBarcode_Delete);
    if (!s)
        throw Exception("Não foi possível gerar o código de barras \"" + texto + "\": sem memória");
    s->symbology = simbologia;
    s->show_hrt = 0;
    const int erro = ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(texto.data()), int(texto.size()));
    if (erro >= ZINT_ERROR)
        throw Exception("Não foi possível gerar o código de barras \"" + texto + "\": " + s->errtxt);
    const std::vector<bool> modulos = Modulos(*s);
    if (modulos.empty())
        return img;
    // Each column takes the module under its centre, so the symbol spans the whole width.
    for (int x = 0; x < img.width(); ++x) {
        const size_t m = std::min(modulos.size() - 1, size_t((x + 0.5) * double(modulos.size()) / img.width()));
        if (!modulos[m])
            continue;
        for (int y = 0; y < img.height(); ++y)
            img.setPixel(x, y, qRgb(0, 0, 0));
    }
    return img;
}

} // namespace

QImage CodigoBarras_Code39(const std::string& texto, int largura, int altura)
{
    return Linear(BARCODE_CODE39, texto, largura, altura);
}

QImage CodigoBarras_Code128(const std::string& texto, int largura, int altura)
{
    return Linear(BARCODE_CODE128, texto, largura, altura);
}

QImage CodigoBarras_Code128C(const std::string& digitos, int largura, int altura)
{
    if (digitos.find_first_not_of("0123456789") != std::string::npos || digitos.size() % 2 != 0)
        throw Exception("Não foi possível gerar o código de barras \"" + digitos +
                        "\": o código 128-C leva pares de dígitos");
    return Linear(BARCODE_CODE128, digitos, largura, altura);
}

QImage CodigoBarras_I2of5(const std::string& digitos, int pPixelsPorModulo, int altura)
{
    if (digitos.empty() || digitos.find_first_not_of("0123456789") != std::string::npos || digitos.size() % 2 != 0)
        throw Exception("Não foi possível gerar o código de barras \"" + digitos +
                        "\": o intercalado 2 de 5 leva pares de dígitos");
    std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> s(ZBarcode_Create(), ZBarcode_Delete);
    if (!s)
        throw Exception("Não foi possível gerar o código de barras \"" + digitos + "\": sem memória");
    s->symbology = BARCODE_C25INTER;
    s->show_hrt = 0;
    if (ZBarcode_Encode(s.get(), reinterpret_cast<const unsigned char*>(digitos.data()), int(digitos.size())) >=
        ZINT_ERROR)
        throw Exception("Não foi possível gerar o código de barras \"" + digitos + "\": " + s->errtxt);
    const int px = std::max(1, pPixelsPorModulo);
    return Linear(BARCODE_C25INTER, digitos, s->width * px, altura);
}

QImage CodigoBarras_QrCode(const std::string& texto, int pMargem)
{
    if (texto.empty())
        return {};
    errno = 0;
    std::unique_ptr<QRcode, void (*)(QRcode*)> q(
        QRcode_encodeData(int(texto.size()), reinterpret_cast<const unsigned char*>(texto.data()), 0, QR_ECLEVEL_M),
        QRcode_free);
    if (!q)
        throw Exception(std::string("Não foi possível gerar o QR Code: ") +
                        (errno == ERANGE ? "texto longo demais" : std::strerror(errno)));
    const int margem = std::max(0, pMargem);
    const int lado = q->width + 2 * margem;
    QImage img(lado, lado, QImage::Format_RGB32);
    img.fill(Qt::white);
    // Bit 0 of each byte is the module's colour (1 dark); the other bits tell what the module is part of.
    for (int y = 0; y < q->width; ++y)
        for (int x = 0; x < q->width; ++x)
            if (q->data[y * q->width + x] & 1)
                img.setPixel(x + margem, y + margem, qRgb(0, 0, 0));
    return img;
}

QImage CodigoBarras_QrCodeLado(const std::string& texto, int lado)
{
    QImage img(std::max(1, lado), std::max(1, lado), QImage::Format_RGB32);
    img.fill(Qt::white);
    const QImage qr = CodigoBarras_QrCode(texto, 4);
    if (qr.isNull())
        return img;
    // Each pixel takes the module under its centre, so the symbol fills the whole square; the module of each
    // column worked out once, rows copied by their lines.
    const int modulos = qr.width();
    std::vector<int> coluna(size_t(img.width()));
    for (int x = 0; x < img.width(); ++x)
        coluna[size_t(x)] = int((x + 0.5) * modulos / img.width());
    for (int y = 0; y < img.height(); ++y) {
        const auto* origem = reinterpret_cast<const QRgb*>(qr.constScanLine(int((y + 0.5) * modulos / img.height())));
        auto* destino = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (origem[coluna[size_t(x)]] == qRgb(0, 0, 0))
                destino[x] = qRgb(0, 0, 0);
    }
    return img;
}
