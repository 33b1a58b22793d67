// uFBibliotecaMovDeOlhoNoImposto.h - approximate-tax host; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace nfe {

class TFBibliotecaMovDeOlhoNoImposto : public TForm {
public:
    explicit TFBibliotecaMovDeOlhoNoImposto(TComponent* AOwner);
    ~TFBibliotecaMovDeOlhoNoImposto() override;
};

extern TFBibliotecaMovDeOlhoNoImposto* FBibliotecaMovDeOlhoNoImposto;

// Loads the approximate-tax rates per NCM into the host, once at start-up; the rates come with the
// approximate-tax work, until then the table stays empty.
void OlhoImposto_NcmTaxaCarregar();

} // namespace nfe
