#include "shell/uLojaParametros.h"

namespace shell {

std::array<std::string, LOJAS_MAX + 1> vLoja01_CNPJ;

} // namespace shell
