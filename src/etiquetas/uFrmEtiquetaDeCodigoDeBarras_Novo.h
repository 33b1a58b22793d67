// uFrmEtiquetaDeCodigoDeBarras_Novo.h - the newer barcode-label screen; its content comes with the labels work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace etiquetas {

class TFrmEtiquetaDeCodigoDeBarras_Novo : public TForm {
public:
    explicit TFrmEtiquetaDeCodigoDeBarras_Novo(TComponent* AOwner);
    ~TFrmEtiquetaDeCodigoDeBarras_Novo() override;
};

extern TFrmEtiquetaDeCodigoDeBarras_Novo* FrmEtiquetaDeCodigoDeBarras_Novo;

} // namespace etiquetas
