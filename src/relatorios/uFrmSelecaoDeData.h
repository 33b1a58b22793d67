// uFrmSelecaoDeData.h - the period-selection dialog "Relatório" of the cancelled-sales and monthly totals
// reports; its content comes with the reports work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace relatorios {

// The report the dialog prints; the menu passes 2 for the cancelled sales and 3 for the totals by store.
enum TRelFrmSelecaoDeDataTela { rsRelCanceladas = 2, rsTotalizadoCaixa = 3 };

class TfrmSelecaoDeData : public TForm {
public:
    explicit TfrmSelecaoDeData(TComponent* AOwner);
    ~TfrmSelecaoDeData() override;

    // The report of this run, set by SelecaoDeData_Abrir.
    TRelFrmSelecaoDeDataTela vRelatorio = rsRelCanceladas;
};

extern TfrmSelecaoDeData* frmSelecaoDeData;

// The dialog for the report, modal over the calling form without the shade, released afterwards.
void SelecaoDeData_Abrir(TForm* pChamadoPeloForm, TRelFrmSelecaoDeDataTela pRelatorio);

} // namespace relatorios
