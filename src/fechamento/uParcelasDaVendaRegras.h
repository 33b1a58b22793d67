// uParcelasDaVendaRegras.h - the rules of the installments screen without widgets: rows made from the payment
// condition or a benefit program, a card payment split into installments, the per-document totals, the checks
// before the rows leave the screen, their renumbering and the payments handed to the card and PIX flow.
#pragma once
#include "fechamento/uFecharVendaGravacao.h"
#include "financeiro/uDmRece01.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Forms.h"
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fechamento {

// An installment's number as stored: three digits, zeros on the left.
std::string Parcela_Numero(int n);

// One row of the screen as the rules see it.
struct TParcelaLinha : TFecharVendaParcela {
    int Id = 0;               // stable identity of the row while the rows are reordered
    std::string Pedido;
    TDateTime DtPagto = 0;    // due date given when the row was made
    int QtParcela = 1;
    int TipoDocCartao = -1;   // TIPO_DOC.CARTAO, -1 when the document is unknown
    bool Habilitado = true;   // false: paid by card already, or a locked credit row
    int CartaoId = 0;
    std::string TipoTransacao, TefCupomLoja;
    Currency VlPago, VlDesc, VlTroco;
    double DeviReal = 0;
};

// ---------------------------------------------------------------- payment documents

struct TTipoDocItem {
    std::string Codigo, Descricao;
    int TpDoc = 0;
    int Cartao = 0;
};

// The documents the screen may use, in their order; looked up by description as typed (trimmed, any case).
class TTiposDoc {
public:
    TTiposDoc() = default;
    explicit TTiposDoc(std::vector<TTipoDocItem> pItens) : m_itens(std::move(pItens)) {}
    const std::vector<TTipoDocItem>& Itens() const { return m_itens; }
    const TTipoDocItem* PorDescricao(const std::string& pDescricao) const;
    const TTipoDocItem* PorCodigo(const std::string& pCodigo) const;
    const TTipoDocItem* PrimeiroDoTipo(int pTpDoc) const;
    std::string Codigo(const std::string& pDescricao) const;  // "1" when none
    int TpDoc(const std::string& pDescricao) const;           // 0 when none
    int Cartao(const std::string& pDescricao) const;          // -1 when none
    // The descriptions a list offers: all of them when the current one is a card or blank, else no card.
    std::vector<std::string> Lista(const std::string& pAtual) const;

private:
    std::vector<TTipoDocItem> m_itens;
};

// A card: the description, upper-cased, begins with "CART".
bool TipoDoc_EhCartao(const std::string& pDescricao);
// A document that takes card data (acquirer, brand, NSU, card document number).
bool TipoDoc_LevaDadosDeCartao(const TTipoDocItem& pDoc);
// A stored description without its number prefix ("01-DINHEIRO" is "DINHEIRO").
std::string TipoDoc_SemPrefixo(const std::string& pDescricao);

// ---------------------------------------------------------------- rights of a row

// Cash and the PIX kinds take the day of the sale.
bool Parcela_VencimentoEditavel(int pTpDoc);
// Count, acquirer and brand: a stand-alone terminal card, or a TEF card without the file-exchange manager
// (TIPO_TEF 2), in the multiple condition.
bool Parcela_CartaoEditavel(int pTpDoc, int pTipoTef, bool pCondicaoMultipla);
bool TpDoc_EhPix(int pTpDoc);
// "CV" credit in one payment, "CP" credit in installments, "D" debit, empty without a transaction.
std::string TefTipoDaTransacao_De(const std::string& pTipoTransacao, int pQtParcela);

// The acquirer a row or the document panel takes for its document: the first of pLista for a stand-alone
// terminal card (TP_DOC 3) without one, the one it has for a TEF card (4), none for any other document.
std::string Adquirente_Padrao(int pTpDoc, const std::string& pAtual, const std::vector<std::string>& pLista);

// ---------------------------------------------------------------- rows made

struct TParcelaGerada {
    std::string Parcela, Codigo, Obs;
    Currency Valor;
    TDateTime Vencimento = 0;
    bool Travada = false;  // the automatic granted credit, a benefit program's share: not to be changed
};

struct TGeracaoEntrada {
    Currency Total;          // what the installments reach
    Currency Credito;        // the exchange credit used in the sale (0 with the orders screen open)
    Currency ConcedidoAuto;  // granted credit taken automatically (0 with the orders screen open)
    int Pagto = 1;
    std::array<int, 17> Int{};
    TDateTime Hoje = 0;
    std::string CodigoDoc;    // the sale's document
    std::string CodigoTroca;  // the exchange document
};

// What the rows reach and the exchange credit they carry: with the orders screen open no credit, and the net total
// of the order-closing screen unless the screen under way is a quote.
struct TValoresDaVenda {
    Currency Total, Credito;
};
TValoresDaVenda Parcelas_Valores(Currency pLiquido, Currency pCredito, bool pEncomendasAberta, bool pOrcamento,
                                 Currency pLiquidoEncomenda);

// The rows of a condition: n = PAGTO (above 16 counts as 1) shares of the total to whole cents, each capped by what
// is left so none is negative, the last taking the rest; a credit row first, or the granted credit locked first.
std::vector<TParcelaGerada> Parcelas_DaCondicao(const TGeracaoEntrada& e);

enum class TProgramaBeneficio { Nenhum, Vidalink, TrnCentre, Funcional, EPharma };
struct TBeneficio {
    TProgramaBeneficio Programa = TProgramaBeneficio::Nenhum;
    Currency Valor;           // what the program pays
    std::string Autorizacao;  // Vidalink's authorisation number
};
int Beneficio_TpDoc(TProgramaBeneficio p);
std::string Beneficio_Obs(const TBeneficio& b);
// What the customer pays in cash today, then what the program pays a month later; first row "001".
std::vector<TParcelaGerada> Parcelas_DoBeneficio(Currency pTotal, const TBeneficio& b, TDateTime pHoje,
                                                 const std::string& pCodigoDinheiro,
                                                 const std::string& pCodigoPrograma);

// The row at pIndice (rows in installment order) split into pQt card installments: whole cents cut, the last
// takes the rest; monthly from a month after pHoje for a TEF card, else from the row's due date; the rows after
// it numbered up.
void Parcela_Dividir(std::vector<TParcelaLinha>& pLinhas, size_t pIndice, int pQt, TDateTime pHoje);

// ---------------------------------------------------------------- per-document totals

struct TTotTipoDoc {
    std::vector<std::string> TpDoc;
    std::vector<int> Qt;
    std::vector<Currency> Vl;
    int QtTotal = 0;
    Currency VlTotal;
    void Limpar();
    // pSinal '+' or '-'; another sign throws EParcelas.
    void Somar(char pSinal, const std::string& pTpDoc, Currency pValor, int pQt);
    Currency ValorDe(const std::string& pTpDoc) const;
};

// A refused step of the rules: its text is the system's message.
class EParcelas : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The granted-credit document (TP_DOC 11) over the customer's credit: the message, and the value left.
std::optional<std::string> Concedido_Conferir(Currency pJaLancado, Currency pNovo, Currency pMaximo,
                                              Currency& pCorrigido);

// What the rows already cover of the sale: the sum of their values.
Currency CalculaSobra(const std::vector<TParcelaLinha>& pLinhas);

// ---------------------------------------------------------------- checks

struct TVerificacaoEntrada {
    Currency ValorVenda;        // net total + exchange credit
    std::string DiaParcela;     // the station's setting; empty: no limit
    bool CondicaoMultipla = false;
};
// Every row has a document, no due date moved later than Dia_Parcela days, the rows add up to the sale: empty,
// or the message.
std::optional<std::string> Parcelas_Verificar(const std::vector<TParcelaLinha>& pLinhas,
                                             const TVerificacaoEntrada& e);
// Certification mode: one cash, one card or one cheque, never card and cheque: empty, or the message.
std::optional<std::string> Parcelas_Homologacao(const std::vector<TParcelaLinha>& pLinhas);

// The document group of the order of installments; nullopt when the description is not a known document.
std::optional<std::string> Parcela_Grupo(const TTiposDoc& pDocs, const std::string& pDescricao,
                                         const std::string& pCodigoTroca);
// The rows renumbered by document group (exchange, cash, PIX manual, others, cards), each group in its former
// order; an unknown document follows the row before it. Answers the rows in their new order with their former
// numbers mapped: pAntigas[k] is the former number of the k-th row.
std::vector<TParcelaLinha> Parcelas_Renumerar(const std::vector<TParcelaLinha>& pLinhas, const TTiposDoc& pDocs,
                                              const std::string& pCodigoTroca,
                                              std::vector<std::string>* pAntigas = nullptr);

// The rows on the customer's purchase limit: each enabled row whose document draws on it falls due tomorrow at the
// earliest; their total, the per-month values ("mm/yyyy" with its first day) and the last such document's code.
struct TLimiteMes {
    std::string MesAno;
    TDateTime Inicio = 0;
    Currency Valor;
    int QtParcelas = 0;
};
struct TLimiteCredito {
    Currency Total;
    std::string Codigo;
    std::vector<TLimiteMes> Meses;
};
TLimiteCredito Parcelas_LimiteCredito(std::vector<TParcelaLinha>& pLinhas,
                                      const std::function<bool(const std::string& pCodigo)>& pUsaLimite,
                                      TDateTime pHoje);

struct TFaltaCartao {
    bool Bandeira = false, NDoc = false, Nsu = false;
    bool Alguma() const { return Bandeira || NDoc || Nsu; }
};
struct TCartaoEntrada {
    bool Obrigatorio = false;   // FrenteDeCaixa_PosObrigatorioNsuNDoc
    bool FrenteDeCaixa = false; // the closing's screen kind is the till sale
    int TipoTef = 0;
};
// What a card row lacks for the reconciliation: brand, a four-character document number, NSU.
TFaltaCartao Cartao_Faltas(const TCartaoEntrada& e, const TTipoDocItem* pDoc, const std::string& pNsu,
                           const std::string& pNDoc, const std::string& pBandeira);
// The reminder's text for the missing fields.
std::string MsgNsuNDoc_Texto(const std::string& pParcela, const TFaltaCartao& f);

// ---------------------------------------------------------------- handed back

// The payments for the card and PIX flow: one per row in the multiple condition; otherwise one per order of the
// open rows (the exchange credit and the locked rows are not charged again), with the data of its last row.
std::vector<TParcelaLinha> Parcelas_ParaPagamento(const std::vector<TParcelaLinha>& pLinhas, bool pCondicaoMultipla,
                                                  const std::string& pCodigoTroca);


// ---------------------------------------------------------------- database

// The PIX receipt of a posted row stored once per order, installment, module and field (update or insert), in
// the transaction of the payment under way (joined; no commit here). False when the database refused it: that
// write fails with it.
bool Rece01Pix_CupomGravar(TIBCTransaction& pTransacao, const std::string& pPedido, const std::string& pParcela,
                           const std::string& pCupom);

struct TParcelaGravada {
    std::string Parcela, NomeTipoDoc;
    Currency Valor;
    TDateTime Vencimento = 0;
};
// The order's stored installments (view Pesquisa_Rece01), the description without its number prefix.
std::vector<TParcelaGravada> Rece01_DoPedido(TIBCQuery& pQuery, const std::string& pPedido);
// The order's RECE01 and Historico_Rece01 rows deleted (no commit).
bool ExcluiRece01DoPedido(TIBCQuery& pQuery, const std::string& pPedido, bool pFecharNoErro);
// The order's stored installments deleted inside the sale transaction (joined when active; no commit here).
bool Parcelas_ExcluirDoPedido(TIBCTransaction& pTransacao, const std::string& pPedido);
// The order's condition, only for a condition found, inside the sale transaction (joined; no commit here).
bool Pedi01_CondicaoGravar(TIBCTransaction& pTransacao, const std::string& pPedido, const std::string& pCondicao);

// ---------------------------------------------------------------- installments written

// The rows of a sale from its condition: n = PAGTO (above 16 counts as 1) installments of the net total, each
// to whole cents but the last, which takes the rest; installment i due pInt[i] days after pHoje.
std::vector<TFecharVendaParcela> ParcelasDaCondicao(Currency pTotal, int pPagto,
                                                    const std::array<int, 17>& pInt, TDateTime pHoje,
                                                    const std::string& pCodigo, const std::string& pNomeTipoDoc,
                                                    int pTpDoc);

// RECE01 rows of the settlement rule: what a row is written with.
struct TRece01Quitacao {
    bool Pago = false;     // VL_PAGO = value and DTA_PAGTO = the business date
    bool OmitirPagamento = false;  // PIX without the store's PIX account: VL_PAGO and DTA_PAGTO left out
    TDateTime Vencimento = 0;
    std::string Retorno20;  // PIX paid: the order number
};
TRece01Quitacao Rece01_Quitacao(const TFecharVendaParcela& pParcela, TDateTime pHoje, const std::string& pPedido,
                                const std::string& pPixConta);

// One order of a grouped pre-sale (the sales screen's cdsPedi01Sel).
struct TRece01PedidoAgrupado {
    std::string Pedido, CodForn;  // the order and its customer
    Currency ValorLiguido;        // its net value
    Currency Rece01Resto;         // what is not yet assigned to it
};

// A complement of an installment (Rece01_Cpl) collected by the card and PIX flow: the installment it was made
// for, the one it is stored under (moved when card installments are renumbered), module, key and value.
struct TRece01Complemento {
    std::string ParcelaIni, Parcela;
    financeiro::TRece01Cpl_Modulo Modulo = financeiro::rcTef;
    std::string Campo, Valor;
};

// ---- complements of the installments (Rece01_Cpl): collected while the sale is paid, stored at once and again by
// the writer after it rewrote the order's installments

// One complement of pPedido's installment stored on pQuery, in its transaction (update or insert of the
// order, installment, module and field); false when the database refused it.
bool Rece01CplModulo_Salvar(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pParcela,
                            financeiro::TRece01Cpl_Modulo pModulo, const std::string& pCampo,
                            const std::string& pValor);
// The complement appended to pComplementos (made for and stored under pParcela) and stored at once; the entry
// stays when the database refused it.
bool Rece01CplModulo_Add(TIBCQuery& pQuery, std::vector<TRece01Complemento>& pComplementos,
                         const std::string& pPedido, const std::string& pParcela,
                         financeiro::TRece01Cpl_Modulo pModulo, const std::string& pCampo, const std::string& pValor);
// A card receipt as the installment's TEF complement "Cupom", its lines trimmed on the right; a receipt without
// lines adds nothing and answers true.
bool Rece01Cpl_TefCupom_Add(TIBCQuery& pQuery, std::vector<TRece01Complemento>& pComplementos,
                            const std::string& pPedido, const std::string& pParcela,
                            const std::vector<std::string>& pValor);


// What the writer of a sale's installments reads of the closing and the sales screen.
struct TRece01Venda {
    std::string Pedido;          // the closing's order
    std::string Condicao;        // PEDI01.CONDICAO: the installments window's condition code
    std::string TipoDoc;         // PEDI01.TPG: the code of the sale's document
    std::string CodClie, ClienteNome;
    std::string ClieFuncionario;  // the employee mark of the customer, empty for others
    Currency TotalLiquido;
    Currency CreditoTrocaNF;      // exchange credit with invoice used in the sale
    Currency TotalVlBonusPoProd01;
    int Operador = 0;             // the sale's operator; 0: the logged-in user
    bool CondicaoMultipla = false;
    // The grouped orders of a pre-sale; with more than one the rows are split over them.
    std::vector<TRece01PedidoAgrupado> Agrupados;
    std::vector<TRece01Complemento> Complementos;
    // The write routines' option: a failing statement abandons the action after its message. Off (false answered)
    // unless the caller asks: the card and PIX flow writes after a card was approved.
    bool FecharNoErro = false;
};

// "D", "CV" or "CP" of the POS card rows (TP_DOC 3) with a document number and an answer and no kind of their
// own: "CP" when another such row has the same document, acquirer, brand, number and answer, else "D" when due
// within two days of pHoje, else "CV". Other rows keep theirs. One per row.
std::vector<std::string> Rece01_TiposDeTransacao(const std::vector<TParcelaLinha>& pLinhas, TDateTime pHoje);

// The share of each grouped order in each row: row i, order j. Rows but the last give each order but the last
// its percentage of the sale (net value over net total plus exchange credit, to four decimals) cut to the cent,
// the last order the rest; the last row gives each order what is left of its Rece01Resto. pPedidos' Rece01Resto
// are lowered as the shares are given.
std::vector<std::vector<Currency>> Rece01_RepartirAgrupado(const std::vector<TParcelaLinha>& pLinhas,
                                                          std::vector<TRece01PedidoAgrupado>& pPedidos,
                                                          Currency pTotalLiquido, Currency pCreditoTroca);

// The installment's share of the sale's bonus: value x bonus / net total to four decimals, 0 for a net of 0.
Currency Rece01_BonusDaParcela(Currency pValor, Currency pBonus, Currency pTotalLiquido);

// One RECE01 row of pPedido for customer pCodClie with its settlement and DEVI_REAL pDeviReal; a PIX row paid into
// the store's account adds its value to pMBco01Valor and books the order's bank move with it.
bool Grava_Rece01Linha(TIBCQuery& pQuery, const TRece01Venda& pVenda, const std::string& pPedido,
                       const std::string& pCodClie, const std::string& pConta, const TParcelaLinha& pLinha,
                       const std::string& pTipoDaTransacao, Currency pDeviReal, Currency pDesconto,
                       Currency& pMBco01Valor);
// The order's one bank move of the day on pConta: "REC - " + pHistorico upper-cased, credit, keyed by the order;
// the older one replaced. A value of 0 writes nothing.
bool Grava_MBco01(TIBCQuery& pQuery, const std::string& pConta, const std::string& pHistorico, Currency pValor,
                  TDateTime pData, const std::string& pPedido);
// The orders of the sales screen's cdsPedi01Sel, in its order.
std::vector<TRece01PedidoAgrupado> Rece01_PedidosAgrupados(TDataSet& pPedi01Sel);

// The rows of a TEF card payment, one per card installment (numbered from 1; unless the condition is multiple the
// open rows are summed into one card payment, the exchange-credit and locked rows kept as they are; the first due a
// month on for credit, a day on for another kind, then 30 days apart; the card complements follow their
// installment).
void Rece01_TefParcelas(TRece01Venda& pVenda, std::vector<TParcelaLinha>& pLinhas, const std::string& pCodigoTroca);
// The writing of Grava_Rece01 itself: false at the first failure (shown by the SQL routines); any other error
// thrown.
bool Rece01_Gravar(TIBCQuery& pQuery, const TRece01Venda& pVenda, std::vector<TParcelaLinha>& pLinhas);

} // namespace fechamento
