// uFBibliotecaMovDeOlhoNoImposto.h - approximate-tax host; one instance, made by the program block at start and kept to the end.
//
// The calculation itself is TOlhoNoImposto (uOlhoNoImposto.h); the host is the run's instance of it.
#pragma once
#include "nfe/uOlhoNoImposto.h"
#include "plataforma/vcl/Forms.h"

namespace nfe {

class TFBibliotecaMovDeOlhoNoImposto : public TForm, public TOlhoNoImposto {
public:
    explicit TFBibliotecaMovDeOlhoNoImposto(TComponent* AOwner);
    ~TFBibliotecaMovDeOlhoNoImposto() override;
};

extern TFBibliotecaMovDeOlhoNoImposto* FBibliotecaMovDeOlhoNoImposto;

// The start-up step: the host's load, when the host exists.
bool OlhoImposto_NcmTaxaCarregar();

} // namespace nfe
