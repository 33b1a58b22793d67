// uDmNota.h - fiscal-document datasets; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace nfe {

class TDmNota : public TDataModule {
public:
    explicit TDmNota(TComponent* AOwner);
    ~TDmNota() override;
};

extern TDmNota* DmNota;

} // namespace nfe
