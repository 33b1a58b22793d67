// uFrmEncomendasJux.cpp
#include "encomendas/uFrmEncomendasJux.h"
#include "cadastros/Biblioteca.Classes.Prod.Cons.CodBarra.h"
#include "cadastros/UFrmVenda_CadCliente_Resumido.h"
#include "cadastros/uDialogosDaVenda.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "cadastros/ufrmPesquisaDeVendedoresAtivos.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "encomendas/uEncomendasJuxPedido.h"
#include "encomendas/uFrmEncomendasJux_RelLocacao.h"
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "encomendas/uFrmFecharEncomendasJux_Parcela.h"
#include "fiscal/uDmEcf.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uFrmCadastroDeSenhaDeNivelPersonalizado.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uPastasSistema.h"
#include "shell/uSessao.h"
#include "shell/uRegistro.h"
#include "vendas/GanchosVendas.h"
#include "vendas/uFrmEncomendasJux_DescItem.h"
#include "vendas/uFrmVendasFechar.h"
#include "vendas/uVendasBotoes.h"
#include "vendas/ufrmExcluirItemDoCupom.h"
#include "vendas/ufrmPesquisaDeProdutos.h"
#include <memory>

namespace encomendas {

// Runs the order screen: it opens a stored order into the item list, takes products in and hands
// the whole to the closing dialog. EncomendaAbrir has the order's header copied into the vAberto
// fields, and TbNovoClick passes those, the totals, the seller and the client to
// TFrmFecharEncomendasJux. TelaLimpar runs between orders, on closing and in the destructor, so
// that no order's state or mark outlives its use. Exchange and gift are modes of the product
// field, set by ModoDefinir and put back by small guard structs. FormShow prepares each show and
// opens a requested order as its last step.
TfrmEncomendasJux* frmEncomendasJux = nullptr;
// Sums over the orders opened during one show: FormShow sets them to zero and EncomendaAbrir adds
// to them. Two orders with discounts of 10 and 5 leave 15.
Currency vPedidosDesconto, vPedidosFrete;
std::string vComanda;

// Shows the screen modally on one order and tells whether it was closed through the closing
// dialog. The kind of screen is set before the show because FormShow refuses to go on without a
// valid one. An empty pPedido shows the screen without opening an order.
bool EncomendasJux_AbrirPedido(TForm* pDono, const std::string& pPedido)
{
    core::Form_CriarSeNil(frmEncomendasJux, 3);
    if (!frmEncomendasJux)
        return false;
    frmEncomendasJux->pForm_TipoTela = shell::TipoTela_Encomenda;
    frmEncomendasJux->pAbrirPedido = pPedido;
    // An answer of an earlier show is not this one's.
    frmEncomendasJux->pAbrirDescModif = false;
    core::MostraModal(pDono, frmEncomendasJux, true);
    // The global is tested again, since the form may have been destroyed during its modal show;
    // its destructor clears the pointer. The flag is set by TbNovoClick when the closing ends with
    // FecharComOk.
    return frmEncomendasJux && frmEncomendasJux->pAbrirDescModif;
}

// One set of hooks for the whole program, built at the first call. A hook may be unset, so test it
// before calling, as FormShow does with FecharVendaCriar.
TEncomendasJuxGanchos& EncomendasJuxGanchos()
{
    static TEncomendasJuxGanchos ganchos;
    return ganchos;
}

namespace {

// The stored order's work on the main connection; nullptr before the data modules exist.
std::unique_ptr<TEncomendasJuxPedido> Pedido()
{
    if (!shell::DMMaster || !shell::DmPedido)
        return nullptr;
    // Each call makes a new object that the caller owns; EncomendaAbrir and TbCancelarClick leave
    // without a word when they get nullptr instead.
    return std::make_unique<TEncomendasJuxPedido>(shell::DMMaster->IBServer, *shell::DmPedido);
}

// Every button starts at the same point, 1, 1, and differs just in name, caption and width;
// nothing in this helper sets them side by side.
TSpeedButton* Botao(TWinControl* pai, const char* nome, const char* legenda, int largura)
{
    TSpeedButton* b = core::Controle_Nomeado<TSpeedButton>(pai, nome, 1, 1, largura, 42);
    b->Caption(legenda);
    b->Flat(true);
    return b;
}

TLabel* Rotulo(TWinControl* pai, const char* nome, const std::string& texto, int x, int y, int w, int h)
{
    TLabel* l = core::Controle_Nomeado<TLabel>(pai, nome, x, y, w, h);
    l->Caption(texto);
    return l;
}

TPanel* Painel(TWinControl* pai, const char* nome, const std::string& legenda, int x, int y, int w, int h)
{
    TPanel* p = core::Controle_Nomeado<TPanel>(pai, nome, x, y, w, h);
    p->Caption(legenda);
    return p;
}

} // namespace

// Builds the controls first, then the data sets and search forms, and connects the handlers last.
// Code that needs a control from ListaCriar must come after that call and allow for a null
// pointer.
TfrmEncomendasJux::TfrmEncomendasJux(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmEncomendasJux");
    Caption("Encomendas");
    Position(poScreenCenter);
    KeyPreview(true);
    ClientWidth(1280);
    ClientHeight(600);

    Moldura.Montar(this, {.AlturaTitulo = 26, .BarraDeBotoes = false, .PainelDoForm = false,
                          .LegendaCentralizada = false, .LarguraLegenda = 600});
    // Just the title bar and its label are kept: the frame was asked for no form panel and no
    // button bar, so the first and last parts are ignored.
    std::tie(std::ignore, pnlCaption, lblPnlCaption, std::ignore) = Moldura.Partes();
    btnClose = core::Controle_Nomeado<TSpeedButton>(pnlCaption, "btnClose", 1254, 1, 23, 23);
    btnClose->Caption("X");
    btnClose->Flat(true);

    Panel7 = Painel(this, "Panel7", "", 0, 26, 1280, 44);
    Panel7->Align(alTop);
    TbNovo = Botao(Panel7, "TbNovo", "&Fechar-F10", 72);
    Bevel2 = core::Controle_Nomeado<TBevel>(Panel7, "Bevel2", 1, 4, 4, 36);
    TbExcluir = Botao(Panel7, "TbExcluir", "&Excluir Item", 73);
    btnTabelaPreco = Botao(Panel7, "btnTabelaPreco", "Tabela de Preços", 110);
    TbDevolucao = Botao(Panel7, "TbDevolucao", "Troca-F5", 65);
    btnBrinde = Botao(Panel7, "btnBrinde", "Brinde-F6", 65);
    btnUnificarPedido = Botao(Panel7, "btnUnificarPedido", "Unificar pedido [F7]", 120);
    btnDescProd = Botao(Panel7, "btnDescProd", "Desconto", 72);
    Bevel4 = core::Controle_Nomeado<TBevel>(Panel7, "Bevel4", 1, 4, 4, 36);
    TbCancelar = Botao(Panel7, "TbCancelar", "&Cancelar", 60);
    BtnAbrirEncomenda = Botao(Panel7, "BtnAbrirEncomenda", "Abrir encomenda", 100);
    btnContratoImprimir = Botao(Panel7, "btnContratoImprimir", "Contrato", 60);
    btnEncomendaImprimir = Botao(Panel7, "btnEncomendaImprimir", "Imprimir", 60);
    Bevel1 = core::Controle_Nomeado<TBevel>(Panel7, "Bevel1", 1, 4, 4, 36);
    TbCadClie = Botao(Panel7, "TbCadClie", "Clien&te ", 72);
    Bevel3 = core::Controle_Nomeado<TBevel>(Panel7, "Bevel3", 1, 4, 4, 36);
    btnSair = Botao(Panel7, "btnSair", "&Sair", 66);
    imgLogo = core::Controle_Nomeado<TImage>(Panel7, "imgLogo", 1170, 1, 100, 42);

    pnlCodigoDoProduto = Painel(this, "pnlCodigoDoProduto", "", 0, 520, 1280, 80);
    pnlCodigoDoProduto->Align(alBottom);
    Rotulo(pnlCodigoDoProduto, "Label1", "Última venda:", 8, 4, 90, 16);
    lblUltimaVenda = Rotulo(pnlCodigoDoProduto, "lblUltimaVenda", "", 8, 20, 120, 16);
    LblMenuFiscal = Rotulo(pnlCodigoDoProduto, "LblMenuFiscal", "Menu fiscal", 8, 44, 90, 16);
    LblMenuFiscal->Visible(false);
    pnlProduto = Painel(pnlCodigoDoProduto, "pnlProduto", "", 140, 2, 1000, 30);
    edProduto = core::Controle_Nomeado<TEdit>(pnlCodigoDoProduto, "edProduto", 420, 36, 380, 37);
    edProduto->CharCase(ecUpperCase);
    edProduto->MaxLength(20);
    edProduto->Font().Size(24);
    edProduto->Font().Style(fsBold);
    BtnConsulta = core::Controle_Nomeado<TSpeedButton>(pnlCodigoDoProduto, "BtnConsulta", 810, 40, 30, 30);
    BtnConsulta->Caption("...");
    Lbl_Placa = Rotulo(pnlCodigoDoProduto, "Lbl_Placa", "", 1020, 38, 200, 16);
    lblVendedor = Rotulo(pnlCodigoDoProduto, "lblVendedor", "", 1020, 56, 250, 16);
    lblComanda = Rotulo(pnlCodigoDoProduto, "lblComanda", "", 140, 44, 200, 18);

    ListaCriar();
    // The quantity's label and buttons sit beside the product field, which the list's part places on the form.
    if (lblQt) {
        // The parent changes before the bounds, because the coordinates count from the parent's
        // corner.
        lblQt->Parent(pnlCodigoDoProduto);
        lblQt->SetBounds(850, 44, 70, 20);
    }
    // The upper button covers 38 to 55 and the lower pair starts at 55, so they meet without a
    // gap. The shape and the "less" button share the same place.
    const struct {
        TControl* c;
        int topo;
    } quantidade[] = {{btnQtUpdateMais, 38}, {shpQtUpdateMenos, 55}, {btnQtUpdateMenos, 55}};
    // Controls that the list's part did not create are passed over.
    for (const auto& q : quantidade)
        if (q.c) {
            q.c->Parent(pnlCodigoDoProduto);
            q.c->SetBounds(925, q.topo, 30, 17);
        }

    pnlBalcao = Painel(this, "pnlBalcao", "", 440, 160, 400, 210);
    Rotulo(pnlBalcao, "lblBalcao", "Informe o vendedor", 10, 6, 380, 18);
    Rotulo(pnlBalcao, "lblBalcaoVendedor", "Vendedor", 10, 34, 80, 16);
    BCodVendedor = core::Controle_Nomeado<TEdit>(pnlBalcao, "BCodVendedor", 10, 52, 70, 24);
    BCodVendedor->MaxLength(4);
    BVendedor = core::Controle_Nomeado<TEdit>(pnlBalcao, "BVendedor", 90, 52, 300, 24);
    BVendedor->ReadOnly(true);
    BVendedor->TabStop(false);
    pnlBalcaoClie01 = Painel(pnlBalcao, "pnlBalcaoClie01", "", 4, 80, 392, 50);
    Rotulo(pnlBalcaoClie01, "lblBalcaoCliente", "Cliente", 6, 2, 80, 16);
    BCodClie = core::Controle_Nomeado<TEdit>(pnlBalcaoClie01, "BCodClie", 6, 20, 70, 24);
    BCodClie->MaxLength(6);
    btnClie01Pesquisar = core::Controle_Nomeado<TSpeedButton>(pnlBalcaoClie01, "btnClie01Pesquisar", 78, 20, 24, 24);
    btnClie01Pesquisar->Caption("...");
    BCliente = core::Controle_Nomeado<TEdit>(pnlBalcaoClie01, "BCliente", 106, 20, 280, 24);
    BCliente->ReadOnly(true);
    BCliente->TabStop(false);
    // Decided once, when the form is built; a later change of the parameter does not show until
    // the form is created again.
    pnlBalcaoClie01->Visible(shell::vPar_TpNegAutoEscola);
    PnlLocacaoReserva = Painel(pnlBalcao, "PnlLocacaoReserva", "", 4, 132, 392, 34);
    Rotulo(PnlLocacaoReserva, "lblEvento", "Evento de:", 6, 8, 70, 16);
    EdtDataEventoIni = core::Controle_Nomeado<TDateEdit>(PnlLocacaoReserva, "EdtDataEventoIni", 80, 4, 110, 24);
    Rotulo(PnlLocacaoReserva, "lblEventoAte", " até ", 196, 8, 36, 16);
    EdtDataEventoFim = core::Controle_Nomeado<TDateEdit>(PnlLocacaoReserva, "EdtDataEventoFim", 236, 4, 110, 24);
    PnlLocacaoReserva->Visible(false);
    BtnBalcaoOK = core::Controle_Nomeado<TButton>(pnlBalcao, "BtnBalcaoOK", 310, 172, 80, 28);
    BtnBalcaoOK->Caption("Ok");

    pnlComanda = Painel(this, "pnlComanda", "", 490, 200, 300, 110);
    Rotulo(pnlComanda, "lblPnlComanda", "Informe a comanda / mesa", 10, 6, 280, 18);
    edtComanda = core::Controle_Nomeado<TEdit>(pnlComanda, "edtComanda", 10, 36, 180, 28);
    edtComanda->MaxLength(10);
    btnComandaOK = core::Controle_Nomeado<TButton>(pnlComanda, "btnComandaOK", 200, 36, 80, 28);
    btnComandaOK->Caption("Ok");
    pnlComanda->Visible(false);

    // The form's own table of payment conditions, separate from the one of the same name in
    // DMMaster. Its fields must exist before FormShow fills it through FormaDePagto_Condicoes.
    cdsCOND01.CriarComCampos(
        {{"pagto", ftInteger}, {"PERCENTUAL", ftFloat}, {"PROMOCAO", ftString, 20}, {"DESCR", ftString, 20}});

    // The product search of the general parameters, made now so the first "..." opens without waiting.
    vendas::PesquisaDeProdutos_Criar(pForm_TipoTela);
    // The searches the screen owns.
    vFormPesquisaAbrirEncomendas = new cadastros::TfrmPesquisaDeVendas(this);
    // Belongs to this form and serves EncomendaAbrir. Cancelling and printing use the shared
    // cadastros::frmPesquisaDeVendas instead, so their settings do not mix with these.
    vFormPesquisaAbrirEncomendas->Caption("Pesquisa de Vendas");
    vFormPesquisaAbrirEncomendas->vVerTodasLojas = false;
    vFormPesquisaAbrirEncomendas->setChamadoPeloForm(this);
    vFormPesquisaAbrirEncomendas->setAtualisarPesquisa(true);
    // Made just with the restaurant module on; any use of vFormPesquisaUnificarPedido has to stay
    // under the same parameter.
    if (shell::vLojaMod_FrmRestaurante) {
        vFormPesquisaUnificarPedido = new cadastros::TfrmPesquisaDeVendas(this);
        vFormPesquisaUnificarPedido->Caption("Pesquisa de pedido para Unificar");
        vFormPesquisaUnificarPedido->vVerTodasLojas = false;
    }
    // The normal colours are remembered before any mode changes them; ModoDefinir starts from
    // these two values each time.
    pEdProdutoColor = edProduto->Color();
    pEdProdutoColorFont = edProduto->Font().Color();
    // The order of the tests matters: the hook may be unset, so its presence is checked before it
    // is called. The label shows only if the hook says yes and the station's setting is "S".
    LblMenuFiscal->Visible(vendas::VendasGanchos().PafEcfHomologado && vendas::VendasGanchos().PafEcfHomologado() &&
                           shell::vCfg_POSSUI_IF == "S");
    if (shell::Empresa_Perfil("KZQ") || shell::vLojaMod_frmEncomendas)
        WindowState(wsMaximized);

    // From here on the handlers are attached. All controls exist by now, so no event raised while
    // they were being built could reach a handler that uses a control still to come.
    TbNovo->OnClick = [this](TObject* s) { TbNovoClick(s); };
    TbExcluir->OnClick = [this](TObject* s) { TbExcluirClick(s); };
    btnTabelaPreco->OnClick = [this](TObject* s) { btnTabelaPrecoClick(s); };
    btnUnificarPedido->OnClick = [this](TObject* s) { btnUnificarPedidoClick(s); };
    TbDevolucao->OnClick = [this](TObject* s) { TbDevolucaoClick(s); };
    btnBrinde->OnClick = [this](TObject* s) { btnBrindeClick(s); };
    btnDescProd->OnClick = [this](TObject* s) { btnDescProdClick(s); };
    TbCancelar->OnClick = [this](TObject* s) { TbCancelarClick(s); };
    BtnAbrirEncomenda->OnClick = [this](TObject* s) { BtnAbrirEncomendaClick(s); };
    btnEncomendaImprimir->OnClick = [this](TObject* s) { btnEncomendaImprimirClick(s); };
    btnContratoImprimir->OnClick = [this](TObject* s) { btnContratoImprimirClick(s); };
    TbCadClie->OnClick = [this](TObject* s) { TbCadClieClick(s); };
    BtnConsulta->OnClick = [this](TObject* s) { BtnConsultaClick(s); };
    btnSair->OnClick = [this](TObject* s) { btnSairClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnSairClick(s); };
    LblMenuFiscal->OnClick = [this](TObject* s) { LblMenuFiscalClick(s); };
    edProduto->OnKeyPress = [this](TObject* s, Char& k) { edProdutoKeyPress(s, k); };
    edProduto->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edProdutoKeyDown(s, k, sh); };
    BCodVendedor->OnEnter = [this](TObject* s) { BCodVendedorEnter(s); };
    BCodVendedor->OnKeyPress = [this](TObject* s, Char& k) { BCodVendedorKeyPress(s, k); };
    BCodClie->OnEnter = [this](TObject* s) { BCodClieEnter(s); };
    BCodClie->OnExit = [this](TObject* s) { BCodClieExit(s); };
    BCodClie->OnKeyPress = [this](TObject* s, Char& k) { BCodClieKeyPress(s, k); };
    btnClie01Pesquisar->OnClick = [this](TObject* s) { btnClie01PesquisarClick(s); };
    BtnBalcaoOK->OnClick = [this](TObject* s) { BtnBalcaoOKClick(s); };
    btnComandaOK->OnClick = [this](TObject* s) { btnComandaOKClick(s); };
    edtComanda->OnKeyPress = [this](TObject* s, Char& k) { edtComandaKeyPress(s, k); };
    // A click on the list, the product panel or the tool bar goes to the same handler. The list
    // comes from ListaCriar, hence the test for null.
    for (TControl* c : std::initializer_list<TControl*>{CupomFiscal, pnlCodigoDoProduto, Panel7})
        if (c)
            c->OnClick = [this](TObject* s) { pnlCodigoDoProdutoClick(s); };
    // Enter walks through the rental period: from the first date to the second, and from the
    // second it acts as the Ok button. The key is zeroed so that the field does not process it as
    // well.
    EdtDataEventoIni->OnKeyPress = [this](TObject*, Char& k) {
        if (k == u'\r') {
            k = 0;
            EdtDataEventoFim->SetFocus();
        }
    };
    EdtDataEventoFim->OnKeyPress = [this](TObject*, Char& k) {
        if (k == u'\r') {
            k = 0;
            BtnBalcaoOKClick(EdtDataEventoFim);
        }
    };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnResize = [this](TObject* s) { FormResize(s); };
    OnCloseQuery = [this](TObject* s, bool& c) { FormCloseQuery(s, c); };
    OnClose = [this](TObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
}

TfrmEncomendasJux::~TfrmEncomendasJux()
{
    // An exception leaving a destructor would end the program, so a failed clearing stops here.
    try {
        TelaLimpar(false);
    } catch (const std::exception&) {
        // A mark that cannot be released now is taken over by the next terminal that opens the order.
    }
    if (frmEncomendasJux == this)
        frmEncomendasJux = nullptr;
}

// Prepares the screen at each show, not just the first. The order is fixed: check the kind, reset
// captions and data sets, load the payment conditions, clear the screen, and open the requested
// order last, since the clearing would wipe it.
void TfrmEncomendasJux::FormShow(TObject*)
{
    FormResize(this);
    // Fills vTela_Nome and returns false for an unknown kind. The screen then closes before any
    // shared setting below is changed.
    if (!EncomendasJux_TelaNome(pForm_TipoTela, vTela_Nome)) {
        core::Msg_ErroForm(this, "Tipo de tela não foi informado!", core::cCaixaPadrao);
        Close();
        return;
    }
    BotoesAtualizar();
    shell::vTipoTelaAtual = pForm_TipoTela;
    // The searches opened from here list the order kinds of this screen.
    shell::vPesquisa_TipoTela = pForm_TipoTela;
    Caption(vTela_Nome + " - " + shell::vCfg_LOJA + " - " + core::Data_Texto(shell::vDataHoje));
    lblPnlCaption->Caption(Caption());
    TituloAtualizar("");
    // Just an open data set is emptied; on the first show these may not be open yet.
    if (cdsMovi01.Active())
        cdsMovi01.EmptyDataSet();
    if (cdsProd01Foto.Active())
        cdsProd01Foto.EmptyDataSet();
    if (Edt_DescProdMax)
        Edt_DescProdMax->Visible(shell::vLojaMod_PARAM_DESC_PROD_MAX);
    if (Edt_DescBc_Usuario)
        Edt_DescBc_Usuario->Visible(false);
    Lbl_Placa->Caption("");
    lblUltimaVenda->Caption("");
    // The conditions of the first area are opened in DMMaster and copied into the form's own
    // table. Without DMMaster the step is left out and the screen still opens.
    if (shell::DMMaster) {
        std::string area;
        shell::Area_Primeira(shell::DMMaster->Consulta, area);
        shell::DMMaster->cdsCond01Abrir(area, "", true, "1");
        vendas::FormaDePagto_Condicoes(shell::DMMaster->cdsCOND01, cdsCOND01);
    }
    TelaLimpar(true);
    const std::string logo = shell::vPastaRaiz + "\\logo_carne.jpg";
    // The logo is optional: a missing file is passed over, and one that cannot be loaded is caught
    // below.
    if (FileExists(logo)) {
        try {
            imgLogo->Picture().LoadFromFile(CaminhoReal(logo));
        } catch (const std::exception&) {
            // A logo that is no picture leaves the tool bar without one.
        }
    }
    // The sums belong to one show, so they start at zero before EncomendaAbrir can add to them.
    vPedidosDesconto = vPedidosFrete = Currency();
    // A click still queued for the caller must not reach the new screen.
    Sleep(500);
    if (EncomendasJuxGanchos().FecharVendaCriar)
        EncomendasJuxGanchos().FecharVendaCriar();
    if (!pAbrirPedido.empty())
        EncomendaAbrir(pAbrirPedido);
}

// Places by hand what depends on the window size: the two question panels, the product row and the
// list. FormShow calls it too, so a window never resized is laid out as well.
void TfrmEncomendasJux::FormResize(TObject*)
{
    const int largura = ClientWidth();
    // Centres a control and lifts it by "acima". In a client area of 1280 by 600, pnlComanda (300
    // by 110) goes to 490, 245, and pnlBalcao (400 by 210, lifted by 30) to 440, 165.
    const auto centrar = [&](TControl* c, int acima) {
        c->Left((largura - c->Width()) / 2);
        c->Top((ClientHeight() - c->Height()) / 2 - acima);
    };
    centrar(pnlComanda, 0);
    centrar(pnlBalcao, 30);
    // Shifted left of the centre to leave room for the quantity. With a panel of 1280 and a label
    // of 70, the field starts at 450 - 80 = 370, the search button at 760, the label at 800 and
    // the quantity buttons at 870.
    edProduto->Left((pnlCodigoDoProduto->Width() - edProduto->Width()) / 2 - ((lblQt ? lblQt->Width() : 0) + 10));
    BtnConsulta->Left(edProduto->Left() + edProduto->Width() + 10);
    if (lblQt)
        lblQt->Left(BtnConsulta->Left() + BtnConsulta->Width() + 10);
    const int qt = lblQt ? lblQt->Left() + lblQt->Width() : BtnConsulta->Left() + BtnConsulta->Width() + 10;
    for (TControl* c : std::initializer_list<TControl*>{btnQtUpdateMais, shpQtUpdateMenos, btnQtUpdateMenos})
        if (c)
            c->Left(qt);
    Lbl_Placa->Left(qt + 40);
    lblVendedor->Left(qt + 40);
    if (!CupomFiscal)
        return;
    // The photo, when there is one, takes its width and 8 pixels more. At 1280 without a photo the
    // list is 1264 wide.
    CupomFiscal->Width(largura - 16 - (ImgProd01_Foto ? ImgProd01_Foto->Width() + 8 : 0));
    if (shell::Empresa_Perfil("QOV"))
        return;
    TListColumns& colunas = CupomFiscal->Columns();
    // ccIdLote is used as a column index below, so a list with too few columns is left as it is.
    if (colunas.Count() <= vendas::ccIdLote)
        return;
    // The hidden column gives 20 pixels to the code column. Testing for a width other than 0 makes
    // this happen once; otherwise each resize would widen the code column again.
    if (shell::Empresa_Perfil("QOX") && colunas[vendas::ccIdLote]->Width() != 0) {
        colunas[vendas::ccCodigo]->Width(colunas[vendas::ccCodigo]->Width() + 20);
        colunas[vendas::ccIdLote]->Width(0);
    }
    // The description takes what the other columns leave, so their widths are read after the
    // change above. For a list 1264 wide, 1236 pixels are shared out.
    std::vector<int> larguras;
    for (int i = 0; i < colunas.Count(); ++i)
        larguras.push_back(colunas[i]->Width());
    // The list's frame and scroll bar take their room of the width.
    colunas[vendas::ccDescricao]->Width(
        EncomendasJux_LarguraDescricao(larguras, vendas::ccDescricao, CupomFiscal->Width() - 28));
}

// Every way of closing passes here, the X and the exit button included. The open order is cleared
// without a question, and closing is not refused.
void TfrmEncomendasJux::FormCloseQuery(TObject*, bool& CanClose)
{
    TelaLimpar(false);
    CanClose = true;
}

void TfrmEncomendasJux::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key != VK_ESCAPE)
        return;
    // The decision depends on the setting and on whether there are items. The question is passed
    // as a function, so it can be asked when the answer is needed. If nothing is to be discarded,
    // the key goes on unchanged.
    if (!EncomendasJux_EscDescarta(shell::vCfg_ESC_PDV, Cupom.Count(), [this] {
            return core::Msg_Confirmacao(this, "Cancelar pedido?", core::TCaixa{250, 220});
        }))
        return;
    Key = 0;
    // Back to the normal mode before clearing, so that an exchange or gift begun earlier does not
    // carry over to the next order.
    ModoDefinir(TEncomendasJuxModo::Normal);
    TelaLimpar(true);
}

