// uFrmMenuMDFeAdm_MontarEspera.cpp - the assembly page's two entry points while the page itself is not in the tree:
// an empty page. It compiles to nothing once the assembly's own unit is there.
#if !__has_include("nfeadm/uMDFeMontagem.h")
#include "nfeadm/uFrmMenuMDFeAdm.h"

namespace nfeadm {

void TFrmMenuMDFeAdm::MontarCriar() {}
void TFrmMenuMDFeAdm::MontarLimpar() {}

} // namespace nfeadm
#endif
