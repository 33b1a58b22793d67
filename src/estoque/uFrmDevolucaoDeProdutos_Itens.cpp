// uFrmDevolucaoDeProdutos_Itens.cpp - the items page of the returns screen: the list of the sale's products, the
// product entry and the grid's "Devolvido"; every change goes to TDevolucaoDeProdutosItens, which writes it.
#include "core/biblioteca.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaCor.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/uBibliotecaImagens.h"
#include "estado/EmpresaPerfil.h"
#include "estoque/uDevolucaoDeProdutosItens.h"
#include "estoque/uFrmDevolucaoDeProdutos.h"
#include "plataforma/dados/grade.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"

namespace estoque {

namespace {

// Shows the products of the sale behind a return and lets the user set how much of each comes
// back. CriaPaginaItens builds the page on first need around one list, CdsMovi01, which feeds both
// the editing grid and the grid of the main page; MostraItens switches between them by filter.
// Changes arrive by three routes: a code in edProduto, a double click or space on a row, and a
// quantity typed into the grid and posted. They end in AtualizaTotal, which redraws the header.
// vQtdade_Conf, pF5Press and pEdProdutoDig carry the state of an entry between the key events.
TIBCConnection& ConexaoDosItens()
{
    // The result is a reference, so the unconnected object has to outlive the call; a plain local
    // would leave it dangling.
    static TIBCConnection semBanco;
    return shell::DMMaster ? shell::DMMaster->IBServer : semBanco;
}

// The values are positional and must keep the order of the fields in TPedi01ConfPerfil;
// ContarTexto of the count dialog builds the same four. rfind(text, 0) == 0 is a prefix test:
// "XW01" matches at position 0, while "AXW" does not.
TPedi01ConfPerfil PerfilDaEntrada()
{
    return {shell::vEmpresa.rfind("XW", 0) == 0, shell::vEmpresa.rfind("ZK", 0) == 0, estado::Empresa_Perfil("ZK "),
            shell::vPar_GRADE_UNICA};
}

// The message of a refused change; an empty text was already told by the SQL routines.
void DevItensRecusa(TForm* pForm, const std::string& pTexto)
{
    if (!pTexto.empty())
        core::Msg_InformacaoForm(pForm, pTexto, core::cCaixaPadrao);
}

} // namespace

// Needs Notebook1 with its page 1 already made. LimpaItens and CarregaItens call it when vItens is
// null, and MostraItens and the grid events then use vItens and m_modeloItens without a test.
void TfrmDevolucaoDeProdutos::CriaPaginaItens()
{
    vItens = std::make_unique<TDevolucaoDeProdutosItens>(ConexaoDosItens());
    // The list gets the address of the member, so a header assigned into m_cab later is seen
    // through the same pointer.
    vItens->Documento(&m_cab);
    TVirtualTable& d = vItens->CdsMovi01;
    // The lock sits on the fields: only "Qtdade" takes typed input, whichever grid shows the list.
    for (int i = 0; i < d.FieldCount(); ++i)
        d.Fields(i).ReadOnly(d.Fields(i).FieldName() != "Qtdade");
    // Refusals of a "Devolvido" typed into the grid are told here; the row keeps its stored quantity.
    m_regraDoPost = d.BeforePost;
    // The list's own rule must have been copied to m_regraDoPost before this assignment. Copied
    // afterwards, it would be this very handler, and CdsMovi01BeforePost would call itself without
    // end.
    d.BeforePost = [this](TDataSet& ds) { CdsMovi01BeforePost(ds); };
    d.AfterPost = [this](TDataSet& ds) { CdsMovi01AfterPost(ds); };
    // One model serves DBGrid2 and, from LimpaItens on, DBGrid1 too, so the current row, the
    // filter and the order are common to both.
    m_modeloItens = std::make_unique<TDataSetModel>(&d);
    TDataSetModel* modelo = m_modeloItens.get();

    TPage* pagina = Notebook1->Page(1);
    pnlItensTopo = core::Controle_Nomeado<TPanel>(pagina, "pnlItensTopo", 0, 0, 900, 40);
    pnlItensTopo->Align(alTop);
    cbMarcarTodas = core::Controle_Nomeado<TCheckBox>(pnlItensTopo, "cbMarcarTodas", 10, 12, 20, 18);
    cbMarcarTodas->Caption("");
    btnSairItem = core::Controle_Nomeado<TSpeedButton>(pnlItensTopo, "btnSairItem", 820, 2, 70, 36);
    btnSairItem->Caption("&Sair");
    btnSairItem->Flat(true);
    pnlProduto = core::Controle_Nomeado<TPanel>(pagina, "pnlProduto", 0, 440, 900, 70);
    pnlProduto->Align(alBottom);
    lblProduto = core::Controle_Nomeado<TLabel>(pnlProduto, "lblProduto", 10, 4, 300, 18);
    lblProduto->Caption("Produto / Código de barras");
    edProduto = core::Controle_Nomeado<TEdit>(pnlProduto, "edProduto", 10, 24, 500, 40);
    edProduto->CharCase(ecUpperCase);
    edProduto->MaxLength(20);
    edProduto->Font().Size(18);
    DBGrid2 = core::Controle_Nomeado<TDBGrid>(pagina, "DBGrid2", 0, 40, 900, 400);
    DBGrid2->Align(alClient);
    // Field and width of the columns, in display order. The last argument of DBGrid_AdicionaColuna
    // below is true except for "Qtdade"; DBGrid2DrawColumnCell reads the column's ReadOnly to
    // choose the background.
    const struct { const char* campo; int largura; } colunas[] = {
        {"lk_Checar", 20},  {"CodProd", 60}, {"Numero", 45},   {"Descricao", 330},
        {"QtdadeVnd", 70}, {"Qtdade", 75},  {"Preco", 90},     {"PrecoTotal", 90},
    };
    for (const auto& c : colunas)
        core::DBGrid_AdicionaColuna(DBGrid2, c.campo, d.FieldByName(c.campo).DisplayLabel(), c.largura,
                                    std::string(c.campo) != "Qtdade");
    DBGrid2->Modelo(modelo);
    // The selected grid line has to become the current record, because the double click and the
    // key handlers read CdsMovi01 at its current row.
    DBGrid2->AoMudarLinha = [modelo](int linha) { modelo->IrParaLinha(linha); };
    core::FormataTituloGrids({DBGrid2});

    // The normal colours are taken here, before the negative mode can paint the entry, since
    // AjustaModoF5 returns to them.
    pEdProdutoColor = edProduto->Color();
    pEdProdutoColorFont = edProduto->Font().Color();
    btnSairItem->OnClick = [this](TObject* s) { btnSairItemClick(s); };
    edProduto->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { edProdutoKeyDown(s, k, sh); };
    edProduto->OnKeyPress = [this](TObject* s, Char& k) { edProdutoKeyPress(s, k); };
    cbMarcarTodas->OnClick = [this](TObject* s) { cbMarcarTodasClick(s); };
    DBGrid2->OnCellClick = [this](TColumn* c) { DBGrid2CellClick(c); };
    DBGrid2->OnColEnter = [this](TObject* s) { DBGrid2ColEnter(s); };
    DBGrid2->OnDblClick = [this](TObject* s) { DBGrid2DblClick(s); };
    // Default painting is off, so the cell's background and its bold text come from
    // DBGrid2DrawColumnCell alone.
    DBGrid2->DefaultDrawing(false);
    DBGrid2->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid2DrawColumnCell(s, r, col, c, st);
    };
    DBGrid2->OnEnter = [this](TObject* s) { DBGrid2Enter(s); };
    DBGrid2->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) { DBGrid2KeyDown(s, k, sh); };
    DBGrid2->OnKeyPress = [this](TObject* s, Char& k) { DBGrid2KeyPress(s, k); };
    DBGrid2->OnTitleClick = [this](TColumn* c) { DBGrid2TitleClick(c); };
}

