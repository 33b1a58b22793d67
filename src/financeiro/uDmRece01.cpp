// uDmRece01.cpp
#include "financeiro/uDmRece01.h"

namespace financeiro {

TDmRece01* DmRece01 = nullptr;

TDmRece01::TDmRece01(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmRece01");
}

TDmRece01::~TDmRece01()
{
    if (DmRece01 == this)
        DmRece01 = nullptr;
}

} // namespace financeiro
