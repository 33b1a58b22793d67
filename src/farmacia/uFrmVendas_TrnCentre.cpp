// uFrmVendas_TrnCentre.cpp
#include "farmacia/uFrmVendas_TrnCentre.h"

namespace farmacia {

TFrmVendas_TrnCentre* FrmVendas_TrnCentre = nullptr;

TFrmVendas_TrnCentre::TFrmVendas_TrnCentre(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendas_TrnCentre");
    Caption("TransactionCentre");
}

TFrmVendas_TrnCentre::~TFrmVendas_TrnCentre()
{
    if (FrmVendas_TrnCentre == this)
        FrmVendas_TrnCentre = nullptr;
}

} // namespace farmacia