// Creates the page if needed, so later calls can count on vItens. The test on DBGrid1's model lets
// the columns be added once, however often the list is emptied.
void TfrmDevolucaoDeProdutos::LimpaItens()
{
    if (!vItens)
        CriaPaginaItens();
    // The grid of the page "Principal" is made after the items page: it shows the returned rows of the same list.
    if (DBGrid1 && !DBGrid1->Modelo()) {
        TVirtualTable& d = vItens->CdsMovi01;
        for (const char* campo : {"CodProd", "Numero", "Descricao", "Qtdade", "Preco", "PrecoTotal"})
            core::DBGrid_AdicionaColuna(DBGrid1, campo, d.FieldByName(campo).DisplayLabel(),
                                        std::string(campo) == "Descricao" ? 330 : 80, true);
        TDataSetModel* modelo = m_modeloItens.get();
        DBGrid1->Modelo(modelo);
        DBGrid1->AoMudarLinha = [modelo](int linha) { modelo->IrParaLinha(linha); };
        DBGrid1->ReadOnly(true);
    }
    vItens->LimpaItens();
    vUltimoProduto.clear();
    // MostraItens(false) runs only when another page than the first is showing; it would otherwise
    // set the filter and the page again for nothing.
    if (Notebook1->PageIndex() != 0)
        MostraItens(false);
}

