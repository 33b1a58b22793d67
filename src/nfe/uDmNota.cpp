// uDmNota.cpp
#include "nfe/uDmNota.h"

namespace nfe {

// Provides the DmNota module, whose destructor clears the global that points to it.
TDmNota* DmNota = nullptr;

TDmNota::TDmNota(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmNota");
}

TDmNota::~TDmNota()
{
    if (DmNota == this)
        DmNota = nullptr;
}

} // namespace nfe
