// uFrmVendasGeral.cpp
#include "encomendas/uFrmVendasGeral.h"
#include "cadastros/uDialogosDaVenda.h"
#include "cadastros/ufrmPesquisaDeVendas.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTeclas.h"
#include "encomendas/uFrmEncomendasJux_RelLocacao.h"
#include "encomendas/uFrmFecharEncomendasJux.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmPedido.h"
#include "estado/EmpresaPerfil.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/ufrmPesquisaDeProdutos.h"

namespace encomendas {

// Runs the rental screen in two modes set by pForm_TipoTela: handing orders out and taking them
// back. The first page lists open orders from CdsPedi01Aberto; the delivery mode marks and
// processes several at once, while the return mode opens one order's items in CdsMovi01 on the
// second page. There, typed codes and marked rows go through Itens, which reports changes back for
// the totals, and TbNovoClick hands the result to the closing form. The mode must be set after
// construction and before the form is shown, and LimparTela brings the screen back to a freshly
// read list.
TFrmVendasGeral* FrmVendasGeral = nullptr;

namespace {

TButton* VgBotao(TWinControl* pai, const char* nome, const char* legenda, int x, int y, int w)
{
    TButton* b = core::Controle_Nomeado<TButton>(pai, nome, x, y, w, 30);
    b->Caption(legenda);
    return b;
}

TLabel* VgRotulo(TWinControl* pai, const char* nome, const std::string& texto, int x, int y, int w, int h)
{
    TLabel* l = core::Controle_Nomeado<TLabel>(pai, nome, x, y, w, h);
    l->Caption(texto);
    return l;
}

TPanel* VgPainel(TWinControl* pai, const char* nome, int x, int y, int w, int h)
{
    TPanel* p = core::Controle_Nomeado<TPanel>(pai, nome, x, y, w, h);
    // A VCL panel shows its name as caption by default, so the text is emptied.
    p->Caption("");
    p->BevelOuter(bvNone);
    return p;
}

TDBGrid* VgGrade(TWinControl* pai, const char* nome, int x, int y, int w, int h)
{
    TDBGrid* g = core::Controle_Nomeado<TDBGrid>(pai, nome, x, y, w, h);
    g->ReadOnly(true);
    // Added to the options already set, so the grid's defaults survive.
    g->Options(g->Options() | dgRowSelect);
    return g;
}

// Both grids use these colours. In the orders list green means the date is today or later and
// maroon that it has passed; in the items grid they tell partly returned from not returned.
constexpr TColor kVgCorPendente = clMaroon, kVgCorParcial = clGreen;

} // namespace

TFrmVendasGeral::TFrmVendasGeral(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmVendasGeral");
    Caption("Locação");
    Position(poScreenCenter);
    // Lets the form see keys before the focused control, which FormKeyDown needs for F10 and Esc.
    KeyPreview(true);
    ClientWidth(1000);
    ClientHeight(600);

    // The fields must exist before the grid models below are built on these tables.
    VendasGeral_CdsPedi01AbertoCriar(CdsPedi01Aberto);
    VendasGeral_CdsMovi01Criar(CdsMovi01);

    Notebook1 = core::Controle_Nomeado<TNotebook>(this, "Notebook1", 0, 0, 1000, 600);
    Notebook1->Align(alClient);
    // Default pages are dropped so that indexes 0 and 1 are the two added here. Later code
    // switches by name, so these texts must match the ActivePage calls.
    Notebook1->Pages().Clear();
    Notebook1->Pages().Add("Inicio");
    Notebook1->Pages().Add("FrmVenda");
    TPage* inicio = Notebook1->Page(0);
    TPage* venda = Notebook1->Page(1);

    // ---- page "Inicio"
    Notebook2 = core::Controle_Nomeado<TNotebook>(inicio, "Notebook2", 0, 0, 1000, 540);
    Notebook2->Align(alClient);
    Notebook2->Pages().Clear();
    Notebook2->Pages().Add("TelaLocacao LocacaoOuDevolucao");
    TPage* lista = Notebook2->Page(0);
    PnlFiltro = VgPainel(lista, "PnlFiltro", 0, 0, 1000, 44);
    PnlFiltro->Align(alTop);
    VgRotulo(PnlFiltro, "lblFiltroPedido", "Pedido:", 10, 14, 50, 18);
    EdtFiltroPedido = core::Controle_Nomeado<TEdit>(PnlFiltro, "EdtFiltroPedido", 64, 8, 140, 28);
    EdtFiltroPedido->MaxLength(10);
    TbPesquisar = VgBotao(PnlFiltro, "TbPesquisar", "&Pesquisar", 214, 7, 100);
    PnlTelaLocacao_Locacao_Rodape = VgPainel(lista, "PnlTelaLocacao_Locacao_Rodape", 0, 496, 1000, 44);
    PnlTelaLocacao_Locacao_Rodape->Align(alBottom);
    BtnLocar = VgBotao(PnlTelaLocacao_Locacao_Rodape, "BtnLocar", "&Entregar", 10, 7, 120);
    BtnTermoDeVistoria = VgBotao(PnlTelaLocacao_Locacao_Rodape, "BtnTermoDeVistoria", "&Termo de Vistoria", 140, 7, 150);
    BtnLocarReimprimir =
        VgBotao(PnlTelaLocacao_Locacao_Rodape, "BtnLocarReimprimir", "&Reimprimir Locação", 300, 7, 160);
    PnlTelaLocacao_Devolucao_Rodape = VgPainel(lista, "PnlTelaLocacao_Devolucao_Rodape", 0, 452, 1000, 44);
    PnlTelaLocacao_Devolucao_Rodape->Align(alBottom);
    GrdTelaLocacao_LocacaoOuDevolucao = VgGrade(lista, "GrdTelaLocacao_LocacaoOuDevolucao", 0, 44, 1000, 400);
    GrdTelaLocacao_LocacaoOuDevolucao->Align(alClient);
    const std::tuple<const char*, const char*, int> colunasPedidos[] = {
        {"Marcado", "...", 30},       {"Pedido", "Pedido", 100},      {"Data", "Data", 90},
        {"Dta_Proc", "Evento Ini.", 90}, {"Dta_Producao", "Evento Fin.", 90}, {"lkClie01Nome", "Nome", 330},
        {"Bruto", "Bruto", 80},       {"Desconto", "Desconto", 80},   {"Liquido", "Liquido", 80}};
    for (auto [campo, titulo, largura] : colunasPedidos)
        core::DBGrid_AdicionaColuna(GrdTelaLocacao_LocacaoOuDevolucao, campo, titulo, largura, false);
    // The form owns the model and the grid only points at it; the destructor undoes the link.
    m_pedidos = std::make_unique<TDataSetModel>(&CdsPedi01Aberto);
    GrdTelaLocacao_LocacaoOuDevolucao->Modelo(m_pedidos.get());

    PnlInferior = VgPainel(inicio, "PnlInferior", 0, 540, 1000, 60);
    PnlInferior->Align(alBottom);
    btnSair_00 = VgBotao(PnlInferior, "btnSair_00", "&Sair", 880, 14, 100);
    VgRotulo(PnlInferior, "lblUltimaVendaTitulo", "Última venda:", 10, 8, 100, 18);
    lblUltimaVenda = VgRotulo(PnlInferior, "lblUltimaVenda", "", 10, 28, 200, 18);

    // ---- page "FrmVenda"
    PnlBarra = VgPainel(venda, "PnlBarra", 0, 0, 1000, 44);
    PnlBarra->Align(alTop);
    TbNovo = VgBotao(PnlBarra, "TbNovo", "&Fechar-F10", 10, 7, 110);
    TbCadClie = VgBotao(PnlBarra, "TbCadClie", "Clien&te ", 130, 7, 90);
    BtnVoltar = VgBotao(PnlBarra, "BtnVoltar", "&Voltar", 230, 7, 90);
    btnSair_01 = VgBotao(PnlBarra, "btnSair_01", "&Sair", 880, 7, 100);
    cbMarcarTodos = core::Controle_Nomeado<TCheckBox>(venda, "cbMarcarTodos", 6, 48, 200, 20);
    cbMarcarTodos->Caption("Marcar todos");
    GrdGridVenda = VgGrade(venda, "GrdGridVenda", 0, 70, 1000, 330);
    const std::tuple<const char*, const char*, int> colunasItens[] = {
        {"Marcado", "...", 30},          {"lkCodProdNumero", "Código", 90}, {"lkProd01Descr", "Produto", 450},
        {"Qtdade", "Qt.", 70},           {"QtdadeDevolvida", "Qt.Devol.", 80}, {"Preco", "Preço", 90},
        {"klPrecoTotal", "Total", 100},  {"Ambiente", "Ambiente", 100}};
    for (auto [campo, titulo, largura] : colunasItens)
        core::DBGrid_AdicionaColuna(GrdGridVenda, campo, titulo, largura, false);
    // Index 0 is "Marcado", the first entry of the table above.
    GrdGridVenda->Columns()[0]->Alignment(taCenter);
    m_itens = std::make_unique<TDataSetModel>(&CdsMovi01);
    GrdGridVenda->Modelo(m_itens.get());
    pnlProduto = VgPainel(venda, "pnlProduto", 0, 404, 1000, 30);
    pnlProduto->Font().Size(14);
    edProduto = core::Controle_Nomeado<TEdit>(venda, "edProduto", 300, 438, 380, 37);
    edProduto->CharCase(ecUpperCase);
    edProduto->MaxLength(20);
    edProduto->Font().Size(20);
    BtnConsulta = VgBotao(venda, "BtnConsulta", "...", 690, 442, 34);
    PnlTelaLocacaoDevolucaoGrid = VgPainel(venda, "PnlTelaLocacaoDevolucaoGrid", 0, 480, 1000, 80);
    lblPendente = VgRotulo(PnlTelaLocacaoDevolucaoGrid, "lblPendente", "Pendente", 10, 6, 90, 18);
    lblPendente->Font().Color(kVgCorPendente);
    lblPendente->Font().Style(fsBold);
    lblParcial = VgRotulo(PnlTelaLocacaoDevolucaoGrid, "lblParcial", "Parcial", 10, 28, 90, 18);
    lblParcial->Font().Color(kVgCorParcial);
    lblParcial->Font().Style(fsBold);
    lbTotalDaDevolucao = VgRotulo(PnlTelaLocacaoDevolucaoGrid, "lbTotalDaDevolucao", "", 500, 4, 480, 18);
    lbTotalDaDiferencaDevolucao = VgRotulo(PnlTelaLocacaoDevolucaoGrid, "lbTotalDaDiferencaDevolucao", "", 500, 28, 480, 18);
    lbTotalPreco_BrutoDaDevolucao =
        VgRotulo(PnlTelaLocacaoDevolucaoGrid, "lbTotalPreco_BrutoDaDevolucao", "", 500, 52, 480, 18);
    PnlTotais = VgPainel(venda, "PnlTotais", 0, 564, 1000, 30);
    lbTotalDoCupom = VgRotulo(PnlTotais, "lbTotalDoCupom", "", 500, 4, 480, 20);
    // A fixed-width font gives texts of equal length equal width across the total lines.
    for (TLabel* l : {lbTotalDaDevolucao, lbTotalDaDiferencaDevolucao, lbTotalPreco_BrutoDaDevolucao, lbTotalDoCupom})
        l->Font().Name("Monospace");

    // Kept so that LimparTela can put the field's original colours back.
    m_corProduto = edProduto->Color();
    m_corProdutoFonte = edProduto->Font().Color();
    if (shell::Empresa_Perfil("KZQ") || shell::vLojaMod_frmEncomendas)
        WindowState(wsMaximized);

    // Called by Itens when its rows change, with the dataset on the row to show: the product line
    // and the totals are redrawn from it.
    Itens.AoMudar = [this](TDataSet& ds) {
        pnlProduto->Caption(VendasGeral_ProdutoLinha(ds.FieldByName("lkProd01Descr").AsString(),
                                                     ds.FieldByName("Preco").AsCurrency()));
        MostrarTotais();
    };

    TbPesquisar->OnClick = [this](TObject* s) { TbPesquisarClick(s); };
    EdtFiltroPedido->OnKeyPress = [this](TObject* s, Char& k) { EdtFiltroPedidoKeyPress(s, k); };
    GrdTelaLocacao_LocacaoOuDevolucao->OnDblClick = [this](TObject* s) { GrdTelaLocacao_LocacaoOuDevolucaoDblClick(s); };
    // The keyboard choice goes through the same handler as the double click.
    core::DBGrid_TeclasDeEscolha(GrdTelaLocacao_LocacaoOuDevolucao,
                                 [this](TObject* s) { GrdTelaLocacao_LocacaoOuDevolucaoDblClick(s); });
    GrdTelaLocacao_LocacaoOuDevolucao->OnTitleClick = [this](TColumn* c) {
        core::DBGrid_OrdenaPelaColuna(GrdTelaLocacao_LocacaoOuDevolucao, c);
    };
    GrdTelaLocacao_LocacaoOuDevolucao->OnCoresCelula = [this](TObject*, int Row, TColumn*, TGridDrawState, TColor&,
                                                             TColor& Fonte) {
        // Painting may ask for a row that is not loaded; it keeps the default colour.
        if (Row < 0 || Row >= CdsPedi01Aberto.LinhasCarregadas())
            return;
        const int atual = CdsPedi01Aberto.RecNo();
        // Grid rows start at 0 and RecNo at 1. The cursor is moved only to read the row and must
        // be put back, or painting would change the current order.
        CdsPedi01Aberto.RecNo(Row + 1);
        const TField& f = CdsPedi01Aberto.FieldByName(pForm_TipoTela == shell::TipoTela_LocacaoLocacao ? "Dta_Proc"
                                                                                                       : "Dta_Producao");
        // Times are cut off before comparing: with 10 May as today, an event on 10 May at any hour
        // is green and one on 9 May maroon. A null date keeps the default colour.
        if (!f.IsNull())
            Fonte = core::Data_SoData(f.AsDateTime()) >= core::Data_SoData(shell::vDataHoje) ? kVgCorParcial
                                                                                             : kVgCorPendente;
        CdsPedi01Aberto.RecNo(atual);
    };
    BtnLocar->OnClick = [this](TObject* s) { BtnLocarClick(s); };
    BtnTermoDeVistoria->OnClick = [this](TObject* s) { BtnTermoDeVistoriaClick(s); };
    BtnLocarReimprimir->OnClick = [this](TObject* s) { BtnLocarReimprimirClick(s); };
    btnSair_00->OnClick = [this](TObject*) { Close(); };
    btnSair_01->OnClick = [this](TObject*) { Close(); };
    BtnVoltar->OnClick = [this](TObject* s) { BtnVoltarClick(s); };
    edProduto->OnKeyPress = [this](TObject* s, Char& k) { edProdutoKeyPress(s, k); };
    BtnConsulta->OnClick = [this](TObject* s) { BtnConsultaClick(s); };
    GrdGridVenda->OnDblClick = [this](TObject* s) { GrdGridVendaDblClick(s); };
    core::DBGrid_TeclasDeEscolha(GrdGridVenda, [this](TObject* s) { GrdGridVendaDblClick(s); });
    GrdGridVenda->OnCoresCelula = [this](TObject*, int Row, TColumn*, TGridDrawState, TColor&, TColor& Fonte) {
        // Return colours have no meaning in the delivery mode.
        if (pForm_TipoTela != shell::TipoTela_LocacaoDevolucao || Row < 0 || Row >= CdsMovi01.LinhasCarregadas())
            return;
        const int atual = CdsMovi01.RecNo();
        CdsMovi01.RecNo(Row + 1);
        const double qt = CdsMovi01.FieldByName("Qtdade").AsFloat();
        const double devolvida = CdsMovi01.FieldByName("QtdadeDevolvida").AsFloat();
        // For a quantity of 3, none returned is maroon, 1 returned is green, and all 3 returned
        // keeps the default colour.
        if (qt > devolvida)
            Fonte = devolvida != 0 ? kVgCorParcial : kVgCorPendente;
        CdsMovi01.RecNo(atual);
    };
    cbMarcarTodos->OnClick = [this](TObject* s) { cbMarcarTodosClick(s); };
    TbCadClie->OnClick = [this](TObject* s) { TbCadClieClick(s); };
    TbNovo->OnClick = [this](TObject* s) { TbNovoClick(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };

    EdtFiltroPedido->Clear();
    // Starts with no mode, so a caller that does not set one is turned away by ConfigurarTela.
    pForm_TipoTela.clear();
}

TFrmVendasGeral::~TFrmVendasGeral()
{
    // The models and tables are members and die before the base form destroys its grids, so the
    // grids must let go of them here.
    GrdTelaLocacao_LocacaoOuDevolucao->Modelo(nullptr);
    GrdGridVenda->Modelo(nullptr);
    if (FrmVendasGeral == this)
        FrmVendasGeral = nullptr;
}

void TFrmVendasGeral::FormShow(TObject*)
{
    // With an unknown mode the error has been shown already and the form closes without loading
    // anything.
    if (!ConfigurarTela()) {
        Close();
        return;
    }
    if (shell::DMMaster) {
        std::string area;
        // The first area found decides which payment conditions are opened for the closing.
        shell::Area_Primeira(shell::DMMaster->Consulta, area);
        shell::DMMaster->cdsCond01Abrir(area, "", true, "1");
    }
    lblUltimaVenda->Caption("");
}

// Sets the screen up for the current mode and loads the orders list; false when the mode is
// neither of the two.
bool TFrmVendasGeral::ConfigurarTela()
{
    // Everything that depends on the mode is hidden first, so showing the form again in the other
    // mode leaves nothing behind. "Ambiente" is not shown again by either branch.
    BtnVoltar->Visible(false);
    cbMarcarTodos->Visible(false);
    PnlTelaLocacaoDevolucaoGrid->Visible(false);
    PnlTelaLocacao_Locacao_Rodape->Visible(false);
    PnlTelaLocacao_Devolucao_Rodape->Visible(false);
    core::DBGrid_MostraColuna(GrdTelaLocacao_LocacaoOuDevolucao, "Marcado", false);
    for (const char* c : {"Marcado", "Ambiente", "QtdadeDevolvida"})
        core::DBGrid_MostraColuna(GrdGridVenda, c, false);
    const std::string titulo = VendasGeral_Titulo(pForm_TipoTela);
    if (pForm_TipoTela == shell::TipoTela_LocacaoLocacao) {
        PnlTelaLocacao_Locacao_Rodape->Visible(true);
        core::DBGrid_MostraColuna(GrdTelaLocacao_LocacaoOuDevolucao, "Marcado", true);
    } else if (pForm_TipoTela == shell::TipoTela_LocacaoDevolucao) {
        cbMarcarTodos->Visible(true);
        PnlTelaLocacao_Devolucao_Rodape->Visible(true);
        for (const char* c : {"Marcado", "QtdadeDevolvida"})
            core::DBGrid_MostraColuna(GrdGridVenda, c, true);
        BtnVoltar->Visible(true);
        PnlTelaLocacaoDevolucaoGrid->Visible(true);
    } else {
        core::Msg_ErroForm(this, kVendasGeralMsgTipoTela, core::cCaixaPadrao);
        return false;
    }
    // Also reads the orders list, so the mode must be known to be valid by this point.
    LimparTela();
    shell::vTipoTelaAtual = pForm_TipoTela;
    // The searches opened from here list the order kinds of this screen.
    shell::vPesquisa_TipoTela = pForm_TipoTela;
    Caption(titulo + " - " + shell::vCfg_LOJA + " - " + core::Data_Texto(shell::vDataHoje));
    return true;
}

// Returns to the first page with empty fields, no items and a fresh orders list. It serves the
// start, the Back button, Esc in the product field and the end of a closing.
void TFrmVendasGeral::LimparTela()
{
    if (VendasGeral_Titulo(pForm_TipoTela).empty()) {
        Close();
        return;
    }
    EdtFiltroPedido->Clear();
    vPedido.clear();
    edProduto->Clear();
    pnlProduto->Caption("");
    for (TLabel* l : {lbTotalDaDevolucao, lbTotalDaDiferencaDevolucao, lbTotalPreco_BrutoDaDevolucao})
        l->Caption("");
    // One unit is the quantity for a code typed without one.
    Quantidade = Currency(1);
    Itens.Zerar();
    edProduto->Color(m_corProduto);
    edProduto->Font().Color(m_corProdutoFonte);
    core::Vt_Abrir(CdsMovi01, true);
    core::Vt_Abrir(CdsPedi01Aberto, true);
    // If the box was ticked, this fires its click handler; the items have been reset above, so no
    // marks of an open order are touched.
    cbMarcarTodos->Checked(false);
    lbTotalDoCupom->Caption("");
    Notebook1->ActivePage("Inicio");
    // The filter was cleared above, so this search runs without an order number.
    TbPesquisarClick(this);
}

// Loads the open orders for the mode and the filter typed, then clears the filter. Focus goes to
// the list when it has rows and otherwise back to the filter.
void TFrmVendasGeral::TbPesquisarClick(TObject*)
{
    if (!shell::DMMaster)
        return;
    VendasGeral_PedidosCarregar(shell::DMMaster->Consulta, pForm_TipoTela, EdtFiltroPedido->Text(), shell::vDataHoje,
                                CdsPedi01Aberto);
    EdtFiltroPedido->Clear();
    if (!CdsPedi01Aberto.IsEmpty() && GrdTelaLocacao_LocacaoOuDevolucao->CanFocus())
        GrdTelaLocacao_LocacaoOuDevolucao->SetFocus();
    else if (EdtFiltroPedido->CanFocus())
        EdtFiltroPedido->SetFocus();
}

void TFrmVendasGeral::EdtFiltroPedidoKeyPress(TObject*, Char& Key)
{
    // Order numbers are digits only.
    Key = core::TeclaSomenteNumeros(Key, true, false);
    if (Key != u'\r')
        return;
    // Consumes Enter, so the edit does not handle it as well.
    Key = 0;
    // Looks in the rows already loaded first; only when the order is not among them does the
    // database search run.
    if (VendasGeral_PedidoLocalizar(CdsPedi01Aberto, EdtFiltroPedido->Text())) {
        if (GrdTelaLocacao_LocacaoOuDevolucao->CanFocus())
            GrdTelaLocacao_LocacaoOuDevolucao->SetFocus();
        return;
    }
    TbPesquisarClick(EdtFiltroPedido);
}

// One gesture with two meanings: it marks the order in the delivery mode and opens its items in
// the return mode.
void TFrmVendasGeral::GrdTelaLocacao_LocacaoOuDevolucaoDblClick(TObject*)
{
    if (CdsPedi01Aberto.IsEmpty())
        return;
    if (pForm_TipoTela == shell::TipoTela_LocacaoLocacao) {
        MarcarPedido();
        return;
    }
    if (pForm_TipoTela != shell::TipoTela_LocacaoDevolucao)
        return;
    CarregarItensDoPedido(CdsPedi01Aberto.FieldByName("Pedido").AsString());
    // Cleared after the load, so no product text written during it stays on screen.
    pnlProduto->Caption("");
    Notebook1->ActivePage("FrmVenda");
    // Must follow the page change, since a control on a hidden page cannot take focus.
    ProdutoFocar();
}

void TFrmVendasGeral::MarcarPedido() { VendasGeral_MarcarPedido(CdsPedi01Aberto); }

void TFrmVendasGeral::MarcadosProcessar(bool pEntregar, bool pImprimir)
{
    // The numbers are collected before any order is processed, so delivering and printing cannot
    // disturb the walk over the table.
    std::vector<std::string> marcados;
    const int atual = CdsPedi01Aberto.GetBookmark();
    // Keeps the grid still during the walk; the bookmark then returns the user to the same order.
    CdsPedi01Aberto.DisableControls();
    for (CdsPedi01Aberto.First(); !CdsPedi01Aberto.Eof(); CdsPedi01Aberto.Next())
        if (CdsPedi01Aberto.FieldByName("Marcado").AsString() == "X")
            marcados.push_back(CdsPedi01Aberto.FieldByName("Pedido").AsString());
    CdsPedi01Aberto.GotoBookmark(atual);
    CdsPedi01Aberto.EnableControls();
    // Results are not checked here, so an order that fails to deliver does not stop the ones after
    // it.
    for (const std::string& p : marcados)
        ProcessarPedido(p, pEntregar, pImprimir);
}

void TFrmVendasGeral::BtnLocarClick(TObject*)
{
    // Asked once for the whole batch, before the first delivery.
    const bool imprimir = core::Msg_Confirmacao(this, kVendasGeralMsgImprimirTermos, core::cCaixaMedia);
    MarcadosProcessar(true, imprimir);
    // Reads the list again, so it reflects the deliveries just made.
    TbPesquisarClick(BtnLocar);
}

// Prints the terms of the marked orders without delivering them.
void TFrmVendasGeral::BtnTermoDeVistoriaClick(TObject*) { MarcadosProcessar(false, true); }

void TFrmVendasGeral::BtnLocarReimprimirClick(TObject*)
{
    std::string pedido;
    core::Form_MostrarModalELiberar<cadastros::TfrmPesquisaDeVendas>(
        cadastros::frmPesquisaDeVendas, this, core::TModalComo::SobreChamadorSombra,
        [this](cadastros::TfrmPesquisaDeVendas& d) {
            d.Caption("Pesquisa de Vendas");
            d.vVerTodasLojas = false;
            d.setChamadoPeloForm(this);
            return true;
        },
        [&pedido](cadastros::TfrmPesquisaDeVendas& d) {
            // Copied into a local, so the print below does not depend on the search form. It stays
            // empty, and nothing prints, when the search is closed or its cursor is at the end.
            if (d.cdsPedi01.Active() && !d.cdsPedi01.Eof())
                pedido = d.cdsPedi01.FieldByName("PEDIDO").AsString();
        });
    if (!pedido.empty())
        Locacao_ImprimirTermoDeVistoria(pedido, false);
}

void TFrmVendasGeral::ProcessarPedido(const std::string& pPedido, bool pEntregar, bool pImprimir)
{
    // Delivery comes first, so a term printed in the same step follows it.
    if (pEntregar)
        EntregarLocacao(pPedido);
    if (pImprimir)
        Locacao_ImprimirTermoDeVistoria(pPedido, false);
}

// Delivers one order in the sales transaction. A failure shows the message that the call filled
// in; a missing data module returns false without one.
bool TFrmVendasGeral::EntregarLocacao(const std::string& pPedido)
{
    if (!shell::DMMaster)
        return false;
    std::string mensagem;
    const bool entregue =
        VendasGeral_EntregarLocacao(shell::DMMaster->IBCTransaction_Venda, pPedido,
                                    VendasGeral_MarcaEntrega(shell::vModoPrograma, shell::vVersao), mensagem);
    if (!entregue)
        core::Msg_ErroForm(this, mensagem, core::cCaixaPadrao);
    return entregue;
}

bool TFrmVendasGeral::CarregarItensDoPedido(const std::string& pPedido)
{
    vPedido = pPedido;
    // The previous order's items go before anything can fail, so they never appear under the new
    // number.
    Itens.Zerar();
    if (!shell::DMMaster)
        return false;
    const bool lidos = Itens.CarregarItensDoPedido(shell::DMMaster->Consulta, pPedido);
    // Refreshed even when the read fails, so the labels match what Itens now holds.
    MostrarTotais();
    return lidos;
}

void TFrmVendasGeral::BtnVoltarClick(TObject*) { LimparTela(); }

void TFrmVendasGeral::ProdutoFocar()
{
    // Enabled before the focus, because edProdutoKeyPress disables the field while it works on a
    // code.
    edProduto->Enabled(true);
    if (edProduto->CanFocus())
        edProduto->SetFocus();
}

// Handles a key in three stages: Esc, then the quantity, then Enter with a product code. Other
// keys that are not part of a quantity reach the edit unchanged.
void TFrmVendasGeral::edProdutoKeyPress(TObject*, Char& Key)
{
    if (Key == u'\x1b') {
        Key = 0;
        // Esc is consumed either way, but abandons the order only where the station's setting
        // allows it.
        if (shell::vCfg_ESC_PDV)
            LimparTela();
        return;
    }
    // Enter on an empty field opens the product search. A code chosen there goes on as if typed;
    // with none chosen the handler stops.
    if (Key == u'\r' && Trim(edProduto->Text()).empty()) {
        BtnConsultaClick(edProduto);
        if (Trim(edProduto->Text()).empty())
            return;
    }
    std::string texto = edProduto->Text(), mensagem;
    // The quantity reader sees each key before Enter is taken as the end of a code. When it
    // returns true the key has been used: the text may have been rewritten and Quantidade changed.
    if (VendasGeral_LerQuantidade(texto, Key, shell::vCfg_QTD_FRACIONADA, Quantidade, mensagem)) {
        Key = 0;
        edProduto->Text(texto);
        // The caret goes to the end, counted in characters as the edit does: "Ç" takes two bytes
        // in the UTF-8 string but one position here.
        edProduto->SelStart(int(QString::fromStdString(texto).size()));
        if (!mensagem.empty()) {
            core::Msg_ErroForm(this, mensagem, core::cCaixaPadrao);
            ProdutoFocar();
        }
        return;
    }
    if (Key != u'\r')
        return;
    Key = 0;
    struct Focar {
        TFrmVendasGeral& f;
        // Enables and focuses the field again on every way out, whether the code was accepted or
        // not.
        ~Focar() { f.ProdutoFocar(); }
    } focar{*this};
    // Holds off further typing while the code is looked up and entered.
    edProduto->Enabled(false);
    std::string codigo = edProduto->Text();
    // The code is replaced in place by the resolved one, which is what gets returned.
    if (ResolverCodigoProduto(codigo))
        LancarDevolucao(codigo, Quantidade);
}

bool TFrmVendasGeral::ResolverCodigoProduto(std::string& pTexto)
{
    if (!shell::DMMaster)
        return false;
    TVendasGeralCodigoRegras r;
    r.PerfilZKX = shell::Empresa_Perfil("ZKX");
    r.PerfilQJX = shell::Empresa_Perfil("QJX");
    r.PerfilZIV = shell::Empresa_Perfil("ZIV");
    r.PerfilXW = estado::empresa.vEmpresaIni.starts_with("XW");
    // The company in the open parameters table takes precedence over the session's.
    if (shell::DMMaster->cdsParam01.Active())
        r.Empresa = shell::DMMaster->cdsParam01.FieldByName("EMPRESA").AsString();
    else
        r.Empresa = shell::vEmpresa;
    r.GradeUnica = shell::vPar_GRADE_UNICA;
    std::string mensagem;
    if (VendasGeral_ResolverCodigoProduto(shell::DMMaster->IBServer, r, pTexto, mensagem))
        return true;
    // A failure may come without a message; then nothing is shown and only the false result tells
    // it.
    if (!mensagem.empty())
        core::Msg_ErroForm(this, mensagem, core::cCaixaPadrao);
    return false;
}

bool TFrmVendasGeral::LancarDevolucao(const std::string& pCodigo, Currency pQuantidade)
{
    std::string mensagem;
    if (!Itens.LancarDevolucao(pCodigo, pQuantidade, mensagem)) {
        core::Msg_ErroForm(this, mensagem, core::cCaixaPadrao);
        return false;
    }
    // The typed quantity holds for one accepted product and then falls back to 1. On an error both
    // it and the text stay, so the user can correct and press Enter again.
    Quantidade = Currency(1);
    edProduto->Clear();
    return true;
}

void TFrmVendasGeral::BtnConsultaClick(TObject*)
{
    vendas::TPesquisaDeProdutosFiltro filtro;
    filtro.TipoTela = pForm_TipoTela;
    std::string codigo;
    // The field is changed only when a product was chosen, which is how edProdutoKeyPress can tell
    // a cancelled search from its text.
    if (vendas::PesquisaDeProdutos_Escolher(this, codigo, &filtro))
        edProduto->Text(codigo);
    ProdutoFocar();
}

void TFrmVendasGeral::GrdGridVendaDblClick(TObject*)
{
    if (pForm_TipoTela != shell::TipoTela_LocacaoDevolucao || CdsMovi01.IsEmpty())
        return;
    // Unchecking the box here must not unmark the other rows.
    cbMarcarTodos->Enabled(false);
    // MarcarItem gives false when the row ends up unmarked, so "all" no longer holds. Clearing the
    // box fires its click handler, which returns at once because the box is disabled.
    if (!Itens.MarcarItem())
        cbMarcarTodos->Checked(false);
    cbMarcarTodos->Enabled(true);
}

void TFrmVendasGeral::cbMarcarTodosClick(TObject*)
{
    // A disabled box means the change came from GrdGridVendaDblClick and not from the user.
    if (!cbMarcarTodos->Enabled())
        return;
    Itens.MarcarTodos(cbMarcarTodos->Checked());
}

void TFrmVendasGeral::TbCadClieClick(TObject*)
{
    // Its answer is not used here.
    cadastros::CadCliente_ResumidoMostrar(this, "", "CODCLIE", "-1", [] {},
                                          [](const std::string&, const std::string&, bool) {});
}

// Closes the order on screen, from the button or F10. The form stays disabled until the closing
// form has answered.
void TFrmVendasGeral::TbNovoClick(TObject*)
{
    // A disabled form means a closing is already running, so a second call is ignored.
    if (!Enabled())
        return;
    struct Habilitar {
        TFrmVendasGeral& f;
        ~Habilitar() { f.Enabled(true); }
    } habilitar{*this};
    Enabled(false);
    if (CdsMovi01.IsEmpty()) {
        core::Msg_InformacaoForm(this, kVendasGeralMsgSemItens, core::cCaixaPadrao);
        // The guard acts only on return, too late for the focus call below.
        Enabled(true);
        ProdutoFocar();
        return;
    }
    // Takes the order's data from the current row of the orders list, the one opened by the double
    // click, and the totals from the items.
    const TFecharEncomendasJuxEntrada e =
        VendasGeral_FechamentoEntrada(CdsPedi01Aberto, pForm_TipoTela, Itens.Totais);
    std::string salvo;
    const int resultado = core::Form_MostrarModalELiberar<TFrmFecharEncomendasJux>(
        FrmFecharEncomendasJux, this, core::TModalComo::SobreChamadorSombra,
        [this, &e](TFrmFecharEncomendasJux& f) {
            // The closing form derives from this entry type, so one assignment copies the whole
            // set of inputs. The seller and the items follow it, so the assignment cannot
            // overwrite what they set.
            static_cast<TFecharEncomendasJuxEntrada&>(f) = e;
            f.SetVend01(e.vVendedor, e.vVend01Nome);
            f.SetMovi01(CdsMovi01);
            return true;
        },
        [&salvo](TFrmFecharEncomendasJux& f) { salvo = f.vPedido; });
    lblUltimaVenda->Caption(salvo);
    Enabled(true);
    // A cancelled closing keeps the items and the order for another try; any other answer resets
    // the screen.
    if (resultado == mrNone || resultado == mrCancel || resultado == mrAbort) {
        if (GrdGridVenda->CanFocus())
            GrdGridVenda->SetFocus();
        ProdutoFocar();
        return;
    }
    LimparTela();
}

void TFrmVendasGeral::MostrarTotais()
{
    const TVendasGeralTotais& t = Itens.Totais;
    lbTotalDoCupom->Caption(VendasGeral_TotalTexto("Total:  ", t.TotalDaQuantidade, t.TotalDoCupom));
    lbTotalDaDevolucao->Caption(
        VendasGeral_TotalTexto("Devolvido:  ", t.TotalDaQtdadeDevolvida, t.TotalDoCupomDevolvida));
    // Still to come back is rented minus returned, in units and in money: 5 rented and 2 returned
    // shows 3.
    lbTotalDaDiferencaDevolucao->Caption(VendasGeral_TotalTexto(
        "Diferença:  ", t.TotalDaQuantidade - t.TotalDaQtdadeDevolvida, t.TotalDoCupom - t.TotalDoCupomDevolvida));
    // The same difference, valued at the gross price instead of the item price.
    lbTotalPreco_BrutoDaDevolucao->Caption(VendasGeral_TotalTexto("Aut. Vnd:  ",
                                                                  t.TotalDaQuantidade - t.TotalDaQtdadeDevolvida,
                                                                  t.TotalDoPreco_Bruto - t.TotalDoPreco_BrutoDevolvida));
}

void TFrmVendasGeral::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Notebook1->ActivePage() == "FrmVenda") {
        // F10 closes the order only while the product field is empty, so a half-typed code is not
        // passed over.
        if (Key == VK_F10 && Trim(edProduto->Text()).empty()) {
            Key = 0;
            TbNovoClick(this);
        }
        // Leaves Esc on the items page to the product field; only on the first page does it close
        // the form.
        return;
    }
    if (Key == VK_ESCAPE) {
        Key = 0;
        Close();
    }
}

} // namespace encomendas
