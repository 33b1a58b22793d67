// The NF-e administration subsystem's state: its menu forms, the route register and the code prompt, and the MDF-e work state.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "nfeadm/bibliotecaACBrMDFe.h"
#include "nfeadm/uFrmCadRota.h"
#include "nfeadm/uFrmMenuMDFeAdm.h"
#include "nfeadm/uFrmMenuNfeAdm.h"
#include "nfeadm/uFrmMenuNfeAdm_NFCeResumoVendas.h"
#include "nfeadm/uFrmMenuNfeAdm_Nota01Hist.h"
#include "nfeadm/uFrmMenuNfeAdm_Nota01Status.h"
#include "nfeadm/uFrmSenhaInputQuery.h"

namespace nfeadm {

ESTADO_REGISTRAR("nfeadm: residentes", FrmMenuMDFeAdm, FrmMenuNfeAdm, FrmMenuNfeAdm_Nota01Status,
                 FrmMenuNfeAdm_NFCeResumoVendas);
ESTADO_REGISTRAR("nfeadm: diálogos", FrmCadRota, FrmSenhaInputQuery);
ESTADO_REGISTRAR("nfeadm: evento do documento", FrmMenuNfeAdm_Nota01Hist);
ESTADO_REGISTRAR("nfeadm: MDF-e", vMDFe_Numero, vMDFe_Modelo, vMDFe_Serie, vMDFe_DhEmi, vMDFe_DataFim, vMDFe_QtCTe,
                 vMDFe_QtNFe, vMDFe_Motorista, vMDFe_Percurso, vMDFe_Rodo, vMDFe_Justificativa, vMDFe_CondutorNome,
                 vMDFe_CondutorCpf, vMDFe_Xml, vMDFe_XmlDest, vMDFe_XmlStatus, vMDFe_CStat);

} // namespace nfeadm
