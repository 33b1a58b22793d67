// CodigoBarras.h - barcode pictures for report images.
#pragma once
#include <QImage>
#include <string>

// The text as a Code 39 symbol (start and stop characters added, no check digit, no text under the bars),
// black bars on white filling a picture of the given size; an empty text gives a white picture. A character Code 39 cannot carry raises Exception
// "Não foi possível gerar o código de barras \"<text>\": <reason>".
QImage CodigoBarras_Code39(const std::string& texto, int largura, int altura);
// The digits as a Code 128 symbol in its numeric subset (C), as the fiscal documents' keys are printed; the same
// picture and failures.
QImage CodigoBarras_Code128C(const std::string& digitos, int largura, int altura);
// The text (UTF-8 bytes) as a QR code, error correction level M, with its 4-module quiet zone, black on white in
// a square picture of the side given; an empty text gives a white picture.
QImage CodigoBarras_QRCode(const std::string& texto, int lado);
