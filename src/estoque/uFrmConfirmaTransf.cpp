// uFrmConfirmaTransf.cpp
#include "estoque/uFrmConfirmaTransf.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "estoque/uFrmPedi01Conf.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <vector>

namespace estoque {

// Lists the transfers between stores, open ones on one page and settled ones on the other, and
// confirms the receipt of open ones. Each page pairs a transfer list with an item list; scrolling
// the first loads and filters the second. Both are in-memory copies, so a confirmation also has to
// update them by hand. PorItem picks the way to confirm: marked transfers in a batch, or one
// transfer counted item by item in another form. ConfirmaTransf_Abrir is the way in: it checks
// date and store and, in notice mode, searches before the form is shown.
TFrmConfirmaTransf* FrmConfirmaTransf = nullptr;

namespace {

// USUARIO.LOJA of the user; empty without a row.
std::string LojaDoUsuario(int codigo)
{
    if (!shell::DMMaster)
        return {};
    // This query belongs to the data module and is shared, so the value is copied out and the
    // query closed before returning.
    TIBCQuery& q = shell::DMMaster->Consulta;
    std::string loja;
    if (core::Sql_Abrir(q, "select u.LOJA from USUARIO u where u.CODIGO = :CODIGO", {{"CODIGO", TValor(codigo)}}) &&
        !q.Eof())
        loja = q.Fields(0).AsString();
    q.Close();
    return loja;
}

// Holding this access right restricts the user: it ties him to his own store, and a user without
// it may choose.
bool SoLojaPropria() { return shell::Acesso_ModuloUsuario(shell::vCodUsr, "ResumodoDiaPorOperador"); }

// One set of fields serves both item lists. CarregarItensTransf matches the names, in upper case,
// with the query's columns; it works out lkCodigo and TOTAL itself.
constexpr TFieldDef cItens[] = {
    {"Pedido", ftString, 10},       {"lkCodigo", ftString, 8},     {"CodProd", ftString, 5},
    {"Numero", ftString, 3},        {"Descr", ftString, 60},       {"Refe", ftString, 30},
    {"Qtdade", ftFloat},            {"QtdadeSol", ftFloat},        {"Preco", ftFloat},
    {"PCusto", ftFloat},            {"Preco_Bruto", ftFloat},      {"Desconto", ftFloat},
    {"TOTAL", ftFloat},             {"IdLote", ftString, 12},      {"QtdadeT4", ftFloat},
    {"Cst", ftString, 4},           {"Cfop", ftString, 5},         {"Dta_Ped", ftDate}};

// The fields are added while the dataset is closed, and CreateDataSet then builds it from them.
void ItensCriar(TClientDataSet& ds)
{
    ds.Close();
    for (const TFieldDef& c : cItens)
        ds.AddField(c.Name, c.DataType, c.Size);
    ds.CreateDataSet();
}

TComboBox* Lojas(TWinControl* pai, int x, int y)
{
    auto* c = core::Controle_NaTela<TComboBox>(pai, x, y, 60, 24);
    c->Style(csDropDownList);
    // Stores are listed as two digits, store 1 as "01", the width of the Loja fields.
    for (int i = 1; i <= cadastros::cQtda01Lojas; ++i)
        c->Items().Add(core::IntParaStrZeros(i, 2));
    return c;
}

TRadioGroup* Escolha(TWinControl* pai, const char* nome, const char* titulo, std::initializer_list<const char*> itens,
                     int x, int y, int largura, int altura)
{
    auto* rg = core::Controle_NaTela<TRadioGroup>(pai, x, y, largura, altura);
    rg->Name(nome);
    rg->Caption(titulo);
    for (const char* i : itens)
        rg->Items().Add(i);
    // Starts on the first option; a caller that wants another sets it afterwards, as rgEstado
    // does.
    rg->ItemIndex(0);
    return rg;
}

// An empty result stands for no restriction. With the first option chosen, a store still showing
// in the combo is ignored.
std::string LojaEscolhida(TRadioGroup* rg, TComboBox* c) { return rg->ItemIndex() == 1 ? Trim(c->Text()) : ""; }

} // namespace

TFrmConfirmaTransf::TFrmConfirmaTransf(TComponent* AOwner) : TForm(AOwner)
{
    Name("FrmConfirmaTransf");
    Caption("Controle de transferências.");
    Position(poScreenCenter);
    Width(1000);
    Height(680);
    KeyPreview(true);
    RelatControleTransf = std::make_unique<TRelatControleTransf>(this);

    // The status field holds the "X" of MarcarTransferencia, and BtnConfirmar gives the icon
    // column a field to bind to. The two lkMovi01 quantities feed the row colours.
    cdsPedi01Aberto.CriarComCampos({{"BtnConfirmar", ftString, 10}, {"status", ftString, 1}, {"pedido", ftString, 10},
                                    {"NumNota", ftString, 10}, {"controle", ftString, 20}, {"Loja", ftString, 2},
                                    {"Loja_Origem", ftString, 50}, {"Condicao", ftString, 2},
                                    {"Loja_Destino", ftString, 60}, {"data", ftDate}, {"obs", ftString, 200},
                                    {"lkMovi01QtdadeT3", ftFloat}, {"lkMovi01QtdadeT4", ftFloat}});
    cdsPedi01.CriarComCampos({{"PEDIDO", ftString, 10}, {"NUMNOTA", ftString, 10}, {"DATA", ftDate},
                              {"TIPO", ftString, 1}, {"LOJA", ftString, 2}, {"LOJA_ORIGEM", ftString, 50},
                              {"CONDICAO", ftString, 2}, {"LOJA_DESTINO", ftString, 60}, {"OBS", ftString, 80},
                              {"OPERADOR", ftString, 3}, {"PONTUAL", ftString, 20}, {"TOTAL", ftFloat}});
    ItensCriar(cdsMovi01Aberto);
    ItensCriar(cdsMovi01);

    pnlTitulo = core::Controle_Nomeado<TPanel>(this, "pnlTitulo", 0, 0, 1000, 30);
    pnlTitulo->Align(alTop);
    pnlTitulo->Caption("");
    imgTitulo = core::Controle_Nomeado<TImage>(pnlTitulo, "imgTitulo", 0, 0, 1000, 30);
    imgTitulo->Align(alClient);
    lblTitulo = core::Controle_Nomeado<TLabel>(pnlTitulo, "lblTitulo", 8, 6, 400, 18);
    lblTitulo->Caption("Controle de transferências.");

    pnlFiltro = core::Controle_Nomeado<TPanel>(this, "pnlFiltro", 0, 30, 1000, 76);
    pnlFiltro->Align(alTop);
    pnlFiltro->Caption("");
    rgPedido = Escolha(pnlFiltro, "rgPedido", "", {"Pedido", "Nº Controle"}, 6, 2, 200, 36);
    rgPedido->Columns(2);
    edtPedido = core::Controle_Nomeado<TEdit>(pnlFiltro, "edtPedido", 6, 44, 200, 24);
    RGLojaOrigem = Escolha(pnlFiltro, "RGLojaOrigem", "Loja de origem", {"Todas as lojas", "Selecione uma loja"}, 220, 2,
                           150, 70);
    ComboLojaOrigem = Lojas(pnlFiltro, 376, 40);
    ComboLojaOrigem->Name("ComboLojaOrigem");
    RGLojaDestino = Escolha(pnlFiltro, "RGLojaDestino", "Loja de destino", {"Todas as lojas", "Selecione uma loja"},
                            446, 2, 150, 70);
    ComboLojaDestino = Lojas(pnlFiltro, 602, 40);
    ComboLojaDestino->Name("ComboLojaDestino");

    pnlImprimir = core::Controle_Nomeado<TPanel>(pnlFiltro, "pnlImprimir", 670, 0, 370, 76);
    pnlImprimir->Caption("");
    core::Controle_NaTela<TLabel>(pnlImprimir, 4, 6, 70, 16)->Caption("Período de :");
    edtImpData1 = core::Controle_Nomeado<TDateEdit>(pnlImprimir, "edtImpData1", 76, 2, 96, 24);
    core::Controle_NaTela<TLabel>(pnlImprimir, 176, 6, 30, 16)->Caption("até");
    edtImpData2 = core::Controle_Nomeado<TDateEdit>(pnlImprimir, "edtImpData2", 206, 2, 96, 24);
    // The order of these captions is tied to TRelatControleTransfEstado, because FiltroRelatorio
    // casts the index to it.
    rgEstado = Escolha(pnlImprimir, "rgEstado", "", {"Abertos", "Baixados", "Todos"}, 4, 30, 260, 40);
    rgEstado->Columns(3);
    rgEstado->ItemIndex(2);
    btnImprimir = core::Controle_Nomeado<TBitBtn>(pnlImprimir, "btnImprimir", 268, 34, 96, 32);
    btnImprimir->Caption("&Imprimir");

    pnlBotoes = core::Controle_Nomeado<TPanel>(this, "pnlBotoes", 0, 636, 1000, 44);
    pnlBotoes->Align(alBottom);
    pnlBotoes->Caption("");
    pnlLegenda = core::Controle_Nomeado<TPanel>(pnlBotoes, "pnlLegenda", 4, 6, 330, 32);
    pnlLegenda->Caption("");
    // Makes one legend square with its text; the colours follow in FormCreate.
    const auto quadrado = [this](TShape*& s, int x, const char* texto) {
        s = core::Controle_NaTela<TShape>(pnlLegenda, x, 8, 14, 14);
        core::Controle_NaTela<TLabel>(pnlLegenda, x + 18, 8, 80, 16)->Caption(texto);
    };
    quadrado(shpPendente, 4, "Pendente");
    quadrado(shpParcial, 110, "Parcial");
    quadrado(shpAtendido, 216, "Atendido");
    btnConfirmar = core::Controle_Nomeado<TBitBtn>(pnlBotoes, "btnConfirmar", 780, 6, 100, 32);
    btnConfirmar->Caption("&Confirmar");
    btnSair = core::Controle_Nomeado<TBitBtn>(pnlBotoes, "btnSair", 890, 6, 100, 32);
    btnSair->Caption("&Sair");
    // The modal result closes the form, so this button needs no click handler.
    btnSair->ModalResult(mrCancel);

    PageControl1 = core::Controle_Nomeado<TPageControl>(this, "PageControl1", 0, 106, 1000, 530);
    PageControl1->Align(alClient);
    tsAberto = new TTabSheet(PageControl1);
    tsAberto->PageControl(PageControl1);
    tsAberto->Name("tsAberto");
    tsAberto->Caption("Em Aberto");
    tsBaixado = new TTabSheet(PageControl1);
    tsBaixado->PageControl(PageControl1);
    tsBaixado->Name("tsBaixado");
    tsBaixado->Caption("Baixada(s)");

    core::Controle_NaTela<TLabel>(tsAberto, 6, 8, 70, 16)->Caption("A partir de");
    edtAPartirDe = core::Controle_Nomeado<TDateEdit>(tsAberto, "edtAPartirDe", 80, 4, 96, 24);
    btnPesquisarAberto = core::Controle_Nomeado<TBitBtn>(tsAberto, "btnPesquisarAberto", 186, 2, 100, 28);
    btnPesquisarAberto->Caption("&Pesquisar");
    grdPedi01Aberto = core::Controle_Nomeado<TDBGrid>(tsAberto, "grdPedi01Aberto", 0, 34, 990, 230);
    grdMovi01Aberto = core::Controle_Nomeado<TDBGrid>(tsAberto, "grdMovi01Aberto", 0, 268, 990, 230);
    core::Controle_NaTela<TLabel>(tsBaixado, 6, 8, 70, 16)->Caption("Período de :");
    edtData1 = core::Controle_Nomeado<TDateEdit>(tsBaixado, "edtData1", 80, 4, 96, 24);
    core::Controle_NaTela<TLabel>(tsBaixado, 180, 8, 30, 16)->Caption("até:");
    edtData2 = core::Controle_Nomeado<TDateEdit>(tsBaixado, "edtData2", 212, 4, 96, 24);
    btnPesquisarBaixado = core::Controle_Nomeado<TBitBtn>(tsBaixado, "btnPesquisarBaixado", 318, 2, 100, 28);
    btnPesquisarBaixado->Caption("&Pesquisar");
    grdPedi01 = core::Controle_Nomeado<TDBGrid>(tsBaixado, "grdPedi01", 0, 34, 990, 230);
    grdMovi01 = core::Controle_Nomeado<TDBGrid>(tsBaixado, "grdMovi01", 0, 268, 990, 230);

    Grade(grdPedi01Aberto, cdsPedi01Aberto, m_pedi01Aberto);
    for (const auto& [campo, titulo, largura] :
         std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"BtnConfirmar", " ", 24}, {"status", "...", 24}, {"pedido", "Pedido", 80}, {"NumNota", "NF", 70},
             {"controle", "Nº Controle", 80}, {"Loja", "Loja", 36}, {"Loja_Origem", "Descrição loja", 200},
             {"data", "Data", 80}, {"obs", "Observação", 300}, {"lkMovi01QtdadeT3", "Qt. T.3", 60},
             {"lkMovi01QtdadeT4", "Qt. T.4", 60}})
        core::DBGrid_AdicionaColuna(grdPedi01Aberto, campo, titulo, largura, true);
    Grade(grdPedi01, cdsPedi01, m_pedi01);
    for (const auto& [campo, titulo, largura] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"PEDIDO", "Pedido", 80}, {"NUMNOTA", "NF", 70}, {"PONTUAL", "Nº Controle", 80}, {"LOJA", "Loja", 36},
             {"LOJA_ORIGEM", "Descrição loja", 200}, {"DATA", "Data", 80}, {"OBS", "Observação", 300}})
        core::DBGrid_AdicionaColuna(grdPedi01, campo, titulo, largura, true);
    // Both item grids share their columns except the last: the open page shows the quantity
    // confirmed so far, the settled page the confirmation date. The models travel as pointers
    // because a unique_ptr cannot be copied into the tuple.
    for (auto [g, ds, m, aberto] : {std::tuple{grdMovi01Aberto, &cdsMovi01Aberto, &m_movi01Aberto, true},
                                    std::tuple{grdMovi01, &cdsMovi01, &m_movi01, false}}) {
        Grade(g, *ds, *m);
        for (const auto& [campo, titulo, largura] : std::initializer_list<std::tuple<const char*, const char*, int>>{
                 {"lkCodigo", "Código", 70}, {"Descr", "Descrição", 300}, {"Refe", "Referência", 120},
                 {"Qtdade", "Qtdade.", 70}})
            core::DBGrid_AdicionaColuna(g, campo, titulo, largura, true);
        core::DBGrid_AdicionaColuna(g, aberto ? "QtdadeT4" : "Dta_Ped", aberto ? "Confirmado" : "Dta. Conf.", 80, true);
    }

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { FormKeyDown(s, k, sh); };
    btnPesquisarAberto->OnClick = [this](TObject*) { PesquisarTransferencias(ctAberto); };
    btnPesquisarBaixado->OnClick = [this](TObject*) { PesquisarTransferencias(ctBaixado); };
    btnConfirmar->OnClick = [this](TObject* s) { btnConfirmarClick(s); };
    btnImprimir->OnClick = [this](TObject* s) { btnImprimirClick(s); };
    // The origin combo can be used only while a single store is to be chosen.
    RGLojaOrigem->OnClick = [this](TObject*) { ComboLojaOrigem->Enabled(RGLojaOrigem->ItemIndex() == 1); };
    // Enter searches the open transfers, whichever page is in front; the key is cleared so that it
    // goes no further.
    edtPedido->OnKeyPress = [this](TObject*, Char& k) {
        if (k == core::TECLA_ENTER) {
            k = core::TECLA_NULA;
            PesquisarTransferencias(ctAberto);
        }
    };
    edtData2->OnKeyPress = [this](TObject*, Char& k) {
        if (k == core::TECLA_ENTER) {
            k = core::TECLA_NULA;
            PesquisarTransferencias(ctBaixado);
        }
    };
    // Moving through a list brings up its items. The routines that fill or walk a list detach this
    // handler first.
    cdsPedi01Aberto.AfterScroll = [this](TDataSet&) { CarregarItensTransf(ctAberto); };
    cdsPedi01.AfterScroll = [this](TDataSet&) { CarregarItensTransf(ctBaixado); };
    // Enter toggles the mark only in batch mode. Ctrl+Delete is swallowed, so a transfer cannot be
    // deleted from the list by key.
    grdPedi01Aberto->OnKeyDown = [this](TObject*, Word& k, TShiftState sh) {
        if (k == VK_RETURN) {
            k = 0;
            if (!PorItem())
                MarcarTransferencia();
        } else if (k == VK_DELETE && sh.Contains(ssCtrl)) {
            k = 0;
        }
    };
    grdPedi01Aberto->OnDblClick = [this](TObject*) {
        if (!PorItem())
            MarcarTransferencia();
    };
    // Counting item by item starts from a click on the icon column, which FormShow displays only
    // in that mode.
    grdPedi01Aberto->OnCellClick = [this](TColumn* c) {
        if (c && c->FieldName() == "BtnConfirmar" && PorItem())
            ConferirTransferencia();
    };
    // These grids are for reading only, so Enter and Ctrl+Delete do nothing in them.
    for (TDBGrid* g : {grdMovi01Aberto, grdPedi01, grdMovi01})
        g->OnKeyDown = [](TObject*, Word& k, TShiftState sh) {
            if (k == VK_RETURN || (k == VK_DELETE && sh.Contains(ssCtrl)))
                k = 0;
        };
    for (TDBGrid* g : {grdPedi01Aberto, grdMovi01Aberto})
        g->OnDrawColumnCell = [this, g](TObject*, const TRect& r, int col, TColumn* c, TGridDrawState st) {
            PintarCelula(g, r, col, c, st);
        };
}