// False stands for two cases: a refusal, whose text is shown whatever pMensagem says, and a return
// without rows, where pMensagem decides if the user is told. After a successful load the main page
// is shown, so DBGrid1 lists the returned rows.
bool TfrmDevolucaoDeProdutos::CarregaItens(bool pMensagem)
{
    if (!vItens)
        CriaPaginaItens();
    bool carregou = false;
    try {
        carregou = vItens->CarregaItens(m_cab);
    } catch (const EDevolucaoItens& e) {
        DevItensRecusa(this, e.what());
        return false;
    }
    if (!carregou) {
        if (pMensagem)
            core::Msg_InformacaoForm(this, cMsgDevItensSemItens, core::cCaixaPadrao);
        return false;
    }
    MostraItens(false);
    return true;
}

int TfrmDevolucaoDeProdutos::QuantidadeDeItens() const
{
    // Before the page exists there is no list, and the answer is 0 instead of a null access.
    return vItens ? vItens->QuantidadeDeItens() : 0;
}

bool TfrmDevolucaoDeProdutos::PaginaItensAberta() const
{
    return Notebook1->PageIndex() == 1;
}

Currency TfrmDevolucaoDeProdutos::TotalDosItens() const
{
    return vItens ? vItens->TotalDosItens() : Currency();
}

void TfrmDevolucaoDeProdutos::AtualizaTotal()
{
    // The change's own write stored BRUTO and the credit rows with the item; the header shows it.
    MostrarCabecalho();
}

// Flag and colours change together, so yellow with red text tells the user that the next entry
// takes back.
void TfrmDevolucaoDeProdutos::AjustaModoF5(bool pLigado)
{
    pF5Press = pLigado;
    edProduto->Color(pLigado ? clYellow : pEdProdutoColor);
    edProduto->Font().Color(pLigado ? clRed : pEdProdutoColorFont);
}

// Needs vItens. Opening shows the whole list for editing; closing filters the same list down to
// what is returned.
void TfrmDevolucaoDeProdutos::MostraItens(bool pAbrir)
{
    TVirtualTable& d = vItens->CdsMovi01;
    // A quantity still being typed is dropped, not posted: if the user types 3 over a stored 1 and
    // leaves without Enter, the row goes back to 1 and no write rule runs.
    if (d.State() == dsEdit)
        d.Cancel();
    if (pAbrir) {
        d.IndexFieldNames("CodProd;Numero");
        pnlProduto->Visible(true);
        // The filter comes off before the test for an empty list. With five products sold and none
        // returned yet, the filtered list has no rows, but the page must still open with all five.
        d.Filtered(false);
        vUltimoProduto.clear();
        AjustaModoF5(false);
        if (d.IsEmpty()) {
            core::Msg_InformacaoForm(this, cMsgDevItensNadaADevolver, core::cCaixaPadrao);
            // The nested call takes the closing branch, which puts the filter back and does not
            // recurse again.
            MostraItens(false);
            return;
        }
        // CdsMovi01AfterPost refreshes the total only while this is false, so the page opens with
        // no entry in progress.
        pEdProdutoDig = false;
        Notebook1->ActivePage("PedidoItem");
        if (DBGrid2->CanFocus())
            DBGrid2->SetFocus();
        return;
    }
    pnlProduto->Visible(false);
    // A product sold 4 times with 0 returned is hidden; with 1 returned it stays.
    d.Filter("(Qtdade<>0)");
    d.Filtered(true);
    Notebook1->ActivePage("Principal");
}

