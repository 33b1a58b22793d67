// bibliotecaTeclas.cpp - key filters of the edit fields that take numbers.
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaNumeros.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"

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

namespace {

// The common body of the field filters; texto is what the field shows now.
Char TeclaNumericaNoTexto(const std::string& texto, Char pTecla, bool pDecimais)
{
    if (pTecla == TECLA_BACKSPACE || pTecla == TECLA_ENTER || (pTecla >= u'0' && pTecla <= u'9'))
        return pTecla;
    if (!pDecimais || (pTecla != u',' && pTecla != u'.'))
        return TECLA_NULA;
    const char separador = SeparadorDecimal();
    return texto.find(separador) != std::string::npos ? TECLA_NULA : Char(separador);
}

} // namespace

Char TeclaNumericaTDBEdit(const TDBEdit* pObj, Char pTecla, bool pDecimais)
{
    return TeclaNumericaNoTexto(pObj ? pObj->Text() : "", pTecla, pDecimais);
}

Char TeclaNumericaTDBComboBox(const TDBComboBox* pObj, Char pTecla, bool pDecimais)
{
    return TeclaNumericaNoTexto(pObj ? pObj->Text() : "", pTecla, pDecimais);
}

Char TeclaNumericaTEdit(const TEdit* pObj, Char pTecla, bool pDecimais)
{
    return TeclaNumericaNoTexto(pObj ? pObj->Text() : "", pTecla, pDecimais);
}

Char TeclaNumericaTCurrencyEdit(const TCurrencyEdit* pObj, Char pTecla, bool pDecimais)
{
    return TeclaNumericaNoTexto(pObj ? pObj->Text() : "", pTecla, pDecimais);
}

} // namespace core