TFrmConfirmaTransf::~TFrmConfirmaTransf()
{
    // The datasets and grid models are members and are destroyed before the base form lets go of
    // its controls. Handlers and models are detached first, so that nothing calls into an object
    // already gone.
    cdsPedi01Aberto.AfterScroll = nullptr;
    cdsPedi01.AfterScroll = nullptr;
    for (TDBGrid* g : {grdPedi01Aberto, grdMovi01Aberto, grdPedi01, grdMovi01})
        g->Modelo(nullptr);
    if (FrmConfirmaTransf == this)
        FrmConfirmaTransf = nullptr;
}

// The form owns the model through m and the grid only points to it, which is why the destructor
// detaches it from the grid.
void TFrmConfirmaTransf::Grade(TDBGrid* g, TDataSet& ds, std::unique_ptr<TDataSetModel>& m)
{
    m = std::make_unique<TDataSetModel>(&ds);
    g->Modelo(m.get());
    g->ReadOnly(true);
    g->Options(dgTitles | dgIndicator | dgColLines | dgRowLines | dgAlwaysShowSelection);
}

bool TFrmConfirmaTransf::PorItem() const { return shell::vPar_ConfTransf_PorItem; }

void TFrmConfirmaTransf::FormCreate(TObject*)
{
    // The legend asks the same function as the cells, with sample figures: 0 of 1 confirmed is
    // pending, 1 of 2 partial and 1 of 1 complete. Legend and rows therefore cannot drift apart.
    shpPendente->Brush().Color(ConfirmaTransf_Cor(true, 0, 1));
    shpParcial->Brush().Color(ConfirmaTransf_Cor(true, 1, 2));
    shpAtendido->Brush().Color(ConfirmaTransf_Cor(true, 1, 1));
    for (TPanel* p : {pnlTitulo, pnlFiltro, pnlImprimir, pnlBotoes, pnlLegenda})
        p->BevelOuter(bvNone);
    for (TBitBtn* b : {btnPesquisarAberto, btnPesquisarBaixado, btnImprimir})
        b->Flat(true);
    // Without the image library the buttons keep their captions and go without icons.
    if (core::BibliotecaImagens) {
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnPesquisarAberto, core::TDovrNameImagem::PESQUISAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnPesquisarBaixado, core::TDovrNameImagem::PESQUISAR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnImprimir, core::TDovrNameImagem::IMPRIMIR);
        core::BibliotecaImagens->ImageDinamicoIconeTBitBtn(btnConfirmar, core::TDovrNameImagem::SALVAR);
    }
}

