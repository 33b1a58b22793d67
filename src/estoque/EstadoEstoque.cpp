// The stock subsystem's state: the suppliers' module, the transfer and return forms, their searches, the supplier
// register and the conference's result.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "estoque/uCadastroDeFornecedores.h"
#include "estoque/uDmMasterForn01.h"
#include "estoque/uFrmCadastroDeProdutos_CodBarRelacional.h"
#include "estoque/uFrmConfirmaTransf.h"
#include "estoque/uFrmDevolucaoDeProdutos.h"
#include "estoque/uFrmPedi01Conf.h"
#include "estoque/uFrmPedi01Cpl_SalvarValor.h"
#include "estoque/uFrmPesquisaDePedi01_Tipo3ParaDevolver.h"
#include "estoque/uFrmProdEnvioaAnalise_Retorno.h"
#include "estoque/uFrmProdEnvioaAnalise_RetornoConf.h"
#include "estoque/uFrmTransferenciaDeProdutos.h"
#include "estoque/ufrmPesquisaDeFornecedores.h"
#include "estoque/ufrmPesquisaDePedi01_Tipo1ParaDevolver.h"

namespace estoque {

// Hands this subsystem's global form and module pointers, together with the conference's
// saved-orders variable, to the program's state registry. Each call gives one group a label and
// then lists the variables that belong to it. They are passed by name rather than as text, so the
// header that declares each one has to be included above. A new global form of this subsystem
// joins the registry by being added to a group here.
ESTADO_REGISTRAR("estoque: residentes", DmMasterForn01, FrmConfirmaTransf, frmDevolucaoDeProdutos,
    FrmProdEnvioaAnalise_Retorno, frmTransferenciaDeProdutos);
ESTADO_REGISTRAR("estoque: pesquisas", FrmPesquisaDePedi01_Tipo3ParaDevolver, frmPesquisaDeFornecedores);
// The form's destructor sets this pointer back to null when it still points at that form.
ESTADO_REGISTRAR("estoque: cadastro de fornecedores", frmCadastroDeFornecedores);
ESTADO_REGISTRAR("estoque: conferência", FrmPedi01Conf, vPedi01Conf_PedidosGravados, FrmCadastroDeProdutos_CodBarRelacional);
ESTADO_REGISTRAR("estoque: valor final da NF-e", FrmPedi01Cpl_SalvarValor);
ESTADO_REGISTRAR("estoque: pesquisa de vendas não devolvidas", FrmPesquisaDePedi01_Tipo1ParaDevolver);
ESTADO_REGISTRAR("estoque: resposta da análise", FrmProdEnvioaAnalise_RetornoConf);

} // namespace estoque
