// uFrmCorrigeContas.cpp
#include "financeiro/uFrmCorrigeContas.h"

namespace financeiro {

TFrmCorrigeContas* FrmCorrigeContas = nullptr;

TFrmCorrigeContas::TFrmCorrigeContas(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmCorrigeContas");
    Caption("Manutenção de Venda");
    Position(poScreenCenter);
}

TFrmCorrigeContas::~TFrmCorrigeContas()
{
    if (FrmCorrigeContas == this)
        FrmCorrigeContas = nullptr;
}

} // namespace financeiro
