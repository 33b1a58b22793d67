// uDmMasterFireDAC.cpp
#include "shell/uDmMasterFireDAC.h"

namespace shell {

TDmMasterFireDAC* DmMasterFireDAC = nullptr;

TDmMasterFireDAC::TDmMasterFireDAC(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmMasterFireDAC");
}

TDmMasterFireDAC::~TDmMasterFireDAC()
{
    if (DmMasterFireDAC == this)
        DmMasterFireDAC = nullptr;
}

bool Login_RegistrarMac()
{
    return false;
}

} // namespace shell
