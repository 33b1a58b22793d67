// uFrmEtiquetaDeCodigoDeBarras.cpp
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras.h"

namespace etiquetas {

TfrmEtiquetaDeCodigoDeBarras* frmEtiquetaDeCodigoDeBarras = nullptr;

TfrmEtiquetaDeCodigoDeBarras::TfrmEtiquetaDeCodigoDeBarras(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmEtiquetaDeCodigoDeBarras");
    Caption("Etiquetas de código de barras");
    Position(poScreenCenter);
}

TfrmEtiquetaDeCodigoDeBarras::~TfrmEtiquetaDeCodigoDeBarras()
{
    if (frmEtiquetaDeCodigoDeBarras == this)
        frmEtiquetaDeCodigoDeBarras = nullptr;
}

} // namespace etiquetas
