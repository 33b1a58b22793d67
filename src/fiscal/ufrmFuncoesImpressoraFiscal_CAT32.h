// ufrmFuncoesImpressoraFiscal_CAT32.h - the fiscal menu's dialog of the CAT files of a period: generated on OK, the dialog staying open for
// another period.
#pragma once
#include "fiscal/uFrmIntervaloDeDatasCRZ.h"

namespace fiscal {

class TfrmFuncoesImpressoraFiscal_CAT32 : public TFormPeriodo {
public:
    explicit TfrmFuncoesImpressoraFiscal_CAT32(TComponent* AOwner);
    ~TfrmFuncoesImpressoraFiscal_CAT32() override;

    void btnOKClick(TObject* Sender) override;
};

extern TfrmFuncoesImpressoraFiscal_CAT32* frmFuncoesImpressoraFiscal_CAT32;

} // namespace fiscal
