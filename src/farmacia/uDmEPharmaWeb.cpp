// uDmEPharmaWeb.cpp
#include "farmacia/uDmEPharmaWeb.h"

namespace farmacia {

TDmEPharmaWeb* DmEPharmaWeb = nullptr;

TDmEPharmaWeb::TDmEPharmaWeb(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmEPharmaWeb");
}

TDmEPharmaWeb::~TDmEPharmaWeb()
{
    if (DmEPharmaWeb == this)
        DmEPharmaWeb = nullptr;
}

} // namespace farmacia
