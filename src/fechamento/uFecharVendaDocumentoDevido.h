// uFecharVendaDocumentoDevido.h - the fiscal document a saved sale still owes. A sale saved on an NFC-e station is
// marked in the same transaction (a PEDI01_CPL row of module "NFCE", field "DOCUMENTODEVIDO"); the number drawn for
// its document is noted on the mark in the draw's own commit; the document's step removes the mark in the commit that stores the
// document. A sale whose road stopped in between (a kill, the server gone) keeps its mark, and the resend issues
// its document from the saved order, with the number it had drawn when there was one: no sale without its
// document, no number drawn and left unused.
//
//     DocumentoDevido_Marcar(t.Query(), pedido, false);        // in the sale's save
//     DocumentoDevido_EmitirTodos(nullptr, loja, caixa, 10);   // the resend: the program's start, the follow-up
#pragma once
#include "fechamento/uFecharVendaNFCe.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace fechamento {

// In the sale's save (its transaction): the order owes its document. False after the SQL routines' message.
bool DocumentoDevido_Marcar(TIBCQuery& pQuery, const std::string& pPedido, bool pFecharNoErro);
// The number drawn for the order's document, on its mark, in the draw's own transaction (pQuery's): the number
// and its note commit together, and the resend then uses it. Nothing noted when the order has no mark: true, but
// false with pMarcaExigida (another road issued the document meanwhile). False when the mark has a number already
// (another road drew one): the draw is then undone. An engine error raises.
bool DocumentoDevido_NumeroAnotar(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNumero,
                                  bool pMarcaExigida);
// In the document's step: the mark removed; pHavia whether the order had one. False when another road holds it
// (its step is issuing the document now) or the statement failed.
bool DocumentoDevido_Limpar(TIBCQuery& pQuery, const std::string& pPedido, bool& pHavia);

struct TDocumentoDevido {
    std::string Pedido;
    std::string Numero;  // the number drawn for it, empty when none was
};
// The sales of store pLoja (of cash desk pCaixa when above 0) that owe their document, marked at least
// pMinutos minutes ago (a till may still be on its road), by order number: saved sales ("1") without a document in
// force.
std::vector<TDocumentoDevido> DocumentoDevido_Listar(TIBCConnection& pConexao, const std::string& pLoja, int pCaixa,
                                                     double pMinutos);
// What the document road needs of the saved order pPedido, read from PEDI01, MOVI01, PROD01 and RECE01; the number
// drawn, when given, is the document's. False when the order cannot be read.
bool DocumentoDevido_Emissao(TIBCConnection& pConexao, const TDocumentoDevido& pDevido, TNFCeEmissao& pEmissao);
// Issues the document of every sale DocumentoDevido_Listar finds, each through the NFC-e road as a resend (no
// drawer, no CPF question: the CPF goes on only where it must); answers how many were stored (sent or left for the
// contingency resend). A number drawn for a sale cancelled before its document is voided at the authority (model
// 65, series 1, the year it was drawn) and its mark removed once voided.
int DocumentoDevido_EmitirTodos(TForm* pForm, const std::string& pLoja, int pCaixa, double pMinutos);

// The owed document of the saved order pPedido of store pLoja issued now, at the till, from the order as saved: a
// closing taken up again after its document failed. An NFC-e station issues its marked NFC-e with the number it
// had drawn; a SAT station the CF-e of an order without a document in force. ddNadaDevido when the order owes none
// (issued meanwhile, or never marked).
enum TDocumentoDevidoFim { ddEmitido, ddNadaDevido, ddFalhou };
TDocumentoDevidoFim DocumentoDevido_Emitir(TForm* pForm, const std::string& pLoja, const std::string& pPedido,
                                          std::string& pRecibo, shell::TFrmVenda_CpfNaNota& pCpfNaNota);

} // namespace fechamento
