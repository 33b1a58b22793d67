// uFrmVendas_ConfZuv.cpp
#include "financeiro/uFrmVendas_ConfZuv.h"

namespace financeiro {

TfrmVendas_ConfZuv* frmVendas_ConfZuv = nullptr;

TfrmVendas_ConfZuv::TfrmVendas_ConfZuv(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmVendas_ConfZuv");
    Caption("Conferência de Mercadorias");
    Position(poScreenCenter);
}

TfrmVendas_ConfZuv::~TfrmVendas_ConfZuv()
{
    if (frmVendas_ConfZuv == this)
        frmVendas_ConfZuv = nullptr;
}

} // namespace financeiro
