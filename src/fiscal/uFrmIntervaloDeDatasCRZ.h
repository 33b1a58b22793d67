// uFrmIntervaloDeDatasCRZ.h - the fiscal menu's period dialog: a date range (option "Data") or a number range
// (the second option, "Redução" or "COO"), with the file and e-mail boxes and the generator choice. The checks of
// the dates against the printer are not built yet.
#pragma once
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"

namespace fiscal {

class TfrmIntervaloDeDatasCRZ : public TForm {
public:
    explicit TfrmIntervaloDeDatasCRZ(TComponent* AOwner);
    ~TfrmIntervaloDeDatasCRZ() override;

    // "Data" (0) or the number range (1).
    TRadioGroup* RgOpcao;
    TDateEdit *Data1, *Data2;
    // The numbers, zero-padded to their maximum length when read.
    TEdit *Edt_Ini, *Edt_Fin;
    TCheckBox *CbGerarArquivo, *CbEnviarEmail;
    // "Sintegra" / "Sped Fiscal".
    TRadioGroup* RgGerador;
    TSpeedButton *BtnOk, *BtnCancelar;

    bool PorData() const { return RgOpcao->ItemIndex() != 1; }
    std::string Inicial() const;
    std::string Final() const;
    void BtnOkClick(TObject* Sender);
};

extern TfrmIntervaloDeDatasCRZ* frmIntervaloDeDatasCRZ;

} // namespace fiscal
