// The NF-e administration subsystem's state: its menu forms and dialogs.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "nfeadm/uFrmMenuMDFeAdm.h"
#include "nfeadm/uFrmMenuNfeAdm.h"
#include "nfeadm/uFrmMenuNfeAdm_NFCeResumoVendas.h"
#include "nfeadm/uFrmMenuNfeAdm_Nota01Status.h"

namespace nfeadm {

ESTADO_REGISTRAR("nfeadm: residentes", FrmMenuMDFeAdm, FrmMenuNfeAdm, FrmMenuNfeAdm_Nota01Status,
                 FrmMenuNfeAdm_NFCeResumoVendas);

} // namespace nfeadm
