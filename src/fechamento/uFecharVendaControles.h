// uFecharVendaControles.h - the controls of the sale-closing screen "Fechamento de venda" and their layout: where
// each sits, its name, caption and limits, the events bound to the screen's entry points, and the fields read into
// values and shown from them. The form owns them; nothing here decides anything of the sale.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "fechamento/uFecharVendaAbertura.h"
#include "fechamento/uFecharVendaCliente.h"
#include "fechamento/uFecharVendaTotais.h"
#include "plataforma/dados/grade.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Grids.h"
#include "plataforma/vcl/Mask.h"
#include "plataforma/vcl/StdCtrls.h"
#include "plataforma/vcl/Teclas.h"
#include <initializer_list>
#include <memory>
#include <tuple>
#include <vector>

namespace fechamento {

struct TFecharVendaControles {
    // The borderless frame: the screen in pnlForm, the caption bar with the close button, the button bar.
    TPanel* pnlForm = nullptr;
    TPanel* pnlBotoes = nullptr;
    TPanel* pnlCaption = nullptr;
    TLabel* lblPnlCaption = nullptr;
    TSpeedButton* btnClose = nullptr;

    TNotebook* Notebook1 = nullptr;
    TPanel* GroupBox1 = nullptr;  // the field group
    TEdit *CodVendedor, *Vendedor, *EdtRespTecnico, *EdtRespTecnicoNome, *edCodClie, *edCliente, *CodCondicao,
        *Condicao, *Edt_NumNota;
    TLabel *lblVendedor, *lblRespTecnico, *Lbl_AcrecDesc;
    TComboBox* cbxFormaDePagto;
    TPanel *pnlEdDesconto, *pnlBoleto, *pnlLocacao, *pnlCampanha;
    TCurrencyEdit *edDesconto, *VlFrete, *TotalBruto, *TotalLiquido, *VrPago, *Troco;
    TLabel* lblFrete = nullptr;
    TLabel *lblVrPago, *lblTroco;
    TCheckBox *cbCupomPresente, *cbImprimirContrato;
    TDateEdit *EdtDataEventoIni, *EdtDataEventoFim;
    TCurrencyEdit *EdtEntrKm, *EdtEntrTaxaEntrega;
    TCurrencyEdit* TaxaEntrega = nullptr;  // the store's delivery fee per km (hidden)
    TEdit *EdtEntrEndereco, *EdtEntrContato, *EdtEntrFone;
    TBitBtn *spOK, *BitBtnCancelar;
    // The customer's search and registration buttons, labels, first-purchase box, credits and campaign discount.
    TBitBtn *btnPesquisar, *Btn_CadastroCliente, *btnGiverConsultaSaldo;
    TLabel *lblClie01Nasc, *lblClie01CnpjCpf, *Lbl_IE, *lblClie01Telefone, *lblClie01Endereco, *lblClie01Email,
        *lblClie01_Funcionario, *lblMarketingDesconto, *lblPago, *Lbl_VlLiguido;
    TCheckBox* cbPrimeiraCompra;
    TCurrencyEdit *TotalBrutoBcDesc, *edMarketingDesconto, *edTroca_CreditoDisponivel_ValorMax,
        *edTroca_CreditoDisponivel_Valor, *edTroca_CreditoDisponivelNF_Valor, *edVlConcedidoDisponivel_ValorMax,
        *edVlConcedidoDisponivel_Valor, *edCrmBonus_Valor;
    TPanel *pnlTrocaDisponivel, *pnlTrocaValor, *pnlTrocaNFValor, *pnlVlConcedidoDisponivel, *pnlVlConcedidoValor,
        *pnlEdCrmBonus_Valor, *pnlRetornoPelaCampanha;
    // The blank page shown while the sale is processed: its message and the payment's QR code.
    TLabel* lblBranca = nullptr;
    TImage* imgQRCode = nullptr;
    // The condition and seller search buttons beside their codes.
    TBitBtn *BtnCondicao = nullptr, *btnPesquisarVendedor = nullptr;
    // "Testar PixAuto": the PIX charge dialog for the document shown and the net total.
    TBitBtn* btnPixTeste = nullptr;

    // ---- made with the seller, technician, customer and document fields' events
    TBitBtn*& btnPesqVend = btnPesquisarVendedor;
    TBitBtn *BtnRespTecnico = nullptr, *btnTefObtemCpf = nullptr, *TbFidelidade = nullptr;
    TCurrencyEdit* edVlBonus = nullptr;  // the loyalty bonus taken into the discount (hidden); saved with the order
    // The customer's granted credit, the limit of what the sale may pay with the granted-credit document.
    TCurrencyEdit* edtClie01VlConcedido = nullptr;
    TLabel* lblClie01VlConcedido = nullptr;

