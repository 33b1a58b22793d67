// bibliotecaDBFireDACArrayDML.h - filling the parameter rows of an array execution on the second stack.
#pragma once
#include "plataforma/dados/fd.h"
#include <string>

namespace core {

// Row pLinha of the parameter named pParametro (trimmed), by the field type: string, integer, float,
// currency, date, date-time; any other type sets nothing. A null value makes that row null whatever the type.
void FDArrayDML_ParamAtribuir(TFDQuery& pQuery, const std::string& pParametro, int pLinha, TFieldType pTipo,
                              const TValor& pValor);

} // namespace core
