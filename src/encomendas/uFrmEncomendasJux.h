// uFrmEncomendasJux.h - the orders and rental-reservation screen "Encomendas"; its content comes with the orders work.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

namespace encomendas {

class TfrmEncomendasJux : public TForm {
public:
    explicit TfrmEncomendasJux(TComponent* AOwner);
    ~TfrmEncomendasJux() override;

    // The screen kind, set by the caller before the show ("VendaFrenteCaixa" ...).
    std::string pForm_TipoTela;
};

extern TfrmEncomendasJux* frmEncomendasJux;

} // namespace encomendas
