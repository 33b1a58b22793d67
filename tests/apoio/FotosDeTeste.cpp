#include "apoio/FotosDeTeste.h"
#include <QBuffer>
#include <QImage>

std::string JpegDeTeste(int largura, int altura)
{
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG");
    return bytes.toStdString();
}
