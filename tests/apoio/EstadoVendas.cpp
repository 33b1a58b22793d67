// The sales screen's state: its form and dialogs, the recovery files' waiting flags, the orders loaded into the
// sale, and the hooks the levels above set.
#include "EstadoDeTeste.h"
#include "vendas/GanchosVendas.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uFrmVendaManual.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasPreVenda.h"
#include "vendas/ufrmExcluirItemDoCupom.h"
#include "vendas/ufrmOrcamentosAbertos.h"
#include "vendas/uFrmVendasImportPedido.h"
#include "vendas/uFrmVendas_F8Confim.h"
#include "vendas/uFrmAutenticacao.h"
#include "vendas/uFrmConfirmaPreco.h"
#include "vendas/uFrmVendasAmbiente.h"
#include "vendas/uFrmVendasPercParaValor.h"
#include "vendas/uFrmVendas_ParcelaPorCond01.h"
#include "vendas/uFrmVendas_F5Pedido.h"
#include "vendas/uFrmEncomendasJux_DescItem.h"
#include "vendas/uFrmWebAutorizacao.h"

namespace {

using namespace vendas;

const bool g_vendas = EstadoDeTeste_Guardar("vendas",
    EstadoDeTeste_Copias(frmVendas, frmOrcamentosAbertos,
        vArqAutoSave_PreVendaPendente, vArqAutoSave_FrenteDeCaixaPendente, vPedidosCarregados,
        vPedidosCarregadosDesconto, vPedidosCarregadosFrete, VendasGanchos(), VendasFechamento(), vVetorCondicoes,
        frmExcluirItemDoCupom, ExcluirItemDoCupom_TelaDeEncomendas()));

// The quick closing screen's reopened-payment table that a restore fills.
const bool g_vendasReabertos = EstadoDeTeste_Guardar("vendas: pagamentos reabertos", [] {
    TVirtualTable* antes = ArqAutoSave_Rece01Reopen();
    return std::function<void()>([antes] { ArqAutoSave_Rece01ReopenDefinir(antes); });
});

} // namespace

// The goods checks: the tag under check and their forms.
#include "vendas/uFrmVendas_Conf.h"
#include "vendas/ufrmVendas_Conf_ZUV.h"

namespace {

const bool g_vendasImportacao = EstadoDeTeste_Guardar("vendas_importacao",
    EstadoDeTeste_Copias(vendas::FrmVendasImportPedido, vendas::FrmVendas_F8Confim));

const bool g_vendasConferencia = EstadoDeTeste_Guardar("vendas_conferencia",
    EstadoDeTeste_Copias(vendas::vPlacaConferencia, vendas::frmVendas_Conf, vendas::frmVendas_Conf_ZUV));

const bool g_vendaManual = EstadoDeTeste_Guardar("vendas_venda_manual",
    EstadoDeTeste_Copias(FrmVendaManual, VendaManualGanchos()));

const bool g_vendasDialogos = EstadoDeTeste_Guardar("vendas_dialogos",
    EstadoDeTeste_Copias(frmAutenticacao, FrmVendas_ParcelaPorCond01, FrmVendasPercParaValor, frmConfirmaPreco,
        FrmVendasAmbiente, FrmEncomendasJux_DescItem, FrmWebAutorizacao));

const bool g_vendasTroca = EstadoDeTeste_Guardar("vendas_troca", EstadoDeTeste_Copias(FrmVendas_F5Pedido));

} // namespace

// The price-table and gift-voucher dialogs.
#include "vendas/uFrmVendaValePresente.h"
#include "vendas/uFrmVendas_TabelaPreco.h"

namespace {

const bool g_vendasTabelaEVales = EstadoDeTeste_Guardar("vendas_tabela_vales",
    EstadoDeTeste_Copias(vendas::FrmVendas_TabelaPreco, vendas::FrmVendaValePresente));

} // namespace

// The coupon list's sort, kept for the run of the program.
#include "vendas/uCupomFiscal.h"

namespace {

const bool g_vendasOrdemDoCupom =
    EstadoDeTeste_Guardar("vendas_ordem_do_cupom", EstadoDeTeste_Copias(vendas::vCupomFiscal_Ordem));

} // namespace

// The driving-school product search and the key of its last close.
#include "vendas/ufrmPesquisaDeProdutos.h"

namespace {

const bool g_vendasPesquisaDeProdutos = EstadoDeTeste_Guardar("vendas_pesquisa_de_produtos",
    EstadoDeTeste_Copias(vendas::frmPesquisaDeProdutos, vendas::vPesquisaDeProdutos_UltimaChave));

} // namespace

// What the reprint and the sale cancellation reach of the closing screen and the tax authority.
#include "vendas/uFrmVendasCancelamento.h"
#include "vendas/uFrmVendasReimpressao.h"

namespace {

const bool g_vendasReimpressao = EstadoDeTeste_Guardar("vendas_reimpressao",
    EstadoDeTeste_Copias(vendas::VendasReemissao(), vendas::VendasCancelamentoGanchos()));

} // namespace
