// uFrmVendasGeral.cpp
#include "encomendas/uFrmVendasGeral.h"

namespace encomendas {

TFrmVendasGeral* FrmVendasGeral = nullptr;

TFrmVendasGeral::TFrmVendasGeral(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendasGeral");
    Caption("Locação");
    Position(poScreenCenter);
}

TFrmVendasGeral::~TFrmVendasGeral()
{
    if (FrmVendasGeral == this)
        FrmVendasGeral = nullptr;
}

} // namespace encomendas