void TfrmEncomendasJux::ProdutoFocar()
{
    // A disabled window cannot give the focus to its controls, so it is enabled first. Callers
    // that disabled the form can rely on this to get it back.
    Enabled(true);
    if (edProduto->CanFocus())
        edProduto->SetFocus();
}

// Called from inside TEncomendasJuxPedido::Abrir, while the order is still being opened. The
// copies are kept for the closing: TbNovoClick hands them on, so a new header field has to be
// added in both places.
void TfrmEncomendasJux::CabecalhoMostrar(const TEncomendaCabecalho& c)
{
    vAbertoPedido = c.Pedido;
    vAbertoCodForn = c.CodForn;
    vAbertoClie01Nome = c.Clie01Nome;
    vAbertoObsp1 = c.Obsp1;
    vAbertoVendedor = c.Vendedor;
    vAbertoCondicao = c.Condicao;
    vAbertoTpg = c.Tpg;
    vAbertoDesconto = c.Desconto;
    vAbertoFrete = c.Frete;
    vAbertoDta_Proc = c.Dta_Proc;
    vAbertoDta_Producao = c.Dta_Producao;
    vAbertoEntrQtDiaria = c.EntrQtDiaria;
    vAbertoEntrKm = c.EntrKm;
    vAbertoEntrTaxaEntrega = c.EntrTaxaEntrega;
    vAbertoEntrEndereco = c.EntrEndereco;
    vAbertoEntrContato = c.EntrContato;
    vAbertoEntrFone = c.EntrFone;
    vAbertoCliePromoId = c.CliePromoId;
    // Runs before the seller and client are written, so the values of the stored order are the
    // ones that remain in the fields.
    IdentificacaoPedir();
    BCodVendedor->Text(c.Vendedor);
    BVendedor->Text(c.NomeVend);
    BCodClie->Text(c.CodForn);
    BCliente->Text(c.Clie01Nome);
    lblVendedor->Caption(c.Vendedor + " " + c.NomeVend);
}

