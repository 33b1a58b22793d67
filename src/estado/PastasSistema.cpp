#include "estado/PastasSistema.h"

namespace estado {

TPastasSistema pastas;

} // namespace estado
