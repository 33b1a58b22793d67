// uDmFuncional.cpp
#include "farmacia/uDmFuncional.h"

namespace farmacia {

TDmFuncional* DmFuncional = nullptr;

TDmFuncional::TDmFuncional(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmFuncional");
}

TDmFuncional::~TDmFuncional()
{
    if (DmFuncional == this)
        DmFuncional = nullptr;
}

} // namespace farmacia
