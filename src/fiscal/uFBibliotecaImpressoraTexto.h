// uFBibliotecaImpressoraTexto.h - text printer host; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fiscal {

class TFBibliotecaImpressoraTexto : public TForm {
public:
    explicit TFBibliotecaImpressoraTexto(TComponent* AOwner);
    ~TFBibliotecaImpressoraTexto() override;
};

extern TFBibliotecaImpressoraTexto* FBibliotecaImpressoraTexto;

} // namespace fiscal
