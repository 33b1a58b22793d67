// uFrmFundoDeCaixa.cpp
#include "financeiro/uFrmFundoDeCaixa.h"

namespace financeiro {

TfrmFundoDeCaixa* frmFundoDeCaixa = nullptr;

TfrmFundoDeCaixa::TfrmFundoDeCaixa(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmFundoDeCaixa");
    Caption("Fundo de Caixa");
    Position(poScreenCenter);
}

TfrmFundoDeCaixa::~TfrmFundoDeCaixa()
{
    if (frmFundoDeCaixa == this)
        frmFundoDeCaixa = nullptr;
}

} // namespace financeiro
