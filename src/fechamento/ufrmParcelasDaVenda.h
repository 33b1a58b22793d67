// ufrmParcelasDaVenda.h - "Contas a Receber": the installments of the sale being closed, made from its condition
// and shown for confirmation; and the writer of those installments into RECE01 inside the sale's save.
#pragma once
#include "fechamento/uFecharVendaGravacao.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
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

// The order's installments replaced: PEDI01.CONDICAO and TPG, the old RECE01 and Historico_Rece01 rows of the
// order deleted, one RECE01 row per installment. In the caller's transaction, which it never ends.
bool Grava_Rece01(TIBCQuery& pQuery, const TFecharVendaCabecalho& pCab, const std::string& pPedido,
                  const std::vector<TFecharVendaParcela>& pParcelas);
// The order's RECE01 and Historico_Rece01 rows deleted (no commit).
bool ExcluiRece01DoPedido(TIBCQuery& pQuery, const std::string& pPedido, bool pFecharNoErro);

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

    // ---- what the closing reads after it closes
    int getQtRece01() const { return vQtRece01; }
    const std::array<int, 200>& getQtRece01_TpDoc() const { return vQtRece01_TpDoc; }
    // Per TP_DOC (as text, in order of first use): count and value, and the grand totals.
    std::vector<std::string> vTotTipoDoc_TpDoc;
    std::vector<int> vTotTipoDoc_TpDocQt;
    std::vector<Currency> vTotTipoDoc_TpDocVl;
    int vTotTipoDoc_TpDocQtTotal = 0;
    Currency vTotTipoDoc_TpDocVlTotal;
    // The rows as the save reads them.
    std::vector<TFecharVendaParcela> Parcelas() const;

    // PEDIDO, PARCELA (3), codigo, NOMETIPODOC, lkTipodocTp_Doc, DOCUMENTO, VALOR, VENCIMENTO, DTPAGTO, OBS,
    // Retorno30, and the TEF answer's transaction kind and card brand.
    TClientDataSet cdsRece01;

    core::TMoldura Moldura;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TSpeedButton* btnClose;
    TPanel* PnlPrincipal;
    TDBGrid* DBGrid1;
    TPanel* PnlRodape;
    TBitBtn* btnSair;      // "&Confirmar"
    TBitBtn* BtnCancelar;  // "Ca&ncelar"
    TBitBtn* btnVoltar;    // "&Voltar", shown when the closing asks

    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender);
    void btnSairClick(TObject* Sender);
    void BtnCancelarClick(TObject* Sender);
    void btnVoltarClick(TObject* Sender);
    // The rows made again from the condition.
    void PreencheSemSql();
    void BlocRece01Limpar();
    // False, after the message, when a row uses store credit (TP_DOC 13) for a customer who may not buy on it.
    bool ValidaTpDoc13List(TForm* pChamadoPeloForm);

private:
    void TotTipoDoc_Limpar();
    void TotTipoDoc_Somar(int pTpDoc, Currency pValor);
    void PreparaParcVenda();
    std::vector<std::string> vBlocRece01Parc;
    std::vector<bool> vBlocRece01Hab;
    int vQtRece01 = 0;
    std::array<int, 200> vQtRece01_TpDoc{};
    std::unique_ptr<TDataSetModel> m_modelo;
};

extern TfrmParcelasDaVenda* frmParcelasDaVenda;

} // namespace fechamento