void TFrmConfirmaTransf::FormShow(TObject*)
{
    const bool porItem = PorItem();
    // Both quantity columns stay hidden in either mode, but PintarCelula still reads their fields
    // to colour the rows.
    core::DBGrid_MostraColuna(grdPedi01Aberto, "lkMovi01QtdadeT3", false);
    core::DBGrid_MostraColuna(grdPedi01Aberto, "lkMovi01QtdadeT4", false);
    // Counting by item shows the icon column and the confirmed quantities; batch mode shows the
    // mark column and the confirm button instead.
    core::DBGrid_MostraColuna(grdPedi01Aberto, "BtnConfirmar", porItem);
    core::DBGrid_MostraColuna(grdPedi01Aberto, "status", !porItem);
    core::DBGrid_MostraColuna(grdMovi01Aberto, "QtdadeT4", porItem);
    pnlLegenda->Visible(porItem);
    grdPedi01Aberto->Hint(porItem ? "Confirmar transferência" : "");
    grdPedi01Aberto->ShowHint(porItem);
    btnConfirmar->Visible(!porItem);
    // In notice mode the search has already run with fixed criteria, so the filter and print
    // panels are hidden.
    if (pAviso) {
        pnlFiltro->Visible(false);
        pnlImprimir->Visible(false);
    }
    // Has to follow the showing and hiding of columns, since it measures their widths.
    Dimensionar();
    if (!pAviso) {
        // Open transfers are searched from twelve months back, the settled ones and the report
        // over the last seven days: on the 15th, from the 8th to the 15th.
        edtAPartirDe->Date(core::Data_SubtrairMeses(12, shell::vDataHoje));
        for (TDateEdit* d : {edtData1, edtImpData1})
            d->Date(shell::vDataHoje - 7);
        for (TDateEdit* d : {edtData2, edtImpData2})
            d->Date(shell::vDataHoje);
        RGLojaOrigem->ItemIndex(0);
        ComboLojaOrigem->ItemIndex(-1);
        ComboLojaOrigem->Enabled(false);
        // The destination is fixed to one store, at first the station's. The combo stays open only
        // to a user who is not held to his own store.
        RGLojaDestino->ItemIndex(1);
        ComboLojaDestino->Text(shell::vCfg_LOJA);
        RGLojaDestino->Enabled(false);
        ComboLojaDestino->Enabled(!SoLojaPropria());
        PageControl1->ActivePage(tsAberto);
        if (edtPedido->CanFocus())
            edtPedido->SetFocus();
    } else if (grdPedi01Aberto->CanFocus()) {
        grdPedi01Aberto->SetFocus();
    }
}

