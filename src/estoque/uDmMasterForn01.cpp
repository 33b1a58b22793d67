// uDmMasterForn01.cpp
#include "estoque/uDmMasterForn01.h"

namespace estoque {

// Holds the shared pointer to the supplier data module; the constructor does not set it, and the
// destructor clears it only when it points to the instance being destroyed.
TDmMasterForn01* DmMasterForn01 = nullptr;

TDmMasterForn01::TDmMasterForn01(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmMasterForn01");
}

TDmMasterForn01::~TDmMasterForn01()
{
    if (DmMasterForn01 == this)
        DmMasterForn01 = nullptr;
}

} // namespace estoque
