// The schema tool's state: the password form a demo database's users are written with, set by the program.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "esquema/Esquema.h"

namespace esquema {

ESTADO_REGISTRAR("esquema", Esquema_SenhaFormaGravada);

} // namespace esquema
