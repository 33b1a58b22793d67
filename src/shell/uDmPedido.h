// uDmPedido.h - order persistence; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace shell {

class TDmPedido : public TDataModule {
public:
    explicit TDmPedido(TComponent* AOwner);
    ~TDmPedido() override;
};

extern TDmPedido* DmPedido;

} // namespace shell
