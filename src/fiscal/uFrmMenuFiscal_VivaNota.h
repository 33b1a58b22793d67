// uFrmMenuFiscal_VivaNota.h - the fiscal menu's dialog of the Viva Nota file of a period; its content is not built yet.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fiscal {

class TFrmMenuFiscal_VivaNota : public TForm {
public:
    explicit TFrmMenuFiscal_VivaNota(TComponent* AOwner);
    ~TFrmMenuFiscal_VivaNota() override;
};

extern TFrmMenuFiscal_VivaNota* FrmMenuFiscal_VivaNota;

} // namespace fiscal
