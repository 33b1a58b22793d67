// uFrmEncomendasJux.cpp
#include "encomendas/uFrmEncomendasJux.h"

namespace encomendas {

TfrmEncomendasJux* frmEncomendasJux = nullptr;

TfrmEncomendasJux::TfrmEncomendasJux(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmEncomendasJux");
    Caption("Encomendas");
    Position(poScreenCenter);
}

TfrmEncomendasJux::~TfrmEncomendasJux()
{
    if (frmEncomendasJux == this)
        frmEncomendasJux = nullptr;
}

} // namespace encomendas
