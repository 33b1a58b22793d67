// uFBibliotecaEcf_MovimentoPorECF.h - fiscal-printer report host; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fiscal {

class TFBibliotecaEcf_MovimentoPorECF : public TForm {
public:
    explicit TFBibliotecaEcf_MovimentoPorECF(TComponent* AOwner);
    ~TFBibliotecaEcf_MovimentoPorECF() override;
};

extern TFBibliotecaEcf_MovimentoPorECF* FBibliotecaEcf_MovimentoPorECF;

} // namespace fiscal
