// uDmEcf.h - fiscal-printer sequences and coupon cancellation; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace fiscal {

class TDmEcf : public TDataModule {
public:
    explicit TDmEcf(TComponent* AOwner);
    ~TDmEcf() override;
};

extern TDmEcf* DmEcf;

} // namespace fiscal