    // ---- the message panel: shown with its text, hidden when the text is empty
    TPanel* pnlFormMSG = nullptr;
    TPanel* pnlFormMSGLabel = nullptr;
    TPanel*& pnlMSG2 = pnlFormMSGLabel;
    TPanel* Panel1 = nullptr;  // the panel's title bar
    TLabel* Label22 = nullptr;
    TLabel* lblMSG2 = nullptr;

    // ---- made with the discount, campaign and delivery events
    TRadioGroup* RG_AcrecimoDesconto = nullptr;  // "Desconto", "Acrescimo"; hidden
    TBitBtn* BtnDescPercParaValor = nullptr;     // "Converter % para valor"
    TLabel* LblMenuFiscal = nullptr;
    TPanel*& PnlLocacaoDatas = pnlLocacao;
    TSpeedButton* SpeedButton1 = nullptr;  // the customer's address into the delivery fields
    // The campaign list's grid and the current row's minimum sale and discount.
    TDBGrid* DBGrid1 = nullptr;
    TCurrencyEdit *edCampanhaVlVendaMin = nullptr, *edCampanhaDesconto = nullptr;
};

// The screen's width and the frame's inset of its panel inside the window's client area (in width and height).
inline constexpr int cFecharVenda_Largura = 760;
inline constexpr int cFecharVenda_RecuoMoldura = 4;

// Lays the controls out on the frame's parts (pnlForm, pnlCaption and lblPnlCaption already set): the fields, the
// customer's column, the rental panel, the buttons and the blank page, in the tab order.
void FecharVenda_Montar(TFecharVendaControles& c);

// The window's client height: shorter by the rental panel's height when it is hidden.
int FecharVenda_Altura(const TFecharVendaControles& c);

// ---- the fields read and shown (no rule here: the plain units decide)

// The fields of a new showing emptied: codes, names, totals, paid value and change, discount, bonus, granted
// credit and freight.
void FecharVenda_CamposLimpar(TFecharVendaControles& c);
// The technician's label and fields, shown only where the profile asks for one.
void FecharVenda_RespTecnicoMostrar(TFecharVendaControles& c, bool pObrigatorio);
// The rental panel and its contract box, with the store's delivery fee, shown only on a rental hand-over.
void FecharVenda_LocacaoMostrar(TFecharVendaControles& c, bool pLocacao, Currency pTaxaEntrega);
// The control of a field (the technician's only when asked for, the boleto's only while its panel shows); null
// for none.
TWinControl* FecharVenda_Campo(TFecharVendaControles& c, TFecharVendaCampo pCampo, bool pRespTecnico);
// The fields of pCampos whose controls can take the keyboard now, in that order.
std::vector<TFecharVendaCampo> FecharVenda_CamposUsaveis(TFecharVendaControles& c,
                                                         const std::vector<TFecharVendaCampo>& pCampos,
                                                         bool pRespTecnico);
// The customer's labels (all empty for none).
void FecharVenda_ClienteRotulos(TFecharVendaControles& c, const TFecharVendaClienteRotulos& r);
// The money recomputed into its boxes: discount, freight, marketing discount, the applied credits, the net, and
// the change while a paid value is typed.
void FecharVenda_TotaisMostrar(TFecharVendaControles& c, const TFecharVendaDinheiro& d);
// The return credit's panels: the available and the applied one (the NF field when pNF), while there is any.
void FecharVenda_CreditoTrocaPaineis(TFecharVendaControles& c, bool pNF);
// The discount panel can be used: enabled and shown.
bool FecharVenda_DescontoUsavel(const TFecharVendaControles& c);
// What the paid value's check reads of the fields (the bonus, profile and module switches left to the caller).
TFecharVendaPagoEntrada FecharVenda_PagoEntrada(const TFecharVendaControles& c);
// What the pre-sale rewrite reads of the fields; the campaign chosen when its panel is enabled and the list has
// a row (-1 else).
TFecharVendaEncomenda FecharVenda_EncomendaEntrada(const TFecharVendaControles& c, TDataSet& pCampanhas);

// ---- the discount, campaign, fiscal-menu and rental controls

// Made in the field group, the campaign panel, the button bar and the rental panel; the campaign grid shows
// pCampanhas through the model returned, which the screen keeps while the grid lives.
std::unique_ptr<TDataSetModel> FecharVenda_DescontoMontar(TFecharVendaControles& c, TDataSet& pCampanhas);

// The campaign grid's model, let go by the grid before the list goes.
struct TFecharVendaCampanhaGrade {
    TDBGrid* Grade = nullptr;
    std::unique_ptr<TDataSetModel> Modelo;
    ~TFecharVendaCampanhaGrade()
    {
        if (Grade)
            Grade->Modelo(nullptr);
    }
};

// The window of the screen f: its name, caption and size, borderless in the frame m, whose parts take the
// controls' panels.
template <class Tela> void FecharVenda_JanelaMontar(Tela& f, core::TMoldura& m)
{
    f.Name("frmFecharVenda");
    f.Caption("Fechamento de venda");
    f.Position(poScreenCenter);
    f.ClientWidth(cFecharVenda_Largura);
    f.ClientHeight(420);
    f.KeyPreview(true);
    // Borderless before the first showing: changing it on a shown window makes a new one, which loses the focus.
    f.BorderStyle(bsNone);
    f.BorderWidth(2);
    m.Montar(&f, {.Largura = cFecharVenda_Largura + cFecharVenda_RecuoMoldura, .BarraDeBotoes = false,
                  .DentroDaTela = true});
    std::tie(f.pnlForm, f.pnlCaption, f.lblPnlCaption, std::ignore) = m.Partes();
    f.lblPnlCaption->Caption(f.Caption());
}

// The events of the screen and of its fields, the seller's, customer's, condition's and money fields' (the rest
// is bound where their groups are made), on the screen f's entry points of the same names.
template <class Tela> void FecharVenda_EventosLigar(Tela& f)
{
    f.OnCreate = [&f](TObject* s) { f.FormCreate(s); };
    f.OnShow = [&f](TObject* s) { f.FormShow(s); };
    f.OnCloseQuery = [&f](TObject* s, bool& pode) { f.FormCloseQuery(s, pode); };
    f.OnClose = [&f](TObject* s, auto&) { f.FormClose(s); };
    f.OnPaint = [&f](TObject* s) { f.FormPaint(s); };
    f.OnActivate = [&f](TObject* s) { f.FormActivate(s); };
    // Esc leaves the closing without finishing; the sales screen decides what follows.
    f.OnKeyDown = [&f](TObject*, Word& Key, TShiftState) {
        if (Key == VK_ESCAPE && f.BitBtnCancelar->Enabled()) {
            Key = 0;
            f.ModalResult(mrCancel);
        }
    };
    f.spOK->OnClick = [&f](TObject* s) { f.spOKClick(s); };
    f.cbCupomPresente->OnClick = [&f](TObject* s) { f.cbCupomPresenteClick(s); };
    f.btnClose->OnClick = [&f](TObject* s) { f.btnCloseClick(s); };
    f.btnPixTeste->OnClick = [&f](TObject* s) { f.btnPixTesteClick(s); };
    f.BtnCondicao->OnClick = [&f](TObject* s) { f.BtnCondicaoClick(s); };
    f.CodCondicao->OnKeyPress = [&f](TObject* s, Char& k) { f.CodCondicaoKeyPress(s, k); };
    f.CodVendedor->OnKeyPress = [&f](TObject* s, Char& k) { f.CodVendedorKeyPress(s, k); };
    f.VrPago->OnKeyPress = [&f](TObject* s, Char& k) { f.VrPagoKeyPress(s, k); };
    f.edDesconto->OnKeyPress = [&f](TObject* s, Char& k) { f.edDescontoKeyPress(s, k); };
    f.VlFrete->OnKeyPress = [&f](TObject* s, Char& k) { f.VlFreteKeyPress(s, k); };
    f.CodVendedor->OnExit = [&f](TObject* s) { f.CodVendedorExit(s); };
    f.edCodClie->OnEnter = [&f](TObject* s) { f.edCodClieEnter(s); };
    f.edCodClie->OnExit = [&f](TObject* s) { f.edCodClieExit(s); };
    f.edCodClie->OnKeyPress = [&f](TObject* s, Char& k) { f.edCodClieKeyPress(s, k); };
    f.btnPesquisar->OnClick = [&f](TObject* s) { f.btnPesquisarClick(s); };
    f.btnGiverConsultaSaldo->OnClick = [&f](TObject*) { f.CrmBonus_Consultar(false); };
    f.CodCondicao->OnEnter = [&f](TObject* s) { f.CodCondicaoEnter(s); };
    f.CodCondicao->OnExit = [&f](TObject* s) { f.CodCondicaoExit(s); };
    f.VrPago->OnEnter = [&f](TObject* s) { f.VrPagoEnter(s); };
    f.VrPago->OnExit = [&f](TObject* s) { f.VrPagoExit(s); };
    f.edDesconto->OnEnter = [&f](TObject* s) { f.edDescontoEnter(s); };
    f.edDesconto->OnExit = [&f](TObject* s) { f.edDescontoExit(s); };
    f.VlFrete->OnEnter = [&f](TObject* s) { f.VlFreteEnter(s); };
    f.VlFrete->OnExit = [&f](TObject* s) { f.VlFreteExit(s); };
    for (TWinControl* c : std::initializer_list<TWinControl*>{f.CodVendedor, f.EdtRespTecnico, f.edCodClie,
                                                              f.CodCondicao, f.cbxFormaDePagto, f.edDesconto,
                                                              f.VlFrete, f.VrPago, f.Edt_NumNota, f.cbPrimeiraCompra})
        c->OnKeyDown = [&f](TObject* s, Word& k, TShiftState sh) { f.GeralKeyDown(s, k, sh); };
}

} // namespace fechamento
