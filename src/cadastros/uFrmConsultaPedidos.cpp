// uFrmConsultaPedidos.cpp
#include "cadastros/uFrmConsultaPedidos.h"

namespace cadastros {

TfrmConsultaPedidos* frmConsultaPedidos = nullptr;

TfrmConsultaPedidos::TfrmConsultaPedidos(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmConsultaPedidos");
    Caption("Consulta pedido de  venda");
    Position(poScreenCenter);
}

TfrmConsultaPedidos::~TfrmConsultaPedidos()
{
    if (frmConsultaPedidos == this)
        frmConsultaPedidos = nullptr;
}

} // namespace cadastros
