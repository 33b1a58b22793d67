// uDmMasterCadGerais.cpp
#include "shell/uDmMasterCadGerais.h"

namespace shell {

TDmMasterCadGerais* DmMasterCadGerais = nullptr;

TDmMasterCadGerais::TDmMasterCadGerais(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmMasterCadGerais");
}

TDmMasterCadGerais::~TDmMasterCadGerais()
{
    if (DmMasterCadGerais == this)
        DmMasterCadGerais = nullptr;
}

} // namespace shell
