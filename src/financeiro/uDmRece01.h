// uDmRece01.h - receivables data module; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace financeiro {

class TDmRece01 : public TDataModule {
public:
    explicit TDmRece01(TComponent* AOwner);
    ~TDmRece01() override;
};

extern TDmRece01* DmRece01;

} // namespace financeiro
