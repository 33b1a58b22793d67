// The records every level reads: session, station, store, parameters, folders and company profile, whole.
#include "EstadoDeTeste.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "estado/LojaParametros.h"
#include "estado/Parametros.h"
#include "estado/PastasSistema.h"
#include "estado/Sessao.h"

namespace {

const bool g_registros = EstadoDeTeste_Guardar("estado",
    EstadoDeTeste_Copias(
        estado::sessao, estado::estacao, estado::loja, estado::parametros, estado::pastas, estado::empresa));

} // namespace
