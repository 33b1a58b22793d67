// uFrmMenuNfeAdm.cpp
#include "nfeadm/uFrmMenuNfeAdm.h"
#include "core/bibliotecaForms.h"

namespace nfeadm {

TFrmMenuNfeAdm* FrmMenuNfeAdm = nullptr;

TFrmMenuNfeAdm::TFrmMenuNfeAdm(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmMenuNfeAdm");
    Caption("Funções administrativas para NFe");
    Position(poScreenCenter);
}

TFrmMenuNfeAdm::~TFrmMenuNfeAdm()
{
    if (FrmMenuNfeAdm == this)
        FrmMenuNfeAdm = nullptr;
}

void MenuNfeAdm_Abrir(TForm* pChamadoPeloForm, TMenuNfeAdm_Documento pDocumento)
{
    core::Form_MostrarModalELiberar<TFrmMenuNfeAdm>(FrmMenuNfeAdm, pChamadoPeloForm, core::TModalComo::SobreChamador,
                                                    [pDocumento](TFrmMenuNfeAdm& f) {
                                                        f.pDocumento = pDocumento;
                                                        f.Caption(pDocumento == docSAT
                                                                      ? "Funções administrativas para SAT"
                                                                      : "Funções administrativas para NFe");
                                                        return true;
                                                    });
}

} // namespace nfeadm
