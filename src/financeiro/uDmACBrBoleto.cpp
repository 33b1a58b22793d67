// uDmACBrBoleto.cpp
#include "financeiro/uDmACBrBoleto.h"

namespace financeiro {

TDmACBrBoleto* DmACBrBoleto = nullptr;

TDmACBrBoleto::TDmACBrBoleto(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmACBrBoleto");
}

TDmACBrBoleto::~TDmACBrBoleto()
{
    if (DmACBrBoleto == this)
        DmACBrBoleto = nullptr;
}

} // namespace financeiro
