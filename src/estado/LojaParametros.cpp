#include "estado/LojaParametros.h"
#include "plataforma/sistema/SysUtils.h"

namespace estado {

TLojaParametros loja;

int Loja_Indice(const std::string& pCodLoja)
{
    const int k = StrToIntDef(pCodLoja, 0);
    return k >= 1 && k <= LOJAS_MAX ? k : 0;
}

} // namespace estado
