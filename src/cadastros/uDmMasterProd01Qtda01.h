// uDmMasterProd01Qtda01.h - product and stock lookups; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace cadastros {

class TDmMasterProd01Qtda01 : public TDataModule {
public:
    explicit TDmMasterProd01Qtda01(TComponent* AOwner);
    ~TDmMasterProd01Qtda01() override;
};

extern TDmMasterProd01Qtda01* DmMasterProd01Qtda01;

} // namespace cadastros
