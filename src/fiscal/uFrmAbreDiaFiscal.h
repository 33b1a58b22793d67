// uFrmAbreDiaFiscal.h - the fiscal menu's dialog of the opening of the printer's fiscal day; its content is not built yet.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fiscal {

class TFrmAbreDiaFiscal : public TForm {
public:
    explicit TFrmAbreDiaFiscal(TComponent* AOwner);
    ~TFrmAbreDiaFiscal() override;
};

extern TFrmAbreDiaFiscal* FrmAbreDiaFiscal;

} // namespace fiscal
