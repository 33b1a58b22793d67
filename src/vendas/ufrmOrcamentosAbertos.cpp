// ufrmOrcamentosAbertos.cpp
#include "vendas/ufrmOrcamentosAbertos.h"

namespace vendas {

TfrmOrcamentosAbertos* frmOrcamentosAbertos = nullptr;

TfrmOrcamentosAbertos::TfrmOrcamentosAbertos(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmOrcamentosAbertos");
    Caption("Orçamentos");
    Position(poScreenCenter);
}

TfrmOrcamentosAbertos::~TfrmOrcamentosAbertos()
{
    if (frmOrcamentosAbertos == this)
        frmOrcamentosAbertos = nullptr;
}

} // namespace vendas