// The items are written against a saved return, so a header still being inserted or changed is
// turned away first, then a screen without a return number.
void TfrmDevolucaoDeProdutos::tbItensClick(TObject*)
{
    if (Inserindo() || Editando()) {
        core::Msg_ErroForm(this, "Você deve primeiro salvar o pedido !", core::cCaixaPadrao);
        return;
    }
    if (!DevolucaoMostrada()) {
        core::Msg_ErroForm(this, "Você deve primeiro selecionar um pedido !", core::cCaixaPadrao);
        return;
    }
    MostraItens(true);
}

void TfrmDevolucaoDeProdutos::btnSairItemClick(TObject*)
{
    MostraItens(false);
    ControlaBotoes(false);
}

void TfrmDevolucaoDeProdutos::edProdutoKeyPress(TObject*, Char& Key)
{
    // The range is tested before the cast, because narrowing loses the high part: code 321 would
    // become 65 and be read as 'A'.
    if (Key > 127 || !TPedi01ConfRegras::TeclaAceita(char(Key))) {
        Key = 0;
        return;
    }
    // The text before the star becomes the quantity of the next entry: with "3" in the field, '*'
    // stores 3 and empties the field for the code. Text that is no number gives 0, which counts as
    // 1. The star itself is not yet in the text here and is swallowed.
    if (Key == '*') {
        vQtdade_Conf = core::TextoParaFloatPadrao(Trim(edProduto->Text()), 0);
        edProduto->Text("");
        Key = 0;
    } else if (Key == VK_RETURN) {
        // Enter was already handled by edProdutoKeyDown; only its character is kept out of the
        // field.
        Key = 0;
    }
}

// Enter processes the text. F5 switches the negative mode and, when a code is already in the
// field, processes it at once. Other keys only bring the focus to the entry.
void TfrmDevolucaoDeProdutos::edProdutoKeyDown(TObject*, Word& Key, TShiftState)
{
    if (Key == VK_F5) {
        Key = 0;
        AjustaModoF5(!pF5Press);
        // The mode has changed by now: a code typed first and then F5 is taken back in one step,
        // while F5 on an empty field just arms the next entry.
        if (Trim(edProduto->Text()).empty())
            return;
    } else if (Key != VK_RETURN) {
        if (edProduto->CanFocus())
            edProduto->SetFocus();
        return;
    }
    Key = 0;
    const std::string texto = Trim(edProduto->Text());
    if (texto.empty()) {
        if (edProduto->CanFocus())
            edProduto->SetFocus();
        return;
    }
    // A refusal puts the negative mode off and the next quantity back to 1, the focus on the entry.
    const auto recusar = [this](const std::string& pTexto) {
        AjustaModoF5(false);
        vQtdade_Conf = 1;
        DevItensRecusa(this, pTexto);
        if (edProduto->CanFocus())
            edProduto->SetFocus();
    };
    TDevolucaoEntrada e;
    try {
        // The first of two stages. A text that cannot be read ends here with the field, the
        // quantity and the mode as they were, so the user can correct it and press Enter again.
        e = vItens->LeEntrada(texto, vQtdade_Conf, pF5Press, PerfilDaEntrada());
    } catch (const EPedi01Conf& x) {
        DevItensRecusa(this, x.what());
        if (edProduto->CanFocus())
            edProduto->SetFocus();
        return;
    }
    edProduto->Text("");
    // Marks posts made while the entry is applied: CdsMovi01BeforePost then returns the focus to
    // the entry instead of the grid, and CdsMovi01AfterPost leaves the total to this method.
    pEdProdutoDig = true;
    try {
        vItens->AplicaEntrada(m_cab, e);
    } catch (const EDevolucaoItens& x) {
        pEdProdutoDig = false;
        // The header is redrawn before the message, so the user reads the refusal next to the
        // current values.
        AtualizaTotal();
        recusar(x.what());
        return;
    }
    pEdProdutoDig = false;
    AtualizaTotal();
    vItens->LocalizaItem(e.CodProd, e.Numero);
    // Must be joined exactly like the lk_Codigo field, against which the drawing compares it:
    // product "123" with grade "40" gives "12340".
    vUltimoProduto = e.CodProd + e.Numero;
    // The quantity and the negative mode hold for one entry only; 0 makes the next one count 1.
    vQtdade_Conf = 0;
    AjustaModoF5(false);
    // Which row is bold depends on vUltimoProduto, not on the data, so the grid has to be told to
    // repaint.
    DBGrid2->Invalidate();
    if (edProduto->CanFocus())
        edProduto->SetFocus();
}

