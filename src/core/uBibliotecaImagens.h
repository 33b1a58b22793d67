// uBibliotecaImagens.h - image repository: icons, logos and the colour roles of fields; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace core {

class TBibliotecaImagens : public TForm {
public:
    explicit TBibliotecaImagens(TComponent* AOwner);
    ~TBibliotecaImagens() override;
};

extern TBibliotecaImagens* BibliotecaImagens;

// Loads the logo of the station's store, once at start-up; the logo comes with the repository's pictures, until
// then none is shown.
void CarregaLogoLoja();

} // namespace core
