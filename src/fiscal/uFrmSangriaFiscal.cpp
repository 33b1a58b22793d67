// uFrmSangriaFiscal.cpp
#include "fiscal/uFrmSangriaFiscal.h"
#include "core/bibliotecaForms.h"

namespace fiscal {

TFrmSangriaFiscal* FrmSangriaFiscal = nullptr;

TFrmSangriaFiscal::TFrmSangriaFiscal(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmSangriaFiscal");
    Caption("Suprimento");
    Position(poScreenCenter);
}

TFrmSangriaFiscal::~TFrmSangriaFiscal()
{
    if (FrmSangriaFiscal == this)
        FrmSangriaFiscal = nullptr;
}

void SangriaFiscal_Abrir(TForm* pChamadoPeloForm, int pTipo)
{
    core::Form_MostrarModalELiberar<TFrmSangriaFiscal>(FrmSangriaFiscal, pChamadoPeloForm,
                                                       core::TModalComo::SobreChamador,
                                                       [pTipo](TFrmSangriaFiscal& f) {
                                                           f.pTipo = pTipo;
                                                           f.Caption(pTipo == 1 ? "Sangria" : "Suprimento");
                                                           return true;
                                                       });
}

} // namespace fiscal
