// bibliotecaDBFireDACArrayDML.cpp
#include "core/bibliotecaDBFireDACArrayDML.h"

namespace core {

void FDArrayDML_ParamAtribuir(TFDQuery&, const std::string&, int, TFieldType, const TValor&)
{
    // Placeholder: filled with the second-stack routines.
}

} // namespace core
