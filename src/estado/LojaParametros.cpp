#include "estado/LojaParametros.h"
#include "plataforma/sistema/SysUtils.h"

namespace estado {

// Constant-initialised: loaders write their defaults from static initialisers of their own units.
constinit TLojaParametros loja;

int Loja_Indice(const std::string& pCodLoja)
{
    const int k = StrToIntDef(pCodLoja, 0);
    return k >= 1 && k <= LOJAS_MAX ? k : 0;
}

} // namespace estado
