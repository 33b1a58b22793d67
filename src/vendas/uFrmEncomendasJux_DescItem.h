// uFrmEncomendasJux_DescItem.h - "Desconto de produtos": discounts on the items of the open sale or order, per item
// (a unit discount, a net unit price, a row total, a bale price) or as one total spread over the items, within the
// limits of the user and of the products, with a supervisor or an authorisation request where they are passed.
// Confirmed, the new prices go back to the caller's coupon list and, in pre-sale mode, the changed items of the open
// order are rewritten together in one transaction.
#pragma once
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/grade.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "vendas/uCupomFiscal.h"
#include <functional>
#include <memory>
#include <string>

namespace vendas {

class TFrmVendasPreVenda;

// The sums of the grid, kept row by row as the rows post.
struct TDescItemTotais {
    Currency vTotalBrutoSemPromo, vTBrutoPromo;      // gross of non-promotional / promotional rows
    Currency vTotalDescontoSemPromo, vTDescComPromo;  // discount of non-promotional / promotional rows
    Currency vTotalBruto, vTotalDesconto, vTotalDescPromocao, vTotalDescProdMaxSemPromo, vTotalDescProdMax;
};

// How a typed total discount was taken.
enum class TDescItemTotal { Aceito, Negativo, Recusado };

// The dialog's work on its rows (cdsMovi01), without widgets: loading from the coupon list, the row check that runs
// before every post, the total discount's check and spreading, and the write-back.
class TEncomendasJuxDescItemRegras {
public:
    TEncomendasJuxDescItemRegras();
    TEncomendasJuxDescItemRegras(const TEncomendasJuxDescItemRegras&) = delete;
    TEncomendasJuxDescItemRegras& operator=(const TEncomendasJuxDescItemRegras&) = delete;

    // One row per item of the caller's list.
    TVirtualTable cdsMovi01;

    std::string paramForm_TipoTela;
    // An authorisation request was accepted: no increase is checked any more.
    bool vFrmWebPedirAutorizacao = false;
    // Who authorised the last discount.
    std::string vCodUsrDesc;
    // The value an editable cell had when it was entered (AnotarAntigos, and the column entered).
    double vOldTotalDesconto2 = 0, vOldAtacadoTotalVenda = 0, vOldDescSemPromo = 0, vOldDesc = 0, vOldPreco = 0,
           vOldTotalPreco = 0;
    TDescItemTotais Totais;
    // The grid's data source is on: off while loading and spreading, when no increase is checked.
    bool vFonteLigada = true;
    // The field of the grid's selected column while a row of the grid posts; empty for rows posted by code.
    std::string vColuna;

    // ---- what the dialog gives (unset: nothing shown, nobody asked)
    TForm* Form = nullptr;
    // An information box (500 x 220) over the dialog.
    std::function<void(const std::string& pTexto)> Informar;
    // The strip's warning, and the strip closed.
    std::function<void(const std::string& pTexto)> Avisar;
    std::function<void()> FaixaFechar;
    // The authorisation code dialog: true when the request was confirmed.
    std::function<bool(const std::string& pPergunta, const std::string& pMensagem)> PedirAutorizacao;
    // The field whose old value came back after a refusal gets the focus.
    std::function<void(const std::string& pCampo)> Focar;
    // The totals changed.
    std::function<void()> TotaisMostrar;

    // The row takes no discount: promotional while NaoPermitirDescontoEmPromocao is on.
    bool Travada() const;
    bool TravadaNaLinha(int pLinha) const;

    // The rows of the list in its order (the data source off meanwhile), the first one current.
    void Carregar(const TCupomFiscal& pItens);
    // Records the current row's bale price, discount, net price, total and extra discount as the old values.
    void AnotarAntigos();
    // The check of the row being posted (cdsMovi01's BeforePost): a refused increase puts the old values back and
    // aborts the post with EAbort, the row staying in edit.
    void AntesDePostar(TDataSet& pDataSet);

    // The unit price of a typed row total, finite in the store's price decimals: the truncated price when its
    // total is the typed one, else the closer of truncated and rounded (the truncated one on a tie), with the
    // warning of the rounding in pAviso.
    static double PrecoFinito(double pTotal, double pQtdade, double pPrecoBruto, std::string& pAviso);

    // The current row's extra discount set and posted (the percent dialog's value).
    void DescSemPromo_Aplicar(double pValor);
    // The percentage of the extra discount and its base: the promotion price on a promotional row, else the gross.
    double BaseDoPercentual() const;

    // The typed total rounded to cents and checked: at once when it is the current discount of the rows that take
    // discounts, refused when negative, then by the discount check unless a request was accepted.
    TDescItemTotal TotalDesconto_Verificar(Currency& pTotal);
    // The total spread over the rows: by gross value first, then a cent per unit at a time; locked rows keep what
    // they have and count in it. Less than a cent per unit of every row may stay unspread.
    void TotalDesconto_Ratear(Currency pTotal);

