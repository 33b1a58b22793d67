#include "shell/uParametros.h"

namespace shell {

bool vPar_DesabilitarValidacaoDeEAN = false;

} // namespace shell