void TFrmConfirmaTransf::Dimensionar()
{
    vWidthMax = Screen->Width() - 20;
    vHeightMax = Screen->Height() - 40;
    // The widest of the four grids decides: columns of 1100 give a form of 1160, columns of 700
    // give 1050, and a screen 1024 pixels wide cuts both to 1004.
    const int largura = std::max({core::DBGrid_LarguraColunas(grdPedi01Aberto), core::DBGrid_LarguraColunas(grdPedi01),
                                  core::DBGrid_LarguraColunas(grdMovi01Aberto), core::DBGrid_LarguraColunas(grdMovi01)});
    // The filter and print panels need their own width even when the lists' columns are narrow.
    Width(std::min(std::max(largura + 60, 1050), vWidthMax));
    Height(vHeightMax);
    // Placed from the right edge, so this must come after the width is set; the confirm button is
    // then placed from the exit button.
    btnSair->Left(ClientWidth() - btnSair->Width() - 8);
    btnConfirmar->Left(btnSair->Left() - btnConfirmar->Width() - 8);
    // The two grids of a page share what is left after 350 pixels for the other panels, with at
    // least 100 each: a height of 1000 gives 325, and the item grid starts at 34 + 325 + 4 = 363.
    const int lista = std::max(100, (Height() - 350) / 2);
    for (TDBGrid* g : {grdPedi01Aberto, grdPedi01, grdMovi01Aberto, grdMovi01})
        g->Width(ClientWidth() - 12);
    for (TDBGrid* g : {grdPedi01Aberto, grdPedi01})
        g->Height(lista);
    for (TDBGrid* g : {grdMovi01Aberto, grdMovi01}) {
        g->Top(34 + lista + 4);
        g->Height(lista);
    }
    core::CentralizaFormNaTela(this);
    // Moves the centred form a little left and well up, stopping at the screen's edges.
    Left(std::max(0, Left() - 12));
    Top(std::max(0, Top() - 140));
}

