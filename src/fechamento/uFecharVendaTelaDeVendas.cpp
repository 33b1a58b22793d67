// uFecharVendaTelaDeVendas.cpp
#include "fechamento/uFecharVendaTelaDeVendas.h"
#include "fechamento/uFecharVendaItens.h"
#include "fechamento/uFecharVendaItensDaTela.h"
#include "fechamento/uFecharVendaRapidoTelaDeVendas.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "shell/uEmpresaPerfil.h"
#include "vendas/uFrmVendasReimpressao.h"
#include "vendas/uVendasCupomTabelas.h"
#include "vendas/uFrmVendasPreVenda.h"

namespace fechamento {

// The one table of callbacks, built at the first call and kept until the program ends. The
// wrappers below fetch it anew at each call, so a callback set later is seen, and they test it
// first because calling an empty std::function throws.
TFecharVendaTelaDeVendas& FecharVenda_TelaDeVendas()
{
    static TFecharVendaTelaDeVendas t;
    return t;
}

TFecharVendaTelaVendas FecharVenda_TelaVendas()
{
    const TFecharVendaTelaDeVendas& t = FecharVenda_TelaDeVendas();
    return t.TelaVendas ? t.TelaVendas() : TFecharVendaTelaVendas();
}

const vendas::TQPlaca* FecharVenda_Placa()
{
    const TFecharVendaTelaDeVendas& t = FecharVenda_TelaDeVendas();
    return t.Placa ? t.Placa() : nullptr;
}

// A plate that is there but empty counts as no pre-sale, like a missing plate.
bool FecharVenda_ComPreVenda()
{
    const vendas::TQPlaca* q = FecharVenda_Placa();
    return q && !q->vQplacaIsEmpty;
}

std::optional<bool> FecharVenda_ApenasUmPedido()
{
    const TFecharVendaTelaDeVendas& t = FecharVenda_TelaDeVendas();
    return t.ApenasUmPedido ? t.ApenasUmPedido() : std::nullopt;
}

bool FecharVenda_PedidoExiste(TIBCQuery& pQuery)
{
    const TFecharVendaTelaDeVendas& t = FecharVenda_TelaDeVendas();
    // With no callback set, pQuery is left untouched.
    return t.PedidoExiste && t.PedidoExiste(pQuery);
}

// The pointer leads into the handed-over coupon itself, so it must not be kept beyond that
// coupon's life.
const vendas::TCupomTotais* FecharVenda_TotaisDaTelaDeVendas()
{
    const vendas::TCupomFiscal* c = FecharVendaRapido_Cupom();
    return c ? &c->Totais : nullptr;
}

std::vector<vendas::TCupomLinha> FecharVenda_CupomLinhas()
{
    const vendas::TCupomFiscal* c = FecharVendaRapido_Cupom();
    return c ? c->Linhas() : std::vector<vendas::TCupomLinha>{};
}

void FecharVenda_CabecalhoDaTelaDeVendas(TFecharVendaCabecalho& c, int pPromoId, const std::string& pCartNro)
{
    const TFecharVendaTelaDeVendas& t = FecharVenda_TelaDeVendas();
    if (t.Cabecalho)
        t.Cabecalho(c, pPromoId, pCartNro);
}

void FecharVenda_GravacaoIniciar()
{
    const TFecharVendaTelaDeVendas& t = FecharVenda_TelaDeVendas();
    if (t.GravacaoIniciar)
        t.GravacaoIniciar();
}

void FecharVenda_Gravada(const std::string& pPedido, bool pCartaoUsado, bool pVendaManual)
{
    const TFecharVendaTelaDeVendas& t = FecharVenda_TelaDeVendas();
    if (t.Gravada)
        t.Gravada(pPedido, pCartaoUsado, pVendaManual);
}

std::vector<TFecharVendaItem> FecharVenda_ItensDaTelaDeVendas(const std::string& pTipoTela)
{
    const TFecharVendaTelaDeVendas& t = FecharVenda_TelaDeVendas();
    // Grouping needs the orders module and a clear "more than one order". An unknown answer
    // becomes true through value_or, so the items are then not grouped.
    const bool agrupados = shell::vLojaMod_frmEncomendas && !FecharVenda_ApenasUmPedido().value_or(true);
    return FecharVendaItens_DaTela(pTipoTela, agrupados, FecharVendaRapido_Cupom(),
                                   t.VendaManualItens ? t.VendaManualItens() : nullptr);
}

bool ECF_CupomDevolucaoConsignadoImprimir(TForm* pChamadoPeloForm)
{
    const TFecharVendaTelaDeVendas& t = FecharVenda_TelaDeVendas();
    // No callback means nothing to print and counts as success, the opposite of
    // FecharVenda_PedidoExiste, where it gives false.
    return !t.ConsignadoDevolucaoImprimir || t.ConsignadoDevolucaoImprimir(pChamadoPeloForm);
}

// The items are taken from the coupon at the moment of the call. Without a coupon the update still
// runs, with an empty list.
bool FecharVenda_GravaItensUpdateBTo1(TIBCQuery& pQuery, const TFecharVendaCabecalho& pCab, const std::string& pPedido)
{
    const vendas::TCupomFiscal* cupom = FecharVendaRapido_Cupom();
    std::vector<TFecharVendaItem> itens = cupom ? FecharVendaItens_DoCupom(*cupom) : std::vector<TFecharVendaItem>{};
    return GravaItensUpdateBTo1(pQuery, pCab, pPedido, itens);
}

bool Ecf_CupomFechar(TForm* pChamadoPeloForm, TVirtualTable& pTmpMovi01, const std::string& pPedido,
                     TVirtualTable& pTmpRece01, TMemDataSet* pParcelas)
{
    // Emptied first, so rows left by an earlier attempt are not handed to the printer again.
    pTmpRece01.EmptyDataSet();
    if (pParcelas && FecharVendaRapido_Cupom())
        vendas::CupomTabelas_Rece01DasParcelas(*pParcelas, pTmpRece01, pPedido);
    // Has to follow the copy above, since the installments reach the printer through pTmpRece01.
    vendas::FechaCupomFiscal(pChamadoPeloForm, pTmpMovi01, pPedido, pTmpRece01);
    // The printer's refusals were shown; a coupon still open was not closed.
    return !fiscal::Ecf_CupomFiscalAberto(pChamadoPeloForm);
}

fidelidade::TfrmVendasFidelidade* FecharVenda_FidelidadeDaVenda()
{
    const TFecharVendaTelaDeVendas& t = FecharVenda_TelaDeVendas();
    return t.Fidelidade ? t.Fidelidade() : nullptr;
}

TVirtualTable* FecharVenda_CupomRece01()
{
    const TFecharVendaTelaDeVendas& t = FecharVenda_TelaDeVendas();
    return t.CupomRece01 ? t.CupomRece01() : nullptr;
}

std::string FecharVenda_UltimaVenda()
{
    const TFecharVendaTelaDeVendas& t = FecharVenda_TelaDeVendas();
    return t.UltimaVenda ? t.UltimaVenda() : std::string();
}

void FecharVenda_UltimaVendaMostrar(const std::string& pPedido)
{
    const TFecharVendaTelaDeVendas& t = FecharVenda_TelaDeVendas();
    if (t.UltimaVendaMostrar)
        t.UltimaVendaMostrar(pPedido);
}

// Gives the address of the screen's own unique_ptr, so the caller can create or release the dialog
// in place while the screen stays its owner. A null result means there is no holder at all; a
// holder with null inside means no dialog is open.
std::unique_ptr<fidelidade::TFrmVendas_Clie01PromoCart>* FecharVenda_PromoCartao()
{
    const TFecharVendaTelaDeVendas& t = FecharVenda_TelaDeVendas();
    return t.PromoCartao ? t.PromoCartao() : nullptr;
}

} // namespace fechamento
