// uFrmSelVend01LimiteSaldo.cpp
#include "relatorios/uFrmSelVend01LimiteSaldo.h"

namespace relatorios {

TFrmSelVend01LimiteSaldo* FrmSelVend01LimiteSaldo = nullptr;

TFrmSelVend01LimiteSaldo::TFrmSelVend01LimiteSaldo(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmSelVend01LimiteSaldo");
    Caption("Limites/Saldos de Vendedores");
    Position(poScreenCenter);
}

TFrmSelVend01LimiteSaldo::~TFrmSelVend01LimiteSaldo()
{
    if (FrmSelVend01LimiteSaldo == this)
        FrmSelVend01LimiteSaldo = nullptr;
}

} // namespace relatorios
