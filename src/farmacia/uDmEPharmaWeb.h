// uDmEPharmaWeb.h - benefit program data module; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace farmacia {

class TDmEPharmaWeb : public TDataModule {
public:
    explicit TDmEPharmaWeb(TComponent* AOwner);
    ~TDmEPharmaWeb() override;
};

extern TDmEPharmaWeb* DmEPharmaWeb;

} // namespace farmacia
