// uParcelasDaVendaRegras.h - the rules of the installments screen without widgets: rows made from the payment
// condition or a benefit program, a card payment split into installments, the per-document totals, the checks
// before the rows leave the screen, their renumbering and the payments handed to the card and PIX flow.
#pragma once
#include "fechamento/uFecharVendaGravacao.h"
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

// ---------------------------------------------------------------- rows made

struct TParcelaGerada {
    std::string Parcela, Codigo, Obs;
    Currency Valor;
    TDateTime Vencimento = 0;
    bool Travada = false;  // the automatic granted credit: not to be changed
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

// The first program with an authorisation for the current sale, in the order Vidalink, TrnCentre, Funcional,
// ePharma, with what it pays; none when no module is loaded or none answered.
TBeneficio Beneficio_DaVenda(TForm* pChamadoPeloForm);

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

} // namespace fechamento
