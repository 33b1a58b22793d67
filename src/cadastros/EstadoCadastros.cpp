// The products and customers subsystem's state: its resident modules and forms, the hooks the subsystems above
// set, the exchange names of the payment documents and the purchase-order search's option.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "cadastros/Biblioteca.Classes.Tipo_Doc.h"
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/bibliotecaACBrNFe.ConsultarCnpjCpf.h"
#include "cadastros/uBuscaEmpresa.h"
#include "cadastros/uBuscaGenerica.h"
#include "cadastros/uBuscaVend01.h"
#include "cadastros/uDMMasterClie01.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "cadastros/uFrmBuscaCFOP.h"
#include "cadastros/uFrmBuscaProd01_Marca.h"
#include "cadastros/uFrmCalendario.h"
#include "cadastros/uFrmConsultaPedidos.h"
#include "cadastros/uFrmPesquisaDeTipo_Doc.h"
#include "cadastros/uFrmWebConsCnpjCpf.h"
#include "cadastros/uPesquisaEncomendas.h"
#include "cadastros/ufrmConsultaPedidoDeCompra.h"
#include "cadastros/ufrmConsultaProduto.h"
#include "cadastros/ufrmConsultaVendas.h"
#include "cadastros/ufrmPesquisa.h"
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "cadastros/ufrmPesquisaDeDevolucoesFabrica.h"
#include "cadastros/ufrmPesquisaDeLojas.h"
#include "cadastros/ufrmPesquisaDePedidosDeEntrada.h"
#include "cadastros/ufrmPesquisaDePedidosDeVendas.h"
#include "cadastros/ufrmPesquisaDeProdutos2.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "cadastros/ufrmPesquisaGeral.h"
#include "cadastros/ufrmPesquisaTransferencias.h"

namespace cadastros {

// Lists the subsystem's global variables for ESTADO_REGISTRAR in eight groups, each under its own
// text key. The variables are mostly form and module pointers, with a few hooks, texts and lists
// among them. They are not defined here but reached through the included headers;
// vTipoDoc_TrocaNomes, for one, is defined beside the payment document functions. A new global of
// this kind needs its header included above and its name added to one group.
ESTADO_REGISTRAR("cadastros", DMMasterClie01, DmMasterProd01Qtda01, frmCalendario, frmConsultaPedidos,
    FrmWebConsCnpjCpf, vTipoDoc_TrocaNomes, frmPesquisaSQL, PesquisaEncomendas, FrmPesquisaDeTipo_Doc,
    PesquisaEncomendas_PafEcfHomologado, frmPesquisaDeClientes, vConsultarCnpjCpf_Mensagem);

ESTADO_REGISTRAR("cadastros_produtos", FrmBuscaProd01_Marca, frmConsultaProduto, frmPesquisaDeProdutos2);

// The dialog's destructor sets its pointer back to null, and the dialog tests CadCliente_Etiqueta
// before calling it, so both variables may be empty while the program runs.
ESTADO_REGISTRAR("cadastros_cliente", FrmVenda_CadCliente_Resumido, CadCliente_Etiqueta);

ESTADO_REGISTRAR("cadastros_pesquisas", frmPesquisaDeVendedoresAtivos, FrmBuscaVend01, frmPesquisaDeLojas,
    PesquisaTransferencias_ModuloToTipo);

ESTADO_REGISTRAR("cadastros_consultas", frmConsultaVendas, ConsultaPedidos_CupomPresente, frmPesquisaDeVendas,
    frmPesquisaDePedidosDeVendas);

ESTADO_REGISTRAR("cadastros_lojas", FrmBuscaEmpresas);

ESTADO_REGISTRAR("cadastros_seletores", FrmBuscaGenerica, FrmBuscaCFOP, frmPesquisaGeral, frmPesquisaDePedidosDeEntrada,
    frmPesquisaDeDevolucoesFabrica, PesquisaDePedidosDeEntrada_ImprimirDanfe);

// The form pointer stands together with the alias and field variables named after the same
// consultation, so that they are listed as one group.
ESTADO_REGISTRAR("cadastros_pedidos_de_compra", frmConsultaPedidoDeCompra, vConsultaPedidoDeCompra_Alias,
    vConsultaPedidoDeCompra_Campo);

} // namespace cadastros
