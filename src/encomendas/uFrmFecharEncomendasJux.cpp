// uFrmFecharEncomendasJux.cpp
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "cadastros/Biblioteca.Classes.Clie01.h"
#include "cadastros/uDialogosDaVenda.h"
#include "cadastros/ufrmPesquisaGeral.h"
#include "core/biblioteca.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTeclas.h"
#include "fiscal/GanchosFiscal.h"
#include "encomendas/uFecharEncomendasJuxRegras.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uRegistro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "shell/uValidaDesconto.h"
#include "vendas/uFrmVendasPercParaValor.h"

namespace encomendas {

// Closes an order: gathers seller, customer, payment condition, discount and freight, plus dates
// and delivery for rentals, then works out the net total. Montar builds the controls and wires the
// events once; at each showing FormShow copies the input members into the fields, and FormClose
// clears part of them. Changes of amounts end in TotalLiquidoCalcular, which rebuilds the gross
// figures before the net. Reads and formulas go to the FecharEncomendasJux_ functions, while this
// code handles focus, messages and the order of steps. The discount, freight and day count fields
// share vOldValorNumerico, the value held on entry, so the last field entered owns it.
TFrmFecharEncomendasJux* FrmFecharEncomendasJux = nullptr;

namespace {

TEdit* Campo(TWinControl* pai, const char* nome, int x, int y, int w, bool soLeitura = false)
{
    return core::Controle_Caixa<TEdit>(pai, nome, x, y, w, 24, soLeitura);
}

TCurrencyEdit* Valor(TWinControl* pai, const char* nome, int x, int y, int w, bool soLeitura = false)
{
    return core::Controle_Caixa<TCurrencyEdit>(pai, nome, x, y, w, 24, soLeitura);
}

// The button is 24 by 24 to match the fixed height of 24 that Campo and Valor give their boxes, so
// a field and its lookup line up on one row.
TSpeedButton* Lupa(TWinControl* pai, const char* nome, int x, int y, const char* legenda = "...")
{
    auto* b = core::Controle_Nomeado<TSpeedButton>(pai, nome, x, y, 24, 24);
    b->Caption(legenda);
    return b;
}

} // namespace

TFrmFecharEncomendasJux::TFrmFecharEncomendasJux(TComponent* AOwner) : TForm(AOwner)
{
    Montar();
}

// Runs once, from the constructor. All controls exist before the handlers are attached, and the
// starting values come last because DescontoPercentualMostrar already reads edDesconto and
// TotalBruto and writes Lbl_AcrecDesc.
void TFrmFecharEncomendasJux::Montar()
{
    Name("FrmFecharEncomendasJux");
    Caption("Fechar encomendas balcão");
    Position(poScreenCenter);
    KeyPreview(true);
    ClientWidth(640);
    ClientHeight(560);

    Notebook1 = core::Controle_Nomeado<TNotebook>(this, "Notebook1", 0, 0, 640, 560);
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add("Principal");
    Notebook1->Pages().Add("Message");
    // The indexes follow the order of the two Add calls above: page 0 is "Principal", page 1 is
    // "Message". The rest of the form switches pages by these names, so a renamed page must be
    // changed there too.
    PagePrincipal = Notebook1->Page(0);
    PageMessage = Notebook1->Page(1);
    TWinControl* p = PagePrincipal;

    PnlMsg = core::Controle_Nomeado<TPanel>(PageMessage, "PnlMsg", 40, 160, 560, 200);
    PnlMsg->Caption("");

    lblVendedor = core::Controle_Rotulo(p, "Vendedor", 8, 8, 120);
    CodVendedor = Campo(p, "CodVendedor", 8, 26, 60);
    CodVendedor->MaxLength(4);
    btnPesqVend = Lupa(p, "btnPesqVend", 70, 26);
    Vendedor = Campo(p, "Vendedor", 96, 26, 250, true);
    LblRespTecnico = core::Controle_RotuloNomeado(p, "LblRespTecnico", "Responsável técnico", 360, 8, 160, 18);
    EdtRespTecnico = Campo(p, "EdtRespTecnico", 360, 26, 60);
    EdtRespTecnico->MaxLength(4);
    BtnRespTecnico = Lupa(p, "BtnRespTecnico", 422, 26);
    // The name box sits inside this panel so that showing or hiding the panel takes the box along;
    // the visibility list at the end of Montar names the panel and not the box.
    PnlRespTecnicoNome = core::Controle_Nomeado<TPanel>(p, "PnlRespTecnicoNome", 448, 26, 184, 24);
    PnlRespTecnicoNome->Caption("");
    EdtRespTecnicoNome = Campo(PnlRespTecnicoNome, "EdtRespTecnicoNome", 0, 0, 184, true);

    lblCliente = core::Controle_Rotulo(p, "Cliente (informe: Codigo, CPF/CNPJ ou Telefone)", 8, 54, 360);
    edCodClie = Campo(p, "edCodClie", 8, 72, 130);
    edCodClie->MaxLength(14);
    pnlBotoesCliente = core::Controle_Nomeado<TPanel>(p, "pnlBotoesCliente", 140, 72, 52, 24);
    pnlBotoesCliente->Caption("");
    btnPesquisar = Lupa(pnlBotoesCliente, "btnPesquisar", 0, 0);
    Btn_CadastroCliente = Lupa(pnlBotoesCliente, "Btn_CadastroCliente", 26, 0, "+");
    Btn_CadastroCliente->Hint("Cadastrar Novo Cliente");
    Btn_CadastroCliente->ShowHint(true);
    edCliente = Campo(p, "edCliente", 196, 72, 436, true);

    lblObservacao = core::Controle_Rotulo(p, "Observação", 8, 100, 120);
    edNome2 = Campo(p, "edNome2", 8, 118, 624);
    edNome2->CharCase(ecUpperCase);
    edNome2->MaxLength(40);

    lblCondicao = core::Controle_Rotulo(p, "Condição de pagamento", 8, 146, 200);
    CodCondicao = Campo(p, "CodCondicao", 8, 164, 40);
    CodCondicao->MaxLength(2);
    BtnCondicao = Lupa(p, "BtnCondicao", 50, 164);
    Condicao = Campo(p, "Condicao", 76, 164, 256, true);
    lblFormaDePagto = core::Controle_RotuloNomeado(p, "lblFormaDePagto", "Forma de Pagamento", 340, 146, 200, 18);
    cbxFormaDePagto = core::Controle_Nomeado<TComboBox>(p, "cbxFormaDePagto", 340, 164, 292, 24);
    cbxFormaDePagto->Style(csDropDownList);

    PnlLocacaoDatas = core::Controle_Nomeado<TPanel>(p, "PnlLocacaoDatas", 8, 194, 624, 106);
    PnlLocacaoDatas->Caption("");
    TWinControl* l = PnlLocacaoDatas;
    lblEvento = core::Controle_Rotulo(l, "Evento de:", 8, 4, 100);
    EdtDataEventoIni = core::Controle_Caixa<TDateEdit>(l, "EdtDataEventoIni", 8, 22, 100, 24);
    lblEventoAte = core::Controle_Rotulo(l, " até ", 110, 26, 28);
    EdtDataEventoFim = core::Controle_Caixa<TDateEdit>(l, "EdtDataEventoFim", 140, 22, 100, 24);
    lblEntrQtDiaria = core::Controle_Rotulo(l, "Qt.Dias", 250, 4, 60);
    EdtEntrQtDiaria = Valor(l, "EdtEntrQtDiaria", 250, 22, 60);
    lblTaxaEntrega = core::Controle_Rotulo(l, "Taxa/Km", 318, 4, 70);
    TaxaEntrega = Valor(l, "TaxaEntrega", 318, 22, 70, true);
    lblEntrKm = core::Controle_Rotulo(l, "Km", 396, 4, 60);
    EdtEntrKm = Valor(l, "EdtEntrKm", 396, 22, 60);
    lblEntrTaxaEntrega = core::Controle_Rotulo(l, "Tx.Entrega", 464, 4, 90);
    EdtEntrTaxaEntrega = Valor(l, "EdtEntrTaxaEntrega", 464, 22, 90, true);
    lblEntrEndereco = core::Controle_Rotulo(l, "Endereço de entrega", 8, 52, 200);
    EdtEntrEndereco = Campo(l, "EdtEntrEndereco", 8, 70, 290);
    EdtEntrEndereco->CharCase(ecUpperCase);
    EdtEntrEndereco->MaxLength(50);
    SpeedButton1 = Lupa(l, "SpeedButton1", 300, 70);
    lblEntrContato = core::Controle_Rotulo(l, "Contato", 330, 52, 100);
    EdtEntrContato = Campo(l, "EdtEntrContato", 330, 70, 160);
    EdtEntrContato->CharCase(ecUpperCase);
    EdtEntrContato->MaxLength(50);
    lblEntrFone = core::Controle_Rotulo(l, "Telefone", 496, 52, 100);
    EdtEntrFone = Campo(l, "EdtEntrFone", 496, 70, 120);
    EdtEntrFone->MaxLength(11);

    // What follows the rental panel moves up with it when the panel is hidden.
    PnlInferior = core::Controle_Nomeado<TPanel>(p, "PnlInferior", 0, 304, 640, 256);
    PnlInferior->Caption("");
    PnlInferior->BevelOuter(bvNone);
    TWinControl* b = PnlInferior;

    pnlRetornoPelaCampanha = core::Controle_Nomeado<TPanel>(b, "pnlRetornoPelaCampanha", 8, 0, 320, 200);
    pnlRetornoPelaCampanha->Caption("");
    lblCampanha = core::Controle_RotuloNomeado(pnlRetornoPelaCampanha, "lblCampanha",
                                               "Qual canal de \"Marketing\" \r\ntrouxe o cliente até a loja?", 6, 4,
                                               308, 34);
    DBGrid1 = core::Controle_Nomeado<TDBGrid>(pnlRetornoPelaCampanha, "DBGrid1", 6, 40, 308, 110);
    lblCampanhaDesconto = core::Controle_Rotulo(pnlRetornoPelaCampanha, "Desconto", 6, 156, 70);
    lkTipoDesc = core::Controle_Nomeado<TDBText>(pnlRetornoPelaCampanha, "lkTipoDesc", 80, 156, 20, 18);
    lkDesconto = core::Controle_Nomeado<TDBText>(pnlRetornoPelaCampanha, "lkDesconto", 104, 156, 90, 18);
    lblVendaMin = core::Controle_Rotulo(pnlRetornoPelaCampanha, "Venda mínima", 6, 176, 90);
    VlVendaMin = core::Controle_Nomeado<TDBText>(pnlRetornoPelaCampanha, "VlVendaMin", 104, 176, 90, 18);

    lblTotalBruto = core::Controle_Rotulo(b, "Total Bruto", 340, 0, 140);
    TotalBruto = Valor(b, "TotalBruto", 490, 0, 142, true);
    // Shares the place of TotalBruto and stays hidden. It carries the discount base with days and
    // fees, which CalcularAumentoCondicao reads to apply the condition's percentage.
    TotalBrutoBcDesc = Valor(b, "TotalBrutoBcDesc", 490, 0, 142, true);
    TotalBrutoBcDesc->Visible(false);
    Lbl_AcrecDesc = core::Controle_RotuloNomeado(b, "Lbl_AcrecDesc", vLblAcrecDesc, 340, 32, 140, 18);
    BtnDescPercParaValor = Lupa(b, "BtnDescPercParaValor", 462, 30, "%");
    BtnDescPercParaValor->Hint("Converter % para valor");
    BtnDescPercParaValor->ShowHint(true);
    edDesconto = Valor(b, "edDesconto", 490, 30, 142);
    lblFrete = core::Controle_Rotulo(b, "Frete/Outras desp.", 340, 62, 140);
    VlFrete = Valor(b, "VlFrete", 490, 60, 142);
    lblMarketingDesconto = core::Controle_Rotulo(b, "Desc. por Marketing", 340, 92, 140);
    edMarketingDesconto = Valor(b, "edMarketingDesconto", 490, 90, 142, true);
    pnlTotalLiquido = core::Controle_Nomeado<TPanel>(b, "pnlTotalLiquido", 340, 122, 292, 34);
    pnlTotalLiquido->Caption("");
    lblTotalLiquido = core::Controle_RotuloNomeado(pnlTotalLiquido, "lblTotalLiquido", "Vr Líquido", 4, 8, 120, 18);
    TotalLiquido = Valor(pnlTotalLiquido, "TotalLiquido", 150, 4, 138, true);

    LblMenuFiscal = core::Controle_RotuloNomeado(b, "LblMenuFiscal", "Menu fiscal", 8, 216, 100, 18);
    LblMenuFiscal->Visible(false);
    spOK = core::Controle_Botao(b, "spOK", "OK", 440, 212);
    BitBtnCancelar = core::Controle_Botao(b, "BitBtnCancelar", "Cancelar", 540, 212);
    BitBtnCancelar->Cancel(true);
    BitBtnCancelar->ModalResult(mrCancel);
    btnClose = core::Controle_Nomeado<TSpeedButton>(this, "btnClose", 614, 2, 22, 20);
    btnClose->Caption("X");

    // Starts hidden. ClienteMostrar and ClienteLimpar write its labels whether or not it shows, so
    // its texts always go with the customer code in the field.
    PnlPrincipal_Endereco = core::Controle_Nomeado<TPanel>(b, "PnlPrincipal_Endereco", 8, 160, 624, 44);
    PnlPrincipal_Endereco->Caption("");
    PnlPrincipal_Endereco->Visible(false);
    TWinControl* e = PnlPrincipal_Endereco;
    Lbl_Cpf = core::Controle_RotuloNomeado(e, "Lbl_Cpf", "", 4, 2, 140);
    Lbl_Tele = core::Controle_RotuloNomeado(e, "Lbl_Tele", "", 150, 2, 110);
    Lbl_Tele2 = core::Controle_RotuloNomeado(e, "Lbl_Tele2", "", 264, 2, 110);
    Lbl_Tele3 = core::Controle_RotuloNomeado(e, "Lbl_Tele3", "", 378, 2, 110);
    Lbl_Cep = core::Controle_RotuloNomeado(e, "Lbl_Cep", "", 492, 2, 90);
    Lbl_Endereco = core::Controle_RotuloNomeado(e, "Lbl_Endereco", "", 4, 22, 250);
    Lbl_Bairro = core::Controle_RotuloNomeado(e, "Lbl_Bairro", "", 258, 22, 120);
    Lbl_Cidade = core::Controle_RotuloNomeado(e, "Lbl_Cidade", "", 382, 22, 150);
    Lbl_Uf = core::Controle_RotuloNomeado(e, "Lbl_Uf", "", 536, 22, 30);

    dsClie01Promo_TipoM = new TDataSource(this);
    dsClie01Promo_TipoM->DataSet(&cdsClie01Promo_TipoM);
    // The dataset gets its fields before the model is built over it and the grid is given the
    // model. The scroll handler is attached after that, so it is in place when FormShow loads the
    // rows.
    FecharEncomendasJux_CampanhasEstrutura(cdsClie01Promo_TipoM);
    mdClie01Promo_TipoM = std::make_unique<TDataSetModel>(&cdsClie01Promo_TipoM);
    DBGrid1->Modelo(mdClie01Promo_TipoM.get());
    DBGrid1->Options(dgTitles | dgColLines | dgRowLines | dgRowSelect | dgAlwaysShowSelection);
    TColumn* nome = DBGrid1->Columns().Add();
    nome->FieldName("Nome");
    nome->Title().Caption("Canal de Marketing");
    nome->Width(280);
    cdsClie01Promo_TipoM.AfterScroll = [this](TDataSet& d) { cdsClie01Promo_TipoMAfterScroll(d); };

    OnShow = [this](TObject* s) { FormShow(s); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    CodVendedor->OnExit = [this](TObject* s) { CodVendedorExit(s); };
    CodVendedor->OnKeyPress = [this](TObject* s, Char& k) { CodVendedorKeyPress(s, k); };
    btnPesqVend->OnClick = [this](TObject* s) { btnPesqVendClick(s); };
    EdtRespTecnico->OnExit = [this](TObject* s) { EdtRespTecnicoExit(s); };
    EdtRespTecnico->OnKeyPress = [this](TObject* s, Char& k) { EdtRespTecnicoKeyPress(s, k); };
    BtnRespTecnico->OnClick = [this](TObject* s) { BtnRespTecnicoClick(s); };
    edCodClie->OnEnter = [this](TObject* s) { edCodClieEnter(s); };
    edCodClie->OnExit = [this](TObject* s) { edCodClieExit(s); };
    edCodClie->OnKeyPress = [this](TObject* s, Char& k) { edCodClieKeyPress(s, k); };
    btnPesquisar->OnClick = [this](TObject* s) { btnPesquisarClick(s); };
    Btn_CadastroCliente->OnClick = [this](TObject* s) { Btn_CadastroClienteClick(s); };
    edNome2->OnKeyPress = [this](TObject* s, Char& k) { edNome2KeyPress(s, k); };
    CodCondicao->OnExit = [this](TObject* s) { CodCondicaoExit(s); };
    CodCondicao->OnKeyPress = [this](TObject* s, Char& k) { CodCondicaoKeyPress(s, k); };
    BtnCondicao->OnClick = [this](TObject* s) { BtnCondicaoClick(s); };
    edDesconto->OnEnter = [this](TObject* s) { edDescontoEnter(s); };
    edDesconto->OnExit = [this](TObject* s) { edDescontoExit(s); };
    edDesconto->OnKeyPress = [this](TObject* s, Char& k) { edDescontoKeyPress(s, k); };
    // Refreshes only the percentage in the label while the user types. The limit check and the net
    // total wait for edDescontoExit.
    edDesconto->OnChange = [this](TObject*) { DescontoPercentualMostrar(); };
    BtnDescPercParaValor->OnClick = [this](TObject* s) { BtnDescPercParaValorClick(s); };
    VlFrete->OnEnter = [this](TObject* s) { VlFreteEnter(s); };
    VlFrete->OnExit = [this](TObject* s) { VlFreteExit(s); };
    VlFrete->OnKeyPress = [this](TObject* s, Char& k) { VlFreteKeyPress(s, k); };
    cbxFormaDePagto->OnKeyPress = [this](TObject* s, Char& k) { cbxFormaDePagtoKeyPress(s, k); };
    EdtEntrKm->OnExit = [this](TObject* s) { EdtEntrKmExit(s); };
    EdtEntrQtDiaria->OnEnter = [this](TObject* s) { EdtEntrQtDiariaEnter(s); };
    EdtEntrQtDiaria->OnExit = [this](TObject* s) { EdtEntrQtDiariaExit(s); };
    EdtEntrFone->OnEnter = [this](TObject* s) { EdtEntrFoneEnter(s); };
    EdtEntrFone->OnExit = [this](TObject* s) { EdtEntrFoneExit(s); };
    SpeedButton1->OnClick = [this](TObject* s) { SpeedButton1Click(s); };
    LblMenuFiscal->OnClick = [this](TObject* s) { LblMenuFiscalClick(s); };
    BitBtnCancelar->OnClick = [this](TObject* s) { BitBtnCancelarClick(s); };
    // The X carries no ModalResult of its own, so it borrows the Cancelar handler to close with
    // mrCancel.
    btnClose->OnClick = [this](TObject* s) { BitBtnCancelarClick(s); };
    spOK->OnClick = [this](TObject*) { spOKClick(); };
    // Enter in the rental fields moves on to the next one.
    const std::vector<TWinControl*> locacao{EdtDataEventoIni, EdtDataEventoFim, EdtEntrQtDiaria, EdtEntrKm,
                                            EdtEntrEndereco, EdtEntrContato, EdtEntrFone, spOK};
    // The bound is i + 1, so the last entry, spOK, is only a destination: eight entries give seven
    // handlers, from the first event date through to the phone, whose Enter lands on OK.
    for (size_t i = 0; i + 1 < locacao.size(); ++i) {
        TWinControl* proximo = locacao[i + 1];
        // The cast holds only while every entry but the last is a TEdit descendant; put a button
        // or combo box in the middle and it breaks. The next control is captured by value, so the
        // handler does not depend on the loop or the local list.
        static_cast<TEdit*>(locacao[i])->OnKeyPress = [proximo](TObject*, Char& k) {
            if (k == core::TECLA_ENTER) {
                k = core::TECLA_NULA;
                if (proximo->CanFocus())
                    proximo->SetFocus();
            }
        };
    }

    // Creation.
    EntradasLimpar();
    // When set, CondicaoLocalizar hides from the search the conditions that carry a percentage and
    // passes the same flag on to the check of a typed code.
    vCond01ComDescontoOcutar = shell::Empresa_Perfil("ZKX");
    if (shell::DMMaster)
        vQryInicialTIPO_DOC = shell::DMMaster->TIPO_DOC.SQL();
    LblMenuFiscal->Visible(fiscal::Fiscal_PafEcfHomologado() && shell::vCfg_POSSUI_IF == "S");
    Btn_CadastroCliente->Visible(shell::Acesso_Modulo("frmCadastroDeCliente"));
    edDesconto->Value(Currency());
    VlFrete->Value(Currency());
    DescontoPercentualMostrar();
    vEdCodClieOld.clear();
    vRespTecnicoObrigatorio = shell::Empresa_Perfil("QOV");
    // Label, code, name panel and lookup appear or vanish together, and ValidarCampos passes the
    // same flag to the rules, so the field is required just where it can be seen.
    for (TControl* c : std::initializer_list<TControl*>{LblRespTecnico, EdtRespTecnico, PnlRespTecnicoNome,
                                                        BtnRespTecnico})
        c->Visible(vRespTecnicoObrigatorio);
    Notebook1->ActivePage("Principal");
}

TFrmFecharEncomendasJux::~TFrmFecharEncomendasJux()
{
    // The grid must let go of the model first: members are destroyed before the TForm base that
    // owns the controls, so the grid would otherwise outlive the model it points to.
    DBGrid1->Modelo(nullptr);
    mdClie01Promo_TipoM.reset();
    // The global is cleared only when it points to this instance, so destroying another instance
    // leaves the current pointer alone.
    if (FrmFecharEncomendasJux == this)
        FrmFecharEncomendasJux = nullptr;
}

// Call before showing. A preset seller code locks the field and its lookup button in FormShow;
// when the name is empty, FormShow finds it through CodVendedorExit, otherwise the name given here
// is shown without a lookup.
void TFrmFecharEncomendasJux::SetVend01(const std::string& pVendedor, const std::string& pVend01Nome)
{
    vVendedor = pVendedor;
    vVend01Nome = pVend01Nome;
}


namespace {

constexpr core::TCaixa cCaixa{500, 220};
constexpr core::TCaixa cCaixaCondicao{400, 220};
// Esc passes the key filters: the form's Cancelar answers it.
constexpr Char cTeclaEsc = 27;

// Used to choose among candidate fields. It is stricter than Focar: a control that is null, hidden
// or disabled is passed over so that the next in the chain can be tried.
bool Disponivel(TWinControl* c) { return c && c->Visible() && c->Enabled() && c->CanFocus(); }

// Does nothing when the control cannot take the focus. Moving the focus also runs the OnExit of
// the field being left, which several handlers below rely on, and that OnExit may pull the focus
// back.
void Focar(TWinControl* c)
{
    if (c && c->CanFocus())
        c->SetFocus();
}

// Requires a non-null control: Focar tolerates null, but SelectAll is called regardless.
void FocarESelecionar(TEdit* c)
{
    Focar(c);
    c->SelectAll();
}

// Null until the master data module exists, so each caller tests the result before reading.
TIBCConnection* Banco() { return shell::DMMaster ? &shell::DMMaster->IBServer : nullptr; }

} // namespace

// Called at creation and again by FormClose. Inputs not listed here, such as vBruto, vDesconto and
// vFrete, keep their values until they are assigned again, so they have to be set for each order.
void TFrmFecharEncomendasJux::EntradasLimpar()
{
    pForm_TipoTela.clear();
    vVendedor.clear();
    vVend01Nome.clear();
    vCodForn.clear();
    vPedi01_Tpg.clear();
    vUnificarPedido.clear();
    vFrmWebPedirAutorizacao = false;
    // One day is the neutral count that FormShow puts in the field when no other was given.
    vEntr_QtDiaria = Currency(1);
}

void TFrmFecharEncomendasJux::SetMovi01(TDataSet& pCdsMovi01)
{
    CdsMovi01.Close();
    CdsMovi01.Assign(pCdsMovi01);
}

// ---- showing

void TFrmFecharEncomendasJux::MarketingCarregar()
{
    // Without a connection the list keeps its structure and simply stays as it was. The date
    // passed is the system's working date, vDataHoje, and not the machine clock.
    TIBCConnection* banco = Banco();
    if (!banco)
        return;
    FecharEncomendasJux_CampanhasCarregar(*banco, cdsClie01Promo_TipoM, shell::vDataHoje);
}

void TFrmFecharEncomendasJux::FormasDePagtoCarregar()
{
    // The combo box and vFormaDePagtoCodigos are filled in the same loop, so the selected index is
    // also the index of its code. Anything that adds, removes or sorts entries must do so in both.
    cbxFormaDePagto->Items().Clear();
    vFormaDePagtoCodigos.clear();
    if (!shell::DMMaster)
        return;
    shell::TDMMaster& dm = *shell::DMMaster;
    // The query belongs to the shared data module. It is closed so that its statement can be
    // swapped for the sale version, built from the kept statement, and the kept text is put back
    // as soon as the rows are loaded.
    dm.TIPO_DOC.Close();
    dm.TIPO_DOC.SQL(FecharEncomendasJux_SqlTipoDocVenda(vQryInicialTIPO_DOC));
    dm.cdsTipo_DocAbrir();
    dm.TIPO_DOC.SQL(vQryInicialTIPO_DOC);
    const auto formas = FecharEncomendasJux_FormasDePagto(dm.cdsTipo_Doc, dm.LojaTemPOS(shell::vCfg_LOJA));
    for (const auto& f : formas) {
        cbxFormaDePagto->Items().Add(f.Descricao);
        vFormaDePagtoCodigos.push_back(f.Codigo);
    }
    // The stored payment form is looked up only for an existing order; a new one passes an empty
    // code. FormShow calls this before it turns "-" into an empty vPedido, so a table tab still
    // gets its stored form selected.
    const std::string codigo = vPedido.empty() ? "" : vPedi01_Tpg;
    cbxFormaDePagto->ItemIndex(FecharEncomendasJux_FormaDePagtoIndice(formas, codigo));
    // The parameter only hides and disables the box. The forms are still loaded and one may be
    // selected, because ValidarCampos reads its text either way.
    const bool mostrar = !shell::vPar_NaoMostraFormaPgtoNoFecha;
    for (TControl* c : std::initializer_list<TControl*>{cbxFormaDePagto, lblFormaDePagto}) {
        c->Enabled(mostrar);
        c->Visible(mostrar);
    }
}

void TFrmFecharEncomendasJux::FormShow(TObject*)
{
    // The order of this method matters. Campaigns come first because the stored one is located
    // further down; layout and clearing come before the inputs are written; the gross is worked
    // out before the condition that depends on it; and the totals are repeated once the rental
    // fields are in.
    MarketingCarregar();

    PnlLocacaoDatas->Visible(pForm_TipoTela == shell::TipoTela_LocacaoReserva);
    // A rental return with a gross of zero has nothing to charge, so the fields are replaced by a
    // single question.
    const bool soPergunta = pForm_TipoTela == shell::TipoTela_LocacaoDevolucao && vBruto == Currency();
    if (soPergunta) {
        // Every piece came back: only the question, answered with OK or Cancel.
        PnlMsg->Caption("Confirma a devolução?");
        // OK and Cancel normally live on the main page, which is out of sight while the question
        // page is active, so both move to the message panel.
        spOK->Parent(PnlMsg);
        spOK->SetBounds(180, 150, 90, 28);
        BitBtnCancelar->Parent(PnlMsg);
        BitBtnCancelar->SetBounds(290, 150, 90, 28);
    }
    // Closes the gap left by the hidden rental panel. With the tops at 304 and 194 the difference
    // is 110: the lower panel goes to 194 and form and notebook shrink from 560 to 450. At the
    // next showing the tops are equal, so the test fails and nothing shrinks twice.
    if (!PnlLocacaoDatas->Visible() && PnlInferior->Top() > PnlLocacaoDatas->Top()) {
        const int altura = PnlInferior->Top() - PnlLocacaoDatas->Top();
        PnlInferior->Top(PnlLocacaoDatas->Top());
        ClientHeight(ClientHeight() - altura);
        Notebook1->Height(Notebook1->Height() - altura);
    }

    DescontoBloquear(shell::vLojaMod_frmEncomendasBloqDesconto);
    // CondicaoLocalizar takes the area code from this dataset, so it is opened before any
    // condition is looked up.
    if (shell::DMMaster && !shell::DMMaster->cdsParam01.Active())
        shell::DMMaster->AbrirCdsParam01();

    // This user code goes to ValidaDesconto with each discount. It survives from before the
    // showing only where discounts are given per item; elsewhere the closing starts without one.
    if (!shell::vLojaMod_FrenteDeCaixa_DescontoNoItem)
        vCodUsuario_Desconto.clear();
    for (TEdit* c : std::initializer_list<TEdit*>{CodVendedor, Vendedor, EdtRespTecnico, EdtRespTecnicoNome,
                                                  edCodClie, edCliente, edNome2, CodCondicao, Condicao})
        c->Clear();
    TotalBruto->Value(Currency());
    edDesconto->Value(Currency());
    TotalLiquido->Value(Currency());
    Caption("Fechamento de encomendas");

    FormasDePagtoCarregar();

    CodVendedor->Text(vVendedor);
    // Only a code without a name needs the database; a name that came along is shown as given.
    if (!vVendedor.empty() && vVend01Nome.empty())
        CodVendedorExit(CodVendedor);
    else
        Vendedor->Text(vVend01Nome);
    CodVendedor->Enabled(vVendedor.empty());
    btnPesqVend->Enabled(vVendedor.empty());

    edCodClie->Text(vCodForn);
    edCliente->Text(vClie01Nome);
    if (!vCodForn.empty())
        ClienteLocalizar();
    // A customer that came with the order cannot be changed here. Disabling the registration
    // button also makes edCodClieExit return at once, so the exit call further down does not
    // repeat the lookup just made.
    for (TControl* c : std::initializer_list<TControl*>{edCodClie, btnPesquisar, Btn_CadastroCliente})
        c->Enabled(vCodForn.empty());

    // Has to run before CodCondicaoExit below, which applies the condition's percentage to the
    // hidden base filled here.
    BrutoComDiariaCalcular();

    if (!vPedido.empty()) {
        // "-": a new order that still takes the inputs (a table tab).
        if (vPedido == "-")
            vPedido.clear();
        edNome2->Text(vObsp1);
        CodCondicao->Text(vCondicao);
        // Looking up the condition overwrites the discount with the one the condition yields. The
        // stored discount is therefore written only afterwards; in the reverse order it would be
        // lost.
        CodCondicaoExit(CodCondicao);
        // Zeroed so that the amount subtracted below is the one the located campaign fills in
        // through the scroll handler. For example, a stored discount of 30.00 with a campaign
        // worth 10.00 shows as 20.00 typed plus 10.00 marketing; without the split the 10.00 would
        // count twice.
        edMarketingDesconto->Value(Currency());
        if (vCliePromoId >= 0 && cdsClie01Promo_TipoM.Locate("Id", TValor(vCliePromoId)))
            vDesconto -= edMarketingDesconto->Value();  // the stored discount holds the marketing one
        edDesconto->Value(vDesconto);
        VlFrete->Value(vFrete);
        if (pForm_TipoTela == shell::TipoTela_LocacaoDevolucao) {
            // For a return, the loaded order becomes the origin and vPedido is left empty. That is
            // why the rental block below tests both before it fills in the delivery data.
            vPedidoOrigem = vPedido;
            vPedido.clear();
        }
    } else if (edCodClie->Text().empty()) {
        // Reached only without an order and without a customer: the configured default customer is
        // proposed, and the exit call below then looks it up.
        edCodClie->Text(shell::vCfg_Venda_CliPadrao);
    }

    if (pForm_TipoTela == shell::TipoTela_LocacaoReserva || pForm_TipoTela == shell::TipoTela_LocacaoDevolucao) {
        // The store number is clamped to 0 through LOJAS_MAX before it is used as an index, so -3
        // reads entry 0. The fee table needs LOJAS_MAX + 1 entries for this to hold.
        TaxaEntrega->Value(shell::vLoja01_Taxa_Entrega[size_t(std::clamp(shell::vCfg_LojaNum, 0, estado::LOJAS_MAX))]);
        EdtDataEventoIni->Date(vDta_Proc);
        EdtDataEventoFim->Date(vDta_Producao);
        EdtEntrQtDiaria->Value(vEntr_QtDiaria);
        if (!vPedido.empty() || !vPedidoOrigem.empty()) {
            EdtEntrKm->Value(vEntr_Km);
            EdtEntrTaxaEntrega->Value(vEntr_Taxa_Entrega);
            EdtEntrEndereco->Text(vEntr_Endereco);
            EdtEntrContato->Text(vEntr_Contato);
            EdtEntrFone->Text(vEntr_Fone);
        }
    }

    // Finds a customer that was just proposed. With one fixed by the caller this returns
    // immediately, as the registration button is already disabled.
    if (!edCodClie->Text().empty())
        edCodClieExit(edCodClie);
    // Needed again here because days and delivery fee were written after the first gross
    // calculation, and both enter the gross.
    TotalLiquidoCalcular();

    if (TIBCConnection* banco = Banco()) {
        const std::string unica = FecharEncomendasJux_CondicaoUnica(*banco);
        // A non-empty code means the condition is not open to choice. It goes through the normal
        // exit, which also replaces the discount with the condition's, and only then are field and
        // button locked.
        if (!unica.empty()) {
            CodCondicao->Text(unica);
            CodCondicaoExit(CodCondicao);
            CodCondicao->Enabled(false);
            CodCondicao->Color(clBtnFace);
            BtnCondicao->Enabled(false);
        }
    }

    // The rental's customer lookup above shows the main page: the question page goes up last.
    if (soPergunta) {
        Notebook1->ActivePage("Message");
        Focar(spOK);
    }
    FocoPrincipal();

    // The table tab confirms itself once the screen is up.
    if (shell::vCfg_POSSUI_BALANCA || shell::vLojaMod_FrmRestaurante)
        Postar([this] { ConfirmarSozinho(); });
}

void TFrmFecharEncomendasJux::ConfirmarSozinho()
{
    // The call was posted, so by the time it runs the user may have answered or closed the screen;
    // in that case nothing more is confirmed.
    if (ModalResult() != mrNone || !Showing())
        return;
    if (shell::vLojaMod_FrmRestaurante)
        CodCondicaoExit(CodCondicao);
    // OK only after a save that landed, Cancel after one that did not.
    spOKClick();
    if (ModalResult() != mrOk)
        ModalResult(mrCancel);
}

void TFrmFecharEncomendasJux::FocoPrincipal()
{
    // On the question page the focus stays on OK. On the main page the first field still open gets
    // it: with the seller preset and the technician hidden, that is the customer.
    if (Notebook1->ActivePage() != "Principal")
        return;
    if (Disponivel(CodVendedor))
        CodVendedor->SetFocus();
    else if (Disponivel(EdtRespTecnico))
        EdtRespTecnico->SetFocus();
    else if (Disponivel(edCodClie))
        edCodClie->SetFocus();
    else if (Disponivel(edNome2))
        edNome2->SetFocus();
}

void TFrmFecharEncomendasJux::FormClose(TObject*, TCloseAction&)
{
    // Clears the inputs at closing, so a value such as vVendedor must be set again before the next
    // showing. The shared TIPO_DOC query is left closed and with its kept statement for whoever
    // uses it next.
    EntradasLimpar();
    if (shell::DMMaster) {
        shell::DMMaster->cdsTipo_Doc.Close();
        shell::DMMaster->TIPO_DOC.Close();
        shell::DMMaster->TIPO_DOC.SQL(vQryInicialTIPO_DOC);
    }
}

void TFrmFecharEncomendasJux::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    // F9 toggles the discount lock where the store locks it.
    if (Key == VK_F9 && shell::vLojaMod_frmEncomendasBloqDesconto) {
        // Consumes the key so that the focused control does not see it as well. The form gets it
        // first because of KeyPreview.
        Key = 0;
        DescontoBloquear(!TMP_frmEncomendasBloqDesconto);
    }
}

// ---- totals

void TFrmFecharEncomendasJux::BrutoComDiariaCalcular()
{
    // Yields two figures: the gross with days and fees, from which the net is made, and the base
    // on which discounts are allowed. The visible TotalBruto still shows the plain vBruto, so the
    // percentage in the label refers to that one.
    const TFecharEncomendasJuxBrutos b = FecharEncomendasJux_BrutoComDiaria(
        pForm_TipoTela, vBruto, vBrutoBcDesc, EdtEntrQtDiaria->Value(), EdtEntrTaxaEntrega->Value(),
        shell::vPar_NaoPermitirDescontoEmPromocao);
    vBrutoComDiariaMaisTaxas = b.ComDiariaMaisTaxas;
    vBrutoBcDescComDiariaMaisTaxas = b.BcDescComDiariaMaisTaxas;
    TotalBruto->Value(vBruto);
    TotalBrutoBcDesc->Value(vBrutoBcDescComDiariaMaisTaxas);
}

void TFrmFecharEncomendasJux::TotalLiquidoCalcular()
{
    // Discount and freight are rounded to two places in their fields first, so the net agrees with
    // what the user sees. The discount keeps its sign.
    edDesconto->Value(core::ArredondaCurr(edDesconto->Value(), 2));
    DescontoPercentualMostrar();
    const Currency frete = core::ArredondaCurr(VlFrete->Value(), 2);
    // A freight typed as negative is turned positive: -12.50 becomes 12.50.
    VlFrete->Value(frete < Currency() ? -frete : frete);
    // The day count or delivery fee may have changed since the last call, so the gross is rebuilt
    // here and callers need not do it for the net.
    BrutoComDiariaCalcular();
    TotalLiquido->Value(FecharEncomendasJux_TotalLiquido(VlFrete->Value(), vBrutoComDiariaMaisTaxas,
                                                         edDesconto->Value(), edMarketingDesconto->Value()));
}

void TFrmFecharEncomendasJux::DescontoPercentualMostrar()
{
    Lbl_AcrecDesc->Caption(FecharEncomendasJux_DescontoRotulo(
        vLblAcrecDesc, FecharEncomendasJux_DescontoPercentual(edDesconto->Value(), TotalBruto->Value())));
}

// ---- payment condition

bool TFrmFecharEncomendasJux::CondicaoLocalizar()
{
    if (!shell::DMMaster)
        return false;
    shell::TDMMaster& dm = *shell::DMMaster;
    // The code decides the path: empty opens the search list, anything else has to match a
    // condition. Both paths end on the current row of cdsCOND01, from which code, description and
    // discount limit are taken. False means that no condition was accepted and the caller must
    // leave the totals as they are.
    const std::string codigo = Trim(CodCondicao->Text());
    std::string area;
    if (dm.cdsParam01.Active() && !dm.cdsParam01.IsEmpty() && dm.cdsParam01.FindField("CODAREA"))
        area = Trim(dm.cdsParam01.FieldByName("CODAREA").AsString());
    // A closed or empty parameter dataset, a missing field and a blank value all end up here with
    // area "001".
    if (area.empty())
        area = "001";
    const bool achou = dm.cdsCond01Abrir(area, codigo, true, "1");
    if (codigo.empty()) {
        TClientDataSet& c = dm.cdsCOND01;
        // The dataset belongs to the shared data module, so its filter is remembered and put back
        // after the search. A null percentage is let through along with zero.
        const std::string filtro = c.Filter();
        const bool filtrado = c.Filtered();
        if (vCond01ComDescontoOcutar) {
            c.Filter("(CODAREA='001') and ( (PERCENTUAL=Null) or (PERCENTUAL=0))");
            c.Filtered(true);
        }
        cadastros::TfrmPesquisaGeral* pesquisa = nullptr;
        const int r = core::Form_MostrarModalELiberar<cadastros::TfrmPesquisaGeral>(
            pesquisa, this, core::TModalComo::SobreChamadorSombra, [&](cadastros::TfrmPesquisaGeral& p) {
                p.Caption("Pesquisa de Condição de Pagto");
                p.Pesquisa(&c, "CONDICAO", "DESCR");
                return true;
            });
        // The choice is read while the filter is still on, since changing the filter can move the
        // current row. Once the old filter is back, Locate returns to the chosen row, which the
        // code below reads.
        const std::string escolhida = r == mrOk && c.Active() && !c.IsEmpty() ? c.FieldByName("CONDICAO").AsString()
                                                                              : std::string();
        if (vCond01ComDescontoOcutar) {
            c.Filtered(false);
            c.Filter(filtro);
            c.Filtered(filtrado);
            if (!escolhida.empty())
                c.Locate("CONDICAO", TValor(escolhida));
        }
        if (escolhida.empty())
            return false;
    } else if (!achou) {
        // Both fields are emptied before the message appears: if the focus leaves the field
        // meanwhile, CodCondicaoExit finds no code to look up a second time.
        Condicao->Clear();
        CodCondicao->Clear();
        BringToFront();
        core::Msg_InformacaoForm(this, "Condição não encontrada!", cCaixaCondicao);
        Focar(CodCondicao);
        return false;
    }
    TClientDataSet& c = dm.cdsCOND01;
    std::string mensagem;
    // A typed code never passed through the filtered list, so the percentage rule is applied here
    // to both paths.
    if (!FecharEncomendasJux_CondicaoAceitar(true, vCond01ComDescontoOcutar, c.FieldByName("PERCENTUAL").AsCurrency(),
                                             mensagem)) {
        Condicao->Clear();
        CodCondicao->Clear();
        core::Msg_InformacaoForm(this, mensagem, cCaixaCondicao);
        Focar(CodCondicao);
        return false;
    }
    // The search path began with an empty field, so the code is written from the row. The shared
    // vDescontoMaxCondicao changes only at this point; a refused condition leaves the earlier
    // limit standing.
    CodCondicao->Text(c.FieldByName("CONDICAO").AsString());
    Condicao->Text(c.FieldByName("DESCR").AsString());
    shell::vDescontoMaxCondicao = c.FieldByName("PRIMEIRA").AsString();
    return true;
}

void TFrmFecharEncomendasJux::CodCondicaoExit(TObject*)
{
    if (Trim(CodCondicao->Text()).empty()) {
        Condicao->Clear();
        // Leaving the condition blank is no error here. The discount is truncated before the
        // totals round it: 1.239 becomes 1.23, where rounding would give 1.24.
        edDesconto->Value(core::TruncaCurr(edDesconto->Value(), 2));
        DescontoPercentualMostrar();
        TotalLiquidoCalcular();
        return;
    }
    CodCondicao->Text(core::Str_ZerosAEsquerda(CodCondicao->Text(), 2));
    // A refused or cancelled lookup stops here, with discount and totals untouched.
    if (!CondicaoLocalizar())
        return;
    // The base must be current before the percentage is applied. The resulting discount replaces
    // whatever was typed and is stored as the old value too, so edDescontoExit does not treat it
    // as a fresh change to validate.
    BrutoComDiariaCalcular();
    edDesconto->Value(CalcularAumentoCondicao(CodCondicao->Text()));
    vOldValorNumerico = edDesconto->Value();
    TotalLiquidoCalcular();
}

Currency TFrmFecharEncomendasJux::CalcularAumentoCondicao(const std::string& pCodCondicao)
{
    // The present discount is what comes back on an empty code, no connection, a failed read or an
    // unknown condition, so callers can assign the result without checking it.
    const Currency atual = edDesconto->Value();
    TIBCConnection* banco = Banco();
    if (Trim(pCodCondicao).empty() || !banco)
        return atual;
    Currency percentual;
    switch (FecharEncomendasJux_CondicaoPercentualLer(*banco, pCodCondicao, percentual)) {
    case TFecharLeitura::Falhou:
        Focar(CodCondicao);
        return atual;
    case TFecharLeitura::NaoEncontrada:
        core::Msg_ErroForm(this, "Essa condicao não encontrada!", cCaixa);
        return atual;
    case TFecharLeitura::Lida:
        break;
    }
    // Writes the field as well as returning the amount. TotalBrutoBcDesc has to be up to date,
    // which both callers ensure by running BrutoComDiariaCalcular first.
    const Currency desconto = FecharEncomendasJux_AumentoCondicao(TotalBrutoBcDesc->Value(), percentual);
    edDesconto->Value(desconto);
    DescontoPercentualMostrar();
    return desconto;
}

void TFrmFecharEncomendasJux::CodCondicaoKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER) {
        if (Key != cTeclaEsc)
            Key = core::TeclaSomenteNumeros(Key, true, false);
        return;
    }
    Key = core::TECLA_NULA;
    if (Trim(CodCondicao->Text()).empty())
        BtnCondicaoClick(BtnCondicao);
    // The lookup just run may have left the form disabled or on the other page, where moving the
    // focus would make no sense.
    if (Notebook1->ActivePage() != "Principal" || !Enabled())
        return;
    if (Disponivel(edDesconto))
        edDesconto->SetFocus();
    else if (Disponivel(cbxFormaDePagto))
        cbxFormaDePagto->SetFocus();
    else
        Focar(spOK);
}

