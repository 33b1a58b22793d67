#include "estado/ConfiguracaoEstacao.h"

namespace estado {

TConfiguracaoEstacao estacao;

} // namespace estado