// Opens the order given or, for an empty text, the one chosen in the search. It leaves the loop
// when an order is open, when the search is cancelled or on any failure but NaoMarcada, which
// brings the search up for another choice.
void TfrmEncomendasJux::EncomendaAbrir(const std::string& pPedido)
{
    const std::unique_ptr<TEncomendasJuxPedido> p = Pedido();
    if (!p)
        return;
    for (std::string pedido = pPedido;;) {
        if (pedido.empty()) {
            // Active is tested before Eof, so the position is not asked of a closed data set.
            // Cancelling here leaves the screen untouched.
            if (core::MostraModal(this, vFormPesquisaAbrirEncomendas, true) != mrOk ||
                !vFormPesquisaAbrirEncomendas->cdsPedi01.Active() || vFormPesquisaAbrirEncomendas->cdsPedi01.Eof())
                return;
            pedido = vFormPesquisaAbrirEncomendas->cdsPedi01.FieldByName("PEDIDO").AsString();
        }
        FPedido = pedido;
        TelaLimpar(false);
        // Assigned on both sides of TelaLimpar, so FPedido holds the chosen order during the
        // clearing and after it, whatever the clearing does to it.
        FPedido = pedido;
        // The list fills in one repaint; painting resumes on every way out.
        auto pintura = std::make_unique<TPinturaSuspensa>(this);
        TEncomendaCabecalho cabecalho;
        // Header and items are shown by callbacks while Abrir runs, and the whole comes back as
        // one result. On a failure the screen may therefore be partly filled, which the code after
        // the success branch undoes.
        const TEncomendaAbertura r = p->Abrir(
            pedido, shell::vDataHoje, [this](const TEncomendaCabecalho& c) { CabecalhoMostrar(c); },
            [this](const std::string& q) { return CarregarListView(q); }, cabecalho);
        if (r == TEncomendaAbertura::Aberta) {
            vAbertoPedido = cabecalho.Pedido;
            // The order brings its own seller, client and number, so neither question panel is
            // needed.
            pnlComanda->Visible(false);
            pnlBalcao->Visible(false);
            ComandaDefinir(cabecalho.NumNota);
            vPedidosDesconto += cabecalho.Desconto;
            vPedidosFrete += cabecalho.Frete;
            // The asterisk tells an order just opened from one just saved; TbNovoClick writes the
            // saved number without it.
            lblUltimaVenda->Caption(cabecalho.Pedido + " *");
            BotoesAtualizar();
            ProdutoFocar();
            return;
        }
        // Not opened: nothing of it stays, and no mark of this terminal is left on it.
        const std::string mensagem = EncomendaAbertura_Mensagem(r);
        vAbertoPedido.clear();
        TelaLimpar(false);
        // Painting resumes before any dialog appears; the message would otherwise stand over a
        // window that does not redraw.
        pintura.reset();
        // After these four results the seller and client are asked for again, so the user can
        // begin an order of his own.
        if (r == TEncomendaAbertura::NaoExiste || r == TEncomendaAbertura::NaoLiberada ||
            r == TEncomendaAbertura::NaoEncontrada || r == TEncomendaAbertura::NaoCarregada)
            IdentificacaoPedir();
        if (!mensagem.empty())
            core::Msg_InformacaoForm(this, mensagem, core::cCaixaPadrao);
        if (r != TEncomendaAbertura::NaoMarcada)
            return;
        // An empty text makes the next pass open the search; keeping the number would try the same
        // order again.
        pedido.clear();
    }
}

