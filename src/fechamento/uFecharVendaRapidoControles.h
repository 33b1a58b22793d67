// uFecharVendaRapidoControles.h - the controls of the quick closing screen and their layout: where each sits, its
// name, caption and limits, and the grids' columns. The form owns them and binds its events; nothing here reads or
// decides anything of the sale.
#pragma once
#include "fechamento/uFecharVendaRapidoPagamentos.h"
#include "plataforma/dados/grade.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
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

} // namespace fechamento
