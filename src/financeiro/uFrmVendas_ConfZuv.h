// uFrmVendas_ConfZuv.h - the goods check "Conferência de Mercadorias", shown by the main menu;
// its content comes with the cash-desk work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace financeiro {

class TfrmVendas_ConfZuv : public TForm {
public:
    explicit TfrmVendas_ConfZuv(TComponent* AOwner);
    ~TfrmVendas_ConfZuv() override;

    // The form that opened it, set by the caller.
    TForm* vChamadoPeloForm = nullptr;
};

extern TfrmVendas_ConfZuv* frmVendas_ConfZuv;

} // namespace financeiro
