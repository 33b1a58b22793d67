// uFrmCadListaPresente.cpp
#include "encomendas/uFrmCadListaPresente.h"
#include "cadastros/ufrmConsultaProduto.h"
#include "cadastros/ufrmPesquisaDeProdutos2.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "encomendas/uFrmRelListaPresente.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uAcessoModulo.h"
#include "shell/uDMMaster.h"
#include "shell/uParametros.h"
#include <algorithm>
#include <cctype>
#include <cstdio>

namespace encomendas {

// Builds and runs the window in which one gift list is entered, searched, changed and printed. Its
// working state is m_lista, the list as last read or saved, and the item rows held in memory in
// cdsListaEventoItens; ListaDosCampos reads the edit fields back on the way to a save. A product
// passes through ProdutoPesquisar, ItemNumeroConferir and ItemIncluir, from code to number to item
// row. Item changes stay in that table until ListaGravar, so a cancel can read the saved rows
// again. ModoEditar derives the buttons from the rights and flags and has to run after either
// changes.
TFrmCadListaPresente* FrmCadListaPresente = nullptr;

namespace {

// The key under which FormShow asks for the user's rights INCLUIR, ALTERAR and PESQUISAR; a
// different text here would look up the rights of another module.
constexpr const char* kModulo = "FrmCadListaPresente";

// Needs shell::DMMaster to exist already: the pointer is followed without a test, and every read
// or save of the screen comes through here.
TIBCConnection& Conexao() { return shell::DMMaster->IBServer; }

// The focus to a field that can take it (the screen may not be shown yet).
void Focar(TWinControl* pCampo, bool pSelecionar)
{
    if (pCampo && pCampo->CanFocus())
        core::FocaObjeto(pCampo, pSelecionar);
}

// True just when vPar_GRADE_UNICA is on and vPar_GRADE_CONS_LOJAS is off. spBuscaProdClick tests
// the exact opposite to choose its search form, so the two conditions have to change together.
bool GradeUnica() { return shell::vPar_GRADE_UNICA && !shell::vPar_GRADE_CONS_LOJAS; }

} // namespace

TFrmCadListaPresente::TFrmCadListaPresente(TComponent* AOwner) : TForm(AOwner)
{
    using core::Controle_NaTela;
    Name("FrmCadListaPresente");
    Caption("Lista de presente");
    Position(poScreenCenter);
    // The form gets each key before the focused control does; FormKeyDown relies on this to turn
    // Enter into "next field" and Esc into cancel or leave.
    KeyPreview(true);
    OnShow = [this](TObject*) { FormShow(); };
    OnKeyDown = [this](TObject*, Word& k, TShiftState s) { FormKeyDown(k, s); };

    // Both tables get their fields before anything refers to them: the next lines look up
    // lkProd01Venda, and the grid's model further down points at cdsListaEventoItens.
    ListaPresente_PesquisaCriar(cdsListaEvento);
    ListaPresente_ItensCriar(cdsListaEventoItens);
    cdsListaEventoItens.FieldByName("lkProd01Venda").DisplayFormat(",0.00");

    Moldura.Montar(this, {.Largura = 860, .Altura = 560, .DentroDaTela = true});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnClose = Controle_NaTela<TSpeedButton>(pnlCaption, 0, 0, 25, 25);
    btnClose->Name("btnClose");
    btnClose->Caption("X");
    btnClose->OnClick = [this](TObject*) { SbSairClick(); };

    const auto botao = [](TWinControl* pai, const char* nome, const char* legenda, int x, int w) {
        TButton* b = Controle_NaTela<TButton>(pai, x, 4, w, 28);
        b->Name(nome);
        b->Caption(legenda);
        return b;
    };
    Pnl_Menu = Moldura.CriarConteudo("Pnl_Menu");
    Pnl_Menu->Align(alTop);
    Pnl_Menu->Height(36);
    // Left to right, a gap after each group.
    int x = 4;
    // Returns the current x and moves it past the button, the 2-pixel space and the group gap.
    // From 4, TbNovo (50) sits at 4, TbAlterar at 56, TbExcluir at 108 and, after its gap of 8,
    // TbGravar at 168. ModoEditar lays the row out again for the buttons it shows.
    const auto proximo = [&](int w, int separador) {
        const int atual = x;
        x += w + 2 + separador;
        return atual;
    };
    TbNovo = botao(Pnl_Menu, "TbNovo", "&Novo", proximo(50, 0), 50);
    TbAlterar = botao(Pnl_Menu, "TbAlterar", "A&lterar", proximo(50, 0), 50);
    TbExcluir = botao(Pnl_Menu, "TbExcluir", "&Excluir", proximo(50, 8), 50);
    TbGravar = botao(Pnl_Menu, "TbGravar", "&Gravar", proximo(60, 0), 60);
    TbCancelar = botao(Pnl_Menu, "TbCancelar", "&Cancelar", proximo(60, 8), 60);
    TbPesquisar = botao(Pnl_Menu, "TbPesquisar", "&Pesquisar", proximo(70, 0), 70);
    TbImprimir = botao(Pnl_Menu, "TbImprimir", "&Imprimir", proximo(60, 8), 60);
    SbSair = botao(Pnl_Menu, "SbSair", "&Sair", proximo(40, 0), 40);
    TbNovo->OnClick = [this](TObject*) { TbNovoClick(); };
    TbAlterar->OnClick = [this](TObject*) { TbAlterarClick(); };
    TbGravar->OnClick = [this](TObject*) { TbGravarClick(); };
    TbCancelar->OnClick = [this](TObject*) { TbCancelarClick(); };
    TbPesquisar->OnClick = [this](TObject*) { TbPesquisarClick(); };
    TbImprimir->OnClick = [this](TObject*) { TbImprimirClick(); };
    SbSair->OnClick = [this](TObject*) { SbSairClick(); };
    // A list is never deleted.
    TbExcluir->Visible(false);

    // No member keeps this panel; FormShow finds it again as the grid's parent, so the grid has to
    // stay a direct child of it.
    TPanel* detalhe = Moldura.CriarConteudo("pnlDetalhe");
    vMsgScreenDialogs = new core::TMsgScreenDialogs(detalhe, core::MsgDlgATop);
    const auto rotulo = [](TWinControl* pai, const std::string& texto, int x, int y, int w) {
        return core::Controle_RotuloNomeado(pai, "", texto, x, y + 3, w, 18);
    };
    // A tam of 0 sets no length limit, which suits the fields that the code fills and the user
    // cannot type in.
    const auto edit = [](TWinControl* pai, const char* nome, int x, int y, int w, int tam) {
        TEdit* e = Controle_NaTela<TEdit>(pai, x, y, w, 22);
        e->Name(nome);
        if (tam > 0)
            e->MaxLength(tam);
        return e;
    };
    pnlCadastro = Controle_NaTela<TPanel>(detalhe, 0, 30, 760, 92);
    pnlCadastro->Name("pnlCadastro");
    pnlCadastro->Caption("");
    rotulo(pnlCadastro, "Código", 8, 6, 100);
    dbId = edit(pnlCadastro, "dbId", 110, 6, 70, 0);
    // The code is not typed: CamposMostrar and ListaGravar write it from the list's Id, and a list
    // not yet saved shows it blank.
    dbId->ReadOnly(true);
    dbId->TabStop(false);
    rotulo(pnlCadastro, "Data do evento", 200, 6, 100);
    dbDataIni = Controle_NaTela<TDateEdit>(pnlCadastro, 302, 6, 92, 22);
    dbDataIni->Name("dbDataIni");
    rotulo(pnlCadastro, "Tamanho", 420, 6, 70);
    dbTamanho = edit(pnlCadastro, "dbTamanho", 492, 6, 150, 20);
    rotulo(pnlCadastro, "Nome", 8, 34, 100);
    dbDescricao = edit(pnlCadastro, "dbDescricao", 110, 34, 532, 50);
    rotulo(pnlCadastro, "Local do evento", 8, 62, 100);
    dbLocalEvento = edit(pnlCadastro, "dbLocalEvento", 110, 62, 532, 100);
    for (TEdit* e : {dbTamanho, dbDescricao, dbLocalEvento})
        e->CharCase(ecUpperCase);
    // The controls were created in another order, with the date and size before the name, so the
    // tab order is given explicitly. ProximoCampo holds the same sequence for Enter; change both
    // together.
    dbDescricao->TabOrder(0);
    dbDataIni->TabOrder(1);
    dbLocalEvento->TabOrder(2);
    dbTamanho->TabOrder(3);

    core::Controle_RotuloNomeado(detalhe, "lblItens", "Lista de produtos", 8, 128, 200, 18);
    pnlListaEventoItens_Insert = Controle_NaTela<TPanel>(detalhe, 0, 148, 760, 56);
    pnlListaEventoItens_Insert->Name("pnlListaEventoItens_Insert");
    pnlListaEventoItens_Insert->Caption("");
    TPanel* e = pnlListaEventoItens_Insert;
    rotulo(e, "Código", 8, 2, 100);
    edtItemCodProd = edit(e, "edtItemCodProd", 8, 24, 110, 16);
    edtItemCodProd->CharCase(ecUpperCase);
    spBuscaProd = Controle_NaTela<TButton>(e, 120, 24, 24, 22);
    spBuscaProd->Name("spBuscaProd");
    spBuscaProd->Caption("...");
    spBuscaProd->TabStop(false);
    rotulo(e, "Numero", 148, 2, 50);
    edtItemNumero = edit(e, "edtItemNumero", 148, 24, 44, 3);
    rotulo(e, "Descrição", 196, 2, 100);
    edtItemDescr = edit(e, "edtItemDescr", 196, 24, 210, 0);
    rotulo(e, "Referência", 410, 2, 100);
    edtItemRefe = edit(e, "edtItemRefe", 410, 24, 100, 0);
    rotulo(e, "Cor", 514, 2, 100);
    edtItemCor = edit(e, "edtItemCor", 514, 24, 100, 0);
    rotulo(e, "Preço venda", 618, 2, 80);
    edtItemVenda = edit(e, "edtItemVenda", 618, 24, 80, 0);
    // These four are filled from the product found, by ProdutoPesquisar, and emptied by
    // ItemLimpar. Being read-only and out of the tab order, they let the keyboard go from code to
    // number directly.
    for (TEdit* c : {edtItemDescr, edtItemRefe, edtItemCor, edtItemVenda}) {
        c->ReadOnly(true);
        c->TabStop(false);
    }
    btnProd01LojaPreco_Insert = Controle_NaTela<TButton>(e, 702, 24, 50, 22);
    btnProd01LojaPreco_Insert->Name("btnProd01LojaPreco_Insert");
    btnProd01LojaPreco_Insert->Caption("+");
    btnProd01LojaPreco_Insert->Enabled(false);
    btnProd01LojaPreco_Insert->OnClick = [this](TObject*) { ItemIncluir(); };
    spBuscaProd->OnClick = [this](TObject*) { spBuscaProdClick(); };
    edtItemCodProd->OnKeyPress = [this](TObject*, Char& k) { edtItemCodProdKeyPress(k); };
    edtItemCodProd->OnKeyDown = [this](TObject*, Word& k, TShiftState s) { edtItemCodProdKeyDown(k, s); };
    edtItemNumero->OnEnter = [this](TObject*) { edtItemNumeroEnter(); };
    edtItemNumero->OnExit = [this](TObject*) { edtItemNumeroExit(); };
    edtItemNumero->OnKeyDown = [this](TObject*, Word& k, TShiftState s) { edtItemNumeroKeyDown(k, s); };
    // The "+" button needs a code, a number and a description. The description is filled by a
    // successful lookup, so a typed code and number alone leave the button disabled. The lambda
    // captures just this, no local of the constructor, and so can live on in the three OnChange
    // handlers.
    const auto habilitarIncluir = [this](TObject*) {
        btnProd01LojaPreco_Insert->Enabled(!Trim(edtItemCodProd->Text()).empty() &&
                                           !Trim(edtItemDescr->Text()).empty() &&
                                           !Trim(edtItemNumero->Text()).empty());
    };
    edtItemCodProd->OnChange = habilitarIncluir;
    edtItemNumero->OnChange = habilitarIncluir;
    edtItemDescr->OnChange = habilitarIncluir;

    DBGrid4 = new TDBGrid(detalhe);
    DBGrid4->Parent(detalhe);
    DBGrid4->Name("DBGrid4");
    DBGrid4->SetBounds(0, 208, 760, 280);
    DBGrid4->ReadOnly(true);
    DBGrid4->Options(DBGrid4->Options() | dgRowSelect);
    // Field name, title and width of each column. DBGrid4CellClick recognises the delete column by
    // the name "BtnExcluir", and FormShow adds up the widths to size the window.
    const std::tuple<const char*, const char*, int> colunas[] = {
        {"BtnExcluir", "", 20},        {"CodProd", "Código", 60},       {"Numero", "Núm", 40},
        {"lkProd01Descr", "Descrição", 260}, {"lkProd01Refe", "Referência", 144}, {"lkProd01Cor", "Cor", 152},
        {"lkProd01Venda", "Preço venda", 90}};
    for (auto [campo, titulo, largura] : colunas)
        core::DBGrid_AdicionaColuna(DBGrid4, campo, titulo, largura, false);
    // The form owns the model and the grid is given a plain pointer to it, which is why the
    // destructor detaches the grid first.
    m_modelo = std::make_unique<TDataSetModel>(&cdsListaEventoItens);
    DBGrid4->Modelo(m_modelo.get());
    DBGrid4->OnTitleClick = [this](TColumn* c) { core::DBGrid_OrdenaPelaColuna(DBGrid4, c); };
    DBGrid4->OnCellClick = [this](TColumn* c) { DBGrid4CellClick(c); };
    core::DBGrid_TeclasDeEscolha(DBGrid4, nullptr);

    // Made once and owned by this form, so the search keeps its results from one use to the next;
    // TbPesquisarClick refreshes them before showing it again.
    vFormPesquisa = new TFrmPesquisaDeListaPresente(this);
    ListaPresente_ItensMostrar(cdsListaEventoItens, 0);
}

TFrmCadListaPresente::~TFrmCadListaPresente()
{
    // m_modelo is destroyed right after this body, while the grid lives on until the base class
    // frees the form's components. Without this line the grid would hold a dangling pointer in
    // between.
    DBGrid4->Modelo(nullptr);
    // Cleared just when the global refers to this very object, so that destroying one instance
    // does not drop the pointer to another.
    if (FrmCadListaPresente == this)
        FrmCadListaPresente = nullptr;
}

// Messages shown this way are taken down by FormKeyDown at the next ordinary key and by
// TbCancelarClick; the Msg_ calls elsewhere in this file are separate dialogs.
void TFrmCadListaPresente::Avisar(core::TMsgScreenDialogsDlgType pTipo, const std::string& pTexto)
{
    vMsgScreenDialogs->Show(pTipo, pTexto);
}

// Runs at each show, so the size and the rights are worked out afresh. The window is sized before
// the frame is applied, and the grid measured after that, because the grid takes its bounds from
// the panel's final size. The rights are read before ModoEditar, which decides from them what is
// visible.
void TFrmCadListaPresente::FormShow()
{
    // With the widths listed in the constructor, which add up to 766, the window wants 65 + 766 =
    // 831 pixels.
    int largura = 65;
    for (int i = 0; i < DBGrid4->Columns().Count(); ++i)
        largura += DBGrid4->Columns()[i]->Width();
    // A screen narrower than that wins: at 800 pixels the width becomes 798.
    vWidthMax = std::min(largura, Screen->Width() - 2);
    // Follows the main window, 20 pixels less than its client height: 700 gives 680. Without a
    // main form the present height is kept, and a result of 200 or less is not applied.
    vHeightMax = Application->MainForm() ? Application->MainForm()->ClientHeight() - 20 : Height();
    Width(vWidthMax);
    if (vHeightMax > 200)
        Height(vHeightMax);
    Moldura.Aplicar({btnClose}, {});
    // The item grid takes what the window leaves below the entry.
    if (TWinControl* detalhe = DBGrid4->Parent())
        DBGrid4->SetBounds(0, 208, detalhe->Width(), std::max(120, detalhe->Height() - 212));
    vDbIncluir = shell::Acesso_ModuloDireito(kModulo, "INCLUIR");
    vDbAlterar = shell::Acesso_ModuloDireito(kModulo, "ALTERAR");
    vDbPesquisa = shell::Acesso_ModuloDireito(kModulo, "PESQUISAR");
    vDbExcluir = false;
    // Clearing sets m_mostrada to false before ModoEditar reads it, so a fresh show offers neither
    // change nor print.
    ListaLimpar();
    ModoEditar(false);
}

// Brings the screen back to "no list": Id 0, no flags set, blank fields, no items. It does not
// touch the buttons, so each caller follows it with ModoEditar.
void TFrmCadListaPresente::ListaLimpar()
{
    m_lista = {};
    m_mostrada = false;
    m_nova = false;
    CamposMostrar(m_lista);
    // The filter goes off first, so that the table is emptied with all its rows in view;
    // ListaPresente_ItensMostrar then sets the view up again for Id 0.
    cdsListaEventoItens.Filtered(false);
    cdsListaEventoItens.EmptyTable();
    ListaPresente_ItensMostrar(cdsListaEventoItens, 0);
}

// Zero means "none" for both the Id and the date: an Id of 0 shows a blank code, and a date of 0
// empties the field instead of showing a date nobody entered. ListaDosCampos reads an empty date
// back as 0.
void TFrmCadListaPresente::CamposMostrar(const TListaEvento& pLista)
{
    dbId->Text(pLista.Id == 0 ? "" : ListaPresente_Codigo(pLista.Id));
    dbDescricao->Text(pLista.Nome);
    if (pLista.Data != 0)
        dbDataIni->Date(pLista.Data);
    else
        dbDataIni->Text("");
    dbLocalEvento->Text(pLista.Local_Evento);
    dbTamanho->Text(pLista.Tamanho);
}

// Starts from m_lista, so the Id and whatever else the fields do not show are carried into the
// result. The member itself is left unchanged; ListaGravar replaces it after a successful save.
TListaEvento TFrmCadListaPresente::ListaDosCampos() const
{
    TListaEvento l = m_lista;
    l.Nome = UpperCase(dbDescricao->Text());
    l.Local_Evento = UpperCase(dbLocalEvento->Text());
    l.Tamanho = UpperCase(dbTamanho->Text());
    try {
        // An empty date field may still hold its separators: "  /  /    " without the slashes
        // trims to nothing and gives 0. Text that cannot be read as a date raises an exception and
        // ends as 0 too.
        l.Data = Trim(core::SubstituiTexto(dbDataIni->Text(), "/", "")).empty() ? 0 : dbDataIni->Date();
    } catch (const std::exception&) {
        l.Data = 0;
    }
    return l;
}

// The one place where the edit state turns into visible buttons, enabled fields and the item
// entry. While editing, save and cancel replace new, change, search and print. Change and print
// also need a list on screen, so m_mostrada must be set before the call.
void TFrmCadListaPresente::ModoEditar(bool pEditar)
{
    m_editando = pEditar;
    TbNovo->Visible(!pEditar && vDbIncluir);
    TbAlterar->Visible(!pEditar && vDbAlterar && m_mostrada);
    TbGravar->Visible(pEditar && (vDbIncluir || vDbAlterar));
    TbCancelar->Visible(pEditar && (vDbIncluir || vDbAlterar));
    TbPesquisar->Visible(!pEditar && vDbPesquisa);
    TbImprimir->Visible(!pEditar && m_mostrada);
    // The buttons shown, left to right, a gap after each group.
    int x = 4;
    // Hidden buttons take neither room nor gap. While editing, TbGravar stands at 4, TbCancelar at
    // 66 and SbSair at 136; otherwise, with all rights and a list shown, TbNovo is at 4, TbAlterar
    // at 56 and TbPesquisar at 108.
    for (auto [botao, separador] : std::initializer_list<std::pair<TButton*, int>>{
             {TbNovo, 0}, {TbAlterar, 0}, {TbExcluir, 8}, {TbGravar, 0}, {TbCancelar, 8}, {TbPesquisar, 0},
             {TbImprimir, 8}, {SbSair, 0}}) {
        if (!botao->Visible())
            continue;
        botao->Left(x);
        x += botao->Width() + 2 + separador;
    }
    for (TWinControl* c : std::initializer_list<TWinControl*>{dbDescricao, dbDataIni, dbLocalEvento, dbTamanho})
        c->Enabled(pEditar);
    pnlListaEventoItens_Insert->Visible(pEditar);
    // A product half entered does not survive a change of mode, in either direction.
    ItemLimpar();
}

// Goes round the fields from the focused one and stops at the first that can take the focus. From
// dbTamanho, index 3, the next is index 4, edtItemCodProd; from there the modulo leads back to
// dbDescricao. If none can take it, the focus stays where it is.
void TFrmCadListaPresente::ProximoCampo()
{
    const std::vector<TWinControl*> ordem = {dbDescricao, dbDataIni, dbLocalEvento, dbTamanho, edtItemCodProd};
    const TWinControl* atual = ActiveControl();
    size_t i = 0;
    while (i < ordem.size() && ordem[i] != atual)
        ++i;
    for (size_t n = 1; n <= ordem.size(); ++n) {
        TWinControl* c = ordem[(i + n) % ordem.size()];
        if (c->CanFocus()) {
            c->SetFocus();
            return;
        }
    }
}

// The product behind the entry is forgotten along with the texts, so a later check cannot work on
// an earlier product. Emptying the fields also runs their OnChange, which disables the "+" button.
void TFrmCadListaPresente::ItemLimpar()
{
    m_produto = {};
    vItem_ListNumero.clear();
    for (TEdit* e : {edtItemCodProd, edtItemNumero, edtItemDescr, edtItemRefe, edtItemCor, edtItemVenda})
        e->Text("");
}

void TFrmCadListaPresente::FormKeyDown(Word& Key, TShiftState Shift)
{
    const TWinControl* atual = ActiveControl();
    if (Key == VK_RETURN && Shift.Empty()) {
        // The product code, the grade and the item grid take their own Enter.
        if (atual == edtItemCodProd || atual == edtItemNumero || atual == DBGrid4 || dynamic_cast<const TButton*>(atual))
            return;
        // Zeroing the key consumes it, so the focused control does not handle the same Enter after
        // the focus has moved.
        Key = 0;
        ProximoCampo();
        return;
    }
    // Esc goes back one step at a time: the first ends the editing, the next leaves the screen.
    if (Key == VK_ESCAPE) {
        Key = 0;
        if (m_editando)
            TbCancelarClick();
        else
            SbSairClick();
        return;
    }
    // Any key that was not handled above takes down the message left by Avisar.
    vMsgScreenDialogs->Close();
}

// ---------------------------------------------------------------- toolbar

void TFrmCadListaPresente::TbNovoClick()
{
    ListaLimpar();
    // Set after ListaLimpar, which resets the flag. ListaGravar reads it to decide between a new
    // list and a change.
    m_nova = true;
    ModoEditar(true);
    Focar(dbDescricao, false);
}

// m_nova stays false here, so the save will compare against the list already stored. The focus is
// set after ModoEditar because the item entry is hidden until then.
void TFrmCadListaPresente::TbAlterarClick()
{
    if (!m_mostrada)
        return;
    ModoEditar(true);
    Focar(edtItemCodProd, false);
}

// A new list is simply wiped. For a stored one the fields come back from m_lista, but the items
// have to be read again, since additions and deletions were made directly in the table on screen.
void TFrmCadListaPresente::TbCancelarClick()
{
    vMsgScreenDialogs->Close();
    if (m_nova) {
        ListaLimpar();
    } else {
        CamposMostrar(m_lista);
        ItensCarregar();
    }
    ModoEditar(false);
}

// Blank texts are gathered into one message, and the focus goes to the first of them: with name
// and place both empty, two lines are listed and dbDescricao gets the focus. The date is checked
// after both are filled in.
bool TFrmCadListaPresente::CamposValidar()
{
    std::string erros;
    TWinControl* primeiro = nullptr;
    if (Trim(dbDescricao->Text()).empty()) {
        erros += "\r\n* Descrição";
        primeiro = dbDescricao;
    }
    if (Trim(dbLocalEvento->Text()).empty()) {
        erros += "\r\n* Local do evento";
        if (!primeiro)
            primeiro = dbLocalEvento;
    }
    if (!erros.empty()) {
        Avisar(core::msddtError, "O(s) campo(s) abaixo possui erro no preenchimento:" + erros);
        Focar(primeiro, false);
        return false;
    }
    if (!core::Data_EditValidar(dbDataIni, true, false)) {
        Avisar(core::msddtError, "Data inválida ou não preenchida!");
        Focar(dbDataIni, false);
        return false;
    }
    return true;
}

// Works on copies, and m_lista changes only after the save succeeded, so a failure leaves the last
// stored state for TbCancelarClick. The list as it was before is passed for a change, nullptr for
// a new one. A refusal with a text is shown here; an empty one is left to the caller's general
// message.
bool TFrmCadListaPresente::ListaGravar()
{
    TListaEvento lista = ListaDosCampos();
    const TListaEvento anterior = m_lista;
    std::string recusa;
    if (!ListaPresente_Gravar(Conexao(), lista, m_nova ? nullptr : &anterior, cdsListaEventoItens, &recusa)) {
        if (!recusa.empty())
            core::Msg_ErroForm(this, recusa, core::cCaixaPadrao);
        return false;
    }
    // From here on the list counts as stored: another save goes as a change, and the code field
    // shows the Id the list now has.
    m_lista = lista;
    m_nova = false;
    m_mostrada = true;
    dbId->Text(ListaPresente_Codigo(m_lista.Id));
    return true;
}

void TFrmCadListaPresente::TbGravarClick()
{
    if (!CamposValidar())
        return;
    // The window takes no input during the save, so neither a second click nor an edit can come in
    // between. After a failure the screen stays in edit mode with everything typed.
    Enabled(false);
    const bool gravou = ListaGravar();
    Enabled(true);
    if (!gravou) {
        Avisar(core::msddtError, "A lista não foi salva, verifique e tente novamente!");
        return;
    }
    ModoEditar(false);
    Avisar(core::msddtInformation, "A lista foi salva");
}

// Returns false when the list cannot be read, does not exist or its items cannot be read. In the
// last case m_lista and the fields are already filled, so the caller has to clear the screen, as
// TbPesquisarClick does.
bool TFrmCadListaPresente::ListaCarregar(int pId)
{
    TListaEvento lista;
    bool achado = false;
    if (!ListaPresente_Ler(Conexao(), pId, lista, achado))
        return false;
    if (!achado) {
        core::Msg_InformacaoForm(this, "Promoção não cadastrada!", core::cCaixaPadrao);
        return false;
    }
    m_lista = lista;
    m_nova = false;
    m_mostrada = true;
    CamposMostrar(m_lista);
    return ItensCarregar();
}

// A list without an Id has no stored items: the table is emptied without a query and the result is
// true.
bool TFrmCadListaPresente::ItensCarregar()
{
    if (m_lista.Id == 0) {
        cdsListaEventoItens.Filtered(false);
        cdsListaEventoItens.EmptyTable();
        ListaPresente_ItensMostrar(cdsListaEventoItens, 0);
        return true;
    }
    return ListaPresente_ItensLer(Conexao(), m_lista.Id, cdsListaEventoItens);
}

void TFrmCadListaPresente::TbPesquisarClick()
{
    // Results kept from an earlier search may be older than a list saved since, so the search runs
    // again before it is shown.
    if (vFormPesquisa->TemResultado())
        vFormPesquisa->PesquisarDeNovo();
    // Leaving the search without a choice keeps the list on screen as it was.
    if (core::MostraModal(this, vFormPesquisa, true) != mrOk)
        return;
    if (!ListaCarregar(vFormPesquisa->IdEscolhido()))
        ListaLimpar();
    ModoEditar(false);
}

void TFrmCadListaPresente::TbImprimirClick()
{
    if (!m_mostrada)
        return;
    core::Form_CriarSeNil(FrmRelListaPresente, 3);
    if (!FrmRelListaPresente)
        return;
    // The report gets the list and the items from memory, without a new read. The print button is
    // hidden while editing, so these are not half-made changes.
    FrmRelListaPresente->Carregar(m_lista, cdsListaEventoItens);
    FrmRelListaPresente->Visualizar();
    // Visualizar must have finished with the form when it returns. Setting the pointer to nullptr
    // lets Form_CriarSeNil make a new report the next time.
    delete FrmRelListaPresente;
    FrmRelListaPresente = nullptr;
}

void TFrmCadListaPresente::SbSairClick() { ModalResult(mrCancel); }

// ---------------------------------------------------------------- items

void TFrmCadListaPresente::edtItemCodProdKeyPress(Char& Key)
{
    // Product codes and barcodes are ASCII letters and digits.
    if (Key != u'\b' && !(Key < 128 && std::isalnum(static_cast<unsigned char>(Key))))
        Key = 0;
}

// Enter on an empty code opens the product search; with a code it looks the product up. Other keys
// pass through untouched.
void TFrmCadListaPresente::edtItemCodProdKeyDown(Word& Key, TShiftState Shift)
{
    if (Key != VK_RETURN || !Shift.Empty())
        return;
    Key = 0;
    if (Trim(edtItemCodProd->Text()).empty())
        spBuscaProdClick();
    else
        ProdutoPesquisar();
}

// Which search opens depends on the grade settings, as in GradeUnica. The first gives product code
// and number joined in one text, the second gives them as two fields.
void TFrmCadListaPresente::spBuscaProdClick()
{
    if (!shell::vPar_GRADE_UNICA || shell::vPar_GRADE_CONS_LOJAS) {
        using cadastros::frmConsultaProduto;
        core::Form_CriarSeNil(frmConsultaProduto, 3);
        if (!frmConsultaProduto)
            return;
        frmConsultaProduto->setChamadoPeloForm(this);
        const bool ok = core::MostraModal(this, frmConsultaProduto, true) == mrOk;
        // Read before the form is deleted. Code "1234" with number "38" becomes "123438", which
        // then goes through ProdutoPesquisar like a typed code.
        const std::string codigo = frmConsultaProduto->getCodprod() + frmConsultaProduto->getNumero();
        delete frmConsultaProduto;
        frmConsultaProduto = nullptr;
        if (ok) {
            edtItemCodProd->Text(codigo);
            edtItemNumero->Text("");
            ProdutoPesquisar();
        }
    } else {
        using cadastros::frmPesquisaDeProdutos2;
        core::Form_CriarSeNil(frmPesquisaDeProdutos2, 3);
        if (!frmPesquisaDeProdutos2)
            return;
        frmPesquisaDeProdutos2->setChamadoPeloForm(this);
        const bool ok = core::MostraModal(this, frmPesquisaDeProdutos2, true) == mrOk;
        std::string cod, num;
        if (ok) {
            cod = frmPesquisaDeProdutos2->QPesquisaProdutos.FieldByName("CODPROD").AsString();
            num = frmPesquisaDeProdutos2->QPesquisaProdutos.FieldByName("NUMERO").AsString();
        }
        delete frmPesquisaDeProdutos2;
        frmPesquisaDeProdutos2 = nullptr;
        if (ok) {
            edtItemCodProd->Text(cod);
            ProdutoPesquisar();
            edtItemNumero->Text(num);
            ItemNumeroConferir();
        }
    }
    // An empty description means that no product was found or that the item has already gone into
    // the list, so the next code is expected; otherwise the number is still wanted.
    Focar(Trim(edtItemDescr->Text()).empty() ? edtItemCodProd : edtItemNumero, true);
}

// Finds the product for the typed code and fills the entry from m_produto. A product not found
// gives a message, any other failure clears the entry without one here. Returns true with the
// number still to be chosen, or the result of the inclusion when there is just one number.
bool TFrmCadListaPresente::ProdutoPesquisar()
{
    const std::string texto = edtItemCodProd->Text();
    Enabled(false);
    const TListaBusca r = ListaPresente_ProdutoPesquisar(Conexao(), texto, GradeUnica(), m_produto);
    Enabled(true);
    if (r != TListaBusca::Achado) {
        if (r == TListaBusca::NaoAchado)
            core::Msg_InformacaoForm(this, "Não foi encontrado nenhum produto com o código: '" + texto + "'",
                                     core::cCaixaPadrao);
        ItemLimpar();
        Focar(edtItemCodProd, false);
        return false;
    }
    // The typed text is replaced by the product's own code, which can differ from what was
    // entered.
    edtItemCodProd->Text(m_produto.CodProd);
    edtItemDescr->Text(m_produto.Descr);
    edtItemRefe->Text(m_produto.Refe);
    edtItemCor->Text(m_produto.Cor);
    edtItemVenda->Text(core::FormataFloatCasas(2, m_produto.Venda, true));
    // Joins the numbers with commas and none in front: 36, 38 and 40 become "36,38,40".
    vItem_ListNumero.clear();
    for (const std::string& n : m_produto.Numeros)
        vItem_ListNumero += (vItem_ListNumero.empty() ? "" : ",") + n;
    edtItemNumero->Text("");
    // A single number leaves nothing to choose, so it is filled in and the item is included at
    // once. With several numbers, or none, the focus moves to the number field.
    if (m_produto.Numeros.size() == 1) {
        edtItemNumero->Text(m_produto.Numeros.front());
        return ItemNumeroConferir();
    }
    Focar(edtItemNumero, false);
    return true;
}

// A number makes sense only for a product already found, which the description shows; without one
// the focus is sent back to the code.
void TFrmCadListaPresente::edtItemNumeroEnter()
{
    if (!Trim(edtItemDescr->Text()).empty())
        return;
    edtItemCodProd->Text(Trim(edtItemCodProd->Text()));
    Focar(edtItemCodProd, true);
}

// Leaving the field with a number in it includes the item, just as Enter does. ItemLimpar empties
// the field before the focus moves on, so an item included with Enter is not added a second time
// here.
void TFrmCadListaPresente::edtItemNumeroExit()
{
    if (!Trim(edtItemNumero->Text()).empty())
        ItemNumeroConferir();
}

void TFrmCadListaPresente::edtItemNumeroKeyDown(Word& Key, TShiftState Shift)
{
    if (Key != VK_RETURN || !Shift.Empty())
        return;
    Key = 0;
    ItemNumeroConferir();
}

bool TFrmCadListaPresente::ItemNumeroConferir()
{
    const std::string numero = ListaPresente_NumeroConferir(m_produto, edtItemNumero->Text());
    if (numero.empty()) {
        // Emptied before the message opens, so an exit from the field meanwhile finds nothing to
        // check.
        edtItemNumero->Text("");
        core::Msg_InformacaoForm(this, "O produto não possui essa número!", core::cCaixaPequena);
        Focar(edtItemNumero, false);
        return false;
    }
    edtItemNumero->Text(numero);
    return ItemIncluir();
}

// Adds the product and number to the table in memory, with Id 0 as long as the list is new. An
// empty answer means it was accepted; a refusal is shown. In both cases the entry is cleared and
// ready for the next code.
bool TFrmCadListaPresente::ItemIncluir()
{
    const std::string recusa =
        ListaPresente_ItemIncluir(cdsListaEventoItens, m_lista.Id, m_produto, Trim(edtItemNumero->Text()));
    if (!recusa.empty())
        core::Msg_InformacaoForm(this, recusa, core::cCaixaPadrao);
    ListaPresente_ItensMostrar(cdsListaEventoItens, m_lista.Id);
    ItemLimpar();
    Focar(edtItemCodProd, false);
    return recusa.empty();
}

void TFrmCadListaPresente::DBGrid4CellClick(TColumn* Column)
{
    if (Column && Column->FieldName() == "BtnExcluir")
        ItemExcluir();
}

void TFrmCadListaPresente::ItemExcluir()
{
    // The grid can be clicked outside editing as well, so the mode is checked here and not left to
    // the hidden item entry.
    if (!m_editando || cdsListaEventoItens.IsEmpty())
        return;
    if (!core::Msg_Confirmacao(this, "Deseja apagar?", {250, 220}))
        return;
    // Takes the table's current row, the one of the clicked cell. The call gets no connection: the
    // row goes from memory, and TbCancelarClick can bring it back by reading the items again.
    ListaPresente_ItemExcluir(cdsListaEventoItens);
    ListaPresente_ItensMostrar(cdsListaEventoItens, m_lista.Id);
    ItemLimpar();
    Focar(edtItemCodProd, false);
}

} // namespace encomendas