void TFrmFecharEncomendasJux::BtnCondicaoClick(TObject*)
{
    if (!CodCondicao->Enabled())
        return;
    // An empty code is what sends CondicaoLocalizar to the search list; with the old code left in,
    // it would just find the same condition again.
    CodCondicao->Clear();
    if (!CondicaoLocalizar())
        return;
    BrutoComDiariaCalcular();
    edDesconto->Value(CalcularAumentoCondicao(CodCondicao->Text()));
    vOldValorNumerico = edDesconto->Value();
    TotalLiquidoCalcular();
}

// ---- discount and freight

void TFrmFecharEncomendasJux::DescontoBloquear(bool pBloqueado)
{
    // The store's settings decide first: without the simplified screen and with discounts given
    // per item, the field stays hidden whatever the argument says. TMP_frmEncomendasBloqDesconto
    // is then false as well, so F9 changes nothing visible.
    const bool condicao = shell::vPar_Venda_HabilitarTelaSimplificada || !shell::vLojaMod_FrenteDeCaixa_DescontoNoItem;
    const bool permitido = condicao && !pBloqueado;
    for (TControl* c : std::initializer_list<TControl*>{Lbl_AcrecDesc, edDesconto, lblTotalLiquido, TotalLiquido,
                                                        pnlTotalLiquido}) {
        c->Visible(permitido);
        c->Enabled(permitido);
    }
    BtnDescPercParaValor->Visible(permitido && !shell::Empresa_Perfil("WZK"));
    TMP_frmEncomendasBloqDesconto = pBloqueado && condicao;
    // Runs on unlocking too, so a positive discount never survives the toggle. A negative amount
    // is left alone.
    if (edDesconto->Value() > Currency()) {
        // Zeroed through its own steps, so that the totals follow.
        edDescontoEnter(edDesconto);
        edDesconto->Value(Currency());
        edDescontoExit(edDesconto);
    }
}

