// uFrmEtiquetaDeGondolas.cpp
#include "etiquetas/uFrmEtiquetaDeGondolas.h"

namespace etiquetas {

TfrmEtiquetaDeGondolas* frmEtiquetaDeGondolas = nullptr;

TfrmEtiquetaDeGondolas::TfrmEtiquetaDeGondolas(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmEtiquetaDeGondolas");
    Caption("Etiqueta de Gondolas 40 colunas");
    Position(poScreenCenter);
}

TfrmEtiquetaDeGondolas::~TfrmEtiquetaDeGondolas()
{
    if (frmEtiquetaDeGondolas == this)
        frmEtiquetaDeGondolas = nullptr;
}

} // namespace etiquetas
