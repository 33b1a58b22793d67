// The stock subsystem's state: the suppliers' module and the transfer and return forms.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "estoque/uDmMasterForn01.h"
#include "estoque/uFrmConfirmaTransf.h"
#include "estoque/uFrmDevolucaoDeProdutos.h"
#include "estoque/uFrmProdEnvioaAnalise_Retorno.h"
#include "estoque/uFrmTransferenciaDeProdutos.h"

namespace estoque {

ESTADO_REGISTRAR("estoque: residentes", DmMasterForn01, FrmConfirmaTransf, frmDevolucaoDeProdutos,
    FrmProdEnvioaAnalise_Retorno, frmTransferenciaDeProdutos);

} // namespace estoque