void TFrmFecharEncomendasJux::edDescontoEnter(TObject*)
{
    // Baseline for edDescontoExit: only a value that differs from it is validated.
    vOldValorNumerico = edDesconto->Value();
}

void TFrmFecharEncomendasJux::edDescontoKeyPress(TObject*, Char& Key)
{
    if (Key == core::TECLA_ENTER) {
        Key = core::TECLA_NULA;
        // Moving to OK runs edDescontoExit. If the discount is refused, that handler puts the
        // focus back here, so a field that still has the focus means stop; otherwise the focus
        // goes on to freight or the payment form.
        Focar(spOK);
        if (edDesconto->Focused())
            return;
        if (Disponivel(VlFrete))
            VlFrete->SetFocus();
        else if (cbxFormaDePagto->Enabled() && cbxFormaDePagto->CanFocus())
            cbxFormaDePagto->SetFocus();
        return;
    }
    // The simplified screen takes no minus sign. Elsewhere digits, comma, minus, backspace and Esc
    // pass and the rest is swallowed.
    if (Key == u'-' && shell::vPar_Venda_HabilitarTelaSimplificada)
        Key = core::TECLA_NULA;
    else if (Key != core::TECLA_BACKSPACE && Key != u',' && Key != u'-' && Key != cTeclaEsc &&
             !(Key >= u'0' && Key <= u'9'))
        Key = core::TECLA_NULA;
}

