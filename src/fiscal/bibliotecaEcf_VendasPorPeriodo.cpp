// bibliotecaEcf_VendasPorPeriodo.cpp
#include "fiscal/bibliotecaEcf_VendasPorPeriodo.h"

namespace fiscal {

TFBibliotecaEcf_VendasPorPeriodo* FBibliotecaEcf_VendasPorPeriodo = nullptr;

TFBibliotecaEcf_VendasPorPeriodo::TFBibliotecaEcf_VendasPorPeriodo(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaEcf_VendasPorPeriodo");
}

TFBibliotecaEcf_VendasPorPeriodo::~TFBibliotecaEcf_VendasPorPeriodo()
{
    if (FBibliotecaEcf_VendasPorPeriodo == this)
        FBibliotecaEcf_VendasPorPeriodo = nullptr;
}

} // namespace fiscal
