// uFrmMenuFiscal.h - the PAF-ECF fiscal menu ("Menu Fiscal"), shown modally by the main form and by the sales,
// closing and order screens. Its reports and files come with the fiscal printer's own work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fiscal {

class TFrmMenuFiscal : public TForm {
public:
    explicit TFrmMenuFiscal(TComponent* AOwner);
    ~TFrmMenuFiscal() override;
};

extern TFrmMenuFiscal* FrmMenuFiscal;

} // namespace fiscal
