#include "estado/ConfiguracaoEstacao.h"

namespace estado {

// Constant-initialised: loaders write their defaults from static initialisers of their own units.
constinit TConfiguracaoEstacao estacao;

} // namespace estado