TConfirmaTransfFiltro TFrmConfirmaTransf::Filtro(TConfirmaTransfModo pModo) const
{
    TConfirmaTransfFiltro f;
    f.Modo = pModo;
    if (pModo == ctAberto) {
        // A notice searches before FormShow has filled the date boxes, so it takes 0 as the start
        // and leaves origin and order empty. Only the station's store then narrows the search.
        f.Data1 = pAviso ? 0 : edtAPartirDe->Date();
    } else {
        f.Data1 = edtData1->Date();
        f.Data2 = edtData2->Date();
    }
    f.LojaOrigem = pAviso ? "" : LojaEscolhida(RGLojaOrigem, ComboLojaOrigem);
    // Unlike the origin, the destination is read from the combo whatever its radio group says, as
    // FormShow locks that group on a single store.
    f.LojaDestino = pAviso ? shell::vCfg_LOJA : Trim(ComboLojaDestino->Text());
    f.Pedido = pAviso ? "" : edtPedido->Text();
    f.PorControle = rgPedido->ItemIndex() == 1;
    return f;
}

// Fills one page's transfer list from the database and shows the items of its first row. A failed
// query or an absent data module ends like a search without results: an empty list, the page left
// as it was.
void TFrmConfirmaTransf::PesquisarTransferencias(TConfirmaTransfModo pModo)
{
    const bool aberto = pModo == ctAberto;
    TClientDataSet& lista = aberto ? cdsPedi01Aberto : cdsPedi01;
    TClientDataSet& itens = aberto ? cdsMovi01Aberto : cdsMovi01;
    TBitBtn* botao = aberto ? btnPesquisarAberto : btnPesquisarBaixado;
    core::TCursorEspera cursor;
    // Disabled during the search, so that a second click cannot start another.
    botao->Enabled(false);
    // Taken out while the list is filled; otherwise the rows being appended could each set off a
    // query for their items. It is set to null explicitly because a moved-from function has no
    // defined content.
    auto rolagem = std::move(lista.AfterScroll);
    lista.AfterScroll = nullptr;
    lista.EmptyTable();
    // The filter goes first, so that the items of all orders are emptied and not just those of the
    // order on view.
    itens.Filtered(false);
    itens.EmptyTable();
    core::TSqlParametros p;
    const std::string sql = ConfirmaTransf_SqlLista(Filtro(pModo), p);
    if (shell::DMMaster) {
        TIBCQuery q(shell::DMMaster->IBServer);
        if (core::Sql_Abrir(q, sql, p, true)) {
            for (q.First(); !q.Eof(); q.Next()) {
                lista.Append();
                // Copies by name: "Loja_Origem" takes the column LOJA_ORIGEM, while "controle"
                // takes PONTUAL. A field for which the query has no column stays unset.
                for (int i = 0; i < lista.FieldCount(); ++i) {
                    TField& f = lista.Fields(i);
                    const std::string origem = f.FieldName() == "controle" ? "PONTUAL" : UpperCase(f.FieldName());
                    if (TField* o = q.FindField(origem))
                        f.Value(o->Value());
                }
                lista.Post();
            }
            q.Close();
        }
    }
    lista.AfterScroll = std::move(rolagem);
    botao->Enabled(true);
    // Only the open search governs the confirm button; searching the settled page leaves it alone.
    if (aberto)
        btnConfirmar->Enabled(!lista.IsEmpty());
    if (lista.IsEmpty())
        return;
    lista.First();
    // Called outright, so that the items appear even if First did not move the cursor. If the
    // scroll handler has loaded them already, this call finds them and runs no query.
    CarregarItensTransf(pModo);
    PageControl1->ActivePage(aberto ? tsAberto : tsBaixado);
    TDBGrid* g = aberto ? grdPedi01Aberto : grdPedi01;
    // A notice runs the open search while the form is still hidden, when a grid cannot take the
    // focus; FormShow sets it later.
    if ((!aberto || Visible()) && g->CanFocus())
        g->SetFocus();
}

