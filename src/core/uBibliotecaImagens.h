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

} // namespace core
