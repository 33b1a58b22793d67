// uFrmFechaValores.cpp
#include "financeiro/uFrmFechaValores.h"

namespace financeiro {

TFrmFechaValores* FrmFechaValores = nullptr;

TFrmFechaValores::TFrmFechaValores(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmFechaValores");
    Caption("Fechamento Caixa - Valores e Data");
    Position(poScreenCenter);
}

TFrmFechaValores::~TFrmFechaValores()
{
    if (FrmFechaValores == this)
        FrmFechaValores = nullptr;
}

} // namespace financeiro
