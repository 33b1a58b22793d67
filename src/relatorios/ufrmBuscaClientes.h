// ufrmBuscaClientes.h - customer multi-selection; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace relatorios {

class TfrmBuscaClientes : public TForm {
public:
    explicit TfrmBuscaClientes(TComponent* AOwner);
    ~TfrmBuscaClientes() override;
};

extern TfrmBuscaClientes* frmBuscaClientes;

} // namespace relatorios
