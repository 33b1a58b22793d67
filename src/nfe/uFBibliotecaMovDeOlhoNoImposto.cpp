// uFBibliotecaMovDeOlhoNoImposto.cpp
#include "nfe/uFBibliotecaMovDeOlhoNoImposto.h"

namespace nfe {

TFBibliotecaMovDeOlhoNoImposto* FBibliotecaMovDeOlhoNoImposto = nullptr;

TFBibliotecaMovDeOlhoNoImposto::TFBibliotecaMovDeOlhoNoImposto(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaMovDeOlhoNoImposto");
    // The run's calculation is the first host's.
    if (!vOlhoNoImposto)
        vOlhoNoImposto = this;
}

TFBibliotecaMovDeOlhoNoImposto::~TFBibliotecaMovDeOlhoNoImposto()
{
    if (FBibliotecaMovDeOlhoNoImposto == this)
        FBibliotecaMovDeOlhoNoImposto = nullptr;
}

bool OlhoImposto_NcmTaxaCarregar()
{
    return FBibliotecaMovDeOlhoNoImposto && FBibliotecaMovDeOlhoNoImposto->OlhoImposto_NcmTaxaCarregar();
}

} // namespace nfe