void TfrmEncomendasJux::BtnAbrirEncomendaClick(TObject*)
{
    // Opening clears the screen, so it is refused as long as there are items that would be lost.
    if (Cupom.Count() > 0) {
        core::Msg_InformacaoForm(this, "Já existe uma encomenda aberta!", core::cCaixaPadrao);
        return;
    }
    vPedi01IdTab = 0;
    vPedi01IdTab_Nome.clear();
    TelaLimpar(false);
    EncomendaAbrir("");
}

// Closes the order: checks the list, gathers the screen's state, shows the closing dialog and acts
// on its answer. The outcome is either "go on with the same order" or "start over", as
// EncomendasJux_FechamentoFim decides.
void TfrmEncomendasJux::TbNovoClick(TObject*)
{
    // A direct call does not go through the button, so its visibility and the form's state are
    // tested here. A second call while a closing is under way finds the form disabled and returns.
    if (!Enabled() || !TbNovo->Visible())
        return;
    // Enables the form again on every way out, exceptions included. It is declared before the form
    // is disabled.
    struct Habilitar {
        TfrmEncomendasJux& f;
        ~Habilitar() { f.Enabled(true); }
    } habilitar{*this};
    Enabled(false);
    const std::string msg = vendas::Vendas_MensagemDaTela(pForm_TipoTela, shell::vCfg_LOJA);
    if (!msg.empty())
        core::Msg_InformacaoForm(this, msg, core::cCaixaPadrao);
    // Under this profile a total below zero cannot be closed, unless EMPRESA contains the text
    // searched for; a total of exactly zero passes.
    if (shell::Empresa_Perfil("ZKX") && shell::DMMaster &&
        shell::DMMaster->cdsParam01.FieldByName("EMPRESA").AsString().find("ZOFRE") == std::string::npos &&
        TotalDoCupom < Currency()) {
        core::Msg_InformacaoForm(this, "Não é possivel \"Fechar\" com valor negativo!", core::cCaixaPadrao);
        ProdutoFocar();
        return;
    }
    // Left out when sales are split by room, with a scale or in the restaurant module. It runs
    // before the items are counted, so the count is taken from the list as it leaves it.
    // btnDescProdClick has the same condition.
    if (!shell::vPar_Venda_SepararEmAmbientes && !shell::vCfg_POSSUI_BALANCA && !shell::vLojaMod_FrmRestaurante)
        OrganizaQtdades();
    if (Cupom.Count() == 0) {
        // The general message appears just when vT5IgualT1_List_Msg returns false, so the user
        // does not get two for the same empty list.
        if (!vT5IgualT1_List_Msg())
            core::Msg_InformacaoForm(this, "Não há itens registrados!", core::TCaixa{300, 220});
        ProdutoFocar();
        return;
    }
    vT5IgualT1_List_Msg();
    // A copy of all that the closing needs, taken before the dialog opens.
    // EncomendasJux_FechamentoEntrada turns it into the dialog's input, so that step works without
    // the form.
    TEncomendasJuxOrigem o;
    o.pForm_TipoTela = pForm_TipoTela;
    o.vFrmWebPedirAutorizacao = vFrmWebPedirAutorizacao;
    o.vCodUsr_DescNoItem = vCodUsr_DescNoItem;
    o.vUnificarPedido = vUnificarPedido;
    o.vComanda = vComanda;
    o.Vendedor = BCodVendedor->Text();
    o.VendedorNome = BVendedor->Text();
    o.CodClie = BCodClie->Text();
    o.ClienteNome = BCliente->Text();
    o.vAbertoPedido = vAbertoPedido;
    o.vAbertoObsp1 = vAbertoObsp1;
    o.vAbertoCondicao = vAbertoCondicao;
    o.vAbertoTpg = vAbertoTpg;
    o.TotalDoCupomSoNormal = TotalDoCupomSoNormal;
    o.TotalDoCupom = TotalDoCupom;
    o.vAbertoDesconto = vAbertoDesconto;
    o.vAbertoFrete = vAbertoFrete;
    o.vAbertoDta_Proc = vAbertoDta_Proc;
    o.vAbertoDta_Producao = vAbertoDta_Producao;
    o.vAbertoEntrQtDiaria = vAbertoEntrQtDiaria;
    o.vAbertoEntrKm = vAbertoEntrKm;
    o.vAbertoEntrTaxaEntrega = vAbertoEntrTaxaEntrega;
    o.vAbertoEntrEndereco = vAbertoEntrEndereco;
    o.vAbertoEntrContato = vAbertoEntrContato;
    o.vAbertoEntrFone = vAbertoEntrFone;
    o.vAbertoCliePromoId = vAbertoCliePromoId;
    const TFecharEncomendasJuxEntrada e =
        EncomendasJux_FechamentoEntrada(o, shell::vCfg_POSSUI_BALANCA, shell::vLojaMod_FrmRestaurante);
    std::string salvo;
    // The first function fills the dialog before it is shown, the second takes the saved order
    // number out before the dialog is released; afterwards there is no form left to ask.
    const int resultado = core::Form_MostrarModalELiberar<TFrmFecharEncomendasJux>(
        FrmFecharEncomendasJux, this, core::TModalComo::SobreChamadorSombra,
        [&e](TFrmFecharEncomendasJux& f) {
            // The cast assigns just the input part that the dialog inherits; its window and
            // controls are not touched.
            static_cast<TFecharEncomendasJuxEntrada&>(f) = e;
            f.SetVend01(e.vVendedor, e.vVend01Nome);
            return true;
        },
        [&salvo](TFrmFecharEncomendasJux& f) { salvo = f.vPedido; });
    if (resultado == mrNone)
        return;
    const TEncomendasJuxFechamentoFim fim = EncomendasJux_FechamentoFim(
        resultado, shell::vCfg_POSSUI_BALANCA, shell::vLojaMod_FrmRestaurante, !pAbrirPedido.empty());
    if (fim.Reiniciar)
        lblUltimaVenda->Caption(salvo);
    // The order goes on: nothing is cleared. The form is enabled before the focus is set, and the
    // focus passes over the list to the product field.
    if (!fim.Reiniciar) {
        Enabled(true);
        if (CupomFiscal && CupomFiscal->CanFocus())
            CupomFiscal->SetFocus();
        ProdutoFocar();
        return;
    }
    IdentificacaoPedir();
    TelaLimpar(false);
    // Written after TelaLimpar, so that the clearing cannot remove it.
    pnlProduto->Caption(fim.PainelProduto);
    // For a screen opened on one order by EncomendasJux_AbrirPedido: the flag becomes that
    // function's result, and mrOk ends the modal show.
    if (fim.FecharComOk) {
        pAbrirDescModif = true;
        ModalResult(mrOk);
    }
}

