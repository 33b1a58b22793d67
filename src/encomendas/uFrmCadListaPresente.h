// uFrmCadListaPresente.h - the gift-list screen "Lista de presente"; its content comes with the orders work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace encomendas {

class TFrmCadListaPresente : public TForm {
public:
    explicit TFrmCadListaPresente(TComponent* AOwner);
    ~TFrmCadListaPresente() override;
};

extern TFrmCadListaPresente* FrmCadListaPresente;

} // namespace encomendas
