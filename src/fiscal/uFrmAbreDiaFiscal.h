// uFrmAbreDiaFiscal.h - the fiscal menu's dialog of the opening of the printer's fiscal day, reached from a hidden
// button: only the removed model 0 answers it.
#pragma once
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"

namespace fiscal {

class TFrmAbreDiaFiscal : public TForm {
public:
    explicit TFrmAbreDiaFiscal(TComponent* AOwner);
    ~TFrmAbreDiaFiscal() override;

    TCurrencyEdit* eValor;
    TEdit* txtFormaPagamento;
    TBitBtn *BitBtn1, *BitBtn2;

    void FormKeyPress(TObject* Sender, Char& Key);
    void BitBtn1Click(TObject* Sender);
};

extern TFrmAbreDiaFiscal* FrmAbreDiaFiscal;

} // namespace fiscal
