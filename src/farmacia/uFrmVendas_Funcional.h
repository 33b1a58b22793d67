// uFrmVendas_Funcional.h - benefit program screen; made by its module when an operation needs it and freed when it ends.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace farmacia {

class TFrmVendas_Funcional : public TForm {
public:
    explicit TFrmVendas_Funcional(TComponent* AOwner);
    ~TFrmVendas_Funcional() override;
};

extern TFrmVendas_Funcional* FrmVendas_Funcional;

} // namespace farmacia
