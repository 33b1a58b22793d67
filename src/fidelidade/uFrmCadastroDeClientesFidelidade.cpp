// uFrmCadastroDeClientesFidelidade.cpp
#include "fidelidade/uFrmCadastroDeClientesFidelidade.h"

namespace fidelidade {

TfrmCadastroDeClientesFidelidade* frmCadastroDeClientesFidelidade = nullptr;

TfrmCadastroDeClientesFidelidade::TfrmCadastroDeClientesFidelidade(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmCadastroDeClientesFidelidade");
    Caption("Cadastro de Cartão Fidelidade");
    Position(poScreenCenter);
}

TfrmCadastroDeClientesFidelidade::~TfrmCadastroDeClientesFidelidade()
{
    if (frmCadastroDeClientesFidelidade == this)
        frmCadastroDeClientesFidelidade = nullptr;
}

} // namespace fidelidade
