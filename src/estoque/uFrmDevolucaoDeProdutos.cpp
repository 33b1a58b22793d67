// uFrmDevolucaoDeProdutos.cpp
#include "estoque/uFrmDevolucaoDeProdutos.h"

namespace estoque {

TfrmDevolucaoDeProdutos* frmDevolucaoDeProdutos = nullptr;

TfrmDevolucaoDeProdutos::TfrmDevolucaoDeProdutos(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmDevolucaoDeProdutos");
    Caption("Devolução de produtos");
    Position(poScreenCenter);
}

TfrmDevolucaoDeProdutos::~TfrmDevolucaoDeProdutos()
{
    if (frmDevolucaoDeProdutos == this)
        frmDevolucaoDeProdutos = nullptr;
}

} // namespace estoque
