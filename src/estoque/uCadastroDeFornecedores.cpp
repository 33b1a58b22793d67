// uCadastroDeFornecedores.cpp
#include "estoque/uCadastroDeFornecedores.h"

namespace estoque {

TfrmCadastroDeFornecedores* frmCadastroDeFornecedores = nullptr;

TfrmCadastroDeFornecedores::TfrmCadastroDeFornecedores(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmCadastroDeFornecedores");
    Caption("Cadastro de fornecedores");
}

TfrmCadastroDeFornecedores::~TfrmCadastroDeFornecedores()
{
    if (frmCadastroDeFornecedores == this)
        frmCadastroDeFornecedores = nullptr;
}

} // namespace estoque
