// uDmEcf.cpp
#include "fiscal/uDmEcf.h"

namespace fiscal {

TDmEcf* DmEcf = nullptr;

TDmEcf::TDmEcf(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmEcf");
}

TDmEcf::~TDmEcf()
{
    if (DmEcf == this)
        DmEcf = nullptr;
}

bool TDmEcf::DbEcfCupomFiscal_CancelaOUltimo(TForm*, TIBCQuery&, bool, int, TIBCTransaction&)
{
    return false;
}

} // namespace fiscal
