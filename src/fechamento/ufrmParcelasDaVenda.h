// ufrmParcelasDaVenda.h - "Contas a Receber": the installments of the sale being closed, made from its condition
// and shown for confirmation; and the writer of those installments into RECE01 inside the sale's save.
#pragma once
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uParcelasDaVendaRegras.h"
#include "financeiro/uDmRece01.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/StdCtrls.h"
#include <functional>
#include <array>
#include <memory>

namespace fechamento {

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

// The sale's installments replaced in the caller's transaction, which it never ends: PEDI01.CONDICAO and TPG of
// the order(s), their old RECE01 and Historico_Rece01 rows deleted, one RECE01 row per installment (per order and
// installment in a grouped pre-sale), the PIX receipts of a store with a PIX account as one MBco01 credit per
// order, the complements stored again (single order). The rows get their transaction kinds. False at the first
// failure (shown by the SQL routines): the caller's scope rolls everything back. Any other error: its message,
// the installments window closed and a silent abort.
bool Grava_Rece01(TIBCQuery& pQuery, const TRece01Venda& pVenda, std::vector<TParcelaLinha>& pLinhas);
// The writer's view of the sale from the closing's header.
TRece01Venda Rece01Venda_DoCabecalho(const TFecharVendaCabecalho& pCab, const std::string& pPedido);
// The closing's OK road: the rows of the window, a single order.
bool Grava_Rece01(TIBCQuery& pQuery, const TFecharVendaCabecalho& pCab, const std::string& pPedido,
                  const std::vector<TFecharVendaParcela>& pParcelas);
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
// A TEF card payment turned into one row per card installment (numbered from 1; unless the condition is multiple
// the open rows are summed into one card payment, the exchange-credit and locked rows kept as they are; the
// first due a month on for credit, a day on for another kind, then 30 days apart; the card complements follow
// their installment), then Grava_Rece01.
bool Grava_Rece01TefParcela(TIBCQuery& pQuery, TRece01Venda& pVenda, std::vector<TParcelaLinha>& pLinhas,
                            const std::string& pCodigoTroca);
// The orders of the sales screen's cdsPedi01Sel, in its order.
std::vector<TRece01PedidoAgrupado> Rece01_PedidosAgrupados(TDataSet& pPedi01Sel);

class TfrmParcelasDaVenda : public TForm {
public:
    explicit TfrmParcelasDaVenda(TComponent* AOwner);
    ~TfrmParcelasDaVenda() override;

    // ---- what the closing gives before showing
    std::string vPedido, vCodClie, vCodCondicao, vTipoDocCodigo, vTipoDocDescricao;
    int vTipoDocTpDoc = 0;
    Currency vTotalLiquido;
    int vCond01Pagto = 1;
    std::array<int, 17> vCond01Int{};
    std::string vCondicaoDescricao;
    // The exchange credit used, the granted credit taken automatically and the customer's granted credit.
    Currency vCreditoTroca, vConcedidoAuto, vClie01VlConcedido;
    std::string vTipoTela;  // the closing's screen kind
    // The payment documents (cdsTipodoc), the grid's pick list and the exchange document's code.
    TTiposDoc vTiposDoc;
    std::vector<std::string> vPickListDocumentos;
    std::string vTipoDocTroca_Codigo;
    int vDocIndice = -1;  // the closing's document box index
    // Fields of the closing: recalculation mark, grid fill, bonus by product after discount, card count, store
    // credit (with the customer fields that block it).
    bool vrecalcularcontareceber = false;
    void setGridPreencher(bool p) { vGridPreencher = p; }
    void setTotalVlBonusPoProd01(Currency p) { vTotalVlBonusPoProd01 = p; }
    void setQtCartaoPodeAlterar(bool p) { vQtCartaoPodeAlterar = p; }
    void setCrediarioPodeVender(bool p) { vCrediarioPodeVender = p; }
    std::string vCrediariolistCampoBranco;
    bool vGridPreencher = true, vQtCartaoPodeAlterar = false, vCrediarioPodeVender = false;
    Currency vTotalVlBonusPoProd01;
    // Told when the operator chose another condition here (the closing takes its code and description).
    std::function<void(const std::string& pCodigo, const std::string& pDescricao)> AoMudarCondicao;
    // A benefit program's authorisation for the sale, asked at each showing; none when unset.
    std::function<TBeneficio()> BeneficioDaVenda;

    // ---- what the closing reads after it closes
    int getQtRece01() const { return vQtRece01; }
    const std::array<int, 200>& getQtRece01_TpDoc() const { return vQtRece01_TpDoc; }
    // Per TP_DOC (as text, in order of first use): count and value, and the grand totals.
    std::vector<std::string>& vTotTipoDoc_TpDoc;
    std::vector<int>& vTotTipoDoc_TpDocQt;
    std::vector<Currency>& vTotTipoDoc_TpDocVl;
    int& vTotTipoDoc_TpDocQtTotal;
    Currency& vTotTipoDoc_TpDocVlTotal;
    // The rows as the save reads them.
    std::vector<TFecharVendaParcela> Parcelas() const;
    std::vector<TParcelaLinha> Linhas() const;
    // The transaction kinds the writer gave the rows put on the rows of the same number (the coupon and the fiscal
    // document read them), nothing else of a row touched.
    void TiposDeTransacaoMarcar(const std::vector<TParcelaLinha>& pLinhas);
    // A payment's answer put on the row of its number: TEF fields, document, answer, paid value, receipt, lock and
    // card position; the row rules are not run again.
    void LinhaPagamentoMarcar(const TParcelaLinha& pLinha);
    // The payments handed to the card and PIX flow (cdsRece01_Vnd).
    std::vector<TParcelaLinha> vRece01_Vnd;

