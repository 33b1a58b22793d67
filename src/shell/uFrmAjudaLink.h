// uFrmAjudaLink.h - the help-links dialog "Links de ajuda"; its links come with the update screens' work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace shell {

class TFrmAjudaLink : public TForm {
public:
    explicit TFrmAjudaLink(TComponent* AOwner);
    ~TFrmAjudaLink() override;

    // Creates the dialog, shows it modally over the main form without the shade and releases it.
    static void Abrir(TForm* pChamadoPeloForm);
};

extern TFrmAjudaLink* FrmAjudaLink;

} // namespace shell
