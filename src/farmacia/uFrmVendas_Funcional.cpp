// uFrmVendas_Funcional.cpp
#include "farmacia/uFrmVendas_Funcional.h"

namespace farmacia {

TFrmVendas_Funcional* FrmVendas_Funcional = nullptr;

TFrmVendas_Funcional::TFrmVendas_Funcional(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendas_Funcional");
    Caption("Funcional");
}

TFrmVendas_Funcional::~TFrmVendas_Funcional()
{
    if (FrmVendas_Funcional == this)
        FrmVendas_Funcional = nullptr;
}

} // namespace farmacia
