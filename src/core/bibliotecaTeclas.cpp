// bibliotecaTeclas.cpp - key filters of the edit fields that take numbers.
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaNumeros.h"

namespace core {

bool TeclaNumericaValida(Char& pTecla, bool pEdicao, bool pDecimais)
{
    const Char separador = Char(SeparadorDecimal());
    if (pDecimais && (pTecla == u',' || pTecla == u'.'))
        pTecla = separador;
    if (pTecla >= u'0' && pTecla <= u'9')
        return true;
    if (pDecimais && pTecla == separador)
        return true;
    return pEdicao && (pTecla == TECLA_BACKSPACE || pTecla == TECLA_ENTER);
}

Char TeclaSomenteNumeros(Char pTecla, bool pEdicao, bool pDecimais)
{
    return TeclaNumericaValida(pTecla, pEdicao, pDecimais) ? pTecla : TECLA_NULA;
}

} // namespace core
