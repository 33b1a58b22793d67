// uFrmCadCirculacaoClientes.cpp
#include "fidelidade/uFrmCadCirculacaoClientes.h"

namespace fidelidade {

TFrmCadCirculacaoClientes* FrmCadCirculacaoClientes = nullptr;

TFrmCadCirculacaoClientes::TFrmCadCirculacaoClientes(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmCadCirculacaoClientes");
    Caption("Cadastro de circulação de clientes / funcionários");
    Position(poScreenCenter);
}

TFrmCadCirculacaoClientes::~TFrmCadCirculacaoClientes()
{
    if (FrmCadCirculacaoClientes == this)
        FrmCadCirculacaoClientes = nullptr;
}

} // namespace fidelidade