// Item rows of the transfers visited stay in memory, and a filter shows those of the current
// order. The database is asked only when the filter finds none, so going back to a transfer costs
// no query. Counts added by AtualizarConfirmados live in these same rows.
void TFrmConfirmaTransf::CarregarItensTransf(TConfirmaTransfModo pModo)
{
    const bool aberto = pModo == ctAberto;
    TClientDataSet& lista = aberto ? cdsPedi01Aberto : cdsPedi01;
    TClientDataSet& itens = aberto ? cdsMovi01Aberto : cdsMovi01;
    // An empty list gives an empty order number: the filter then hides the items left from before,
    // and nothing is read.
    const std::string pedido = lista.IsEmpty() ? "" : lista.FieldByName(aberto ? "pedido" : "PEDIDO").AsString();
    // The filter is a value compared in code: an order number never becomes filter text.
    itens.OnFilterRecord = [pedido](TDataSet& d) { return d.FieldByName("Pedido").AsString() == pedido; };
    itens.Filtered(true);
    // Rows passing the filter mean this order was read earlier.
    if (pedido.empty() || !itens.IsEmpty() || !shell::DMMaster)
        return;
    TIBCQuery q(shell::DMMaster->IBServer);
    if (!core::Sql_Abrir(q, ConfirmaTransf_SqlItens(pModo), {{"PEDIDO", TValor(pedido)}}, true))
        return;
    for (q.First(); !q.Eof(); q.Next()) {
        itens.Append();
        for (int i = 0; i < itens.FieldCount(); ++i)
            if (TField* o = q.FindField(UpperCase(itens.Fields(i).FieldName())))
                itens.Fields(i).Value(o->Value());
        // Product code and variant number joined, "12345" and "001" giving "12345001".
        itens.FieldByName("lkCodigo").AsString(Trim(q.FieldByName("CODPROD").AsString()) +
                                               Trim(q.FieldByName("NUMERO").AsString()));
        // Worked out here from price and quantity: 2.50 times 4 gives 10.00.
        itens.FieldByName("TOTAL").AsFloat(q.FieldByName("PRECO").AsFloat() * q.FieldByName("QTDADE").AsFloat());
        itens.Post();
    }
    q.Close();
    itens.First();
}

// Toggles the "X" on the current transfer. The mark exists only in memory until btnConfirmarClick
// acts on it, and a new search drops it.
void TFrmConfirmaTransf::MarcarTransferencia()
{
    if (cdsPedi01Aberto.IsEmpty())
        return;
    TField& marca = cdsPedi01Aberto.FieldByName("status");
    cdsPedi01Aberto.Edit();
    marca.AsString(marca.AsString() == "X" ? "" : "X");
    cdsPedi01Aberto.Post();
}

// Confirms the marked transfers one by one and takes each out of the list. The first failure ends
// the run, and the transfers not reached keep their marks.
void TFrmConfirmaTransf::btnConfirmarClick(TObject*)
{
    if (!shell::DMMaster)
        return;
    core::TCursorEspera cursor;
    const bool antes = btnConfirmar->Enabled();
    btnConfirmar->Enabled(false);
    // Next and Delete both move the cursor, so the handler is detached to avoid loading items for
    // each row passed.
    auto rolagem = std::move(cdsPedi01Aberto.AfterScroll);
    cdsPedi01Aberto.AfterScroll = nullptr;
    int confirmadas = 0;
    std::string erro;
    // Each transfer is committed on its own: those confirmed before a failure stay confirmed.
    for (cdsPedi01Aberto.First(); !cdsPedi01Aberto.Eof();) {
        // The loop has no step of its own. An unmarked row is passed with Next, while deleting a
        // confirmed one already brings up its neighbour: with A marked and B not, A goes, the
        // cursor rests on B, and Next passes it.
        if (cdsPedi01Aberto.FieldByName("status").AsString() != "X") {
            cdsPedi01Aberto.Next();
            continue;
        }
        const TConfirmaTransfDoc doc{cdsPedi01Aberto.FieldByName("pedido").AsString(),
                                     Trim(cdsPedi01Aberto.FieldByName("Condicao").AsString()), shell::vCodUsr,
                                     shell::vDataHoje};
        if (!ConfirmaTransf_ConfirmarUma(shell::DMMaster->IBCTransaction_Venda, doc, erro))
            break;
        ++confirmadas;
        cdsPedi01Aberto.Delete();
    }
    cdsPedi01Aberto.AfterScroll = std::move(rolagem);
    // Both messages can appear in one run: with three marked and the second failing, the error
    // comes first, then the notice for the one confirmed.
    if (!erro.empty())
        core::Msg_Erro(erro, core::cCaixaPadrao);
    if (confirmadas > 0)
        core::Msg_Informacao("Foi confimado os itens selecionados!", core::cCaixaPadrao);
    // An emptied list leaves the button disabled, as there is nothing more to confirm.
    if (!cdsPedi01Aberto.IsEmpty()) {
        btnConfirmar->Enabled(antes);
        cdsPedi01Aberto.First();
    }
    // The scroll handler was off during the loop, so the items are brought in line with the
    // current row here; with no row left they are hidden.
    CarregarItensTransf(ctAberto);
}

