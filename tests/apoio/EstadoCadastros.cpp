// The products and customers subsystem's state: its resident modules and forms, and the exchange names of the
// payment documents.
#include "EstadoDeTeste.h"
#include "cadastros/Biblioteca.Classes.Tipo_Doc.h"
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/bibliotecaACBrNFe.ConsultarCnpjCpf.h"
#include "cadastros/uDMMasterClie01.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "cadastros/uFrmCalendario.h"
#include "cadastros/uFrmConsultaPedidos.h"
#include "cadastros/uFrmPesquisaDeTipo_Doc.h"
#include "cadastros/uFrmWebConsCnpjCpf.h"
#include "cadastros/uPesquisaEncomendas.h"
#include "cadastros/ufrmPesquisa.h"
#include "cadastros/ufrmPesquisaDeClientes.h"
#include "cadastros/uFrmBuscaProd01_Marca.h"
#include "cadastros/ufrmConsultaProduto.h"
#include "cadastros/ufrmPesquisaDeProdutos2.h"
#include "cadastros/uBuscaVend01.h"
#include "cadastros/uBuscaEmpresa.h"
#include "cadastros/ufrmPesquisaDeLojas.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "cadastros/ufrmPesquisaTransferencias.h"
#include "cadastros/ufrmConsultaVendas.h"
#include "cadastros/ufrmPesquisaDePedidosDeVendas.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "cadastros/uBuscaGenerica.h"
#include "cadastros/uFrmBuscaCFOP.h"
#include "cadastros/ufrmPesquisaGeral.h"
#include "cadastros/ufrmPesquisaDePedidosDeEntrada.h"
#include "cadastros/ufrmPesquisaDeDevolucoesFabrica.h"

namespace {

using namespace cadastros;

// The bool exists so that its initialiser runs: each of these constants calls
// EstadoDeTeste_Guardar during static initialisation, with no call needed from a test. Within this
// file they run from top to bottom; their order against other source files is not fixed. A
// variable left out of the lists is not handed over here, so new global state has to be added to
// one of them.
const bool g_cadastros = EstadoDeTeste_Guardar("cadastros",
    EstadoDeTeste_Copias(DMMasterClie01, DmMasterProd01Qtda01, frmCalendario, frmConsultaPedidos, FrmWebConsCnpjCpf,
        vTipoDoc_TrocaNomes, frmPesquisaSQL, PesquisaEncomendas, FrmPesquisaDeTipo_Doc,
        PesquisaEncomendas_PafEcfHomologado, frmPesquisaDeClientes, vConsultarCnpjCpf_Mensagem));

// Each entry has a name of its own, and no variable appears in two lists of this file; keep both
// true when adding or moving one.
const bool g_cadastrosProdutos = EstadoDeTeste_Guardar("cadastros_produtos",
    EstadoDeTeste_Copias(FrmBuscaProd01_Marca, frmConsultaProduto, frmPesquisaDeProdutos2));

const bool g_cadastrosCliente = EstadoDeTeste_Guardar("cadastros_cliente",
    EstadoDeTeste_Copias(FrmVenda_CadCliente_Resumido, CadCliente_Etiqueta));
// PesquisaTransferencias_ModuloToTipo is the one entry here that belongs to the transfers search.
const bool g_cadastrosPesquisas = EstadoDeTeste_Guardar("cadastros_pesquisas",
    EstadoDeTeste_Copias(frmPesquisaDeVendedoresAtivos, FrmBuscaVend01, frmPesquisaDeLojas,
        PesquisaTransferencias_ModuloToTipo));
const bool g_cadastrosConsultas = EstadoDeTeste_Guardar("cadastros_consultas",
    EstadoDeTeste_Copias(frmConsultaVendas, ConsultaPedidos_CupomPresente, frmPesquisaDeVendas,
        frmPesquisaDePedidosDeVendas));

// EstadoDeTeste_Copias takes a list of varying length: one variable here, twelve in the first
// entry.
const bool g_cadastrosLojas = EstadoDeTeste_Guardar("cadastros_lojas", EstadoDeTeste_Copias(FrmBuscaEmpresas));

// PesquisaDePedidosDeEntrada_ImprimirDanfe is listed beside frmPesquisaDePedidosDeEntrada, so both
// are handed over under the same name.
const bool g_cadastrosSeletores = EstadoDeTeste_Guardar("cadastros_seletores",
    EstadoDeTeste_Copias(FrmBuscaGenerica, FrmBuscaCFOP, frmPesquisaGeral, frmPesquisaDePedidosDeEntrada,
        frmPesquisaDeDevolucoesFabrica, PesquisaDePedidosDeEntrada_ImprimirDanfe));

} // namespace

// The purchase-order search and the alias and column of its option.
#include "cadastros/ufrmConsultaPedidoDeCompra.h"

namespace {

// Must stay below the include above, which brings in these names. The form, alias and column share
// one entry so that they are treated together. Being the last constant, it is also the last of
// this file to be initialised.
const bool g_cadastrosPedidosDeCompra = EstadoDeTeste_Guardar("cadastros_pedidos_de_compra",
    EstadoDeTeste_Copias(cadastros::frmConsultaPedidoDeCompra, cadastros::vConsultaPedidoDeCompra_Alias,
        cadastros::vConsultaPedidoDeCompra_Campo));

} // namespace
