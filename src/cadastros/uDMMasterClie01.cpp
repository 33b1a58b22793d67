// uDMMasterClie01.cpp
#include "cadastros/uDMMasterClie01.h"

namespace cadastros {

TDMMasterClie01* DMMasterClie01 = nullptr;

TDMMasterClie01::TDMMasterClie01(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DMMasterClie01");
}

TDMMasterClie01::~TDMMasterClie01()
{
    if (DMMasterClie01 == this)
        DMMasterClie01 = nullptr;
}

void TDMMasterClie01::PreencheTableTipoDep()
{
}

} // namespace cadastros
