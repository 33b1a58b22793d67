// uFrmPrincipal.h - the main form of Caldrivo. It is made first of the resident objects, before any data
// module exists: its creation handler prepares only the form itself.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace shell {

class TfrmPrincipal : public TForm {
public:
    explicit TfrmPrincipal(TComponent* AOwner);
    ~TfrmPrincipal() override;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);

    // The form is closing (stops repaint and resize work).
    bool vSisFormClose = false;
    // The start-up reached its end and the program may be used.
    bool vSisPodeAbrir = false;
};

extern TfrmPrincipal* frmPrincipal;

} // namespace shell
