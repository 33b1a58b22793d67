// uFrmSangriaFiscal.h - the cash supply and withdrawal screen; its content comes with the fiscal-printer work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fiscal {

class TFrmSangriaFiscal : public TForm {
public:
    explicit TFrmSangriaFiscal(TComponent* AOwner);
    ~TFrmSangriaFiscal() override;

    // 0 supply, 1 withdrawal; set by the caller.
    int pTipo = 0;
};

extern TFrmSangriaFiscal* FrmSangriaFiscal;

// The supply (0) or withdrawal (1) screen, modal over the calling form.
void SangriaFiscal_Abrir(TForm* pChamadoPeloForm, int pTipo);

} // namespace fiscal
