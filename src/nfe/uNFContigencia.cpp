// uNFContigencia.cpp
#include "nfe/uNFContigencia.h"

namespace nfe {

void NFContigencia_Iniciar(TForm*)
{
}

void NFContigencia_Finalizar(TForm*, bool)
{
}

} // namespace nfe
