// uFrmMenuFiscal_RegistrosDoPafEcf.h - PAF-ECF registers host; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fiscal {

class TFrmMenuFiscal_RegistrosDoPafEcf : public TForm {
public:
    explicit TFrmMenuFiscal_RegistrosDoPafEcf(TComponent* AOwner);
    ~TFrmMenuFiscal_RegistrosDoPafEcf() override;
};

extern TFrmMenuFiscal_RegistrosDoPafEcf* FrmMenuFiscal_RegistrosDoPafEcf;

} // namespace fiscal
