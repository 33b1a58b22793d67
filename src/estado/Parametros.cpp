#include "estado/Parametros.h"

namespace estado {

// Constant-initialised: loaders write their defaults from static initialisers of their own units.
constinit TParametros parametros;

} // namespace estado
