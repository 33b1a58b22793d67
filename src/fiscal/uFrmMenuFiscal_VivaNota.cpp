// uFrmMenuFiscal_VivaNota.cpp
#include "fiscal/uFrmMenuFiscal_VivaNota.h"

namespace fiscal {

TFrmMenuFiscal_VivaNota* FrmMenuFiscal_VivaNota = nullptr;

TFrmMenuFiscal_VivaNota::TFrmMenuFiscal_VivaNota(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmMenuFiscal_VivaNota");
    Caption("Viva Nota (MA)");
    Position(poScreenCenter);
}

TFrmMenuFiscal_VivaNota::~TFrmMenuFiscal_VivaNota()
{
    if (FrmMenuFiscal_VivaNota == this)
        FrmMenuFiscal_VivaNota = nullptr;
}

} // namespace fiscal
