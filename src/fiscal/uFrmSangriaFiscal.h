// uFrmSangriaFiscal.h - the cash supply and withdrawal screen; its content comes with the fiscal-printer work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fiscal {

// The operation of the screen; docNda outside an opening.
enum TFrmSangriaFiscal_Tela { docSuprimento, docSangria, docNda };

class TFrmSangriaFiscal : public TForm {
public:
    explicit TFrmSangriaFiscal(TComponent* AOwner);
    ~TFrmSangriaFiscal() override;

    // Set by SangriaFiscal_Abrir.
    TFrmSangriaFiscal_Tela vCaixaOperacao = docNda;
};

extern TFrmSangriaFiscal* FrmSangriaFiscal;

// The supply (0) or withdrawal (1) screen, modal over the calling form; another kind is refused with a message.
void SangriaFiscal_Abrir(TForm* pChamadoPeloForm, int pTipo);

} // namespace fiscal
