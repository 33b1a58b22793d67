// The records every level reads: session, station, store, parameters, folders and company profile, whole (the
// services' names for their fields refer into them).
#include "plataforma/sistema/EstadoRegistrado.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "estado/LojaParametros.h"
#include "estado/Parametros.h"
#include "estado/PastasSistema.h"
#include "estado/Sessao.h"

namespace estado {

ESTADO_REGISTRAR("estado", sessao, estacao, loja, parametros, pastas, empresa);

} // namespace estado