void TFrmFecharEncomendasJux::edDescontoExit(TObject*)
{
    edDesconto->Value(core::ArredondaCurr(edDesconto->Value(), 2));
    DescontoPercentualMostrar();
    // An unchanged value was accepted before or came from the condition, so the user is not asked
    // again; only the totals are refreshed.
    if (edDesconto->Value() == vOldValorNumerico) {
        TotalLiquidoCalcular();
        return;
    }
    const Currency limite = frmEncomendasJux ? frmEncomendasJux->TotalDoDescProdMax : Currency();
    // The discount is judged against the base that admits discounts, with days and fees, and not
    // against the visible gross. The per-product limit comes from the order screen and is zero
    // when that screen does not exist.
    if (shell::ValidaDesconto(this, vCodUsuario_Desconto, true, vBrutoBcDescComDiariaMaisTaxas, edDesconto->Value(),
                              limite)) {
        vOldValorNumerico = edDesconto->Value();
        TotalLiquidoCalcular();
        return;
    }
    // A refusal goes back to zero, not to the previous discount. The old value becomes zero as
    // well, so leaving the field untouched passes without a second check.
    edDesconto->Value(Currency());
    TotalLiquidoCalcular();
    DescontoPercentualMostrar();
    FocarESelecionar(edDesconto);
    vOldValorNumerico = Currency();
}

