// uNFContigencia.cpp
#include "nfe/uNFContigencia.h"

namespace nfe {

void NFContigencia_Iniciar(TForm*)
{
}

void NFContigencia_Finalizar(TForm*, bool)
{
}

void NFContigencia_Parar(TForm* pForm)
{
    NFContigencia_Finalizar(pForm, true);
}

void NFContigencia_Reiniciar(TForm*)
{
}

} // namespace nfe
