// uRelatFechaCaixa.cpp
#include "relatorios/uRelatFechaCaixa.h"

namespace relatorios {

TRelatFechaCaixa* RelatFechaCaixa = nullptr;

TRelatFechaCaixa::TRelatFechaCaixa(TComponent* AOwner) : TForm(AOwner)
{
    Name("RelatFechaCaixa");
}

TRelatFechaCaixa::~TRelatFechaCaixa()
{
    if (RelatFechaCaixa == this)
        RelatFechaCaixa = nullptr;
}

} // namespace relatorios
