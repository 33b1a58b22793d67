// uDmVidaLink.h - benefit program data module; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace farmacia {

class TDmVidaLink : public TDataModule {
public:
    explicit TDmVidaLink(TComponent* AOwner);
    ~TDmVidaLink() override;
};

extern TDmVidaLink* DmVidaLink;

} // namespace farmacia
