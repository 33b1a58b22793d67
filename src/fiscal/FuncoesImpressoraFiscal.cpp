// FuncoesImpressoraFiscal.cpp
#include "fiscal/FuncoesImpressoraFiscal.h"

namespace fiscal {

bool Ecf_CupomFiscalAberto(TForm*)
{
    return false;
}

void Ecf_FecharRelatorio()
{
}

int Ecf_StatusPapel()
{
    return 1;
}

void Ecf_RetornoTexto(TForm*, int, std::string& pTexto)
{
    pTexto.clear();
}

void Ecf_StatusTexto(std::string& pTexto)
{
    pTexto.clear();
}

} // namespace fiscal
