// uFrmMenuFiscal_RegistrosDoPafEcf.cpp
#include "fiscal/uFrmMenuFiscal_RegistrosDoPafEcf.h"

namespace fiscal {

TFrmMenuFiscal_RegistrosDoPafEcf* FrmMenuFiscal_RegistrosDoPafEcf = nullptr;

TFrmMenuFiscal_RegistrosDoPafEcf::TFrmMenuFiscal_RegistrosDoPafEcf(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmMenuFiscal_RegistrosDoPafEcf");
    Caption("Registros do PAF-ECF");
}

TFrmMenuFiscal_RegistrosDoPafEcf::~TFrmMenuFiscal_RegistrosDoPafEcf()
{
    if (FrmMenuFiscal_RegistrosDoPafEcf == this)
        FrmMenuFiscal_RegistrosDoPafEcf = nullptr;
}

} // namespace fiscal