void TFrmFecharEncomendasJux::BtnDescPercParaValorClick(TObject*)
{
    double valor = edDesconto->Value().ToDouble();
    if (!vendas::PercParaValor_Abrir(this, valor, "Converter % para valor", TotalBruto->Value().ToDouble()) ||
        valor == 0)
        return;
    // The field is zeroed and left once, so that the old value settles at zero before the
    // converted amount is written with the focus back inside. Converting to 20.00 then differs
    // from 0 and is validated on exit; written without these steps, it could match the old value
    // and skip the check.
    edDesconto->Value(Currency());
    Focar(spOK);
    Focar(edDesconto);
    vOldValorNumerico = Currency();
    edDesconto->Value(Currency::DeDouble(valor));
    DescontoPercentualMostrar();
}

void TFrmFecharEncomendasJux::VlFreteEnter(TObject*)
{
    vOldValorNumerico = VlFrete->Value();
}

void TFrmFecharEncomendasJux::VlFreteKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    // Passing the focus to OK makes VlFreteExit run before the next field is chosen.
    Focar(spOK);
    if (VlFrete->Focused())
        return;
    if (cbxFormaDePagto->Enabled() && cbxFormaDePagto->CanFocus())
        cbxFormaDePagto->SetFocus();
}

void TFrmFecharEncomendasJux::VlFreteExit(TObject*)
{
    // No comparison with the value on entry is needed: there is no limit to check, and repeating
    // the calculation gives the same result.
    TotalLiquidoCalcular();
}