void TfrmEncomendasJux::btnDescProdClick(TObject*)
{
    if (Cupom.Count() == 0) {
        core::Msg_InformacaoForm(this, "Não há itens registrado!", core::cCaixaPadrao);
        Enabled(true);
        // While the seller is still being asked for, the focus goes back to that question and not
        // to the product field.
        if (pnlBalcao->Visible() && BCodVendedor->CanFocus())
            BCodVendedor->SetFocus();
        else
            ProdutoFocar();
        return;
    }
    if (!shell::vPar_Venda_SepararEmAmbientes && !shell::vCfg_POSSUI_BALANCA && !shell::vLojaMod_FrmRestaurante)
        OrganizaQtdades();
    // The kind "Encomenda" also for a rental: the dialog knows no other.
    if (vendas::FrmEncomendasJuxDescItem_Abrir(this, Cupom, shell::TipoTela_Encomenda, vCodUsr_DescNoItem, vDescModif,
                                               vFrmWebPedirAutorizacao)) {
        // The totals come first, so that the payment is updated from the discounted amounts.
        // Nothing is recalculated when the dialog returns false.
        TotaisRecalcular();
        AtualizaFormaDePagto();
    }
}

// Cancels a stored order chosen in a search, independently of the one on screen. The permission
// and the actual cancelling are supplied as functions, so that TEncomendasJuxPedido can ask for
// both without knowing any window.
void TfrmEncomendasJux::TbCancelarClick(TObject*)
{
    // Brings this window to the front on every way out, after whatever dialogs were shown.
    struct Frente {
        TfrmEncomendasJux& f;
        ~Frente() { core::TrazJanelaParaFrente(&f); }
    } frente{*this};
    std::string pedido;
    core::Form_MostrarModalELiberar<cadastros::TfrmPesquisaDeVendas>(
        cadastros::frmPesquisaDeVendas, this, core::TModalComo::SobreChamadorSombra,
        [this](cadastros::TfrmPesquisaDeVendas& d) {
            d.Caption("Pesquisa de Vendas");
            d.vVerTodasLojas = false;
            d.setVendaExcluirUsar(true);
            d.setChamadoPeloForm(this);
            return true;
        },
        [&pedido](cadastros::TfrmPesquisaDeVendas& d) {
            // The number is copied while the search form still exists; an empty or closed result
            // leaves it blank and ends the action.
            if (d.cdsPedi01.Active() && !d.cdsPedi01.Eof())
                pedido = d.cdsPedi01.FieldByName("PEDIDO").AsString();
        });
    if (pedido.empty())
        return;
    const std::unique_ptr<TEncomendasJuxPedido> p = Pedido();
    if (!p)
        return;
    // Asks for a manager's password and reports who gave it. Must be assigned before Cancelar
    // runs, as must the function after it. If the password form is gone by then, the user is
    // returned blank.
    p->Autorizar = [this](const std::string& texto, std::string& usuario) {
        using shell::TfrmCadastroDeSenhaDeNivelPersonalizado;
        if (!TfrmCadastroDeSenhaDeNivelPersonalizado::VerificaAcesso(this, "cbGerente", texto, true))
            return false;
        usuario = shell::frmCadastroDeSenhaDeNivelPersonalizado
                      ? shell::frmCadastroDeSenhaDeNivelPersonalizado->V_Usuario
                      : std::string();
        return true;
    };
    p->CancelarVendaTotal = [this](const std::string& usuario, const std::string& pedido) {
        if (!fiscal::DmEcf || !shell::DMMaster)
            return false;
        // The user comes as text: "17" becomes 17, and a blank or unreadable one becomes 0. The
        // work runs in the sales transaction, IBCTransaction_Venda.
        return fiscal::DmEcf->DbPedi01_CancelarVendaTotal(this, shell::DMMaster->Consulta, true,
                                                          StrToIntDef(usuario, 0), "",
                                                          "CANCELAMENTO A PEDIDO DO CLIENTE", pedido,
                                                          shell::DMMaster->IBCTransaction_Venda);
    };
    const TEncomendaCancelamento r = p->Cancelar(pedido);
    const std::string mensagem = EncomendaCancelamento_Mensagem(r);
    // A failure is shown as an error and other results as information; a result without a text
    // shows nothing.
    if (r == TEncomendaCancelamento::Falhou)
        core::Msg_ErroForm(this, mensagem, core::cCaixaPadrao);
    else if (!mensagem.empty())
        core::Msg_InformacaoForm(this, mensagem, core::cCaixaPadrao);
}

