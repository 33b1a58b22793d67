// uFrmSelecaoDeData.cpp
#include "relatorios/uFrmSelecaoDeData.h"
#include "core/bibliotecaForms.h"

namespace relatorios {

TfrmSelecaoDeData* frmSelecaoDeData = nullptr;

TfrmSelecaoDeData::TfrmSelecaoDeData(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmSelecaoDeData");
    Caption("Relatório");
    Position(poScreenCenter);
}

TfrmSelecaoDeData::~TfrmSelecaoDeData()
{
    if (frmSelecaoDeData == this)
        frmSelecaoDeData = nullptr;
}

void SelecaoDeData_Abrir(TForm* pChamadoPeloForm, TRelFrmSelecaoDeDataTela pRelatorio)
{
    core::Form_MostrarModalELiberar<TfrmSelecaoDeData>(frmSelecaoDeData, pChamadoPeloForm,
                                                       core::TModalComo::SobreChamador,
                                                       [pRelatorio](TfrmSelecaoDeData& f) {
                                                           f.vRelatorio = pRelatorio;
                                                           return true;
                                                       });
}

} // namespace relatorios
