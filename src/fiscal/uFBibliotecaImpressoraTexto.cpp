// uFBibliotecaImpressoraTexto.cpp
#include "fiscal/uFBibliotecaImpressoraTexto.h"

namespace fiscal {

TFBibliotecaImpressoraTexto* FBibliotecaImpressoraTexto = nullptr;

TFBibliotecaImpressoraTexto::TFBibliotecaImpressoraTexto(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaImpressoraTexto");
}

TFBibliotecaImpressoraTexto::~TFBibliotecaImpressoraTexto()
{
    if (FBibliotecaImpressoraTexto == this)
        FBibliotecaImpressoraTexto = nullptr;
}

} // namespace fiscal
