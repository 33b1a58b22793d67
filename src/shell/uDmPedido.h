// uDmPedido.h - order persistence; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"

namespace shell {

class TDmPedido : public TDataModule {
public:
    explicit TDmPedido(TComponent* AOwner);
    ~TDmPedido() override;

    // The loss reasons of controlled medicines, filled once at start; the list comes with the order data module.
    void AbrirCdsSngpcItem_MotivoPerda();
};

extern TDmPedido* DmPedido;

} // namespace shell
