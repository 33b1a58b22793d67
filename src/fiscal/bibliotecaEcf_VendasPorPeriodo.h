// bibliotecaEcf_VendasPorPeriodo.h - fiscal-printer report host; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fiscal {

class TFBibliotecaEcf_VendasPorPeriodo : public TForm {
public:
    explicit TFBibliotecaEcf_VendasPorPeriodo(TComponent* AOwner);
    ~TFBibliotecaEcf_VendasPorPeriodo() override;
};

extern TFBibliotecaEcf_VendasPorPeriodo* FBibliotecaEcf_VendasPorPeriodo;

} // namespace fiscal
