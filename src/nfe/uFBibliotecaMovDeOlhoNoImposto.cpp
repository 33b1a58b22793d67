// uFBibliotecaMovDeOlhoNoImposto.cpp
#include "nfe/uFBibliotecaMovDeOlhoNoImposto.h"

namespace nfe {

TFBibliotecaMovDeOlhoNoImposto* FBibliotecaMovDeOlhoNoImposto = nullptr;

TFBibliotecaMovDeOlhoNoImposto::TFBibliotecaMovDeOlhoNoImposto(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaMovDeOlhoNoImposto");
}

TFBibliotecaMovDeOlhoNoImposto::~TFBibliotecaMovDeOlhoNoImposto()
{
    if (FBibliotecaMovDeOlhoNoImposto == this)
        FBibliotecaMovDeOlhoNoImposto = nullptr;
}

void OlhoImposto_NcmTaxaCarregar()
{
}

} // namespace nfe
