// uDmFuncional.h - benefit program data module; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace farmacia {

class TDmFuncional : public TDataModule {
public:
    explicit TDmFuncional(TComponent* AOwner);
    ~TDmFuncional() override;
};

extern TDmFuncional* DmFuncional;

} // namespace farmacia
