// ClienteCappta.cpp
#include "plataforma/windows/ClienteCappta.h"
#include <utility>

namespace {

TFabricaClienteCappta& Fabrica()
{
    static TFabricaClienteCappta f;
    return f;
}

} // namespace

std::unique_ptr<IClienteCappta> CoClienteCappta::Create()
{
    std::unique_ptr<IClienteCappta> c = Fabrica() ? Fabrica()() : nullptr;
    if (!c)
        throw EClienteCappta("Classe não registrada (Cappta.Gp.Api.Com.dll)");
    return c;
}

TFabricaClienteCappta ClienteCappta_DefinirFabrica(TFabricaClienteCappta pFabrica)
{
    return std::exchange(Fabrica(), std::move(pFabrica));
}
