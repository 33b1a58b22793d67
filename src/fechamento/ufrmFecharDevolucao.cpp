// ufrmFecharDevolucao.cpp
#include "fechamento/ufrmFecharDevolucao.h"

namespace fechamento {

TfrmFecharDevolucao* frmFecharDevolucao = nullptr;

TfrmFecharDevolucao::TfrmFecharDevolucao(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmFecharDevolucao");
    Caption("Devolução");
    Position(poScreenCenter);
}

TfrmFecharDevolucao::~TfrmFecharDevolucao()
{
    if (frmFecharDevolucao == this)
        frmFecharDevolucao = nullptr;
}

} // namespace fechamento
