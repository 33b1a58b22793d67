// uFrmFechaCaixa.cpp
#include "relatorios/uFrmFechaCaixa.h"

namespace relatorios {

TfrmFechaCaixa* frmFechaCaixa = nullptr;

TfrmFechaCaixa::TfrmFechaCaixa(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmFechaCaixa");
    Caption("Fecha caixa");
    Position(poScreenCenter);
}

TfrmFechaCaixa::~TfrmFechaCaixa()
{
    if (frmFechaCaixa == this)
        frmFechaCaixa = nullptr;
}

} // namespace relatorios
