// uDmMasterFireDAC.h - second database stack and audit; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace shell {

class TDmMasterFireDAC : public TDataModule {
public:
    explicit TDmMasterFireDAC(TComponent* AOwner);
    ~TDmMasterFireDAC() override;
};

extern TDmMasterFireDAC* DmMasterFireDAC;

} // namespace shell
