// CodigoBarras.h - barcode and QR code pictures for report and screen images.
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
// Any text (its bytes) as a Code 128 symbol, the subsets chosen for the shortest symbol; the same picture and
// failures.
QImage CodigoBarras_Code128(const std::string& texto, int largura, int altura);
// The digits (an even count) as Interleaved 2 of 5 without check digit, as bank slips carry their 44 digits:
// wide bars three narrow ones, pPixelsPorModulo pixels a narrow bar, the picture as wide as the symbol.
QImage CodigoBarras_I2of5(const std::string& digitos, int pPixelsPorModulo, int altura);

// The text as a QR code in byte mode (its UTF-8 bytes as they are, no byte-order mark), error correction level M,
// with a quiet zone of pMargem modules: one pixel per module, black on white. An empty text gives a null picture;
// a text the symbol cannot carry raises Exception "Não foi possível gerar o QR Code: <reason>".
QImage CodigoBarras_QrCode(const std::string& texto, int pMargem);
// The same symbol with its 4-module quiet zone filling a square picture of the side given, as documents print it;
// an empty text gives a white picture.
QImage CodigoBarras_QrCodeLado(const std::string& texto, int lado);
