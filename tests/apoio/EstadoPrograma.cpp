// The program layer's state: the main form's global, the table-list cache and what the splash, the main form and
// the menus keep.
#include "EstadoDeTeste.h"
#include "programa/uFrmPrincipal.h"
#include "programa/uFrmSplash.h"
#include "programa/uMenuAcoes.h"

namespace {

using namespace shell;

const bool g_programa = EstadoDeTeste_Guardar("programa",
    EstadoDeTeste_Copias(
        frmPrincipal, vDbTabelas, vDbTemCad_Foto, vPastaPrograma, vLojaLogoUrl, vRelatorioTipo, vRelatorioCaixaTipo));

} // namespace
