// uFrmMenuNfeAdm.h - the fiscal-document administration screen, for NF-e/NFC-e or SAT;
// its content comes with that work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace nfeadm {

// The documents an administration screen serves.
enum TMenuNfeAdm_Documento { docNFeNFCe, docSAT };

class TFrmMenuNfeAdm : public TForm {
public:
    explicit TFrmMenuNfeAdm(TComponent* AOwner);
    ~TFrmMenuNfeAdm() override;

    // The documents it administers, set by the caller.
    TMenuNfeAdm_Documento pDocumento = docNFeNFCe;
};

extern TFrmMenuNfeAdm* FrmMenuNfeAdm;

// The administration screen of those documents, modal over the calling form.
void MenuNfeAdm_Abrir(TForm* pChamadoPeloForm, TMenuNfeAdm_Documento pDocumento);

} // namespace nfeadm
