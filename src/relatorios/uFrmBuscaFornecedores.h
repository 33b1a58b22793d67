// uFrmBuscaFornecedores.h - supplier multi-selection; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace relatorios {

class TFrmBuscaFornecedores : public TForm {
public:
    explicit TFrmBuscaFornecedores(TComponent* AOwner);
    ~TFrmBuscaFornecedores() override;
};

extern TFrmBuscaFornecedores* FrmBuscaFornecedores;

} // namespace relatorios
