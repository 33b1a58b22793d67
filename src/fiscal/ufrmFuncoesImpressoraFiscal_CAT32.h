// ufrmFuncoesImpressoraFiscal_CAT32.h - the fiscal menu's dialog of the CAT files of a period: generated on OK, the dialog staying open for
// another period.
#pragma once
#include "fiscal/uFrmIntervaloDeDatasCRZ.h"

namespace fiscal {

class TfrmFuncoesImpressoraFiscal_CAT32 : public TForm {
public:
    explicit TfrmFuncoesImpressoraFiscal_CAT32(TComponent* AOwner);
    ~TfrmFuncoesImpressoraFiscal_CAT32() override;

    TPeriodoSimples Periodo;
    TDateEdit*& Data1 = Periodo.Data1;
    TDateEdit*& Data2 = Periodo.Data2;
    TCheckBox*& cbGerarEmailParaContador = Periodo.cbGerarEmailParaContador;
    TSpeedButton*& btnOK = Periodo.btnOK;
    TSpeedButton*& btnCancelar = Periodo.btnCancelar;

    void FormShow(TObject* Sender);
    void btnOKClick(TObject* Sender);
};

extern TfrmFuncoesImpressoraFiscal_CAT32* frmFuncoesImpressoraFiscal_CAT32;

} // namespace fiscal
