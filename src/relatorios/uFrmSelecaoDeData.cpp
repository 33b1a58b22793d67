// uFrmSelecaoDeData.cpp
#include "relatorios/uFrmSelecaoDeData.h"
#include "core/bibliotecaForms.h"

namespace relatorios {

TFrmSelecaoDeData* FrmSelecaoDeData = nullptr;

TFrmSelecaoDeData::TFrmSelecaoDeData(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmSelecaoDeData");
    Caption("Seleção de período");
    Position(poScreenCenter);
}

TFrmSelecaoDeData::~TFrmSelecaoDeData()
{
    if (FrmSelecaoDeData == this)
        FrmSelecaoDeData = nullptr;
}

void SelecaoDeData_Abrir(TForm* pChamadoPeloForm, int pTipoRelatorio)
{
    core::Form_MostrarModalELiberar<TFrmSelecaoDeData>(FrmSelecaoDeData, pChamadoPeloForm,
                                                       core::TModalComo::SobreChamador,
                                                       [pTipoRelatorio](TFrmSelecaoDeData& f) {
                                                           f.pTipoRelatorio = pTipoRelatorio;
                                                           return true;
                                                       });
}

} // namespace relatorios
