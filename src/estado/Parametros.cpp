#include "estado/Parametros.h"

namespace estado {

TParametros parametros;

} // namespace estado