// Lets the user pick an order for printing. On false pPedido is left as it was. The second
// parameter has no name and does not influence the result.
bool TfrmEncomendasJux::PedidoPesquisar(std::string& pPedido, bool)
{
    using cadastros::frmPesquisaDeVendas;
    core::Form_CriarSeNil(frmPesquisaDeVendas, 3);
    if (!frmPesquisaDeVendas)
        return false;
    frmPesquisaDeVendas->Caption("Pesquisa de Vendas");
    frmPesquisaDeVendas->vVerTodasLojas = false;
    frmPesquisaDeVendas->setChamadoPeloForm(this);
    // The shared form is not released here, so it may hold results of an earlier use; those are
    // searched again before the show. With no earlier rows, the search waits for the user.
    if (frmPesquisaDeVendas->cdsPedi01.Active() && !frmPesquisaDeVendas->cdsPedi01.IsEmpty())
        frmPesquisaDeVendas->btnPesquisarClick(frmPesquisaDeVendas);
    if (core::MostraModal(this, frmPesquisaDeVendas, true) != mrOk || !frmPesquisaDeVendas->cdsPedi01.Active() ||
        frmPesquisaDeVendas->cdsPedi01.Eof())
        return false;
    pPedido = frmPesquisaDeVendas->cdsPedi01.FieldByName("PEDIDO").AsString();
    return true;
}

