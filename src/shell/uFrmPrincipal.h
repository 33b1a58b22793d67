// uFrmPrincipal.h - the main form of Caldrivo. It is made first of the resident objects, before any data
// module exists: its creation handler prepares only the form itself.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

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

    // The company profile code, set once at start from the company name; empty before.
    std::string vEmpresaIni;
};

extern TfrmPrincipal* frmPrincipal;

// Whether the company profile code is exactly codigo: the one place behaviour made for one customer asks.
bool Empresa_Perfil(const std::string& codigo);

} // namespace shell
