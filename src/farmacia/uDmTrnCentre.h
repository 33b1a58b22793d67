// uDmTrnCentre.h - benefit program data module; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace farmacia {

class TDmTrnCentre : public TDataModule {
public:
    explicit TDmTrnCentre(TComponent* AOwner);
    ~TDmTrnCentre() override;
};

extern TDmTrnCentre* DmTrnCentre;

} // namespace farmacia
