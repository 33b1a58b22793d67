// uFrmEtiquetaDeCodigoDeBarras_Novo.cpp
#include "etiquetas/uFrmEtiquetaDeCodigoDeBarras_Novo.h"

namespace etiquetas {

TFrmEtiquetaDeCodigoDeBarras_Novo* FrmEtiquetaDeCodigoDeBarras_Novo = nullptr;

TFrmEtiquetaDeCodigoDeBarras_Novo::TFrmEtiquetaDeCodigoDeBarras_Novo(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmEtiquetaDeCodigoDeBarras_Novo");
    Caption("Etiquetas de código de barras");
    Position(poScreenCenter);
}

TFrmEtiquetaDeCodigoDeBarras_Novo::~TFrmEtiquetaDeCodigoDeBarras_Novo()
{
    if (FrmEtiquetaDeCodigoDeBarras_Novo == this)
        FrmEtiquetaDeCodigoDeBarras_Novo = nullptr;
}

} // namespace etiquetas
