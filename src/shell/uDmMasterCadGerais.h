// uDmMasterCadGerais.h - general lookup lists; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace shell {

class TDmMasterCadGerais : public TDataModule {
public:
    explicit TDmMasterCadGerais(TComponent* AOwner);
    ~TDmMasterCadGerais() override;
};

extern TDmMasterCadGerais* DmMasterCadGerais;

} // namespace shell
