// uFrmAjudaLink.cpp
#include "shell/uFrmAjudaLink.h"
#include "core/bibliotecaForms.h"

namespace shell {

TFrmAjudaLink* FrmAjudaLink = nullptr;

TFrmAjudaLink::TFrmAjudaLink(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmAjudaLink");
    Caption("Links de ajuda");
    Position(poScreenCenter);
}

TFrmAjudaLink::~TFrmAjudaLink()
{
    if (FrmAjudaLink == this)
        FrmAjudaLink = nullptr;
}

void TFrmAjudaLink::Abrir(TForm* pChamadoPeloForm)
{
    core::Form_MostrarModalELiberar<TFrmAjudaLink>(FrmAjudaLink, pChamadoPeloForm, core::TModalComo::SobreChamador);
}

} // namespace shell
