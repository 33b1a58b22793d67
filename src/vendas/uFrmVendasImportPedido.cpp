// uFrmVendasImportPedido.cpp
#include "vendas/uFrmVendasImportPedido.h"

namespace vendas {

TFrmVendasImportPedido* FrmVendasImportPedido = nullptr;

TFrmVendasImportPedido::TFrmVendasImportPedido(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendasImportPedido");
    Caption("Importação de Compra");
}

TFrmVendasImportPedido::~TFrmVendasImportPedido()
{
    if (FrmVendasImportPedido == this)
        FrmVendasImportPedido = nullptr;
}

} // namespace vendas
