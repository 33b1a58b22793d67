// uDmMasterForn01.h - supplier data module; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace estoque {

class TDmMasterForn01 : public TDataModule {
public:
    explicit TDmMasterForn01(TComponent* AOwner);
    ~TDmMasterForn01() override;
};

extern TDmMasterForn01* DmMasterForn01;

} // namespace estoque
