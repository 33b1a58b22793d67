// uFecharDevolucaoGravar.h - the save of a customer return: the header as type 'E', the credit or analysis
// complement, the items, the installments of the net value, the final type '1' and the gift-voucher records, all in
// one step of the sale transaction and committed once. A lost commit answer is settled by reading the return back
// by its number with type '1'.
//
//     sessao.Cabecalho.CodClie = ...;                       // the form reads its controls into the model
//     TResultadoFechamento r = Devolucao_Confirmar(DMMaster->IBCTransaction_Venda, sessao, escolhas);
//     if (r.Estado == TResultadoFechamento::Gravada) vPedido = r.Pedido;   // then the print-outs
#pragma once
#include "core/bibliotecaTransacao.h"
#include "fechamento/uFecharDevolucao.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaSessao.h"
#include "plataforma/dados/ibc.h"
#include "shell/uDmPedido.h"
#include "plataforma/sistema/Currency.h"
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace fechamento {

// What the return closing holds beside the closing's model: what becomes of the value, the sales screen's total,
// the condition's terms, the note and boleto number, the gift vouchers and an earlier OK whose answer was lost.
struct TDevolucaoEscolhas {
    bool PreVenda = false;       // the store's orders mode: the order exists and keeps its header columns
    TDevolucaoValorFim Escolha = vfZerar;
    Currency TotalDoCupom;       // T, the sales screen's total
    Currency PercComis;          // the condition's PERC_COMIS
    int Pagto = 1;               // its PAGTO
    std::array<int, 17> Int{};   // its INT1..INT16 (element 0 unused)
    std::string Obs, NumNota;
    // The gift vouchers of the coupon recorded in the save's transaction; false stops the save. Unset: none.
    std::function<bool(TIBCTransaction& pTransacao, const std::string& pPedido)> ValesPresente;
    // A return of an earlier OK whose commit answer was lost and could not be read back: looked for first.
    std::string PedidoIncerto;
};

// What the save writes: the model's header and items with the return's own choices.
struct TDevolucao : TDevolucaoEscolhas {
    std::string Pedido;          // the open order of a pre-sale, else empty (drawn by the save)
    Currency TotalBruto, TotalLiquido;
    std::string TipoDoc;         // the code of the payment document
    std::string Condicao;        // CONDICAO of the chosen condition
    std::string Vendedor, CodClie;
    std::vector<TFecharVendaItem> Itens;  // the coupon's items, in its order
};

struct TDevolucaoResultado {
    bool Gravada = false;
    bool Incerto = false;  // not known yet: Pedido goes in the next try's PedidoIncerto
    std::string Pedido;
    std::string Mensagem;  // not saved: the text to show
};

// D: the part of T that is not paid back.
Currency Devolucao_Desconto(const TDevolucao& pDevolucao);

// The MOVI01 row of a returned coupon's item number pNroItem, dated the business day pHoje.
shell::TMovi01Item Devolucao_Movi01(const TFecharVendaItem& pItem, const std::string& pPedido, int pNroItem,
                                    TDateTime pHoje);

// ---- the steps, inside the save's scope; a failing statement ends the program after its message
void GravaVenda(core::TTransacaoEscopo& pEscopo, const TDevolucao& pDevolucao, const std::string& pPedido);
void TrocaCplGravar(core::TTransacaoEscopo& pEscopo, const TDevolucao& pDevolucao, const std::string& pPedido);
void GravaItensDaVenda(core::TTransacaoEscopo& pEscopo, const TDevolucao& pDevolucao, const std::string& pPedido);
void GravaContasAreceber(core::TTransacaoEscopo& pEscopo, const TDevolucao& pDevolucao, const std::string& pPedido);
void ReGravaTipoDocumento(core::TTransacaoEscopo& pEscopo, const std::string& pPedido);

// The whole save in one step of pTransacao; the order number drawn inside it unless in pre-sale mode.
TDevolucaoResultado Devolucao_Gravar(TIBCTransaction& pTransacao, const TDevolucao& pDevolucao);

// ---- the return closing on the closing's model
// The save's data: order, gross and net, document code, condition, seller, customer and items of pSessao.
TDevolucao Devolucao_DaSessao(const TFecharVendaSessao& pSessao, const TDevolucaoEscolhas& pEscolhas);
// The return's OK: saved whole or not at all, answered as the closings answer (the order under Pedido; not saved:
// the message as an error to show, the closing stays). Saved, the session holds the order and stands saved.
TResultadoFechamento Devolucao_Confirmar(TIBCTransaction& pTransacao, TFecharVendaSessao& pSessao,
                                         const TDevolucaoEscolhas& pEscolhas);

} // namespace fechamento
