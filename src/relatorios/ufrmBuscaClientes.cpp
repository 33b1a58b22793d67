// ufrmBuscaClientes.cpp
#include "relatorios/ufrmBuscaClientes.h"

namespace relatorios {

TfrmBuscaClientes* frmBuscaClientes = nullptr;

TfrmBuscaClientes::TfrmBuscaClientes(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmBuscaClientes");
}

TfrmBuscaClientes::~TfrmBuscaClientes()
{
    if (frmBuscaClientes == this)
        frmBuscaClientes = nullptr;
}

} // namespace relatorios
