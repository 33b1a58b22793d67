// uFrmVendasImportPedido.h - purchase import screen; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace vendas {

class TFrmVendasImportPedido : public TForm {
public:
    explicit TFrmVendasImportPedido(TComponent* AOwner);
    ~TFrmVendasImportPedido() override;
};

extern TFrmVendasImportPedido* FrmVendasImportPedido;

} // namespace vendas
