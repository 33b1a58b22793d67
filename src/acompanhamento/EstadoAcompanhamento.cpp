// The follow-up program subsystem's state: its data modules and forms.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "acompanhamento/uDmEscritorio.h"
#include "acompanhamento/uDmMaster.h"
#include "acompanhamento/uFrmEntradaDeProdutos_NFeOnline.h"
#include "acompanhamento/uFrmAtualVud.h"
#include "acompanhamento/uFrmSenhaN.h"
#include "acompanhamento/uThread_NFContigencia_Util.h"

namespace acompanhamento {

ESTADO_REGISTRAR("acompanhamento: residentes", DmEscritorio, DmMaster, FrmAtualVud, FrmMiniProgresso, FrmSenhaN);
ESTADO_REGISTRAR("acompanhamento: download", FrmEntradaDeProdutos_NFeOnline);
// The resend thread of the run (none between tests).
ESTADO_REGISTRAR("acompanhamento: reenvio", vThread_NFContigencia);

} // namespace acompanhamento
