// uFecharVendaRapidoControles.h - the controls of the quick closing screen and their layout: where each sits, its
// name, caption and limits, and the grids' columns. The form owns them and binds its events; nothing here reads or
// decides anything of the sale.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "fechamento/uFecharVendaRapidoPagamentos.h"
#include "plataforma/dados/grade.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include <initializer_list>
#include <string>
#include <vector>

namespace fechamento {

struct TFecharVendaRapidoControles {
    // frame
    TPanel *pnlForm = nullptr, *pnlCaption = nullptr, *pnlBotoes = nullptr;
    TLabel* lblPnlCaption = nullptr;
    TSpeedButton* btnClose = nullptr;
    // header
    TPanel* pnlPedi01 = nullptr;
    TEdit *CodVendedor, *Vendedor, *edCodClie, *edCliente, *CodCondicao, *Condicao;
    TSpeedButton *btnPesqVend, *btnPesquisar, *Btn_CadastroCliente, *btnTefObtemCpf, *TbFidelidade,
        *btnGiverConsultaSaldo, *BtnCondicao, *BtnDescPercParaValor;
    TPanel* pnlClienteNome = nullptr;  // the customer-name frame
    TLabel *lblVendedor, *lblCliente, *lblCondicao;
    TCheckBox* cbPrimeiraCompra;
    TLabel *lblClie01Nasc, *lblClie01CnpjCpf, *lblClie01Telefone, *lblClie01Endereco, *lblClie01Email, *Lbl_IE,
        *lblClie01_Funcionario;
    TCurrencyEdit *TotalBruto, *edDesconto, *VlFrete, *TotalLiquido;
    TLabel* Lbl_AcrecDesc;
    TCurrencyEdit *edTroca_CreditoDisponivel_Valor, *edTroca_CreditoDisponivelNF_Valor, *edMarketingDesconto,
        *edVlConcedidoDisponivel_ValorMax, *edVlConcedidoDisponivel_Valor, *edCrmBonus_Valor, *edtClie01VlConcedido,
        *edVlBonus, *TotalBrutoBcDesc, *edTotalCupomTmp;
    TPanel* Pnl_Boleto;
    TEdit* Edt_NumNota;
    TPanel* pnlFormLegPgtoFX;
    TSpeedButton *btnAdicionarPgtoDinheiro, *btnAdicionarPgtoCartaoDebito, *btnAdicionarPgtoCartaoCredito;
    TBevel* BevelPgtoFX;
    TNotebook* Notebook1;
    TPanel* pnlRetornoPelaCampanha;
    TDBGrid* DBGrid2;
    TCurrencyEdit *edCampanhaVlVendaMin, *edCampanhaDesconto, *edTroca_CreditoDisponivel_ValorMax, *EdtDescontoConv,
        *EdtSubsidio, *EdtReembolso, *VlReceComLimite;
    TPanel *pnlDescontoConv, *pnlSubsidio, *pnlReembolso;
    TImage* imgQRCode;
    TMemo* DBMemo1;
    // payment entry, grid and totals
    TPanel *pnlFormaPgto, *pnlFormaPgto_Add, *pnlFormaPgto_Grid, *pnlFormaPgto_Total;
    TComboBox* cbTipoDoc;
    TEdit* seValorPago;
    TSpinEdit* seQtParcelas;
    TComboBox* cbTefNomeBandeiraCartao;
    TEdit *edtNSU, *edtDocumento;
    TLabel *lblNSU, *lblDocumento;
    TButton* btGravar;
    TDBGrid* DBGrid1;
    TPanel* pnlLegendas;
    TShape* pnlLegPgtoCancelado;
    TLabel* lblLegPgtoCancelado;
    TCurrencyEdit *VrPago, *Troco;
    // buttons
    TBitBtn *spOK, *BitBtnCancelar;
    TCheckBox* cbCupomPresente;
    // The TEF's message to the operator: its panel, title, and the message area with its label.
    TPanel* pMensagem = nullptr;
    TLabel* lTituloMsgOperador = nullptr;
    TPanel* pMensagemOperador = nullptr;
    TLabel* lMensagemOperador = nullptr;
};

// The label of that name on the panel (the layout keeps no pointer to most labels); null when there is none.
TControl* FecharVendaRapido_Rotulo(TWinControl* pPainel, const char* pNome);

// The screen's width.
inline constexpr int cFecharVendaRapido_Largura = 980;

// Lays the controls out in the frame's parts (pnlForm, pnlCaption, lblPnlCaption and pnlBotoes already set) and
// its content panel; pRotuloAcrecDesc is the discount label's first text.
void FecharVendaRapido_Montar(TFecharVendaRapidoControles& c, TPanel* pConteudo, const std::string& pRotuloAcrecDesc);
// The borderless frame of the screen pForm (set before its first showing: changing it on a shown window makes a
// new one, which loses the focus), its close button hidden on the caption bar, and the controls laid out in it.
void FecharVendaRapido_MolduraMontar(TFecharVendaRapidoControles& c, TForm& pForm, core::TMoldura& pMoldura,
                                     const std::string& pRotuloAcrecDesc);

// What the station and the store decide of the screen once, at its creation.
struct TFecharVendaRapidoPreparo {
    bool SoDinheiroRapido = false;  // cards go through a stand-alone terminal: no quick card buttons
    bool CrmBonus = false;          // the CRM bonus program is configured
    bool TefCpf = false;            // the PIN-pad can read the customer's CPF
    bool Fidelidade = false;        // the loyalty card may be consulted
    std::vector<std::string> Bandeiras;  // the card brands offered
};
// The controls' hints, hidden columns, flat buttons and the customer buttons' row, as the station decides.
void FecharVendaRapido_Preparar(TFecharVendaRapidoControles& c, const TFecharVendaRapidoPreparo& p);

// The payment entry's switches on its controls: instalments, the POS card fields and the change's label.
void FecharVendaRapido_EntradaAplicar(TFecharVendaRapidoControles& c, const TPagamentoEntradaEstado& r);

// The control of the field a refused payment check sends the focus to; null for none.
TWinControl* FecharVendaRapido_Campo(TFecharVendaRapidoControles& c, TPagamentoCampo pCampo);

// ---- the header fields' events: seller, customer, condition, discount, freight, gift receipt, loyalty and the
// campaigns' list (pCampanhas) go to the screen's handlers of the same names; set once, at the screen's creation.
template <class TTela>
void FecharVendaRapido_CamposLigar(TFecharVendaRapidoControles& c, TDataSet& pCampanhas, TTela& t)
{
    c.CodVendedor->OnExit = [&t](TObject* s) { t.CodVendedorExit(s); };
    c.btnPesqVend->OnClick = [&t](TObject* s) { t.btnPesqVendClick(s); };
    c.edCodClie->OnEnter = [&t](TObject* s) { t.edCodClieEnter(s); };
    c.edCodClie->OnExit = [&t](TObject* s) { t.edCodClieExit(s); };
    c.btnPesquisar->OnClick = [&t](TObject* s) { t.btnPesquisarClick(s); };
    c.btnTefObtemCpf->OnClick = [&t](TObject* s) { t.btnTefObtemCpfClick(s); };
    c.Btn_CadastroCliente->OnClick = [&t](TObject* s) { t.Btn_CadastroClienteClick(s); };
    c.btnGiverConsultaSaldo->OnClick = [&t](TObject* s) { t.btnGiverConsultaSaldoClick(s); };
    c.CodCondicao->OnEnter = [&t](TObject* s) { t.CodCondicaoEnter(s); };
    c.CodCondicao->OnExit = [&t](TObject* s) { t.CodCondicaoExit(s); };
    c.BtnCondicao->OnClick = [&t](TObject* s) { t.BtnCondicaoClick(s); };
    c.edDesconto->OnEnter = [&t](TObject* s) { t.edDescontoEnter(s); };
    c.edDesconto->OnExit = [&t](TObject* s) { t.edDescontoExit(s); };
    c.VlFrete->OnEnter = [&t](TObject* s) { t.VlFreteEnter(s); };
    c.VlFrete->OnExit = [&t](TObject* s) { t.VlFreteExit(s); };
    c.BtnDescPercParaValor->OnClick = [&t](TObject* s) { t.BtnDescPercParaValorClick(s); };
    c.cbCupomPresente->OnClick = [&t](TObject* s) { t.cbCupomPresenteClick(s); };
    c.TbFidelidade->OnClick = [&t](TObject* s) { t.TbFidelidadeClick(s); };
    pCampanhas.BeforePost = [&t](TDataSet& ds) { t.cdsClie01Promo_TipoMBeforePost(ds); };
    pCampanhas.AfterScroll = [&t](TDataSet& ds) { t.cdsClie01Promo_TipoMAfterScroll(ds); };
    c.DBGrid2->OnDrawColumnCell = [&t](TObject* s, const TRect& r, int col, TColumn* coluna, TGridDrawState st) {
        t.DBGrid2DrawColumnCell(s, r, col, coluna, st);
    };
}

// ---- the screen's own events, its payment rows' and documents' tables, the payment entry, grid and buttons go to
// the screen's handlers of the same names; set once, at the screen's creation, before the totals' boxes are made.
template <class TTela>
void FecharVendaRapido_TelaLigar(TTela& t)
{
    TFecharVendaRapidoControles& c = t;
    t.cdsFormaPagamento.BeforePost = [&t](TDataSet& ds) { t.cdsFormaPagamentoBeforePost(ds); };
    t.cdsTipoDoc.BeforePost = [&t](TDataSet& ds) { t.cdsTipoDocBeforePost(ds); };

    t.OnCreate = [&t](TObject* s) { t.FormCreate(s); };
    t.OnShow = [&t](TObject* s) { t.FormShow(s); };
    t.OnKeyDown = [&t](TObject* s, Word& k, TShiftState sh) { t.GeralKeyDown(s, k, sh); };
    t.OnKeyPress = [&t](TObject* s, Char& k) { t.FormKeyPress(s, k); };
    t.OnKeyUp = [&t](TObject* s, Word& k, TShiftState sh) { t.FormKeyUp(s, k, sh); };
    t.OnCloseQuery = [&t](TObject* s, bool& pode) { t.FormCloseQuery(s, pode); };
    t.OnClose = [&t](TObject* s, TCloseAction& a) { t.FormClose(s, a); };
    // The grids and the document box use the arrows and Delete themselves: the form's preview steps aside while
    // they have the focus, and their own keys go through the same handlers.
    for (TWinControl* w : std::initializer_list<TWinControl*>{c.cbTipoDoc, c.DBGrid1, c.DBGrid2}) {
        w->OnEnter = [&t](TObject*) { t.KeyPreview(false); };
        w->OnExit = [&t](TObject*) { t.KeyPreview(true); };
        w->OnKeyDown = [&t](TObject* s, Word& k, TShiftState sh) { t.GeralKeyDown(s, k, sh); };
    }
    c.cbTipoDoc->OnKeyPress = [&t](TObject* s, Char& k) { t.FormKeyPress(s, k); };
    c.cbTipoDoc->OnKeyUp = [&t](TObject* s, Word& k, TShiftState sh) { t.FormKeyUp(s, k, sh); };
    c.BitBtnCancelar->OnClick = [&t](TObject* s) { t.BitBtnCancelarClick(s); };
    c.btnClose->OnClick = [&t](TObject* s) { t.btnCloseClick(s); };
    c.spOK->OnClick = [&t](TObject* s) { t.spOKClick(s); };
    c.btGravar->OnClick = [&t](TObject* s) { t.btGravarClick(s); };
    c.btnAdicionarPgtoDinheiro->OnClick = [&t](TObject*) { t.PagamentoRapidoAdicionar(1, -1); };
    c.btnAdicionarPgtoCartaoDebito->OnClick = [&t](TObject*) { t.PagamentoRapidoAdicionar(4, 1); };
    c.btnAdicionarPgtoCartaoCredito->OnClick = [&t](TObject*) { t.PagamentoRapidoAdicionar(4, 2); };
    // the payments' rows, grid, document box and amount
    t.cdsFormaPagamento.BeforeDelete = [&t](TDataSet& ds) { t.cdsFormaPagamentoAfterDelete(ds); };
    c.DBGrid1->OnCellClick = [&t](TColumn* coluna) { t.DBGrid1CellClick(coluna); };
    c.DBGrid1->OnDrawColumnCell = [&t](TObject* s, const TRect& r, int col, TColumn* coluna, TGridDrawState st) {
        t.DBGrid1DrawColumnCell(s, r, col, coluna, st);
    };
    c.DBGrid1->OnEnter = [&t](TObject* s) { t.DBGrid1Enter(s); };
    c.DBGrid1->OnExit = [&t](TObject* s) { t.DBGrid1Exit(s); };
    c.cbTipoDoc->OnEnter = [&t](TObject* s) { t.cbTipoDocEnter(s); };
    c.cbTipoDoc->OnExit = [&t](TObject* s) { t.cbTipoDocExit(s); };
    c.cbTipoDoc->OnSelect = [&t](TObject* s) { t.cbTipoDocCloseUp(s); };
    c.seValorPago->OnChange = [&t](TObject* s) { t.seValorPagoChange(s); };
}

} // namespace fechamento