    // The confirmed rows written back into pItens: the changed lines get their new price and total, discount kind
    // and flags. In pre-sale mode (pPreVenda given) every changed item of the order pPedido is rewritten first,
    // all in one transaction: when a write refuses or fails nothing of the database nor of the list changes and the
    // answer is false (a database failure raises EPreVendaGravar). pDescModif becomes true when a line changed.
    bool Gravar(TCupomFiscal& pItens, TFrmVendasPreVenda* pPreVenda, const std::string& pPedido, bool& pDescModif);
    // The loyalty bonus of a changed line (the sales screen's); unset leaves the column as it is.
    std::function<Currency(Currency pQtdade, Currency& pPreco, Currency pVenda)> CalcVlBonusPorProd01;

private:
    void Linha_Recalcular(TDataSet& d);
    void Linha_Descontos(TDataSet& d);
    void PelaColuna(TDataSet& d);
    void PeloTotal(TDataSet& d);
    void Antigos_Restaurar(TDataSet& d);
    void Totais_Acumular(TDataSet& d, bool pInsercao, double pDescAntigo, Currency pTotalBrutoAntigo,
                         Currency pTotalDescAntigo);
    void Mostrar();
    bool Validar(Currency pTotal, Currency pDesconto, Currency pLimite);
};

class TFrmEncomendasJux_DescItem : public TForm {
public:
    explicit TFrmEncomendasJux_DescItem(TComponent* AOwner);
    ~TFrmEncomendasJux_DescItem() override;

    TEncomendasJuxDescItemRegras Regras;
    TVirtualTable& cdsMovi01 = Regras.cdsMovi01;
    std::string& paramForm_TipoTela = Regras.paramForm_TipoTela;
    bool& vFrmWebPedirAutorizacao = Regras.vFrmWebPedirAutorizacao;
    std::string& vCodUsrDesc = Regras.vCodUsrDesc;
    int vHeightMax = 0, vWidthMax = 0;
    core::TMsgScreenDialogs* vMsgScreenDialogs = nullptr;

    core::TMoldura Moldura;
    TPanel *pnlForm, *pnlCaption, *pnlBotoes, *pnlTotais, *pnlGrid, *pnlRodape;
    TLabel *lblPnlCaption, *lblTotalBruto2, *lblTotalDesconto2, *lblTotalLiquido2, *lblTLiqGeral2, *Edt_DescProdMax;
    TSpeedButton *btnClose, *BtnDescPercParaValor, *BtnSanlarDescTotalToUnitario;
    TCurrencyEdit *edtTotalBruto2, *edtTotalDesconto2, *edtTotalLiquido2, *edtTLiqGeral2;
    TDBGrid* DBGrid1;
    TBitBtn *btnOK, *btnCancelar;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormKeyPress(TObject* Sender, Char& Key);
    void btnOKClick(TObject* Sender);
    void btnCancelarClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void cdsMovi01AfterScroll(TDataSet& DataSet);
    void DBGrid1Enter(TObject* Sender);
    void DBGrid1Exit(TObject* Sender);
    void DBGrid1ColEnter(TObject* Sender);
    void DBGrid1CellClick(TColumn* Column);
    void DBGrid1KeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void DBGrid1KeyPress(TObject* Sender, Char& Key);
    void DBGrid1DrawColumnCell(TObject* Sender, const TRect& Rect, int DataCol, TColumn* Column,
                               TGridDrawState State);
    void DBGrid1TitleClick(TColumn* Column);
    void BtnDescPercParaValorClick(TObject* Sender);
    void BtnSanlarDescTotalToUnitarioClick(TObject* Sender);
    void edtTotalDesconto2Enter(TObject* Sender);
    void edtTotalDesconto2Exit(TObject* Sender);
    void edtTotalDesconto2KeyPress(TObject* Sender, Char& Key);

    // The row being edited posted with the selected column's recomputation; false when it was refused.
    bool LinhaPostar();
    // The percent dialog of the current row (only a row that takes discounts).
    void PercentualDaLinha();
    // The total discount typed checked and spread; false when it was refused.
    bool TotalDesconto_Aplicar();
    void Totais_Mostrar();

    // The grid's data source (dsMovi01): disabled while the grid is loaded or a total is spread.
    void dsMovi01Enabled(bool pLigado);

private:
    std::unique_ptr<TDataSetModel> m_modelo;
    std::string m_colunaAtual;
    bool m_postando = false;
};

extern TFrmEncomendasJux_DescItem* FrmEncomendasJux_DescItem;

// The dialog over pForm for the list pItens of a screen of kind pForm_TipoTela: true when confirmed and written back
// (pCodUsrDesc and pFrmWebPedirAutorizacao then take the dialog's), false for Cancel, Esc or a failed write. In
// pre-sale mode the open order is that of the sales screen's lblUltimaVenda.
bool FrmEncomendasJuxDescItem_Abrir(TForm* pForm, TCupomFiscal& pItens, const std::string& pForm_TipoTela,
                                    std::string& pCodUsrDesc, bool& pDescModif, bool& pFrmWebPedirAutorizacao);

class TfrmVendas;
// The sales screen's "Desconto": for a sale of one order with items, equal rows joined (unless the sale is split in
// rooms), the dialog over its open sale, then its totals, payment form and pending quantity follow.
void DescItem_DaVenda(TfrmVendas& pVendas);

} // namespace vendas