// Opens the counting form for the current transfer and stores the count if it ends in OK. A
// complete count removes the transfer from the list; a partial one keeps it with raised
// quantities.
void TFrmConfirmaTransf::ConferirTransferencia()
{
    if (cdsPedi01Aberto.IsEmpty() || !shell::DMMaster)
        return;
    const TConfirmaTransfDoc doc{cdsPedi01Aberto.FieldByName("pedido").AsString(),
                                 Trim(cdsPedi01Aberto.FieldByName("Condicao").AsString()), shell::vCodUsr,
                                 shell::vDataHoje};
    // Disabled while the count is open and being stored; each path from here runs on to the line
    // that enables it again.
    grdPedi01Aberto->Enabled(false);
    std::vector<TConfirmaTransfContado> linhas;
    bool semPendencia = false;
    const int resposta = core::Form_MostrarModalELiberar<TFrmPedi01Conf>(
        FrmPedi01Conf, this, core::TModalComo::SobreChamadorSombra,
        [this, &doc](TFrmPedi01Conf& f) {
            f.setListPedidos({doc.Pedido});
            f.setTipoConf(Tp3Confirma);
            f.setChamadoPeloForm(this);
            return true;
        },
        [&linhas, &semPendencia](TFrmPedi01Conf& f) {
            // The helper releases the form afterwards, so its results are copied out here.
            const auto& produtos = f.getConfCodProd();
            // The four lists run in parallel and the product list sets the count; at() throws if
            // another one is shorter, rather than reading past its end.
            for (size_t i = 0; i < produtos.size(); ++i)
                linhas.push_back({produtos[i], f.getConfNumero().at(i), f.getConfIdLote().at(i),
                                  f.getConfQtdadeConf().at(i)});
            // True when nothing remains to be confirmed, which settles the whole transfer.
            semPendencia = f.getConfQtNaoConfimada() == 0;
        });
    // With another answer the count is dropped and nothing is written.
    if (resposta == mrOk) {
        std::string erro;
        if (ConfirmaTransf_GravarConferencia(shell::DMMaster->IBServer, doc, linhas, semPendencia, erro)) {
            // What is left to do decides: a partial count only raises the quantities shown, a
            // complete one takes the row out and loads the next transfer's items.
            if (!semPendencia) {
                AtualizarConfirmados(linhas);
            } else {
                cdsPedi01Aberto.Delete();
                btnConfirmar->Enabled(!cdsPedi01Aberto.IsEmpty());
                CarregarItensTransf(ctAberto);
            }
        } else if (!erro.empty()) {
            core::Msg_Erro(erro, core::cCaixaPadrao);
        }
    }
    grdPedi01Aberto->Enabled(true);
    if (grdPedi01Aberto->CanFocus())
        grdPedi01Aberto->SetFocus();
}

// Adds the stored counts to the rows in memory, so that quantities and colours follow without a
// new query. It stops with a message at the first line it cannot find; the lines before it stay
// added.
bool TFrmConfirmaTransf::AtualizarConfirmados(const std::vector<TConfirmaTransfContado>& pLinhas)
{
    for (const TConfirmaTransfContado& l : pLinhas) {
        bool achou = false;
        // The walk sees only the current order, because the item list is filtered. A count without
        // a lot matches on product and number alone, and the first such row takes it.
        for (cdsMovi01Aberto.First(); !cdsMovi01Aberto.Eof(); cdsMovi01Aberto.Next())
            if (cdsMovi01Aberto.FieldByName("CodProd").AsString() == l.CodProd &&
                cdsMovi01Aberto.FieldByName("Numero").AsString() == l.Numero &&
                (Trim(l.IdLote).empty() || Trim(cdsMovi01Aberto.FieldByName("IdLote").AsString()) == Trim(l.IdLote))) {
                achou = true;
                break;
            }
        if (!achou) {
            core::Msg_Erro("Não foi possível localizar o item!", core::cCaixaPadrao);
            return false;
        }
        cdsMovi01Aberto.Edit();
        // Added, not replaced, because a transfer may be counted in several rounds: 2 confirmed
        // earlier and 3 now make 5.
        cdsMovi01Aberto.FieldByName("QtdadeT4").AsFloat(cdsMovi01Aberto.FieldByName("QtdadeT4").AsFloat() + l.Qtdade);
        cdsMovi01Aberto.Post();
        cdsPedi01Aberto.Edit();
        TField& t4 = cdsPedi01Aberto.FieldByName("lkMovi01QtdadeT4");
        // The transfer's own total rises by the same amount, since its row colour is worked out
        // from it.
        t4.AsFloat(t4.AsFloat() + l.Qtdade);
        cdsPedi01Aberto.Post();
    }
    cdsMovi01Aberto.First();
    return true;
}

TRelatControleTransfFiltro TFrmConfirmaTransf::FiltroRelatorio() const
{
    TRelatControleTransfFiltro f;
    // The clamp keeps the cast within the enum: a group with nothing chosen has index -1 and
    // counts as 0, the open ones.
    f.Estado = TRelatControleTransfEstado(std::clamp(rgEstado->ItemIndex(), 0, 2));
    // The report shares the store choices with the search but has a period of its own.
    f.LojaOrigem = LojaEscolhida(RGLojaOrigem, ComboLojaOrigem);
    f.LojaDestino = LojaEscolhida(RGLojaDestino, ComboLojaDestino);
    f.Data1 = edtImpData1->Date();
    f.Data2 = edtImpData2->Date();
    return f;
}

void TFrmConfirmaTransf::btnImprimirClick(TObject*)
{
    if (!shell::DMMaster)
        return;
    bool achou = false;
    {
        // The inner block ends the wait cursor before a message or the preview comes up.
        core::TCursorEspera cursor;
        achou = RelatControleTransf->Carregar(shell::DMMaster->IBServer, FiltroRelatorio());
    }
    if (!achou) {
        core::Msg_Informacao("Não foi possível encontrar informações para esse relatório!", core::cCaixaPadrao);
        return;
    }
    RelatControleTransf->Visualizar();
}

