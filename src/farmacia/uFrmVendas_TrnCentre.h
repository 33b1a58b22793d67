// uFrmVendas_TrnCentre.h - benefit program screen; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace farmacia {

class TFrmVendas_TrnCentre : public TForm {
public:
    explicit TFrmVendas_TrnCentre(TComponent* AOwner);
    ~TFrmVendas_TrnCentre() override;
};

extern TFrmVendas_TrnCentre* FrmVendas_TrnCentre;

} // namespace farmacia
