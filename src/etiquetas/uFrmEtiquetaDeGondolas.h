// uFrmEtiquetaDeGondolas.h - the shelf-label screen "Etiqueta de Gondolas 40 colunas";
// its content comes with the labels work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace etiquetas {

class TfrmEtiquetaDeGondolas : public TForm {
public:
    explicit TfrmEtiquetaDeGondolas(TComponent* AOwner);
    ~TfrmEtiquetaDeGondolas() override;
};

extern TfrmEtiquetaDeGondolas* frmEtiquetaDeGondolas;

} // namespace etiquetas
