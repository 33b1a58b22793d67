// uFrmEtiquetaDeCodigoDeBarras.h - the barcode-label screen "Etiquetas de código de barras";
// its content comes with the labels work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace etiquetas {

class TfrmEtiquetaDeCodigoDeBarras : public TForm {
public:
    explicit TfrmEtiquetaDeCodigoDeBarras(TComponent* AOwner);
    ~TfrmEtiquetaDeCodigoDeBarras() override;
};

extern TfrmEtiquetaDeCodigoDeBarras* frmEtiquetaDeCodigoDeBarras;

} // namespace etiquetas