void TFrmFecharEncomendasJux::cbxFormaDePagtoKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    // The panel is tested too, as it is the panel that FormShow hides outside a reservation, not
    // the field inside it.
    if (Disponivel(EdtEntrQtDiaria) && PnlLocacaoDatas->Visible())
        EdtEntrQtDiaria->SetFocus();
    else
        Focar(spOK);
}

void TFrmFecharEncomendasJux::edNome2KeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    if (Disponivel(CodCondicao))
        CodCondicao->SetFocus();
    else if (Disponivel(edDesconto))
        edDesconto->SetFocus();
    else if (Disponivel(cbxFormaDePagto))
        cbxFormaDePagto->SetFocus();
    else
        Focar(spOK);
}

// ---- marketing channel

void TFrmFecharEncomendasJux::cdsClie01Promo_TipoMAfterScroll(TDataSet& d)
{
    // A scroll can also come from a dataset that is closed or has no rows, and then there is no
    // campaign to read.
    if (!d.Active() || d.IsEmpty())
        return;
    lkTipoDesc->Caption(d.FieldByName("lkTipoDesc").AsString());
    lkDesconto->Caption(d.FieldByName("lkDesconto").AsString());
    VlVendaMin->Caption(d.FieldByName("VlVendaMin").AsCurrency().Formatar(2, true));
    const Currency antes = edMarketingDesconto->Value();
    edMarketingDesconto->Value(FecharEncomendasJux_CampanhaDesconto(
        d.FieldByName("lkTipoDesc").AsString(), d.FieldByName("Desconto").AsCurrency(),
        d.FieldByName("VlVendaMin").AsCurrency(), TotalBruto->Value(), antes));
    if (d.FieldByName("Desconto").AsCurrency() != antes)
        TotalLiquidoCalcular();
}

// ---- rental

void TFrmFecharEncomendasJux::TaxaEntregaCalcular()
{
    // Only writes the fee. Both callers follow it with TotalLiquidoCalcular, which picks it up in
    // the gross.
    EdtEntrTaxaEntrega->Value(FecharEncomendasJux_TaxaEntrega(TaxaEntrega->Value(), EdtEntrKm->Value()));
}

void TFrmFecharEncomendasJux::EdtEntrKmExit(TObject*)
{
    TaxaEntregaCalcular();
    TotalLiquidoCalcular();
}

void TFrmFecharEncomendasJux::EdtEntrQtDiariaEnter(TObject*)
{
    vOldValorNumerico = EdtEntrQtDiaria->Value();
}

void TFrmFecharEncomendasJux::EdtEntrQtDiariaExit(TObject*)
{
    // Unchanged: nothing to check, but the totals follow the count (after a refusal the field holds the period).
    if (EdtEntrQtDiaria->Value() == vOldValorNumerico) {
        TotalLiquidoCalcular();
        return;
    }
    TDateTime inicio = 0, fim = 0;
    // An unreadable date keeps the zero it started with. If the start date fails, the end date is
    // not read either.
    try {
        inicio = EdtDataEventoIni->Date();
        fim = EdtDataEventoFim->Date();
    } catch (const EConvertError&) {
    }
    const int periodo = FecharEncomendasJux_DiariasPeriodo(inicio, fim);
    if (EdtEntrQtDiaria->Value() > Currency(periodo)) {
        core::Msg_ErroForm(this, "Não é possível colocar mais diaria que existe no periodo!", cCaixa);
        Focar(EdtEntrQtDiaria);
        // Set after Focar, because entering the field stores the rejected count as the old value.
        // With a period of 3 and 5 typed, the next exit compares 5 with 3 and refuses again; had 5
        // been kept, it would count as unchanged and pass.
        vOldValorNumerico = Currency(periodo);
        return;
    }
    // More or fewer days change the base of the discount. The focus goes to the discount with an
    // old value of zero, so leaving it validates the same amount against the new base. Again the
    // old value is set after the focus, since edDescontoEnter writes it.
    if (edDesconto->Value() != Currency()) {
        Focar(edDesconto);
        vOldValorNumerico = Currency();
    }
    TotalLiquidoCalcular();
}

