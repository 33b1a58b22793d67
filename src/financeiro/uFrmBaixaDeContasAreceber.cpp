// uFrmBaixaDeContasAreceber.cpp
#include "financeiro/uFrmBaixaDeContasAreceber.h"

namespace financeiro {

TfrmBaixaDeContasAreceber* frmBaixaDeContasAreceber = nullptr;

TfrmBaixaDeContasAreceber::TfrmBaixaDeContasAreceber(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmBaixaDeContasAreceber");
    Caption("Baixa de contas a receber");
    Position(poScreenCenter);
}

TfrmBaixaDeContasAreceber::~TfrmBaixaDeContasAreceber()
{
    if (frmBaixaDeContasAreceber == this)
        frmBaixaDeContasAreceber = nullptr;
}

} // namespace financeiro
