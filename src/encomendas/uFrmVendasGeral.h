// uFrmVendasGeral.h - the rentals hand-over and return screen; its content comes with the orders work.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

namespace encomendas {

class TFrmVendasGeral : public TForm {
public:
    explicit TFrmVendasGeral(TComponent* AOwner);
    ~TFrmVendasGeral() override;

    // The screen kind, set by the caller before the show ("VendaFrenteCaixa" ...).
    std::string pForm_TipoTela;
};

extern TFrmVendasGeral* FrmVendasGeral;

} // namespace encomendas
