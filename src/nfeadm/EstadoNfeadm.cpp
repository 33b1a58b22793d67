// The NF-e administration subsystem's state: its menu forms.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "nfeadm/uFrmMenuMDFeAdm.h"
#include "nfeadm/uFrmMenuNfeAdm.h"

namespace nfeadm {

ESTADO_REGISTRAR("nfeadm: residentes", FrmMenuMDFeAdm, FrmMenuNfeAdm);

} // namespace nfeadm
