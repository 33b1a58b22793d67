// bibliotecaACBrSAT.cpp
#include "fiscal/bibliotecaACBrSAT.h"
#include "shell/uConfiguracaoEstacao.h"

namespace fiscal {

bool Sat_StatusOperacionalOk(TForm*, const std::string&)
{
    return !shell::vCfg_SAT;
}

} // namespace fiscal
