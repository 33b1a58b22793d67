// uFrmSelProdutosMaisVendidos.cpp
#include "relatorios/uFrmSelProdutosMaisVendidos.h"

namespace relatorios {

TFrmSelProdutosMaisVendidos* FrmSelProdutosMaisVendidos = nullptr;

TFrmSelProdutosMaisVendidos::TFrmSelProdutosMaisVendidos(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmSelProdutosMaisVendidos");
    Caption("Produtos mais vendidos");
    Position(poScreenCenter);
}

TFrmSelProdutosMaisVendidos::~TFrmSelProdutosMaisVendidos()
{
    if (FrmSelProdutosMaisVendidos == this)
        FrmSelProdutosMaisVendidos = nullptr;
}

} // namespace relatorios
