// uFrmVendas_Vidalink.h - benefit program screen; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace farmacia {

class TFrmVendas_Vidalink : public TForm {
public:
    explicit TFrmVendas_Vidalink(TComponent* AOwner);
    ~TFrmVendas_Vidalink() override;
};

extern TFrmVendas_Vidalink* FrmVendas_Vidalink;

} // namespace farmacia
