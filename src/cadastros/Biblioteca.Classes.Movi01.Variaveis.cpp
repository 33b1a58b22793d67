// Biblioteca.Classes.Movi01.Variaveis.cpp
#include "cadastros/Biblioteca.Classes.Movi01.Variaveis.h"

namespace cadastros {

namespace {

// One table serves both directions, so a kind and its letter cannot drift apart. tdSemDesc has no
// row: it is what both lookups fall back to.
const struct {
    TMovi01_DescontoTipo tipo;
    char letra;
} kLetras[] = {{tdPromocao, 'P'}, {tdCampanha, 'C'}, {tdPrecoDeAtacado, 'A'}, {tdDescontoPorItem, 'D'},
               {tdKit, 'K'},      {tdBrinde, 'B'}};

} // namespace

std::string Movi01_DescontoTipoToStr(TMovi01_DescontoTipo pTipo)
{
    for (const auto& l : kLetras)
        if (l.tipo == pTipo)
            return std::string(1, l.letra);
    return "";
}

TMovi01_DescontoTipo Movi01_StrToDescontoTipo(const std::string& pTexto)
{
    // Only pTexto[0] is compared: "PX" reads as tdPromocao, while "p" and " P" end as tdSemDesc.
    if (!pTexto.empty())
        for (const auto& l : kLetras)
            if (l.letra == pTexto[0])
                return l.tipo;
    return tdSemDesc;
}

} // namespace cadastros
