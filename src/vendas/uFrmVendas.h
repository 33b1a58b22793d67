// uFrmVendas.h - the sales screen "Frente de Caixa", shown by the main menu over the main form;
// its content comes with the sales work.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

namespace vendas {

class TfrmVendas : public TForm {
public:
    explicit TfrmVendas(TComponent* AOwner);
    ~TfrmVendas() override;

    // The screen kind, set by the caller before the show ("VendaFrenteCaixa" ...).
    std::string pForm_TipoTela;
};

extern TfrmVendas* frmVendas;

} // namespace vendas
