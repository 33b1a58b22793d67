// uFrmMapaDeVendas.cpp
#include "relatorios/uFrmMapaDeVendas.h"

namespace relatorios {

TfrmMapaDeVendas* frmMapaDeVendas = nullptr;

TfrmMapaDeVendas::TfrmMapaDeVendas(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmMapaDeVendas");
    Caption("Mapa de vendas");
    Position(poScreenCenter);
}

TfrmMapaDeVendas::~TfrmMapaDeVendas()
{
    if (frmMapaDeVendas == this)
        frmMapaDeVendas = nullptr;
}

} // namespace relatorios
