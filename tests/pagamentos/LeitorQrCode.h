// LeitorQrCode.h - reads a QR code back from a picture, as a customer's phone would (zbar): the picture is
// enlarged without smoothing and given a wide white margin first, so that a symbol of one pixel per module with
// a thin quiet zone reads too. Links zbar.
#pragma once
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>
#include <zbar.h>

// The texts of the QR codes found, in the order zbar gives them.
inline std::vector<std::string> LerQrCodes(const QImage& imagem, int ampliar = 4)
{
    if (imagem.isNull())
        return {};
    const QImage maior = imagem.scaled(imagem.width() * ampliar, imagem.height() * ampliar, Qt::IgnoreAspectRatio,
                                       Qt::FastTransformation);
    const int margem = 8 * ampliar;
    QImage cinza(maior.width() + 2 * margem, maior.height() + 2 * margem, QImage::Format_Grayscale8);
    cinza.fill(255);
    {
        QPainter p(&cinza);
        p.drawImage(margem, margem, maior.convertToFormat(QImage::Format_Grayscale8));
    }
    std::vector<unsigned char> y(size_t(cinza.width()) * size_t(cinza.height()));
    for (int l = 0; l < cinza.height(); ++l)
        std::copy_n(cinza.constScanLine(l), cinza.width(), y.begin() + ptrdiff_t(l) * cinza.width());
    zbar::zbar_image_scanner_t* leitor = zbar::zbar_image_scanner_create();
    zbar::zbar_image_scanner_set_config(leitor, zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar::zbar_image_scanner_set_config(leitor, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    // The bytes as they are in the symbol: no guess of a character set.
    zbar::zbar_image_scanner_set_config(leitor, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
    zbar::zbar_image_t* img = zbar::zbar_image_create();
    zbar::zbar_image_set_format(img, zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(img, unsigned(cinza.width()), unsigned(cinza.height()));
    zbar::zbar_image_set_data(img, y.data(), y.size(), nullptr);
    std::vector<std::string> r;
    if (zbar::zbar_scan_image(leitor, img) > 0)
        for (const zbar::zbar_symbol_t* s = zbar::zbar_image_first_symbol(img); s; s = zbar::zbar_symbol_next(s))
            r.emplace_back(zbar::zbar_symbol_get_data(s), zbar::zbar_symbol_get_data_length(s));
    zbar::zbar_image_destroy(img);
    zbar::zbar_image_scanner_destroy(leitor);
    return r;
}
