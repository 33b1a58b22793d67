// uFecharVendaRapidoPagamentos.h - the payments of the quick closing without widgets: the totals per document
// kind, the amount box read as cents, the payment entry's switches, what a posted payment row takes from the
// screen and what it adds to the paid total, which rows may be withdrawn, the receipt kept for the store, the
// TEF operation of a payment kind, and the checks before a payment is added.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaSessao.h"
#include <functional>
#include <string>
#include <vector>

namespace fechamento {

// ---- totals per document kind: three parallel arrays (kind as text, count, amount) and their grand totals.
void TpDocTotais_Limpar(std::vector<std::string>& pTpDoc, std::vector<int>& pTpDocQt, std::vector<Currency>& pTpDocVl,
                        Currency& pTpDocVlTotal, int& pTpDocQtTotal);
// Adds ("+") or takes back ("-") an amount and a count for the kind; an unknown kind is appended with "+" and
// left alone with "-". Any other sign is told through pPerguntas and aborts the action (EAbort).
void TpDocTotais_Somar(core::TPerguntas& pPerguntas, std::vector<std::string>& pTpDoc, std::vector<int>& pTpDocQt,
                       std::vector<Currency>& pTpDocVl, Currency pValor, int pQt, const std::string& pKind, char pSinal,
                       Currency& pTpDocVlTotal, int& pTpDocQtTotal);
// True with the position when the kind is listed (compared without case).
bool TpDocTotais_Indice(const std::vector<std::string>& pTpDoc, const std::string& pKind, int& pIndice);
// The amount paid with the kind; 0 when none.
Currency TpDocTotais_Valor(const std::vector<std::string>& pTpDoc, const std::vector<Currency>& pTpDocVl,
                           const std::string& pKind);

// ---- the documents offered for sale, active, within pRestricao (the benefit program's SQL condition), cash first,
// then the cards, cheques and the rest, appended to pTipoDoc (whose posts complete each row).
void FecharVendaRapido_TipoDocCarregar(TIBCQuery& q, const std::string& pRestricao, TVirtualTable& pTipoDoc);

// The TEF's payment kind of a document: cash "01", cheque "02", debit card "04", credit card "03" (a card of no
// fixed kind: empty, asked when the payment is added), digital wallet "05", the rest "99".
std::string FecharVendaRapido_ACBrPagId(int pTpDoc, int pCartao);

// ---- the amount box: the digits of its text as cents (0 with none, or past the 32-bit range).
Currency FecharVendaRapido_ValorPagoLer(const std::string& pTexto);

// The payment entry's switches for the chosen document.
struct TPagamentoEntrada {
    bool DocumentoEscolhido = false;
    std::string ACBrPagId;
    int TpDoc = 0, Cartao = 0;
    Currency Valor, Troco;
};
struct TPagamentoEntradaEstado {
    bool ParcelasEditaveis = false;  // otherwise the instalments are 1
    bool PosHabilitado = false;      // brand, NSU and document number
    bool TrocoVisivel = false;
    bool GravarHabilitado = false;
};
TPagamentoEntradaEstado FecharVendaRapido_EntradaEstado(const TPagamentoEntrada& e);

// ---- the payment row as it is posted.
// What the screen holds while a row is posted (read as it stands during the TEF component's call).
struct TFormaPagamentoTela {
    // The chosen document, when the documents' table has it.
    bool DocumentoEscolhido = false;
    int lkIdOrder = 0, TpDoc = 0, Cartao = 0;
    std::string Codigo, Descricao, LimiteCredito;
    // The entry row.
    int QtParcelas = 1;
    std::string Bandeira, NSU, Documento;
    std::string PixTxId, PixCupom;
    int Cond01Pagto = 0;
    // The TEF response of this payment, when there is one.
    bool TemTEF = false;
    std::vector<std::string> Via1, Via2;
};
// What the post changes of the screen's totals.
struct TFormaPagamentoEfeito {
    bool Novo = false;
    std::string Kind;        // the row's document kind as text
    Currency Pago;           // added to the paid total
    bool ComLimite = false;  // the document counts against the credit limit
    Currency Valor;          // "+" on the kind's totals, with count QtValor
    int QtValor = 0;
    Currency Cancelado;      // "-" with count 1 when above 0
    bool GravarLinha = false, ExcluirLinha = false;  // the recovery file
};
// Completes the row being posted and answers its effect; pLinhasAntes is the number of rows before this one,
// pRestaurados the payments being replayed. Receipts are stored cut to the column's 999 characters.
TFormaPagamentoEfeito FormaPagamento_AntesDeGravar(TDataSet& pRow, const TFormaPagamentoTela& pTela, int pLinhasAntes,
                                                   int pRestaurados);
// The chosen document (the documents' table where it stands) as the posted row takes it.
void FormaPagamento_Documento(TDataSet& pTipoDoc, TFormaPagamentoTela& pTela);
// A payment row as the TEF component reports it.
struct TFormaPagamentoLinha {
    int NroItem = 0;
    std::string PgtoCodigo, PgtoDescricao;
    Currency Valor, ValorComDesc;
    int QtParcelas = 0;  // 0: left as the row has it
    std::string NSU, Rede, CredenciadoraCNPJ, NrCartao;
    bool StsCancel = false, StsConfir = false, StsPend = false;
    std::string StsDescr;
};
// Appended whole, with the document being added (pTipoDoc where it stands), when no row has its number; else only
// its status written.
void FormaPagamento_Linha(TDataSet& pPagamentos, TDataSet& pTipoDoc, const TFormaPagamentoLinha& pLinha);
// The row where the table stands cancelled by the screen itself (no TEF host to cancel it).
void FormaPagamento_Cancelar(TDataSet& pPagamentos);
// The row of a payment approved on the desk's terminal (of kind pTpDoc): confirmed, the intent's id as its NSU.
void FormaPagamento_Terminal(TDataSet& pPagamentos, int pNroItem, const std::string& pTipoDoc, int pTpDoc,
                             Currency pValor, int pQtParcelas, const std::string& pTxId);
// The payment rows whose receipts the store keeps, as the table's filter: not cancelled cards by TEF, digital
// wallet, PIX, links and the desk's terminal.
const char* FormaPagamento_FiltroComprovantes();
// Kinds printed once whatever the station's TEF copies, and whose store copy carries the order's markers.
bool FormaPagamento_CopiaUnica(int pTpDoc);
// A receipt cut to the column's 999 characters (never inside a character).
std::string FormaPagamento_CupomCortar(const std::string& pTexto);
// The store copy of a TEF receipt: the second copy, or the first when empty; for a digital wallet (kind 112) the
// "COMPROVANTE POR PIX" slip around it.
std::string TefCupomLoja_Montar(int pTpDoc, Currency pValor, const std::vector<std::string>& pVia1,
                                const std::vector<std::string>& pVia2);
std::string PixComprovante_Montar(Currency pValor, const std::string& pTexto);

// The payments taken, for the sale's session: the rows not cancelled, in the grid's order; a row with an NSU came
// through the TEF.
std::vector<TFecharVendaPagamentoFeito> FecharVendaRapido_PagamentosFeitos(TDataSet& pPagamentos);

// A row may be withdrawn: pending and not a replayed TEF card payment, or confirmed and not a TEF card payment.
bool FormaPagamento_PodeExcluir(bool pStsPend, bool pStsConfir, int pTpDoc, int pRecNo, int pRestaurados);

// ---- adding a payment
enum TTefOperacaoRapida { tefNda, tefCrt };
struct TPagamentoOperacao {
    TTefOperacaoRapida Operacao = tefNda;
    int TpDoc = 0;
    int QtParcelas = 0;
};
// The TEF operation, the kind handed over and the instalments of a payment kind.
TPagamentoOperacao FecharVendaRapido_Operacao(const std::string& pACBrPagId, int pTpDoc, int pQtParcelas);

// The automatic granted credit is taken first, whole, as "Permuta" (document kind 11): what to tell when the
// first payment is not that, empty when it may go on.
std::string FecharVendaRapido_PermutaConferir(double pAutomatico, Currency pPago, int pTpDoc, Currency pValor);

// The field a refused check sends the focus to.
enum TPagamentoCampo { pcNenhum, pcVendedor, pcCliente, pcCondicao, pcTipoDoc, pcValorPago, pcBandeira, pcNSU,
                       pcDocumento };
struct TPagamentoConferirEntrada {
    int Linhas = 0, Restaurados = 0;
    std::string Vendedor, Cliente, CnpjCpf, Condicao;
    std::string ACBrPagId, Codigo, DocumentoTexto;
    int TpDoc = 0;
    Currency Valor, Troco, TotalLiquido, VlReceComLimite;
    // POS card
    bool PosObrigatorioNsuNDoc = false, BandeiraEscolhida = false;
    std::string NSU, Documento, RotuloNSU, RotuloDocumento;
    bool ClienteFuncionario = false, ConsumidorFinal = false;
    Currency TrocaVolumes, PermutaPaga, VlConcedido;
};
// The checks that read the database or ask: each shows its own message; true lets the payment go on.
struct TPagamentoConferirConsultas {
    std::function<bool(const std::string& pCliente)> DestinatarioNFe;
    std::function<bool(std::string& pACBrPagId, int& pQtParcelas)> PerguntarTipoCartao;  // kind 4 with no kind
    std::function<bool(const std::string& pCodigo, const std::string& pCondicao)> CondicaoValida;
    std::function<bool(Currency pValorVenda, const std::string& pCodigo, const std::string& pCliente)> SemRestricao;
    std::function<bool(int pTpDoc)> CrediarioPodeVender;
};
struct TPagamentoConferirResposta {
    bool Ok = false;
    std::string NroItem;  // "000"
    std::string Mensagem;
    int Largura = 500;
    TPagamentoCampo Campo = pcNenhum;
    std::string ACBrPagId;
    int TpDoc = 0, QtParcelas = 0;
    bool PerguntouParcelas = false;
    bool Consignado = false;
    bool EmitirNFe = true;
};
TPagamentoConferirResposta FecharVendaRapido_PagamentoConferir(const TPagamentoConferirEntrada& e,
                                                               const TPagamentoConferirConsultas& c);

// The instalments answered in the field dialog: 0 or less refused with its message, not a number asked again.
enum TParcelasResposta { prAceita, prZero, prInvalida };
TParcelasResposta FecharVendaRapido_ParcelasLer(const std::string& pResposta, int& pQt);

} // namespace fechamento
