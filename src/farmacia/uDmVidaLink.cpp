// uDmVidaLink.cpp
#include "farmacia/uDmVidaLink.h"

namespace farmacia {

TDmVidaLink* DmVidaLink = nullptr;

TDmVidaLink::TDmVidaLink(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmVidaLink");
}

TDmVidaLink::~TDmVidaLink()
{
    if (DmVidaLink == this)
        DmVidaLink = nullptr;
}

} // namespace farmacia
