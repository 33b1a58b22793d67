// QRCodeImagem.h - the QR code encoder of the component pack: a text (UTF-8, no byte-order mark) as a QR code
// symbol, black modules on white, one pixel per module, with a quiet zone of the given modules around it.
#pragma once
#include <QImage>
#include <string>

// A null image for an empty text or one too long for a symbol.
QImage QRCode_Imagem(const std::string& pTexto, int pZonaDeSilencio = 2);
