// uFrmFechaDiaTessio.cpp
#include "financeiro/uFrmFechaDiaTessio.h"

namespace financeiro {

TFrmFechaDiaTessio* FrmFechaDiaTessio = nullptr;

TFrmFechaDiaTessio::TFrmFechaDiaTessio(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFechaDiaTessio");
    Caption("Fecha dia");
    Position(poScreenCenter);
}

TFrmFechaDiaTessio::~TFrmFechaDiaTessio()
{
    if (FrmFechaDiaTessio == this)
        FrmFechaDiaTessio = nullptr;
}

} // namespace financeiro
