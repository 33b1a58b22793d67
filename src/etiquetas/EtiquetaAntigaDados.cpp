// EtiquetaAntigaDados.cpp
#include "etiquetas/EtiquetaAntigaDados.h"

namespace etiquetas {

TEtiquetaAntigaLayoutFn EtiquetaAntiga_Layout;

int EtiquetaAntiga_Dividir(int pQuantidade, int pDivisor)
{
    if (pDivisor <= 0 || pQuantidade <= 0)
        return pQuantidade;
    return (pQuantidade + pDivisor - 1) / pDivisor;
}

} // namespace etiquetas