void TFrmFecharEncomendasJux::EdtEntrFoneEnter(TObject*)
{
    // Strips the formatting for editing; EdtEntrFoneExit puts it back.
    EdtEntrFone->Text(core::LimpaTelefone(EdtEntrFone->Text(), false));
}

void TFrmFecharEncomendasJux::EdtEntrFoneExit(TObject*)
{
    if (Trim(EdtEntrFone->Text()).empty())
        return;
    const std::string formatado = core::FormataTelefone(EdtEntrFone->Text(), true);
    // A text that cleans down to nothing is no phone number: the focus returns and the text stays
    // for correction. A blank field was already accepted above.
    if (core::LimpaTelefone(EdtEntrFone->Text(), false).empty()) {
        Focar(EdtEntrFone);
        return;
    }
    EdtEntrFone->Text(formatado);
}

void TFrmFecharEncomendasJux::SpeedButton1Click(TObject*)
{
    TIBCConnection* banco = Banco();
    if (Trim(edCodClie->Text()).empty() || !banco) {
        core::Msg_ErroForm(this, "É necessario esclolher um cliente antes!!!", cCaixa);
        Focar(edCodClie);
        return;
    }
    TFecharCliente cliente;
    // Any result but an active customer ends without a message and leaves the delivery fields as
    // they were.
    if (FecharEncomendasJux_ClienteBuscar(*banco, edCodClie->Text(), cliente) != TFecharClienteResultado::Ativo ||
        cliente.CodClie.empty())
        return;
    // Cut to 50, the same limit the field sets for typing.
    EdtEntrEndereco->Text(
        (cliente.Ende + " " + cliente.Bairro + " " + cliente.Cida + "-" + cliente.Uf).substr(0, 50));
    EdtEntrContato->Text(cliente.Nome);
    EdtEntrFone->Text(core::FormataTelefone(cliente.Tele, false));
}

void TFrmFecharEncomendasJux::LblMenuFiscalClick(TObject*)
{
    if (shell::Registro().TemAcao("MenuFiscal"))
        shell::Registro().Executar("MenuFiscal", this);
}

void TFrmFecharEncomendasJux::BitBtnCancelarClick(TObject*)
{
    ModalResult(mrCancel);
}

// ---- checks

bool TFrmFecharEncomendasJux::ValidarCampos()
{
    // Confirming does not always go through the exit of the last field, so the figures are brought
    // up to date before they are checked.
    TotalLiquidoCalcular();
    TFecharEncomendasJuxCampos c;
    c.TipoTela = pForm_TipoTela;
    c.RespTecnicoObrigatorio = vRespTecnicoObrigatorio;
    c.RespTecnico = EdtRespTecnico->Text();
    c.CondicaoDescricao = Condicao->Text();
    c.CodClie = edCodClie->Text();
    c.VendedorNome = Vendedor->Text();
    c.FormaDePagto = cbxFormaDePagto->Text();
    c.TotalLiquido = TotalLiquido->Value();
    c.Frete = VlFrete->Value();
    c.BrutoComDiariaMaisTaxas = vBrutoComDiariaMaisTaxas;
    c.Desconto = edDesconto->Value();
    c.DescontoMarketing = edMarketingDesconto->Value();
    c.DataEventoIniTexto = EdtDataEventoIni->EditText();
    c.DataEventoFimTexto = EdtDataEventoFim->EditText();
    // Each date has its own try, so a bad start date does not keep the end date from being read.
    // The raw texts go along too, for the rules to judge what was typed.
    try {
        c.DataEventoIni = EdtDataEventoIni->Date();
    } catch (const EConvertError&) {
    }
    try {
        c.DataEventoFim = EdtDataEventoFim->Date();
    } catch (const EConvertError&) {
    }
    c.DataHoje = shell::vDataHoje;
    c.QtDiaria = EdtEntrQtDiaria->Value();
    c.Km = EdtEntrKm->Value();
    const TFecharFalha f = FecharEncomendasJux_Validar(c);
    if (f.Campo == TFecharCampo::Nenhum) {
        // The fee is recomputed from the kilometres once more, so an accepted reservation carries
        // the fee that matches them.
        if (pForm_TipoTela == shell::TipoTela_LocacaoReserva) {
            TaxaEntregaCalcular();
            TotalLiquidoCalcular();
        }
        return true;
    }
    // A disabled form cannot take the focus, so it is enabled before the message and the jump to
    // the faulty field. One failure is reported at a time.
    Enabled(true);
    if (f.Campo == TFecharCampo::RespTecnico)
        BringToFront();
    if (f.Erro)
        core::Msg_ErroForm(this, f.Mensagem, cCaixa);
    else
        core::Msg_InformacaoForm(this, f.Mensagem, cCaixa);
    switch (f.Campo) {
    case TFecharCampo::RespTecnico: Focar(EdtRespTecnico); break;
    case TFecharCampo::Condicao:
        // A return answered on the question page has no condition field within reach.
        if (Notebook1->ActivePage() == "Principal")
            Focar(CodCondicao);
        break;
    case TFecharCampo::Cliente: Focar(edCodClie); break;
    case TFecharCampo::Vendedor: Focar(CodVendedor); break;
    case TFecharCampo::FormaDePagto: Focar(cbxFormaDePagto); break;
    case TFecharCampo::Desconto: Focar(edDesconto); break;
    case TFecharCampo::DataEventoIni: FocarESelecionar(EdtDataEventoIni); break;
    case TFecharCampo::DataEventoFim: FocarESelecionar(EdtDataEventoFim); break;
    case TFecharCampo::EntrQtDiaria: FocarESelecionar(EdtEntrQtDiaria); break;
    case TFecharCampo::EntrKm: FocarESelecionar(EdtEntrKm); break;
    case TFecharCampo::Nenhum: break;
    }
    return false;
}

// ---- seller and technical responsible

void TFrmFecharEncomendasJux::CodVendedorExit(TObject*)
{
    TIBCConnection* banco = Banco();
    if (Trim(CodVendedor->Text()).empty() || !banco)
        return;
    VendedorConferir(*banco, CodVendedor, Vendedor, false);
}

void TFrmFecharEncomendasJux::VendedorConferir(TIBCConnection& pBanco, TEdit* pCodigo, TEdit* pNome, bool pTecnico)
{
    // Shared by the seller and the technician; pTecnico tells the lookup which of them is wanted.
    // Codes are padded to four digits first, so 12 is searched as 0012.
    pCodigo->Text(core::Str_ZerosAEsquerda(pCodigo->Text(), 4));
    std::string nome;
    if (FecharEncomendasJux_VendedorLocalizar(pBanco, pCodigo->Text(), pTecnico, nome)) {
        pNome->Text(nome);
        return;
    }
    // Cleared before the box: leaving the field while the box is up finds nothing to check again.
    pNome->Clear();
    pCodigo->Clear();
    BringToFront();
    core::Msg_InformacaoForm(this, "Código não encontrado !", cCaixa);
    Focar(pCodigo);
}

void TFrmFecharEncomendasJux::CodVendedorKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER) {
        if (Key != cTeclaEsc)
            Key = core::TeclaSomenteNumeros(Key, true, false);
        return;
    }
    Key = core::TECLA_NULA;
    // With a code present Enter is only swallowed, and the check waits until the field is left. A
    // blank field opens the search, which fills both code and name.
    if (!Trim(CodVendedor->Text()).empty())
        return;
    std::string codigo, nome;
    if (cadastros::PesquisaDeVendedoresAtivos_Escolher(this, shell::tpVendedor, codigo, nome)) {
        CodVendedor->Text(codigo);
        Vendedor->Text(nome);
        if (Disponivel(cbxFormaDePagto))
            cbxFormaDePagto->SetFocus();
    }
}

void TFrmFecharEncomendasJux::btnPesqVendClick(TObject*)
{
    std::string codigo, nome;
    if (!cadastros::PesquisaDeVendedoresAtivos_Escolher(this, shell::tpVendedor, codigo, nome))
        return;
    CodVendedor->Text(codigo);
    Vendedor->Text(nome);
}

void TFrmFecharEncomendasJux::EdtRespTecnicoExit(TObject*)
{
    TIBCConnection* banco = Banco();
    if (Trim(EdtRespTecnico->Text()).empty()) {
        EdtRespTecnicoNome->Clear();
        return;
    }
    // The technician is checked only once there is a seller code; until then the typed code stands
    // as it is.
    if (Trim(CodVendedor->Text()).empty() || !banco)
        return;
    VendedorConferir(*banco, EdtRespTecnico, EdtRespTecnicoNome, true);
}

void TFrmFecharEncomendasJux::EdtRespTecnicoKeyPress(TObject*, Char& Key)
{
    if ((Key >= u'A' && Key <= u'Z') || (Key >= u'a' && Key <= u'z')) {
        Key = core::TECLA_NULA;
        return;
    }
    if (Key != core::TECLA_ENTER)
        return;
    Key = core::TECLA_NULA;
    if (Trim(EdtRespTecnico->Text()).empty())
        BtnRespTecnicoClick(BtnRespTecnico);
    if (Disponivel(edCodClie))
        edCodClie->SetFocus();
    else if (Disponivel(edNome2))
        edNome2->SetFocus();
    else if (Disponivel(CodCondicao))
        CodCondicao->SetFocus();
}

