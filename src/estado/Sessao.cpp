#include "estado/Sessao.h"

namespace estado {

// Constant-initialised: loaders write their defaults from static initialisers of their own units.
constinit TSessao sessao;

} // namespace estado
