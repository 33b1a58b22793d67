// uFrmBuscaFornecedores.cpp
#include "relatorios/uFrmBuscaFornecedores.h"

namespace relatorios {

TFrmBuscaFornecedores* FrmBuscaFornecedores = nullptr;

TFrmBuscaFornecedores::TFrmBuscaFornecedores(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmBuscaFornecedores");
}

TFrmBuscaFornecedores::~TFrmBuscaFornecedores()
{
    if (FrmBuscaFornecedores == this)
        FrmBuscaFornecedores = nullptr;
}

} // namespace relatorios