    TClientDataSet cdsRece01;

    core::TMoldura Moldura;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TSpeedButton* btnExcluir;  // "&Excluir item"
    TPanel* PnlPrincipal;
    TPanel* PnlCondicao;
    TEdit* CodCondicao;
    TSpeedButton* BtnCondicao;
    TLabel* Condicao;
    TBitBtn* BtnMudarCondicao;
    TDBGrid* DBGrid1;
    TPanel* PnlTrocarDoc;
    TComboBox* cbxFormaDePagto;
    TComboBox* cbTefNomeAdquirente;
    TComboBox* cbTefNomeBandeiraCartao;
    TEdit* edtNSU;
    TEdit* edtDocumento;
    TBitBtn* BtnConfirma2;
    TBitBtn* BtnSalvar2;
    TPanel* PnlRodape;
    TBitBtn* btnSair;      // "&Confirmar"
    TBitBtn* BtnCancelar;  // "Ca&ncelar"
    TBitBtn* btnVoltar;    // "&Voltar", shown when the closing asks
    TPanel* Pnl_UltimaParcela2;  // its caption: the resume marker

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnSairClick(TObject* Sender);
    void BtnConfirma2Click(TObject* Sender);
    void BtnSalvar2Click(TObject* Sender);
    void BtnCancelarClick(TObject* Sender);
    void btnVoltarClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void btnExcluirClick(TObject* Sender);
    void CodCondicaoKeyPress(TObject* Sender, Char& Key);
    void CodCondicaoExit(TObject* Sender);
    void BtnCondicaoClick(TObject* Sender);
    void BtnMudarCondicaoClick(TObject* Sender);
    void GeralKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBGrid1ColEnter(TObject* Sender);
    // The documents offered: every one for a card or blank current one, else no card (unless card rows may change).
    void CarregaDocumentos(const std::string& pAtual);
    bool AjustaTela(bool pRegerar);
    // The document panel's boxes from the current row's card data, or emptied.
    void TrocaDocumentoCarregar(bool pDaLinha);
    // The rows made again from the condition.
    void PreencheSemSql();
    bool PreencheComSlq();
    bool AdicionaParcela(const std::string& pPedido, const std::string& pParcela, const std::string& pObs,
                         Currency pValor, TDateTime pVencimento, const std::string& pCodigo);
    bool ExcluiRece01DoPedido();
    void PreparaParcVenda();
    bool TrocaDocumentoAplica();
    void ConfirmaParcelas();
    bool VerificaRece01();
    bool ConfereNsuNDoc(const std::string& pParcela, const std::string& pDescricao, const std::string& pNsu,
                        const std::string& pNDoc, const std::string& pBandeira);
    void BlocRece01Limpar();
    void BlocRece01Upd(const std::string& pParcela, bool pHabilita);
    const std::vector<std::string>& BlocRece01Parc() const { return vBlocRece01Parc; }
    bool ParcelaPodeAlterar();
    // False, after the message, when a row uses store credit (TP_DOC 13) for a customer who may not buy on it.
    bool ValidaTpDoc13List(TForm* pChamadoPeloForm);

private:
    void TotTipoDoc_Limpar();
    void cdsRece01BeforePost(TDataSet& d);
    void cdsRece01BeforeEdit(TDataSet& d);
    void cdsRece01BeforeDelete(TDataSet& d);
    void cdsRece01AfterInsert(TDataSet& d);
    void Dividir(int pQt);
    bool CondicaoLocalizar();
    // The table rewritten with these rows, each through the row rules; a refusal puts pAntes back and raises.
    void RegravarLinhas(std::vector<TParcelaLinha>& pLinhas, const std::vector<TParcelaLinha>& pAntes);
    void ColunasDireitos(bool pResultado);
    std::string Marcador() const;
    void Marcador(const std::string& m);
    TTotTipoDoc vTotTipoDoc;
    std::vector<std::string> vBlocRece01Parc;
    std::vector<bool> vBlocRece01Hab;
    int vQtRece01 = 0;
    std::array<int, 200> vQtRece01_TpDoc{};
    bool vCondicaoMultipla = false;
    bool vDividindo = false;
    bool vAplicando = false;
    int vProximoId = 1;
    int vDbGrid1_FieldIndexAnterior = -1;
    Currency vValorVenda, vValorCredito;
    TBeneficio vBeneficio;
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TfrmParcelasDaVenda* frmParcelasDaVenda;

} // namespace fechamento
