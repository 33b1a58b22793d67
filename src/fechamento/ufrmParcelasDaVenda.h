// ufrmParcelasDaVenda.h - "Contas a Receber": the installments of the sale being closed, made from its condition
// and shown for confirmation; and the writer of those installments into RECE01 inside the sale's save.
#pragma once
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaParcelasDosPagamentos.h"
#include "fechamento/uFecharVendaSessaoLeitura.h"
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
// A TEF card payment turned into one row per card installment (Rece01_TefParcelas), then Grava_Rece01.
bool Grava_Rece01TefParcela(TIBCQuery& pQuery, TRece01Venda& pVenda, std::vector<TParcelaLinha>& pLinhas,
                            const std::string& pCodigoTroca);

class TfrmParcelasDaVenda : public TForm, public TFecharVendaParcelasDosPagamentos {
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
    // The closing's values for this showing taken into the fields above (the rows are recalculated also when the
    // grid has none), the grid filled from this sale again and no installment block marked.
    void Entrada_Tomar(const TFecharVendaParcelasEntrada& pEntrada);
    // Shown for the full closing pDono: its values taken, "Voltar" offered, the store's orders switch held off for
    // the showing unless the sale is one existing pre-sale order (pEncomendas); its answer and rows.
    TFecharVendaParcelasResposta FechamentoMostrar(TForm* pDono, const TFecharVendaParcelasEntrada& pEntrada,
                                                   bool pEncomendas);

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

    // ---- what the closing and its payments do with the window
    // The closing's part of a showing: whether the rows are made again, whether the grid is filled, the bonus by
    // product after discount.
    void FechamentoPreparar(bool pRecalcular, bool pGridPreencher, Currency pTotalVlBonusPoProd01);
    // Shown again over the closing (minimised meanwhile, back on every way out) for the cashier to change the
    // payments, its rows kept; then the rows as left handed to pRegravar and, when written, the payments prepared
    // again. False: not written.
    bool PagamentosMostrarDeNovo(TForm* pFechamento, Currency pTotalVlBonusPoProd01,
                                 const std::function<bool(const std::vector<TFecharVendaParcela>&)>& pRegravar);
    // Shown and closed at once: the rows rebuilt without waiting for the cashier.
    void RefazerSemMostrar();
    // The payments handed to the card and PIX flow and the rows, as they stand.
    void PagamentosLer(std::vector<TParcelaLinha>& pPagamentos, std::vector<TParcelaLinha>& pParcelas) const;
    // The resume marker on that installment.
    void ParcelaMarcar(const std::string& pParcela) { Marcador(pParcela); }
    // A paid installment: the answer of its rows among pLinhas on the window's rows, its snapshot disabled.
    void PagamentoFechar(const std::string& pParcela, const std::vector<TParcelaLinha>& pLinhas);
    // Brought to the front when shown; false (left as is) when hidden.
    bool FrenteSeVisivel();
    // ---- the rest of what the payments of the saved sale ask of the window
    void Frente() override { BringToFront(); }
    const TTiposDoc& PagamentosTiposDoc() const override { return vTiposDoc; }
    std::string PagamentosTipoDocTroca() const override { return vTipoDocTroca_Codigo; }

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
    // The current row locked: the cashier neither changes nor deletes it.
    void ParcelaAtualTravar();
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
    // The snapshot grown (empty number, enabled) until position pPosicao (from 1) exists, the pair stored at it.
    void BlocRece01Add(int pPosicao, const std::string& pParcela, bool pHabilitado);
    void BlocRece01Upd(const std::string& pParcela, bool pHabilita);
    const std::vector<std::string>& BlocRece01Parc() const { return vBlocRece01Parc; }
    bool ParcelaPodeAlterar();
    // The code of the document of that description, "1" when none.
    std::string TipoDoc_Codigo(const std::string& pTipoDoc_Descricao) const;
    // The default acquirer of the current row, and of the document panel by its chosen document.
    void AdquirentePadraoLinha();
    void AdquirentePadraoPainel();
    // The per-document totals: pSinal "+" or "-" (another sign: its message and a silent abort).
    void TotTipoDoc_Somar(const std::string& pSinal, const std::string& pTpDoc, Currency pValor, int pQt);
    // False, after the message, when a row uses store credit (TP_DOC 13) for a customer who may not buy on it.
    bool ValidaTpDoc13List(TForm* pChamadoPeloForm);

private:
    void TotTipoDoc_Limpar();
    std::vector<std::string> Adquirentes() const;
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

// The per-document totals of the sale's window (vTotTipoDoc_TpDoc, vTotTipoDoc_TpDocQt), empty while it is not made.
const std::vector<std::string>& TotTipoDoc_DaVenda();
const std::vector<int>& TotTipoDocQt_DaVenda();

} // namespace fechamento
