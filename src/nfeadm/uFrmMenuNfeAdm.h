// uFrmMenuNfeAdm.h - the fiscal-document administration screen, for NF-e/NFC-e or SAT;
// its content comes with that work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace nfeadm {

// The documents the screen administers; docNda: no mode (outside an opening).
enum TFrmMenuNfeAdm_Tela { docNFeNFCe, docSAT, docNda };

class TFrmMenuNfeAdm : public TForm {
public:
    explicit TFrmMenuNfeAdm(TComponent* AOwner);
    ~TFrmMenuNfeAdm() override;

    // The current mode, set by MenuNfeAdm_Abrir.
    TFrmMenuNfeAdm_Tela vTelaSel = docNda;
};

extern TFrmMenuNfeAdm* FrmMenuNfeAdm;

// The administration screen in the mode, modal over the calling form without the shade, released afterwards;
// docNda is told to the technicians and opens nothing.
void MenuNfeAdm_Abrir(TForm* pChamadoPeloForm, TFrmMenuNfeAdm_Tela pTela);

} // namespace nfeadm
