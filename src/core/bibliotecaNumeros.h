// bibliotecaNumeros.h - numbers read from text with the system's separators, and the rounding switch of item
// totals.
#pragma once
#include "plataforma/sistema/Currency.h"
#include <string>

namespace core {

// Item totals (quantity x price) are rounded instead of truncated; the store-parameter loader sets it from
// the company profile.
extern bool vArredondarMultiplicacao;

// The system's decimal separator (Brazilian settings).
char SeparadorDecimal();
// "." when the decimal separator is ",", else ",".
char SeparadorMilhar();

// The whole text as an integer (StrToIntDef: blanks at the ends allowed), else pPadrao.
int StrParaInteiroPadrao(const std::string& pTexto, int pPadrao);
// Thousands separators dropped, cut before the first decimal separator; 0 when it cannot be read.
int StrParaInteiro(const std::string& pTexto);
// Thousands separators dropped, read as a money value; 0 when it cannot be read.
Currency StrParaCurrency(const std::string& pTexto);

} // namespace core