// Colours a cell by how much of its row has been confirmed; in the transfer list it also draws the
// confirm icon.
void TFrmConfirmaTransf::PintarCelula(TDBGrid* g, const TRect& r, int col, TColumn* c, TGridDrawState st)
{
    const bool lista = g == grdPedi01Aberto;
    TDataSet& ds = lista ? static_cast<TDataSet&>(cdsPedi01Aberto) : cdsMovi01Aberto;
    const int linha = g->LinhaDesenhada();
    // Reads from the row being drawn, not from the current record, so painting does not move the
    // cursor and sets off no scroll handler.
    const auto valor = [&](const char* campo) { return ds.ValorNaLinha(linha, ds.FieldByName(campo).Index()).AsFloat(); };
    // White remains when there is no row behind the cell.
    TColor fundo = clWhite;
    // A transfer compares its two totals, an item its confirmed quantity with the quantity sent.
    if (linha >= 0 && !ds.IsEmpty())
        fundo = lista ? ConfirmaTransf_Cor(PorItem(), valor("lkMovi01QtdadeT4"), valor("lkMovi01QtdadeT3"))
                      : ConfirmaTransf_Cor(PorItem(), valor("QtdadeT4"), valor("Qtdade"));
    core::DBGrid_PintaCelula(g, r, col, c, st, true, fundo, clBlack);
    if (lista && c && c->FieldName() == "BtnConfirmar" && core::BibliotecaImagens) {
        // The icon of the current transfer is the active one, 1 pixel right and 2 below the cell's corner.
        const TRect icone{r.Left + 1, r.Top + 2, r.Right, r.Bottom};
        core::DBGrid_DesenhaImagemEstado(g, icone, linha >= 0 && linha == g->Row(),
                                         core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::SALVAR),
                                         core::BibliotecaImagens->ImageDinamico(core::TDovrNameImagem::SalvarInativo));
    }
}

void TFrmConfirmaTransf::FormKeyDown(TObject*, Word& Key, TShiftState)
{
    TWinControl* foco = ActiveControl();
    // Keys reach the grids themselves; an empty list of open transfers takes none.
    if (dynamic_cast<TDBGrid*>(foco)) {
        if (foco == grdPedi01Aberto && cdsPedi01Aberto.IsEmpty())
            Key = 0;
        else if (Key == VK_ESCAPE) {
            // Esc leaves the form from a grid as well, with the same result as the exit button.
            Key = 0;
            ModalResult(mrCancel);
        }
        return;
    }
    if (Key == VK_ESCAPE) {
        Key = 0;
        ModalResult(mrCancel);
    } else if (Key == VK_RETURN && foco != edtPedido && foco != edtData2 && !dynamic_cast<TBitBtn*>(foco)) {
        // The order field and the end date search with Enter; elsewhere it goes on to the next field.
        Key = 0;
        // A focused button keeps Enter for itself, so that the key presses it and does not move
        // on.
        ProximoControle();
    }
}

void TFrmConfirmaTransf::ProximoControle()
{
    // Enter follows this sequence through the filter, print and page fields; a new input field has
    // to be added here to take part.
    const std::vector<TWinControl*> ordem = {rgPedido,     edtPedido,   RGLojaOrigem, ComboLojaOrigem,
                                             RGLojaDestino, ComboLojaDestino, edtImpData1, edtImpData2,
                                             rgEstado,     btnImprimir, edtAPartirDe, btnPesquisarAberto,
                                             edtData1,     edtData2,    btnPesquisarBaixado};
    core::FocaProximoObjeto(ordem);
}

// Two conditions for opening the screen: both dates fall on the same day, and a user held to a
// store works at that store's station.
bool ConfirmaTransf_Permitido(TDateTime dataHoje, TDateTime dataServidor, bool soLojaPropria,
                              const std::string& lojaUsuario, const std::string& lojaEstacao)
{
    // The time of day is cut off, so clocks a few minutes apart still agree unless midnight lies
    // between them.
    if (core::Data_SoData(dataHoje) != core::Data_SoData(dataServidor))
        return false;
    const std::string loja = Trim(lojaUsuario);
    // For a restricted user, "02 " at station "02" passes after trimming, while "01" there is
    // refused.
    return !soLojaPropria || loja.empty() || loja == Trim(lojaEstacao);
}

bool ConfirmaTransf_Abrir(TForm* pChamadoPeloForm, bool pAviso)
{
    // Comes first, so that neither the user's store is read nor the form created when the date
    // check fails.
    if (!core::Data_ConfereServidor(true))
        return false;
    // The store is asked only of a user held to one store; one without a store is held to none.
    const bool soLojaPropria = SoLojaPropria();
    const std::string lojaUsuario = soLojaPropria ? LojaDoUsuario(shell::vCodUsr) : std::string();
    if (!ConfirmaTransf_Permitido(shell::vDataHoje, shell::vDataServidor, soLojaPropria, lojaUsuario,
                                  shell::vCfg_LOJA)) {
        core::Msg_ErroForm(pChamadoPeloForm, ConfirmaTransf_MsgOutraLoja(Trim(lojaUsuario), shell::vCfg_LOJA),
                           core::cCaixaPadrao);
        return false;
    }
    core::Form_MostrarModalELiberar<TFrmConfirmaTransf>(FrmConfirmaTransf, pChamadoPeloForm,
                                                        core::TModalComo::SobreChamador,
                                                        [pAviso, pChamadoPeloForm](TFrmConfirmaTransf& f) {
                                                            // Has to be set before the search below, since
                                                            // Filtro takes its criteria from it, and before
                                                            // FormShow, which chooses its layout by it.
                                                            f.pAviso = pAviso;
                                                            f.vChamadoPeloForm = pChamadoPeloForm;
                                                            if (pAviso) {
                                                                // In notice mode FormShow skips its defaults, so the
                                                                // destination is filled in here.
                                                                f.RGLojaDestino->ItemIndex(1);
                                                                f.ComboLojaDestino->Text(shell::vCfg_LOJA);
                                                                f.PesquisarTransferencias(ctAberto);
                                                            }
                                                            // The form opens whether or not the search found
                                                            // anything.
                                                            return true;
                                                        });
    // Tells only that the screen was allowed and shown, not that a transfer was confirmed.
    return true;
}

} // namespace estoque