void TfrmEncomendasJux::btnEncomendaImprimirClick(TObject*)
{
    // Cleans up on every return below. The pointers are set to nullptr at once, because Release in
    // the VCL defers the deletion and the next use must not find the old forms. ProcessMessages
    // then lets the waiting messages run before this window comes forward.
    struct Restaurar {
        TfrmEncomendasJux& f;
        ~Restaurar()
        {
            if (FrmFecharEncomendasJux) {
                FrmFecharEncomendasJux->Release();
                FrmFecharEncomendasJux = nullptr;
            }
            if (FrmFecharEncomendasJux_Parcela) {
                FrmFecharEncomendasJux_Parcela->Release();
                FrmFecharEncomendasJux_Parcela = nullptr;
            }
            if (shell::DMMaster)
                shell::DMMaster->Consulta.Close();
            f.btnEncomendaImprimir->Enabled(true);
            Application->ProcessMessages();
            f.BringToFront();
        }
    } restaurar{*this};
    btnEncomendaImprimir->Enabled(false);
    std::string pedido;
    if (!PedidoPesquisar(pedido, false))
        return;
    core::Form_CriarSeNil(FrmFecharEncomendasJux, 3);
    core::Form_CriarSeNil(FrmFecharEncomendasJux_Parcela, 3);
    // Both forms and the data module are needed together; whichever form was created is released
    // by the guard.
    if (!FrmFecharEncomendasJux || !FrmFecharEncomendasJux_Parcela || !shell::DMMaster)
        return;
    // Instalments left from another order are removed before those of this one are loaded.
    if (FrmFecharEncomendasJux_Parcela->CdsRece01.Active())
        FrmFecharEncomendasJux_Parcela->CdsRece01.EmptyDataSet();
    FrmFecharEncomendasJux->pForm_TipoTela = pForm_TipoTela;
    if (!FrmFecharEncomendasJux->ImprimeCdsAbrir(pedido))
        return;
    // GravaCdsRece01 is not given the order as an argument, so the number is set first. The
    // printing follows once header and instalments are loaded.
    FrmFecharEncomendasJux_Parcela->vPedi01Pedido = pedido;
    FrmFecharEncomendasJux_Parcela->GravaCdsRece01(shell::DMMaster->Consulta);
    FrmFecharEncomendasJux->ImprimeEncomendas(pedido);
}