void TFrmFecharEncomendasJux::BtnRespTecnicoClick(TObject*)
{
    if (!BtnRespTecnico->Enabled())
        return;
    // The seller's lookup is kept from being clicked while this one is open. It returns to the
    // state of CodVendedor rather than to plain enabled, so a preset seller stays locked, and this
    // happens before the cancelled case returns.
    btnPesqVend->Enabled(false);
    std::string codigo, nome;
    const bool escolhido =
        cadastros::PesquisaDeVendedoresAtivos_Escolher(this, shell::tpResponsavelTecnico, codigo, nome);
    btnPesqVend->Enabled(CodVendedor->Enabled());
    if (!escolhido)
        return;
    EdtRespTecnico->Text(codigo);
    EdtRespTecnicoNome->Text(nome);
}

// ---- customer

void TFrmFecharEncomendasJux::edCodClieEnter(TObject*)
{
    vEdCodClieOld = edCodClie->Text();
}

void TFrmFecharEncomendasJux::edCodClieKeyPress(TObject*, Char& Key)
{
    if (Key != core::TECLA_ENTER) {
        if (Key != cTeclaEsc)
            Key = core::TeclaSomenteNumeros(Key, true, false);
        return;
    }
    Key = core::TECLA_NULA;
    // While the observation is blank the customer comes first: a blank code opens the search, a
    // code is padded to six digits (123 becomes 000123) and the focus goes to the observation,
    // whose arrival triggers the lookup. With an observation already there, Enter skips ahead to
    // condition or payment form.
    if (Trim(edNome2->Text()).empty()) {
        if (Trim(edCodClie->Text()).empty())
            btnPesquisarClick(btnPesquisar);
        if (!Trim(edCodClie->Text()).empty()) {
            edCodClie->Text(core::ZerosEsquerda(Trim(edCodClie->Text()), 6));
            Focar(edNome2);
        } else
            Focar(edCodClie);
        return;
    }
    if (!Trim(CodCondicao->Text()).empty()) {
        if (Disponivel(cbxFormaDePagto))
            cbxFormaDePagto->SetFocus();
        else
            Focar(edNome2);
    } else
        Focar(CodCondicao);
}

void TFrmFecharEncomendasJux::edCodClieExit(TObject*)
{
    // ClienteCadastrar disables form and button while its window is up, and FormShow disables the
    // button for a preset customer. In both cases losing the focus must not start another lookup.
    if (!Enabled() || !Btn_CadastroCliente->Enabled())
        return;
    // A successful ClienteLocalizar overwrites the old code with the new one, so the old one is
    // kept aside; otherwise the comparison below would find the same customer each time.
    const std::string anterior = vEdCodClieOld;
    m_saindoDoCliente = true;
    const bool achou = ClienteLocalizar();
    m_saindoDoCliente = false;
    vEdCodClieOld = anterior;
    // Opens the registration for the data to be confirmed, but only where the parameter asks for
    // it, the customer really changed and it is not the final consumer.
    if (achou && shell::vPar_Clie01_ConfInf && !FecharEncomendasJux_MesmoCliente(edCodClie->Text(), anterior) &&
        !cadastros::Clie01_EhConsumidorFinal(edCliente->Text()))
        ClienteCadastrar(Btn_CadastroCliente, "");
}

void TFrmFecharEncomendasJux::ClienteLimpar()
{
    edCodClie->Clear();
    edCliente->Clear();
    for (TLabel* l : std::initializer_list<TLabel*>{Lbl_Cpf, Lbl_Endereco, Lbl_Bairro, Lbl_Cidade, Lbl_Uf, Lbl_Cep,
                                                    Lbl_Tele, Lbl_Tele2, Lbl_Tele3})
        l->Caption("");
}

void TFrmFecharEncomendasJux::ClienteMostrar(const TFecharCliente& c)
{
    // The user may have typed a document or phone number; from here on the field holds the
    // customer's code.
    edCodClie->Text(c.CodClie);
    edCliente->Text(c.Nome);
    Lbl_Cpf->Caption(FecharEncomendasJux_ClienteDocumento(c));
    Lbl_Tele->Caption(c.Tele);
    Lbl_Tele2->Caption(c.Tele2);
    Lbl_Tele3->Caption(c.Tele3);
    Lbl_Cep->Caption(c.Cep);
    Lbl_Endereco->Caption(c.Ende);
    Lbl_Bairro->Caption(c.Bairro);
    Lbl_Cidade->Caption(c.Cida);
    Lbl_Uf->Caption(c.Uf);
    // District, city and UF one after the other.
    int x = Lbl_Bairro->Left();
    // A blank label gets a position but takes no room. With the district at 258 and 60 wide, the
    // city goes to 258 + 60 + 5 = 323; with the district blank, the city starts at 258.
    for (TLabel* l : {Lbl_Bairro, Lbl_Cidade, Lbl_Uf}) {
        l->Left(x);
        if (!Trim(l->Caption()).empty())
            x = l->Left() + l->Width() + 5;
    }
}

bool TFrmFecharEncomendasJux::ClienteLocalizar()
{
    TIBCConnection* banco = Banco();
    // A blank code counts as success because there is nothing to look up; a code without a
    // connection counts as failure.
    if (Trim(edCodClie->Text()).empty() || !banco)
        return Trim(edCodClie->Text()).empty();
    TFecharCliente cliente;
    const TFecharClienteResultado r = FecharEncomendasJux_ClienteBuscar(*banco, edCodClie->Text(), cliente);
    switch (r) {
    case TFecharClienteResultado::Ativo:
        ClienteMostrar(cliente);
        vEdCodClieOld = edCodClie->Text();
        // Any customer found brings up the main page, which is why FormShow switches to the
        // question page only after its lookups.
        Notebook1->ActivePage("Principal");
        // Leaving the field the focus is already on its way: the observation takes it once it has arrived.
        if (m_saindoDoCliente)
            Postar([this] { Focar(edNome2); });
        else
            Focar(edNome2);
        return true;
    // The typed code is kept after a failed read, since nothing is known about the customer and
    // the user can try again.
    case TFecharClienteResultado::FalhaLeitura:
        Notebook1->ActivePage("Principal");
        Focar(edCodClie);
        return false;
    case TFecharClienteResultado::DocumentoNaoEncontrado:
        // False is returned even if the user registers the customer: ClienteCadastrar has by then
        // filled the fields and run the exit itself, and true would make the outer exit offer the
        // registration once more.
        ClienteCadastrar(this, FecharEncomendasJux_ClienteMensagem(r));
        return false;
    default:
        ClienteLimpar();
        core::Msg_InformacaoForm(this, FecharEncomendasJux_ClienteMensagem(r), cCaixa);
        Focar(edCodClie);
        return false;
    }
}

void TFrmFecharEncomendasJux::btnPesquisarClick(TObject*)
{
    std::string codigo, nome;
    if (!cadastros::PesquisaDeClientes_Escolher(this, codigo, nome))
        return;
    edCliente->Text(nome);
    edCodClie->Text(codigo);
    Focar(edCodClie);
    // The exit is called directly, as choosing from the list does not by itself check the customer
    // or fill in the address labels.
    edCodClieExit(edCodClie);
}

void TFrmFecharEncomendasJux::Btn_CadastroClienteClick(TObject* Sender)
{
    ClienteCadastrar(Sender, "");
}

bool TFrmFecharEncomendasJux::ClienteCadastrar(TObject* Sender, const std::string& pMensagem)
{
    // A click on the button can come while the typed code has not been checked, so it is looked up
    // first. The call made by ClienteLocalizar passes the form as Sender and skips this test,
    // which would otherwise repeat the lookup that led here.
    if (Sender == Btn_CadastroCliente && edCodClie->Focused() && !Trim(edCodClie->Text()).empty() &&
        !ClienteLocalizar())
        return false;
    if (Trim(edCodClie->Text()) == cClienteConsumidorFinal) {
        core::Msg_InformacaoForm(
            this, std::string("Cliente \"") + cClienteConsumidorFinal + "-Consumidor Final\" não pode ser alterado!",
            cCaixa);
        if (edCodClie->Enabled())
            Focar(edCodClie);
        return false;
    }
    std::string tipo, argumento;
    switch (FecharEncomendasJux_CadastroBusca(edCodClie->Text(), tipo, argumento)) {
    case TFecharCadastroBusca::CampoGrande:
        core::Msg_InformacaoForm(this, "Campo muito grande para ser um CPF!", cCaixa);
        return false;
    case TFecharCadastroBusca::CnpjInvalido:
        core::CnpjValido(this, argumento, true);
        return false;
    case TFecharCadastroBusca::Pronta:
        break;
    }
    // With form and button disabled, an exit of the customer field during the registration returns
    // at once. Both are enabled again before Focar, which could not reach a field of a disabled
    // form.
    Enabled(false);
    Btn_CadastroCliente->Enabled(false);
    std::string codigo, nome;
    bool novo = false;
    const bool confirmado =
        cadastros::CadCliente_ResumidoConsultar(this, pMensagem, tipo, argumento, codigo, nome, novo);
    Btn_CadastroCliente->Enabled(true);
    Enabled(true);
    if (!confirmado) {
        Focar(edCodClie);
        return false;
    }
    edCodClie->Text(codigo);
    edCliente->Text(nome);
    // When the focus returns to the field, edCodClieEnter records the new code as the old one. The
    // exit that follows then loads the customer without taking it for a change and opening the
    // registration again.
    Focar(edCodClie);
    edCodClieExit(edCodClie);
    return true;
}

} // namespace encomendas
