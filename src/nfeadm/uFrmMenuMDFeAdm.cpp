// uFrmMenuMDFeAdm.cpp
#include "nfeadm/uFrmMenuMDFeAdm.h"

namespace nfeadm {

TFrmMenuMDFeAdm* FrmMenuMDFeAdm = nullptr;

TFrmMenuMDFeAdm::TFrmMenuMDFeAdm(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmMenuMDFeAdm");
    Caption("Funções administrativas para MDFe");
}

TFrmMenuMDFeAdm::~TFrmMenuMDFeAdm()
{
    if (FrmMenuMDFeAdm == this)
        FrmMenuMDFeAdm = nullptr;
}

} // namespace nfeadm
