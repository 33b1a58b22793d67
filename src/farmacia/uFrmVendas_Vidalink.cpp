// uFrmVendas_Vidalink.cpp
#include "farmacia/uFrmVendas_Vidalink.h"

namespace farmacia {

TFrmVendas_Vidalink* FrmVendas_Vidalink = nullptr;

TFrmVendas_Vidalink::TFrmVendas_Vidalink(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendas_Vidalink");
    Caption("Vidalink");
}

TFrmVendas_Vidalink::~TFrmVendas_Vidalink()
{
    if (FrmVendas_Vidalink == this)
        FrmVendas_Vidalink = nullptr;
}

} // namespace farmacia
