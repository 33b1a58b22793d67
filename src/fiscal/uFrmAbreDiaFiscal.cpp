// uFrmAbreDiaFiscal.cpp
#include "fiscal/uFrmAbreDiaFiscal.h"

namespace fiscal {

TFrmAbreDiaFiscal* FrmAbreDiaFiscal = nullptr;

TFrmAbreDiaFiscal::TFrmAbreDiaFiscal(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmAbreDiaFiscal");
    Caption("Abre Dia Fiscal");
    Position(poScreenCenter);
}

TFrmAbreDiaFiscal::~TFrmAbreDiaFiscal()
{
    if (FrmAbreDiaFiscal == this)
        FrmAbreDiaFiscal = nullptr;
}

} // namespace fiscal
