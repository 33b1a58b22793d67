// CodigoBarras.h - barcode pictures for report images.
#pragma once
#include <QImage>
#include <string>

// The text as a Code 39 symbol (start and stop characters added, no check digit, no text under the bars),
// black bars on white filling a picture of the given size; an empty text gives a white picture. A character Code 39 cannot carry raises Exception
// "Não foi possível gerar o código de barras \"<text>\": <reason>".
QImage CodigoBarras_Code39(const std::string& texto, int largura, int altura);
