// uDmPedido.cpp
#include "shell/uDmPedido.h"

namespace shell {

TDmPedido* DmPedido = nullptr;

TDmPedido::TDmPedido(TComponent* AOwner) : TDataModule(AOwner)
{
    Name("DmPedido");
}

TDmPedido::~TDmPedido()
{
    if (DmPedido == this)
        DmPedido = nullptr;
}

void TDmPedido::AbrirCdsSngpcItem_MotivoPerda()
{
}

} // namespace shell