void TfrmDevolucaoDeProdutos::CdsMovi01BeforePost(TDataSet& DataSet)
{
    // The list's rule writes a "Devolvido" typed into the grid; its refusal is told here and the post dropped
    // with the stored quantity back in the row.
    try {
        // Calling an empty std::function throws, hence the test.
        if (m_regraDoPost)
            m_regraDoPost(DataSet);
    } catch (const EDevolucaoItens& e) {
        DevItensRecusa(this, e.what());
        if (pEdProdutoDig) {
            if (edProduto->CanFocus())
                edProduto->SetFocus();
        } else {
            core::DBGrid_SelecionaColuna(DBGrid2, "Qtdade");
        }
        // EAbort stops the post without a second message; DBGrid2KeyDown catches it and stays on
        // the row.
        throw EAbort();
    }
}

void TfrmDevolucaoDeProdutos::CdsMovi01AfterPost(TDataSet&)
{
    // Covers quantities typed into the grid. An entry refreshes the header itself once it has
    // finished, and with the page closed there is nothing to refresh.
    if (PaginaItensAberta() && !pEdProdutoDig)
        AtualizaTotal();
}

void TfrmDevolucaoDeProdutos::cbMarcarTodasClick(TObject*)
{
    // The box was changed by DBGrid2DblClick, not by the user; going on would apply the new state
    // to the whole list.
    if (m_marcandoTodas)
        return;
    core::TCursorEspera espera;
    try {
        vItens->MarcaTodas(m_cab, cbMarcarTodas->Checked());
    } catch (const EDevolucaoItens& e) {
        DevItensRecusa(this, e.what());
    }
    AtualizaTotal();
}

void TfrmDevolucaoDeProdutos::DBGrid2CellClick(TColumn*)
{
    core::DBGrid_AoClicarCelula(DBGrid2);
}

void TfrmDevolucaoDeProdutos::DBGrid2ColEnter(TObject*)
{
    core::DBGrid_AoEntrarColuna(DBGrid2);
}

// Toggles the current row between fully returned and not returned. With 4 sold, an unmarked row is
// set to 4 and a marked one to 0. The cDevItensVales row is left alone.
void TfrmDevolucaoDeProdutos::DBGrid2DblClick(TObject*)
{
    TVirtualTable& d = vItens->CdsMovi01;
    if (d.IsEmpty() || d.FieldByName("CodProd").AsString() == cDevItensVales)
        return;
    // A half-typed quantity is discarded first, so the toggle starts from the stored row.
    if (d.State() == dsEdit)
        d.Cancel();
    const bool marcar = !d.FieldByName("Checar").AsBoolean();
    try {
        vItens->AlteraQuantidade(m_cab, d.FieldByName("CodProd").AsString(), d.FieldByName("Numero").AsString(),
                                 marcar ? d.FieldByName("QtdadeVnd").AsFloat() : 0);
    } catch (const EDevolucaoItens& e) {
        DevItensRecusa(this, e.what());
    }
    if (!marcar && cbMarcarTodas->Checked()) {
        // With one row unmarked the mark-all box can no longer stay checked. The flag keeps its
        // click from running MarcaTodas(false), which would unmark the remaining rows too.
        m_marcandoTodas = true;
        cbMarcarTodas->Checked(false);
        m_marcandoTodas = false;
    }
    AtualizaTotal();
}

