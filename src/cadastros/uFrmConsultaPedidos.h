// uFrmConsultaPedidos.h - the order query "Consulta pedido de  venda"; its content comes with the searches work.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace cadastros {

class TfrmConsultaPedidos : public TForm {
public:
    explicit TfrmConsultaPedidos(TComponent* AOwner);
    ~TfrmConsultaPedidos() override;
};

extern TfrmConsultaPedidos* frmConsultaPedidos;

} // namespace cadastros
