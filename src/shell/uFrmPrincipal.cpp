// uFrmPrincipal.cpp
#include "shell/uFrmPrincipal.h"
#include "shell/uFrmSplash.h"
#include "plataforma/relatorios/QuickRep.h"

namespace shell {

TfrmPrincipal* frmPrincipal = nullptr;
std::string vEmpresa;
bool vEmpresaKZQ = false;
std::string vPastaPrograma;

TfrmPrincipal::TfrmPrincipal(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmPrincipal");
    Width(1024);
    Height(700);
    Position(poScreenCenter);
    QRPreviewController1 = new TQRPreviewController(this);
    QRPreviewController1->Name("QRPreviewController1");
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
}

TfrmPrincipal::~TfrmPrincipal()
{
    if (frmPrincipal == this)
        frmPrincipal = nullptr;
}

void TfrmPrincipal::FormCreate(TObject*)
{
    // Runs before any data module exists: nothing here may reach them.
    vSisFormClose = false;
    vSisPodeAbrir = false;
    Caption(Application->Title());
}

void TfrmPrincipal::FormShow(TObject*)
{
    // The start-up is over: the splash goes.
    if (frmSplash) {
        frmSplash->Close();
        frmSplash->Release();
        frmSplash = nullptr;
    }
}

bool Empresa_Perfil(const std::string& codigo)
{
    return frmPrincipal && frmPrincipal->vEmpresaIni == codigo;
}

} // namespace shell
