// The pharmacy subsystem's state: the benefit programs' modules and their sales forms.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uDmTrnCentre.h"
#include "farmacia/uDmVidaLink.h"
#include "farmacia/uFrmVenda_EPharmaWeb.h"
#include "farmacia/uFrmVendas_Funcional.h"
#include "farmacia/uFrmVendas_TrnCentre.h"
#include "farmacia/uFrmVendas_Vidalink.h"

namespace farmacia {

ESTADO_REGISTRAR("farmacia: residentes", DmEPharmaWeb, DmFuncional, DmTrnCentre, DmVidaLink, FrmVenda_EPharmaWeb,
    FrmVendas_Funcional, FrmVendas_TrnCentre, FrmVendas_Vidalink);

} // namespace farmacia