void TfrmEncomendasJux::btnContratoImprimirClick(TObject*)
{
    std::string pedido;
    if (!PedidoPesquisar(pedido, false))
        return;
    FPedido = pedido;
    Locacao_ImprimirContrato(FPedido);
}

void TfrmEncomendasJux::TbCadClieClick(TObject*)
{
    if (!shell::Acesso_Modulo("frmCadastroDeCliente")) {
        core::Msg_InformacaoForm(this, "Seu usuário não tem acesso ao \"cadastro de cliente\".", core::cCaixaPadrao);
        return;
    }
    using cadastros::FrmVenda_CadCliente_Resumido;
    core::Form_CriarSeNil(FrmVenda_CadCliente_Resumido, 3);
    if (!FrmVenda_CadCliente_Resumido)
        return;
    // Releases the client form even if the search throws. The pointer is tested again, as it may
    // have been cleared in the meantime.
    struct Liberar {
        ~Liberar()
        {
            if (FrmVenda_CadCliente_Resumido) {
                FrmVenda_CadCliente_Resumido->Release();
                FrmVenda_CadCliente_Resumido = nullptr;
            }
        }
    } liberar;
    FrmVenda_CadCliente_Resumido->ConsultaCliente(this, "CODCLIE", "-1", true);
}

// Exchange and gift exclude each other: each call sets both flags, and Normal clears both. The
// colours are derived from the ones saved in the constructor, so repeated switching does not
// drift.
void TfrmEncomendasJux::ModoDefinir(TEncomendasJuxModo pModo)
{
    pF5Press = pModo == TEncomendasJuxModo::Troca;
    pF6Press = pModo == TEncomendasJuxModo::Brinde;
    TColor cor = 0, fonte = 0;
    EncomendasJux_ModoCores(pModo, pEdProdutoColor, pEdProdutoColorFont, cor, fonte);
    edProduto->Color(cor);
    edProduto->Font().Color(fonte);
}

// Starts an exchange by switching the mode and sending Enter to the empty product field.
// Afterwards the mode goes back: a screen already in exchange stays there, any other state ends in
// Normal.
void TfrmEncomendasJux::TbDevolucaoClick(TObject*)
{
    if (!EncomendasJux_TrocaPermitida(shell::vPar_Venda_HabilitarTelaSimplificada,
                                      shell::vLojaPar_FrmDevolucaoDeCliente))
        return;
    edProduto->Clear();
    const bool antes = pF5Press;
    struct Restaurar {
        TfrmEncomendasJux& f;
        bool troca;
        ~Restaurar() { f.ModoDefinir(troca ? TEncomendasJuxModo::Troca : TEncomendasJuxModo::Normal); }
    } restaurar{*this, antes};
    ModoDefinir(TEncomendasJuxModo::Troca);
    ProdutoFocar();
    // The handler takes the key by reference and may change it, so a variable is needed.
    Char enter = u'\r';
    edProdutoKeyPress(edProduto, enter);
}

void TfrmEncomendasJux::btnBrindeClick(TObject*)
{
    // Emptied first, so that text in the field after the search can only be the product just
    // chosen; if it is still blank, the mode is not changed.
    edProduto->Clear();
    BtnConsultaClick(btnBrinde);
    if (Trim(edProduto->Text()).empty())
        return;
    struct Restaurar {
        TfrmEncomendasJux& f;
        ~Restaurar() { f.ModoDefinir(TEncomendasJuxModo::Normal); }
    } restaurar{*this};
    // Set after the search and before the Enter, so that just this one product is entered as a
    // gift. The guard returns the field to Normal even if the entry fails.
    ModoDefinir(TEncomendasJuxModo::Brinde);
    ProdutoFocar();
    Char enter = u'\r';
    edProdutoKeyPress(edProduto, enter);
}

void TfrmEncomendasJux::BtnConsultaClick(TObject*)
{
    vendas::TPesquisaDeProdutosFiltro filtro;
    filtro.TipoTela = pForm_TipoTela;
    // The period is switched on just for the rental reservation screen. The dates of the open
    // order are passed in either case, but Periodo is what marks them as wanted.
    filtro.Periodo = pForm_TipoTela == shell::TipoTela_LocacaoReserva;
    filtro.PeriodoIni = vAbertoDta_Proc;
    filtro.PeriodoFim = vAbertoDta_Producao;
    std::string codigo;
    // Without a choice the field keeps its text; the focus returns to it either way.
    if (vendas::PesquisaDeProdutos_Escolher(this, codigo, &filtro))
        edProduto->Text(codigo);
    ProdutoFocar();
}

// Goes through FormCloseQuery, which clears the order, so no clearing is needed here.
void TfrmEncomendasJux::btnSairClick(TObject*) { Close(); }

void TfrmEncomendasJux::LblMenuFiscalClick(TObject*)
{
    // The menu is a registered action, so this form does not depend on its code; where none is
    // registered, the click does nothing.
    if (shell::Registro().TemAcao("MenuFiscal"))
        shell::Registro().Executar("MenuFiscal", this);
}

} // namespace encomendas
