// uFrmMenuFiscal_VivaNota.h - the fiscal menu's dialog of the Viva Nota file of a period: generated on OK, the dialog staying open for
// another period.
#pragma once
#include "fiscal/uFrmIntervaloDeDatasCRZ.h"

namespace fiscal {

class TFrmMenuFiscal_VivaNota : public TForm {
public:
    explicit TFrmMenuFiscal_VivaNota(TComponent* AOwner);
    ~TFrmMenuFiscal_VivaNota() override;

    TPeriodoSimples Periodo;
    TDateEdit*& Data1 = Periodo.Data1;
    TDateEdit*& Data2 = Periodo.Data2;
    TCheckBox*& cbGerarEmailParaContador = Periodo.cbGerarEmailParaContador;
    TSpeedButton*& btnOK = Periodo.btnOK;
    TSpeedButton*& btnCancelar = Periodo.btnCancelar;

    void FormShow(TObject* Sender);
    void btnOKClick(TObject* Sender);
};

extern TFrmMenuFiscal_VivaNota* FrmMenuFiscal_VivaNota;

} // namespace fiscal
