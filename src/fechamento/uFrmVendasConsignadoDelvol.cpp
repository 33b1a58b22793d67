// uFrmVendasConsignadoDelvol.cpp
#include "fechamento/uFrmVendasConsignadoDelvol.h"

namespace fechamento {

TFrmVendasConsignadoDelvol* FrmVendasConsignadoDelvol = nullptr;

TFrmVendasConsignadoDelvol::TFrmVendasConsignadoDelvol(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendasConsignadoDelvol");
    Caption("Devolver consignado");
    Position(poScreenCenter);
}

TFrmVendasConsignadoDelvol::~TFrmVendasConsignadoDelvol()
{
    if (FrmVendasConsignadoDelvol == this)
        FrmVendasConsignadoDelvol = nullptr;
}

void TFrmVendasConsignadoDelvol::ConsignadoConcluirFim() {}

} // namespace fechamento