// Painting reads the values by line number and does not move the current record, since moving it
// would disturb the selection and any edit.
void TfrmDevolucaoDeProdutos::DBGrid2DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                   TGridDrawState State)
{
    TVirtualTable& d = vItens->CdsMovi01;
    const int linha = DBGrid2->LinhaDesenhada();
    // The line being drawn may lie outside the loaded rows; the values then read as empty text and
    // neither the bold nor the cDevItensVales rule applies.
    const bool temLinha = !d.IsEmpty() && linha >= 0 && linha < d.LinhasCarregadas();
    const auto valor = [&](const char* campo) {
        return temLinha ? d.ValorNaLinha(linha, d.FieldByName(campo).Index()).AsString() : std::string();
    };
    const std::string campo = Column ? Column->FieldName() : std::string();
    const bool vales = valor("CodProd") == cDevItensVales;
    TColor fundo = clWindow;
    // "Qtdade" is tested first: it gets the lighter editable colour, except on the cDevItensVales
    // row, where it looks like a read-only field. Other read-only columns use the query colour,
    // and what is left keeps the window colour.
    if (campo == "Qtdade")
        fundo = vales ? core::CorFundoPapel("CampoConsulta") : core::Cor_Clareia(clWindow, 50);
    else if (Column && Column->ReadOnly() && campo.rfind("Btn", 0) != 0)
        fundo = core::CorFundoPapel("CampoConsulta");
    const bool negrito = temLinha && !vUltimoProduto.empty() && valor("lk_Codigo") == vUltimoProduto;
    DBGrid2->Canvas().Font().Style(negrito ? TFontStyles(fsBold) : TFontStyles());
    core::DBGrid_PintaCelulaFocada(DBGrid2, Rect, DataCol, Column, State, fundo, clBlack);
}

void TfrmDevolucaoDeProdutos::DBGrid2Enter(TObject*)
{
    core::DBGrid_SelecionaPrimeiraColuna(DBGrid2);
}

void TfrmDevolucaoDeProdutos::DBGrid2KeyDown(TObject*, Word& Key, TShiftState Shift)
{
    TVirtualTable& d = vItens->CdsMovi01;
    // Ctrl+Del is the grid's own shortcut for deleting a record; rows here are only ever set to a
    // quantity.
    if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
        Key = 0;
        return;
    }
    // Down on the last row would make the grid append a new one. With 5 rows the key is dropped at
    // RecNo 5.
    if (Key == VK_DOWN && (d.State() == dsInsert || d.RecNo() >= d.RecordCount())) {
        Key = 0;
        return;
    }
    // Enter on "Qtdade" posts the typed quantity and goes down one row, so a column of quantities
    // can be typed in sequence. A refused post stays where it is, and the last row does not
    // advance.
    if (Key == VK_RETURN && core::DBGrid_ColunaSelecionada(DBGrid2, "Qtdade")) {
        Key = 0;
        DBGrid2->EditorMode(false);
        if (d.State() == dsEdit) {
            try {
                d.Post();
            } catch (const EAbort&) {
                return;  // told by the post
            }
        }
        if (d.RecNo() < d.RecordCount())
            d.Next();
        return;
    }
    // Space acts as a double click, but only while no cell is being edited, where it belongs to
    // the text.
    if (Key == VK_SPACE && !DBGrid2->EditorMode()) {
        Key = 0;
        DBGrid2DblClick(DBGrid2);
    }
}

// On the cDevItensVales row typed characters are dropped, which keeps its quantity from being
// changed by hand.
void TfrmDevolucaoDeProdutos::DBGrid2KeyPress(TObject*, Char& Key)
{
    TVirtualTable& d = vItens->CdsMovi01;
    if (!d.IsEmpty() && d.FieldByName("CodProd").AsString() == cDevItensVales) {
        Key = 0;
        core::DBGrid_SelecionaColuna(DBGrid2, "Qtdade");
    }
}

void TfrmDevolucaoDeProdutos::DBGrid2TitleClick(TColumn* Column)
{
    // The check column is left out of sorting by title.
    if (Column && Column->FieldName() != "lk_Checar")
        core::DBGrid_OrdenaPelaColuna(DBGrid2, Column);
}

} // namespace estoque
