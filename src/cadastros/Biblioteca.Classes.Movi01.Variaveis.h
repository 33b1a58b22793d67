// Biblioteca.Classes.Movi01.Variaveis.h - the discount kind of an order item and its one-letter stored form
// (MOVI01.DESCONTOTIPO, the sales screen's item list, the open sale's recovery file).
#pragma once
#include <string>

namespace cadastros {

enum TMovi01_DescontoTipo { tdPromocao, tdCampanha, tdPrecoDeAtacado, tdDescontoPorItem, tdKit, tdSemDesc, tdBrinde };

// "P", "C", "A", "D", "K", "B"; no discount is the empty text.
std::string Movi01_DescontoTipoToStr(TMovi01_DescontoTipo pTipo);
// The first character only, case-sensitive; anything else (and an empty text) is no discount.
TMovi01_DescontoTipo Movi01_StrToDescontoTipo(const std::string& pTexto);

} // namespace cadastros
