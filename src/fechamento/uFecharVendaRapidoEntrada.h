// uFecharVendaRapidoEntrada.h - the quick closing's payment entry and payment rows, on the screen's controls and
// state: the documents offered and the one chosen, the entry row's switches and suggested amount, the rows' totals
// as they are posted and deleted, what the payment check reads. The TEF host and the screen's own totals stay with
// the screen: what they answer comes in as values, and the screen recalculates its change after each call.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaRapidoControles.h"
#include "fechamento/uFecharVendaRapidoEstado.h"
#include "fechamento/uFecharVendaRapidoPagamentos.h"
#include "plataforma/dados/ibc.h"
#include <functional>
#include <string>
#include <vector>

namespace fechamento {

using TRapidoControles = TFecharVendaRapidoControles;
using TRapidoEstado = TFecharVendaRapidoEstado;

// ---- the documents offered
// The documents of the sale's restriction into the table and the box (with q; none without it), the sales screen's
// document (pDescricao) chosen when it is offered, else the first.
void FecharVendaRapido_TipoDocAbrir(TRapidoControles& c, TRapidoEstado& e, TIBCQuery* q, const std::string& pRestricao,
                                    const std::string& pDescricao);
// Every document row as it is posted: the TEF card on a stand-alone terminal, the exchange document's code, its
// payment kind.
void FecharVendaRapido_TipoDocAntesDeGravar(TRapidoEstado& e, TDataSet& pTipoDoc);
// The document of that code in the box and the table (false when it is not offered).
bool FecharVendaRapido_TipoDocSelecionar(TRapidoControles& c, TRapidoEstado& e, const std::string& pCodigo);
// The document chosen in the box made current in the table, and the entry's switches for it.
void FecharVendaRapido_TipoDocMudou(TRapidoControles& c, TRapidoEstado& e);
// The code of the document chosen in the box; empty when none.
std::string FecharVendaRapido_TipoDocEscolhido(const TRapidoControles& c, const TRapidoEstado& e);
// The payment kind of the document in pTipoDoc. A TEF card of no fixed kind asks pPerguntar, when given, debit
// ("D") or credit, and then the instalments of a credit (pParcelas), into seQtParcelas.
using TCartaoPerguntar = std::function<bool(std::string& pDebCred)>;
using TCartaoParcelas = std::function<int(std::string& pDebCred)>;
std::string FecharVendaRapido_PagIdObter(TRapidoControles& c, TRapidoEstado& e, TComboBox* pTipoDoc,
                                         const TCartaoPerguntar& pPerguntar = {},
                                         const TCartaoParcelas& pParcelas = {});

// ---- the entry row
// The entry's switches for the document and amount in it, the amount shown as money.
void Pagamento_AtualizarEntrada(TRapidoControles& c, TRapidoEstado& e);
// An empty amount takes what is left to pay.
void ValorPago_SugerirRestante(TRapidoControles& c);
// The entry emptied for the next payment (the amount suggested), the sale's fields enabled as the rows allow.
void Pagamento_LimparEntrada(TRapidoControles& c, TRapidoEstado& e);
// Condition and freight may change only while no payment is taken.
void CamposDaVenda_Habilitar(TRapidoControles& c, TRapidoEstado& e);
// The quick buttons, the add button and the header and payment panels.
void EntradaHabilitar(TRapidoControles& c, bool pHabilitar);
// What the payment check reads of the screen, with the chosen document's payment kind (not asked).
TPagamentoConferirEntrada FecharVendaRapido_ConferirEntrada(TRapidoControles& c, TRapidoEstado& e);

// ---- the payment rows
// The TEF response of the payment being posted, when there is one.
struct TRapidoTefResposta {
    bool TemTEF = false;
    std::vector<std::string> Via1, Via2;
};
// A row being posted: completed from the entry, the paid total, the credit-limit total and the kinds' totals moved.
// Answers what the recovery file takes of it.
TFormaPagamentoEfeito FecharVendaRapido_PagamentoPostar(TRapidoControles& c, TRapidoEstado& e,
                                                        core::TPerguntas& pPerguntas, TDataSet& pRow,
                                                        const TRapidoTefResposta& pTef);
// The recovery line of the posted row written or dropped as its effect says.
void FecharVendaRapido_PagamentoGuardar(TRapidoEstado& e, TDataSet& pRow, const TFormaPagamentoEfeito& pEfeito);
// A row being deleted (as it was): its amount out of the totals.
void FecharVendaRapido_PagamentoRetirar(TRapidoControles& c, TRapidoEstado& e, core::TPerguntas& pPerguntas,
                                        TDataSet& pRow);
// Every row gone without the rows' events, and the totals zeroed.
void FecharVendaRapido_PagamentosLimpar(TRapidoControles& c, TRapidoEstado& e);
// The row where the table stands may be withdrawn.
bool Pagamento_PodeExcluir(TRapidoEstado& e);
// The grid's row pLinha (0-based, read where it stands): cancelled, and whether it may be withdrawn.
struct TRapidoLinhaDesenho {
    bool Cancelado = false, Excluivel = false;
};
TRapidoLinhaDesenho FecharVendaRapido_LinhaDesenho(TRapidoEstado& e, int pLinha);
// A cell of the payments' grid painted, a cancelled row in the legend's colour. True when the cell is a row's delete
// button, whose image then goes in as pExcluivel says (the row may be withdrawn).
bool FecharVendaRapido_GradePintar(TRapidoControles& c, TRapidoEstado& e, const TRect& Rect, int DataCol,
                                   TColumn* Column, TGridDrawState State, bool& pExcluivel);
// The payment where the table stands withdrawn once confirmed, the grid disabled meanwhile: by the TEF host
// (pApagar, given the row's index) when there is one, else the screen cancels its own row. True, doing nothing, when
// the row may not be withdrawn; false when there is none or the operator did not confirm.
bool FecharVendaRapido_PagamentoExcluir(TRapidoControles& c, TRapidoEstado& e, core::TPerguntas& pPerguntas,
                                        const std::function<void(int pIndice)>& pApagar);
// A click on the grid's delete column withdraws its row (pExcluir), the grid back on the number column after.
void FecharVendaRapido_GradeClicar(TRapidoControles& c, TColumn* pColuna, const std::function<void()>& pExcluir);
// The payment check's answer on the screen: applied when it passed (true); else told, the entry enabled again and
// the focus on the field it names.
bool FecharVendaRapido_ConferidoMostrar(TRapidoControles& c, TRapidoEstado& e, const TPagamentoConferirResposta& r,
                                        const TPagamentoConferirEntrada& pEntrada, core::TPerguntas& pPerguntas);
// F12: what is left paid by the document chosen without the NFC-e (never by a TEF card), through pGravar; nothing
// when the sale is paid.
void FecharVendaRapido_RestanteSemNFe(TRapidoControles& c, TRapidoEstado& e, const std::function<void()>& pGravar);

// ---- adding a payment
// The TEF host as the add uses it; none: the screen registers each payment itself, confirmed.
class TRapidoTef {
public:
    virtual ~TRapidoTef() = default;
    // A card (pCartao true) or other payment of the TEF sale; pCartaoTipo "1" debit, "2" credit, empty: asked.
    virtual bool Adicionar(bool pCartao, int pTpDoc, const std::string& pCartaoTipo, Currency pValor,
                           int pQtParcelas) = 0;
    // A payment the TEF sale takes without a transaction.
    virtual bool AdicionarOutros(Currency pValor) = 0;
    // The TEF sale started again, after its first payment failed.
    virtual void Reiniciar() = 0;
};
// The screen's own steps of the add.
struct TRapidoAdicionarPassos {
    std::function<void()> Iniciar;  // the TEF sale opened with the first payment
    std::function<bool()> Conferir;
    // A payment taken by its own dialog (PIX, link, the desk's terminal, which writes its row: pEscrita).
    std::function<bool(int pTpDoc, int pNroItem, Currency pValor, bool& pEscrita)> Proprio;
    std::function<void()> VendaTravar;  // customer and discount fixed once a payment is taken
    std::function<void()> ValorFocar;   // back to the amount, selected
    std::function<void()> Finalizar;    // the sale is paid: OK
};
// Input unblocked, the message panel hidden and the entry enabled again on every way out of an add.
struct TRapidoAdicionarSaida {
    TRapidoControles& c;
    ~TRapidoAdicionarSaida();
};
// The payment of document kind pTpDoc and amount pValor (the entry disabled by the caller): checked, taken by its
// dialog, the TEF host or the screen; with the net reached the exchange credit with NF closes the sale, then OK.
void FecharVendaRapido_PagamentoAdicionar(TRapidoControles& c, TRapidoEstado& e, TRapidoTef* pTef, int pTpDoc,
                                          Currency pValor, const TRapidoAdicionarPassos& p);

// The quick key's document (kind pTpDoc, card pCartao; -1 any card) made current in the documents' table; false,
// the table back where it stood, when none is offered.
bool FecharVendaRapido_DocumentoRapido(TRapidoEstado& e, int pTpDoc, int pCartao);
// An interrupted sale's payments replayed from its recovery file, each added by pAdicionar as if typed, the wait
// panel (pAguarde) telling which; OK shown when they pay the sale.
using TRapidoAguarde = std::function<void(bool pExibir, const std::string& pTexto)>;
void FecharVendaRapido_Repor(TRapidoControles& c, TRapidoEstado& e, const std::function<void()>& pAdicionar,
                             const TRapidoAguarde& pAguarde);

} // namespace fechamento
