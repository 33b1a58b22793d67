#include "estado/PastasSistema.h"

namespace estado {

// Constant-initialised: loaders write their defaults from static initialisers of their own units.
constinit TPastasSistema pastas;

} // namespace estado
