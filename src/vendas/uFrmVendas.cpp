// uFrmVendas.cpp
#include "vendas/uFrmVendas.h"

namespace vendas {

TfrmVendas* frmVendas = nullptr;

TfrmVendas::TfrmVendas(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmVendas");
    Caption("Frente de Caixa");
    Position(poScreenCenter);
}

TfrmVendas::~TfrmVendas()
{
    if (frmVendas == this)
        frmVendas = nullptr;
}

} // namespace vendas
