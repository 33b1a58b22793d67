// uFrmSelecionaDataELoja.cpp
#include "relatorios/uFrmSelecionaDataELoja.h"

namespace relatorios {

TfrmSelecionaDataELoja* frmSelecionaDataELoja = nullptr;

TfrmSelecionaDataELoja::TfrmSelecionaDataELoja(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmSelecionaDataELoja");
    Caption("Selecione a data e a loja");
    Position(poScreenCenter);
}

TfrmSelecionaDataELoja::~TfrmSelecionaDataELoja()
{
    if (frmSelecionaDataELoja == this)
        frmSelecionaDataELoja = nullptr;
}

} // namespace relatorios
