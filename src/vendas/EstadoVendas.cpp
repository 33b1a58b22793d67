// The sales screen's state: its form and dialogs, the recovery files' waiting flags, the orders loaded into the
// sale, the coupon list's sort, the scale's last reading, the goods check's tag, and the hooks the levels above
// set.
#include "plataforma/sistema/EstadoRegistrado.h"
#include "vendas/GanchosVendas.h"
#include "vendas/bibliotecaAcbrBalanca.h"
#include "vendas/uArqAutoSave.h"
#include "vendas/uCupomFiscal.h"
#include "vendas/uFrmAutenticacao.h"
#include "vendas/uFrmConfirmaPreco.h"
#include "vendas/uFrmEncomendasJux_DescItem.h"
#include "vendas/uFrmVendaManual.h"
#include "vendas/uFrmVendaValePresente.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasAmbiente.h"
#include "vendas/uFrmVendasCancelamento.h"
#include "vendas/uFrmVendasImportPedido.h"
#include "vendas/uFrmVendasPercParaValor.h"
#include "vendas/uFrmVendasPreVenda.h"
#include "vendas/uFrmVendasReimpressao.h"
#include "vendas/uFrmVendas_Balanca.h"
#include "vendas/uFrmVendas_Conf.h"
#include "vendas/uFrmVendas_F5Pedido.h"
#include "vendas/uFrmVendas_F8Confim.h"
#include "vendas/uFrmVendas_ParcelaPorCond01.h"
#include "vendas/uFrmVendas_TabelaPreco.h"
#include "vendas/uFrmWebAutorizacao.h"
#include "vendas/ufrmExcluirItemDoCupom.h"
#include "vendas/ufrmOrcamentosAbertos.h"
#include "vendas/ufrmPesquisaDeProdutos.h"
#include "vendas/ufrmVendas_Conf_ZUV.h"

namespace vendas {

ESTADO_REGISTRAR("vendas", frmVendas, vOrcamentoAbertoObs, frmOrcamentosAbertos, vArqAutoSave_PreVendaPendente,
    vArqAutoSave_FrenteDeCaixaPendente, vPedidosCarregados, vPedidosCarregadosDesconto, vPedidosCarregadosFrete,
    VendasGanchos, VendasFechamento, vVetorCondicoes, frmExcluirItemDoCupom, ExcluirItemDoCupom_TelaDeEncomendas);

// The quick closing screen's reopened-payment table that a restore fills.
ESTADO_FRACO(ArqAutoSave_Rece01Reopen)
ESTADO_FRACO(ArqAutoSave_Rece01ReopenDefinir)
ESTADO_REGISTRAR_GUARDA("vendas: pagamentos reabertos", "ArqAutoSave_Rece01Reopen", []() -> std::function<void()> {
    if (!&ArqAutoSave_Rece01Reopen)
        return {};
    return [antes = ArqAutoSave_Rece01Reopen()] { ArqAutoSave_Rece01ReopenDefinir(antes); };
});

ESTADO_REGISTRAR("vendas_importacao", FrmVendasImportPedido, FrmVendas_F8Confim);

ESTADO_REGISTRAR("vendas_conferencia", vPlacaConferencia, frmVendas_Conf, frmVendas_Conf_ZUV);

ESTADO_REGISTRAR("vendas_venda_manual", FrmVendaManual, VendaManualGanchos);

ESTADO_REGISTRAR("vendas_dialogos", frmAutenticacao, FrmVendas_ParcelaPorCond01, FrmVendasPercParaValor,
    frmConfirmaPreco, FrmVendasAmbiente, FrmEncomendasJux_DescItem, FrmWebAutorizacao, FrmVendas_Balanca);

// The authenticator in use (the fiscal printer layer's unless another was set).
ESTADO_FRACO(Autenticacao_Autenticadora)
ESTADO_FRACO(Autenticacao_DefinirAutenticadora)
ESTADO_REGISTRAR_GUARDA("vendas: autenticadora", "Autenticacao_Autenticadora", []() -> std::function<void()> {
    if (!&Autenticacao_Autenticadora)
        return {};
    return [antes = &Autenticacao_Autenticadora()] { Autenticacao_DefinirAutenticadora(antes); };
});

ESTADO_REGISTRAR("vendas_troca", FrmVendas_F5Pedido);

ESTADO_REGISTRAR("vendas_tabela_vales", FrmVendas_TabelaPreco, FrmVendaValePresente);

// The coupon list's sort, kept for the run of the program.
ESTADO_REGISTRAR("vendas_ordem_do_cupom", vCupomFiscal_Ordem);

// The driving-school product search and the key of its last close.
ESTADO_REGISTRAR("vendas_pesquisa_de_produtos", frmPesquisaDeProdutos, vPesquisaDeProdutos_UltimaChave);

// What the reprint and the sale cancellation reach of the closing screen and the tax authority.
ESTADO_REGISTRAR("vendas_reimpressao", VendasReemissao, VendasCancelamentoGanchos);

// The scale's last weight and failure.
ESTADO_REGISTRAR("vendas: balanca", vBalancaPeso, vBalancaMsgErro);

} // namespace vendas
