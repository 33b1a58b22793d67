// uFrmSelecaoDeData.h - the period-selection screen of several reports; its content comes with the reports work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace relatorios {

class TFrmSelecaoDeData : public TForm {
public:
    explicit TFrmSelecaoDeData(TComponent* AOwner);
    ~TFrmSelecaoDeData() override;

    // The report it is opened for (2 cancelled sales, 3 totals by store), set by the caller.
    int pTipoRelatorio = 0;
};

extern TFrmSelecaoDeData* FrmSelecaoDeData;

// The period selection for the report kind (2 cancelled sales, 3 totals by store), modal over the calling form.
void SelecaoDeData_Abrir(TForm* pChamadoPeloForm, int pTipoRelatorio);

} // namespace relatorios
