// LeitorCodigoBarras.h - reads the barcodes of one symbology on a PDF page back, as a reader would: the page
// drawn to an image by pdftoppm, the image scanned by zbar. Links zbar.
#pragma once
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>
#include <zbar.h>

inline std::vector<std::string> LerCodigosDoPdf(const std::string& pdf, zbar::zbar_symbol_type_t simbologia,
                                                int pagina = 1)
{
    const std::string base = pdf + "-pagina";
    const std::string comando = "pdftoppm -r 300 -gray -png -singlefile -f " + std::to_string(pagina) + " -l " +
                                std::to_string(pagina) + " '" + pdf + "' '" + base + "'";
    if (std::system(comando.c_str()) != 0)
        return {};
    QImage img(QString::fromStdString(base + ".png"));
    std::filesystem::remove(base + ".png");
    if (img.isNull())
        return {};
    const QImage cinza = img.convertToFormat(QImage::Format_Grayscale8);
    std::vector<unsigned char> y(size_t(cinza.width()) * size_t(cinza.height()));
    for (int l = 0; l < cinza.height(); ++l)
        std::copy_n(cinza.constScanLine(l), cinza.width(), y.begin() + ptrdiff_t(l) * cinza.width());
    zbar::zbar_image_scanner_t* leitor = zbar::zbar_image_scanner_create();
    zbar::zbar_image_scanner_set_config(leitor, zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar::zbar_image_scanner_set_config(leitor, simbologia, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::zbar_image_t* z = zbar::zbar_image_create();
    zbar::zbar_image_set_format(z, zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(z, unsigned(cinza.width()), unsigned(cinza.height()));
    zbar::zbar_image_set_data(z, y.data(), y.size(), nullptr);
    std::vector<std::string> r;
    if (zbar::zbar_scan_image(leitor, z) > 0)
        for (const zbar::zbar_symbol_t* s = zbar::zbar_image_first_symbol(z); s; s = zbar::zbar_symbol_next(s))
            r.emplace_back(zbar::zbar_symbol_get_data(s), zbar::zbar_symbol_get_data_length(s));
    zbar::zbar_image_destroy(z);
    zbar::zbar_image_scanner_destroy(leitor);
    return r;
}

inline std::vector<std::string> LerI2of5DoPdf(const std::string& pdf, int pagina = 1)
{
    return LerCodigosDoPdf(pdf, zbar::ZBAR_I25, pagina);
}
