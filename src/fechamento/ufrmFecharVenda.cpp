// ufrmFecharVenda.cpp
#include "fechamento/ufrmFecharVenda.h"

namespace fechamento {

TfrmFecharVenda* frmFecharVenda = nullptr;

TfrmFecharVenda::TfrmFecharVenda(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmFecharVenda");
    Caption("Fechamento de venda");
    Position(poScreenCenter);
}

TfrmFecharVenda::~TfrmFecharVenda()
{
    if (frmFecharVenda == this)
        frmFecharVenda = nullptr;
}

} // namespace fechamento
