// uFrmMenuFiscal_VivaNota.h - the fiscal menu's dialog of the Viva Nota file of a period: generated on OK, the dialog staying open for
// another period.
#pragma once
#include "fiscal/uFrmIntervaloDeDatasCRZ.h"

namespace fiscal {

class TFrmMenuFiscal_VivaNota : public TFormPeriodo {
public:
    explicit TFrmMenuFiscal_VivaNota(TComponent* AOwner);
    ~TFrmMenuFiscal_VivaNota() override;

    void btnOKClick(TObject* Sender) override;
};

extern TFrmMenuFiscal_VivaNota* FrmMenuFiscal_VivaNota;

} // namespace fiscal
