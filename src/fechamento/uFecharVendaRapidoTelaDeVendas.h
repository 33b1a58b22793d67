// uFecharVendaRapidoTelaDeVendas.h - what the quick closing takes from the sales screen that hands it the sale, and
// gives back to it after the save. The sales screen's side is set once, at the closing's registration; without a
// sales screen each call answers empty and does nothing.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaRapidoEstado.h"
#include "fechamento/uFecharVendaRapidoExibicao.h"
#include "fechamento/uFecharVendaRapidoGravacao.h"
#include "vendas/uCupomFiscal.h"
#include <functional>
#include <string>
#include <vector>

namespace fechamento {

struct TFecharVendaRapidoTelaDeVendas {
    // The sale as the sales screen hands it in: its plate, when there is one, and the loaded orders.
    std::function<TRapidoVendaEntregue()> VendaEntregue;
    // The sales screen's items with what it recorded of each: stock sold beyond, and the discount kind's text.
    std::function<std::vector<TFecharVendaItem>()> Itens;
    // The sales screen's list of the sale, with its totals.
    std::function<vendas::TCupomFiscal*()> Cupom;
    // The sales screen's loyalty screen over the closing for customer pCodClie and the products' pTotalProd: true when
    // confirmed, with the redeemed discount (the save consumes what it redeemed).
    std::function<bool(const std::string& pCodClie, Currency pTotalProd, Currency& pDesconto)> FidelidadeResgatar;
    // The sales screen's own steps inside the save of pVenda: the loyalty redemption, the consignment settled with
    // the sale, the gift vouchers (the till's screen) and the campaign's card, as the closing's state e asks.
    std::function<void(TVendaRapida& pVenda, const TFecharVendaRapidoEstado& e)> GravacaoPassos;
    // After the save of pVenda as order pPedido: the campaign's card let go, the prices as stored back into the
    // sales screen's list and the order shown as its last sale.
    std::function<void(const TVendaRapida& pVenda, const std::string& pPedido)> Gravada;
};
// The one hand-over, set at registration.
TFecharVendaRapidoTelaDeVendas& FecharVendaRapido_TelaDeVendas();
// The sale as handed in; an empty plate without the sales screen.
TRapidoVendaEntregue FecharVendaRapido_VendaEntregue();
// The sales screen's list; null without the sales screen.
vendas::TCupomFiscal* FecharVendaRapido_Cupom();

// The quick sale pVenda saved whole with the sales screen's steps in it, its answer put back where the prints after
// the save read it: FPedido, vGravarRece01, vTmpRece01 (the receivables' summary), vPedidoIncerto for an unanswered
// commit. A refusal is told; false leaves the screen as it was, with its payments, for another OK.
bool FecharVendaRapido_Gravar(TFecharVendaRapidoEstado& e, core::TPerguntas& pPerguntas, TVendaRapida pVenda);

} // namespace fechamento
