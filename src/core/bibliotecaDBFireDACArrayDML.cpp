// bibliotecaDBFireDACArrayDML.cpp
#include "core/bibliotecaDBFireDACArrayDML.h"
#include "plataforma/sistema/SysUtils.h"
#include <cmath>

namespace core {

void FDArrayDML_ParamAtribuir(TFDQuery& pQuery, const std::string& pParametro, int pLinha, TFieldType pTipo,
                              const TValor& pValor)
{
    TParam& p = pQuery.ParamByName(Trim(pParametro));
    // A row of an earlier batch keeps its value unless this one is set: a null clears it.
    if (pValor.IsNull()) {
        p.Clear(pLinha);
        return;
    }
    switch (pTipo) {
    case ftString:
        p.AsStrings(pLinha, pValor.AsString());
        break;
    case ftInteger:
        p.AsIntegers(pLinha, pValor.AsInteger());
        break;
    case ftFloat:
        p.AsFloats(pLinha, pValor.AsFloat());
        break;
    case ftCurrency:
        p.AsCurrencys(pLinha, pValor.AsCurrency());
        break;
    case ftDate:
        p.AsDates(pLinha, std::trunc(pValor.AsDateTime()));
        break;
    case ftDateTime:
        p.AsDateTimes(pLinha, pValor.AsDateTime());
        break;
    default:
        break;
    }
}

} // namespace core
