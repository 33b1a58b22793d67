// QRCodeImagem.cpp
#include "plataforma/dispositivos/QRCodeImagem.h"
#include <qrencode.h>

QImage QRCode_Imagem(const std::string& pTexto, int pZonaDeSilencio)
{
    if (pTexto.empty())
        return {};
    QRcode* qr = QRcode_encodeData(int(pTexto.size()), reinterpret_cast<const unsigned char*>(pTexto.data()), 0,
                                   QR_ECLEVEL_L);
    if (!qr)
        return {};
    const int lado = qr->width + 2 * pZonaDeSilencio;
    QImage img(lado, lado, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < qr->width; ++y)
        for (int x = 0; x < qr->width; ++x)
            if (qr->data[y * qr->width + x] & 1)
                img.setPixel(x + pZonaDeSilencio, y + pZonaDeSilencio, qRgb(0, 0, 0));
    QRcode_free(qr);
    return img;
}
