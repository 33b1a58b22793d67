// bibliotecaDBGrid.cpp
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaCor.h"
#include "core/bibliotecaImagem.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaWindows.h"
#include "core/uBibliotecaImagens.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Teclas.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/ComCtrls.h"
#include "plataforma/vcl/DBCGrids.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace core {

namespace {

// Finds, shapes, walks, paints and sorts grid columns by field name, and serves the keys of
// control grids and the watermark of list views. DBGrid_IndiceColuna turns a name into an index,
// -1 when missing, and most column routines build on it. Enter moves through the columns accepted
// by Parada and, past the last one, saves the record and goes to the next or a new one. Painting
// takes the caller's colours and exchanges them on the selected row. Key handlers set Key to 0
// when they have used the key. A null grid counts here as having no columns.
int Colunas(TDBGrid* g) { return g ? g->Columns().Count() : 0; }

bool ColunaDeBotao(TColumn* c) { return c && DBGrid_ColunaDeBotao(c->FieldName()); }

// Where the Enter and arrow walks may stop.
bool Parada(TColumn* c) { return !c->ReadOnly() && c->Visible() && !ColunaDeBotao(c); }

// A null dataset counts as not being edited.
bool Editando(TDataSet* ds) { return ds && (ds->State() == dsEdit || ds->State() == dsInsert); }

// With 5 records, position 5 answers true and position 4 false.
bool NoUltimoRegistro(TDataSet* ds) { return ds->RecNo() >= ds->RecordCount(); }

// Enter on the last column: the record is saved and the next (or a new) one begins at column 0.
void EnterNaUltimaColuna(TDBGrid* g, bool podeIncluir)
{
    if (TDataSet* ds = g->DataSet(); ds && ds->Active()) {
        // Saved before the position is tested. If Post raises, neither the record nor the selected
        // column changes, and the user stays on the field to correct it.
        if (Editando(ds))
            ds->Post();
        if (!NoUltimoRegistro(ds))
            ds->Next();
        else if (podeIncluir)
            ds->Append();
    }
    // Done even without an open dataset, so Enter still returns to the first column.
    g->SelectedIndex(0);
}

void EnviarTecla(QWidget* alvo, QEvent::Type tipo, int tecla, Qt::KeyboardModifiers mods)
{
    // The event may live on the stack because sendEvent delivers it before returning; a posted
    // event would have to be allocated.
    QKeyEvent e(tipo, tecla, mods);
    QApplication::sendEvent(alvo, &e);
}

// Temporary files of the watermark, deleted however the painting ends.
struct ArquivosTemporarios {
    // A name is added as soon as its file may exist, so each early return of the caller cleans up
    // too.
    std::vector<std::string> nomes;
    ~ArquivosTemporarios()
    {
        for (const auto& n : nomes)
            Arquivo_Apagar(n, false);
    }
};

} // namespace

bool DBGrid_ColunaDeBotao(const std::string& pCampo)
{
    // Case is ignored: "btnEditar" matches. A name shorter than three letters is compared whole,
    // so an empty one simply does not match.
    return SameText(pCampo.substr(0, 3), "Btn") || SameText(pCampo, "lk_Checar");
}

// ---------------------------------------------------------------- finding and shaping columns

int DBGrid_IndiceColuna(TDBGrid* pGrid, const std::string& pCampo)
{
    return pGrid ? pGrid->Columns().IndexOf(pCampo) : -1;
}

int DBGrid_LarguraColunas(TDBGrid* pGrid)
{
    // Hidden columns take no space: widths 80, 120 (hidden) and 50 give 130.
    int total = 0;
    for (int i = 0; i < Colunas(pGrid); ++i)
        if (pGrid->Columns()[i]->Visible())
            total += pGrid->Columns()[i]->Width();
    return total;
}

int DBGrid_LarguraColuna(TDBGrid* pGrid, const std::string& pCampo)
{
    return pGrid->Columns().Items(DBGrid_IndiceColuna(pGrid, pCampo))->Width();
}

void DBGrid_DefineLarguraColuna(TDBGrid* pGrid, const std::string& pCampo, int pLargura)
{
    const int i = DBGrid_IndiceColuna(pGrid, pCampo);
    // A column the grid lacks is skipped silently, so one list of names can serve grids with
    // different columns.
    if (i >= 0)
        pGrid->Columns()[i]->Width(pLargura);
}

void DBGrid_DefineLarguraColunas(TDBGrid* pGrid, const std::vector<std::string>& pCampos, int pLargura)
{
    for (const auto& campo : pCampos)
        DBGrid_DefineLarguraColuna(pGrid, campo, pLargura);
}

bool DBGrid_ColunaVisivel(TDBGrid* pGrid, const std::string& pCampo)
{
    const int i = DBGrid_IndiceColuna(pGrid, pCampo);
    // False covers both a hidden column and a missing one.
    return i >= 0 && pGrid->Columns()[i]->Visible();
}

bool DBGrid_MostraColuna(TDBGrid* pGrid, const std::string& pCampo, bool pVisivel)
{
    const int i = DBGrid_IndiceColuna(pGrid, pCampo);
    if (i < 0)
        return false;
    pGrid->Columns()[i]->Visible(pVisivel);
    // The answer tells whether the column was found, not whether it is now visible.
    return true;
}

bool DBGrid_TituloColuna(TDBGrid* pGrid, const std::string& pCampo, const std::string& pTitulo)
{
    const int i = DBGrid_IndiceColuna(pGrid, pCampo);
    if (i < 0)
        return false;
    pGrid->Columns()[i]->Title().Caption(pTitulo);
    return true;
}

void DBGrid_AdicionaColuna(TDBGrid* pGrid, const std::string& pCampo, const std::string& pTitulo, int pLargura,
                           bool pSoLeitura)
{
    // Goes in without a search for the same field: a second call with one name makes a second
    // column.
    TColumn* c = pGrid->Columns().Add();
    c->FieldName(pCampo);
    c->Title().Caption(pTitulo);
    c->Width(pLargura);
    c->ReadOnly(pSoLeitura);
}

void DBGrid_RemoveColuna(TDBGrid* pGrid, const std::string& pCampo)
{
    const int i = DBGrid_IndiceColuna(pGrid, pCampo);
    // Later columns move down by one: removing B from A, B, C gives C index 1, so indexes obtained
    // earlier must be looked up again.
    if (i >= 0)
        pGrid->Columns().Delete(i);
}

bool DBGrid_CorColunaPapel(TDBGrid* pGrid, int pIndice, const std::string& pPapel)
{
    // Also catches the -1 of a failed search, so callers may pass DBGrid_IndiceColuna's answer
    // directly.
    if (pIndice < 0 || pIndice >= Colunas(pGrid))
        return false;
    TColumn* c = pGrid->Columns()[pIndice];
    // Text and background come from the same role, which keeps the pair matched.
    c->Font().Color(CorFontePapel(pPapel));
    c->Color(CorFundoPapel(pPapel));
    return true;
}

bool DBGrid_ColunaEditavelIndice(TDBGrid* pGrid, int pIndice, bool pEditavel, bool pAplicarCores)
{
    if (pIndice < 0 || pIndice >= Colunas(pGrid))
        return false;
    // The colours tell the user what can be typed in: "CampoNormal" for an editable column,
    // "CampoConsulta" for a read-only one. Without pAplicarCores the present colours stay.
    if (pAplicarCores && !DBGrid_CorColunaPapel(pGrid, pIndice, pEditavel ? "CampoNormal" : "CampoConsulta"))
        return false;
    pGrid->Columns()[pIndice]->ReadOnly(!pEditavel);
    return true;
}

bool DBGrid_ColunaEditavel(TDBGrid* pGrid, const std::string& pCampo, bool pEditavel, bool pAplicarCores)
{
    return DBGrid_ColunaEditavelIndice(pGrid, DBGrid_IndiceColuna(pGrid, pCampo), pEditavel, pAplicarCores);
}

bool DBGrid_ColunasEditaveis(TDBGrid* pGrid, const std::vector<std::string>& pCampos, bool pEditavel,
                             bool pAplicarCores)
{
    // Stops at the first missing column and undoes nothing: with A, X, C and no X in the grid, A
    // is changed and C is not.
    for (const auto& campo : pCampos)
        if (!DBGrid_ColunaEditavel(pGrid, campo, pEditavel, pAplicarCores))
            return false;
    return true;
}

bool DBGrid_ColunaSelecionada(TDBGrid* pGrid, const std::string& pCampo)
{
    // Answers false for a null grid and when no column is selected.
    TColumn* c = pGrid ? pGrid->SelectedColumn() : nullptr;
    return c && SameText(c->FieldName(), pCampo);
}

int DBGrid_EsquerdaCelula(TDBGrid* pGrid, const std::string& pCampo)
{
    // The grid's cell rectangles count data columns and rows (the indicator and the titles lie outside).
    return pGrid->Left() + pGrid->CellRect(DBGrid_IndiceColuna(pGrid, pCampo), pGrid->Row()).Left;
}

int DBGrid_TopoCelula(TDBGrid* pGrid, const std::string& pCampo)
{
    // The cell rectangle is relative to the grid; adding the grid's own position gives coordinates
    // in its parent, as a control laid over the cell needs.
    return pGrid->Top() + pGrid->CellRect(DBGrid_IndiceColuna(pGrid, pCampo), pGrid->Row()).Top;
}

int DBGrid_AlturaLinha(TDBGrid* pGrid, const std::string&)
{
    // The column is ignored, because the height is the same for the whole grid.
    return pGrid->DefaultRowHeight();
}

// ---------------------------------------------------------------- column navigation

bool DBGrid_SelecionaColuna(TDBGrid* pGrid, const std::string& pCampo)
{
    const int n = Colunas(pGrid);
    // A missing field counts as column 0, so the search starts at the left edge.
    int i = std::max(0, DBGrid_IndiceColuna(pGrid, pCampo));
    // Only ReadOnly is tested here, unlike in Parada: hidden and button columns can be chosen. The
    // walk ends on the last column even if that one is read-only, a case DBGrid_AoClicarCelula
    // handles.
    while (i < n - 1 && pGrid->Columns()[i]->ReadOnly())
        ++i;
    if (n > 0)
        pGrid->SelectedIndex(i);
    return true;
}

bool DBGrid_SelecionaPrimeiraColuna(TDBGrid* pGrid)
{
    // In a grid without columns the empty name leads to no selection at all.
    return DBGrid_SelecionaColuna(pGrid, Colunas(pGrid) > 0 ? pGrid->Columns()[0]->FieldName() : std::string());
}

bool DBGrid_AoEntrarColuna(TDBGrid* pGrid)
{
    TColumn* c = pGrid->SelectedColumn();
    // Pushes the selection right, off a read-only column. On an editable column it selects the
    // same one again, so repeated calls settle.
    return DBGrid_SelecionaColuna(pGrid, c ? c->FieldName() : std::string());
}

bool DBGrid_AoClicarCelula(TDBGrid* pGrid)
{
    DBGrid_AoEntrarColuna(pGrid);
    TColumn* c = pGrid->SelectedColumn();
    // Still on a read-only last column, so nothing editable lies to the right and the search
    // restarts from the left. With column 0 editable and 1 and 2 read-only, a click on 1 goes to 2
    // and then to 0.
    if (c && c->ReadOnly() && pGrid->SelectedIndex() == Colunas(pGrid) - 1)
        DBGrid_SelecionaPrimeiraColuna(pGrid);
    return true;
}

bool DBGrid_ProximaColunaEditavel(TDBGrid* pGrid)
{
    const int n = Colunas(pGrid);
    int i = pGrid->SelectedIndex();
    // Already on the last column, or no columns: the selection stays where it is.
    if (i >= n - 1)
        return false;
    ++i;
    while (i < n - 1 && !Parada(pGrid->Columns()[i]))
        ++i;
    // The selection moves even when the answer is false. From A, with B and C read-only, it lands
    // on C and answers false, which DBGrid_TeclaEnter takes as the end of the row.
    pGrid->SelectedIndex(i);
    return Parada(pGrid->Columns()[i]);
}

bool DBGrid_ColunaEditavelAnterior(TDBGrid* pGrid)
{
    int i = pGrid->SelectedIndex();
    if (i <= 0 || Colunas(pGrid) == 0)
        return false;
    --i;
    // The mirror of the forward walk: it stops at column 0 without testing it, so the return value
    // has to tell whether that is a valid stop.
    while (i > 0 && !Parada(pGrid->Columns()[i]))
        --i;
    pGrid->SelectedIndex(i);
    return Parada(pGrid->Columns()[i]);
}

bool DBGrid_TeclaEnter(TDBGrid* pGrid, Word& Key, TShiftState, bool pPodeIncluir)
{
    const int n = Colunas(pGrid);
    if (Key == VK_RETURN) {
        // Spent here so that the grid does not act on Enter a second time.
        Key = 0;
        // The walk may have changed the selected column before failing; EnterNaUltimaColuna sets
        // it back to column 0 anyway.
        if (pGrid->SelectedIndex() >= n - 1 || !DBGrid_ProximaColunaEditavel(pGrid))
            EnterNaUltimaColuna(pGrid, pPodeIncluir);
    } else if (Key == VK_LEFT && !Editando(pGrid->DataSet())) {
        // Taken only outside editing, since in an open editor the left arrow has to move the text
        // cursor.
        Key = 0;
        // Starts on the left neighbour; the min keeps a selected index beyond the column count
        // within range. Button columns are accepted here, unlike in the Enter walk, and when none
        // fits the selection stays.
        for (int i = std::min(pGrid->SelectedIndex(), n) - 1; i >= 0; --i) {
            TColumn* c = pGrid->Columns()[i];
            if (!c->ReadOnly() && c->Visible()) {
                pGrid->SelectedIndex(i);
                break;
            }
        }
    }
    return true;
}

bool DBGrid_AbreListaDaColuna(TDBGrid* pGrid, const std::string& pCampo)
{
    // Another column being selected is no failure, just nothing to open.
    if (!DBGrid_ColunaSelecionada(pGrid, pCampo))
        return true;
    // Editing is switched on first so that the editor which receives the keys can exist.
    pGrid->EditorMode(true);
    // Into the grid's own editor, never the whole system.
    QWidget* alvo = pGrid->Editor() ? pGrid->Editor() : pGrid->Widget();
    // Imitates the user pressing Alt+Up, the usual shortcut for a drop-down list: Alt goes down
    // first and up last. The 100 ms pause between press and release blocks the calling thread.
    EnviarTecla(alvo, QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    EnviarTecla(alvo, QEvent::KeyPress, Qt::Key_Up, Qt::AltModifier);
    Sleep(100);
    EnviarTecla(alvo, QEvent::KeyRelease, Qt::Key_Up, Qt::AltModifier);
    EnviarTecla(alvo, QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    return true;
}

void DBGrid_ObjNoDbGrid(TDBGrid* pGrid, const std::string& pCampo, TWinControl* pControle)
{
    // Other control types are refused before anything is moved or shown.
    if (!dynamic_cast<TDBLookupComboBox*>(pControle) && !dynamic_cast<TDBDateEdit*>(pControle)) {
        Msg_Erro("Erro na função \"DBGrid_ObjNoDbGrid\",\r\nObjeto não programado!", cCaixaPadrao);
        return;
    }
    // Shifted 2 pixels into the cell so the grid lines stay visible: a cell at left 100 and 80
    // wide gives a control at 102, 82 wide.
    pControle->SetBounds(DBGrid_EsquerdaCelula(pGrid, pCampo) + 2, DBGrid_TopoCelula(pGrid, pCampo) + 2,
                         DBGrid_LarguraColuna(pGrid, pCampo) + 2, DBGrid_AlturaLinha(pGrid, pCampo));
    // Shown before the focus test, because a hidden control cannot take the focus.
    pControle->Visible(true);
    pControle->BringToFront();
    if (pControle->CanFocus())
        pControle->SetFocus();
}

// ---------------------------------------------------------------- drawing

void DBGrid_PintaCelula(TDBGrid* pGrid, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State,
                        bool pSoFocado, TColor pCorFundo, TColor pCorFonte)
{
    const bool botao = ColunaDeBotao(Column);
    // Button columns ignore the caller's colours and are left out of the row highlight below.
    if (botao) {
        pCorFonte = clBlack;
        pCorFundo = clWhite;
    }
    const bool foco = pGrid->Focused();
    // With pSoFocado the row is highlighted only while the grid has the focus; without it, always.
    // LinhaDesenhada is the row being painted, Row the current one.
    if ((!pSoFocado || foco) && !botao && pGrid->LinhaDesenhada() == pGrid->Row()) {
        // The highlight is derived from the cell's own colour, so a colour that carries a meaning
        // can still be told apart on the selected row.
        pCorFundo = DBGrid_CorLinhaSelecionada(pCorFundo, foco);
        pCorFonte = DBGrid_CorFonteContraste(pCorFonte);
    }
    TCanvas& tela = pGrid->Canvas();
    tela.Brush().Style(bsSolid);
    tela.Brush().Color(pCorFundo);
    tela.Font().Color(pCorFonte);
    // The background is filled before the text is drawn, or it would cover it.
    tela.FillRect(Rect);
    pGrid->DefaultDrawColumnCell(Rect, DataCol, Column, State);
}

void DBGrid_PintaCelulaFocada(TDBGrid* pGrid, const TRect& Rect, int DataCol, TColumn* Column,
                              TGridDrawState State, TColor pCorFundo, TColor pCorFonte)
{
    DBGrid_PintaCelula(pGrid, Rect, DataCol, Column, State, true, pCorFundo, pCorFonte);
}

bool DBGrid_CorCelulaPapel(TDBGrid* pGrid, TColumn* Column, const std::string& pCampo, const std::string& pPapel)
{
    // The names are compared with case, unlike in the searches that use SameText.
    if (!Column || Column->FieldName() != pCampo)
        return false;
    // Only prepares the canvas; the drawing comes afterwards. DBGrid_PintaCelula sets both colours
    // from its own arguments, so calling it next replaces these.
    pGrid->Canvas().Font().Color(CorFontePapel(pPapel));
    pGrid->Canvas().Brush().Color(CorFundoPapel(pPapel));
    return true;
}

void DBGrid_DesenhaImagemEstado(TDBGrid* pGrid, const TRect& Rect, bool pAtivo, const TGraphic* pImagemAtivo,
                                const TGraphic* pImagemInativo)
{
    const TGraphic* g = pAtivo ? pImagemAtivo : pImagemInativo;
    // A state without a picture leaves the cell as it is.
    if (g)
        pGrid->Canvas().Draw(Rect.Left + 1, Rect.Top + 2, g);
}

TColor DBGrid_CorLinhaSelecionada(TColor pCorFundo, bool pFocado)
{
    struct Par { TColor fundo, realce; };
    static const Par tabela[] = {
        {clYellow, clOlive}, {clLime, clGreen}, {clRed, clMaroon}, {clSilver, clGray},
    };
    // White is the one background whose highlight depends on the focus; the tables below ignore
    // pFocado.
    if (pCorFundo == clWhite)
        return pFocado ? TColor(0x954A00) : TColor(0xA76D3A);
    for (const auto& p : tabela)
        if (pCorFundo == p.fundo)
            return p.realce;
    // Asked for on each call instead of being kept in the static tables, so it follows the role's
    // present colour. The first table has priority if the title uses one of its colours.
    if (pCorFundo == CorFundoPapel("Titulo"))
        return CorFundoPapel("TituloSel");
    static const Par claras[] = {
        {TColor(0xFFF1CC), TColor(0xA56D3A)}, {TColor(0xFFFBF0), TColor(0xA56D3A)},
        {TColor(0xFFFBF1), TColor(0xA56D3A)}, {TColor(0xB0E9EC), TColor(0x2EC7C2)},
        {TColor(0xC0DCC0), TColor(0x549854)}, {TColor(0xDFDFFF), TColor(0x8484FF)},
        {TColor(0x5959FF), TColor(0x3333FF)}, {clWindow, clActiveCaption},
    };
    for (const auto& p : claras)
        if (pCorFundo == p.fundo)
            return p.realce;
    // Any other background is darkened, so the selected row still stands out from colours no table
    // knows.
    return Cor_Escurece(pCorFundo, 90);
}

TColor DBGrid_CorFonteContraste(TColor pCorFonte)
{
    // Pairs with DBGrid_CorLinhaSelecionada: dark text becomes light on the darker highlight,
    // while yellow text goes the other way, to olive.
    switch (pCorFonte) {
    case clBlack: return clWhite;
    case clMaroon: return clRed;
    case clGreen: return TColor(0x80FF80);
    case clYellow: return clOlive;
    default: return Cor_Clareia(pCorFonte, 200);
    }
}

// ---------------------------------------------------------------- sorting

bool DBGrid_OrdenaPelaColuna(TDBGrid* pGrid, TColumn* pColuna)
{
    // Answered as success: a click on such a title is simply ignored.
    if (!pColuna || ColunaDeBotao(pColuna))
        return true;
    TDataSet* ds = pGrid->DataSet();
    const std::string campo = pColuna->FieldName();
    if (dynamic_cast<TVirtualTable*>(ds) || dynamic_cast<TIBCQuery*>(ds)) {
        const std::string desc = campo + " desc";
        // Alternates, starting with descending: the first click on NOME gives "NOME desc", the
        // second "NOME", the third "NOME desc" again.
        ds->IndexFieldNames(ds->IndexFieldNames() != desc ? desc : campo);
    } else if (auto* cds = dynamic_cast<TClientDataSet*>(ds)) {
        // A client dataset starts with ascending instead and needs a named index for the reverse
        // order.
        if (cds->IndexFieldNames() != campo) {
            cds->IndexFieldNames(campo);
        } else {
            const std::string nome = UpperCase(campo + "_INV");
            // The index, NOME_INV for the field NOME, is created once and found again on later
            // clicks.
            if (cds->IndexDefs().IndexOf(nome) < 0)
                cds->AddIndex(nome, campo, ixDescending);
            // Choosing an index by name replaces the field list, so the next click finds
            // IndexFieldNames different and returns to ascending.
            cds->IndexName(nome);
        }
    } else {
        // A grid without a dataset ends here too, since each cast of a null pointer gives null.
        ShowMessage("Ver programação para o componete \"" + pGrid->Name() + "\" !!!");
        return false;
    }
    // After sorting, the view goes to the top of the new order.
    if (ds->Active() && !ds->IsEmpty())
        ds->First();
    return true;
}

// ---------------------------------------------------------------- data control grids and list views

bool DBCtrlGrid_Tecla(TDBCtrlGrid* pGrid, bool pEnterMove, bool pPodeIncluir, Word& Key, TShiftState Shift)
{
    // False tells the caller the key is spent, true that the grid may handle it. Delete is caught
    // only with Ctrl alone; Ctrl+Shift+Delete passes through.
    if ((Key == VK_DELETE && Shift == TShiftState(ssCtrl)) || Key == VK_TAB) {
        Key = 0;
        return false;
    }
    TDataSet* ds = pGrid->DataSet();
    // Stops the arrows from moving beyond the last record.
    if ((Key == VK_RIGHT || Key == VK_DOWN) && ds && ds->Active() && NoUltimoRegistro(ds)) {
        Key = 0;
        return false;
    }
    if (Key == VK_RETURN && pEnterMove) {
        Key = 0;
        // The result is not needed: the key is spent whether the focus moved within the record or
        // to another one.
        DBCtrlGrid_ProximoControle(pGrid, pPodeIncluir, true);
        return false;
    }
    return true;
}

bool DBCtrlGrid_ProximoControle(TDBCtrlGrid* pGrid, bool pPodeIncluir, bool pMoverRegistro)
{
    TForm* form = pGrid->FormPai();
    TWinControl* ativo = form ? form->ActiveControl() : nullptr;
    // The search covers the siblings of the focused control; when nothing is focused it covers the
    // grid's direct children.
    TWinControl* pai = ativo && ativo->Parent() ? ativo->Parent() : pGrid;
    auto proximo = [&](int depoisDe, bool soOPrimeiro) -> TWinControl* {
        TWinControl* melhor = nullptr;
        for (int i = 0; i < pai->ControlCount(); ++i) {
            auto* c = dynamic_cast<TWinControl*>(pai->Controls(i));
            if (!c || c == ativo || !c->Visible())
                continue;
            const int ordem = c->TabOrder();
            // Picks the smallest tab order above the given one: with 0, 1 and 4, coming from 1, it
            // finds 4. In first-control mode only tab order 0 counts.
            if (soOPrimeiro ? ordem == 0 : ordem > depoisDe && (!melhor || ordem < melhor->TabOrder()))
                melhor = c;
        }
        return melhor;
    };
    if (ativo) {
        if (TWinControl* c = proximo(ativo->TabOrder(), false)) {
            if (c->CanFocus())
                c->SetFocus();
            // True once a next control exists, even if it cannot take the focus; the record is
            // then not changed.
            return true;
        }
    }
    if (!pMoverRegistro)
        return false;
    if (TDataSet* ds = pGrid->DataSet(); ds && ds->Active()) {
        if (NoUltimoRegistro(ds)) {
            if (pPodeIncluir)
                ds->Append();
        } else {
            ds->Next();
        }
    }
    // The search captures ativo by reference and skips it. Cleared here, so that the control just
    // left can be chosen again if it is the first of the panel.
    ativo = nullptr;
    if (TWinControl* c = proximo(-1, true); c && c->CanFocus())
        c->SetFocus();
    // False means the end of the record's controls was reached, even when the record was then
    // changed.
    return false;
}

int ListView_LarguraColunas(TListView* pListView)
{
    int total = 0;
    // A null list view ends the loop at once and gives 0.
    for (int i = 0; pListView && i < pListView->Columns().Count(); ++i)
        total += pListView->Columns()[i]->Width();
    return total;
}

void ListView_MarcaDagua(TForm* pForm, TListView* pListView, bool pLadrilhar, int pLarguraExtra, int pAlturaExtra)
{
    // The old watermark goes first, so when there is no logo or the conversion fails the list is
    // left without one.
    pListView->Brush().Bitmap(std::make_unique<TBitmap>());
    const TGraphic* logo = BibliotecaImagens && BibliotecaImagens->img_pnl_logotipo_MarcaDagua
                               ? BibliotecaImagens->img_pnl_logotipo_MarcaDagua->Picture().Grafico()
                               : nullptr;
    if (!logo || logo->Empty())
        return;
    const std::string pasta = Pasta_LogTemp();
    // Declared before any file is written, so its destructor covers each return below.
    ArquivosTemporarios temporarios;
    const std::string jpg = pasta + "TmpLogo.jpg";
    temporarios.nomes.push_back(jpg);
    {
        // The inner block frees the JPEG object before the file is converted.
        TJPEGImage j;
        j.Assign(logo);
        j.SaveToFile(jpg);
    }
    std::string bmp;
    if (!JpegArquivoParaBmp(pForm, jpg, bmp))
        return;
    // The name is known only once the conversion has succeeded, so it joins the list here.
    temporarios.nomes.push_back(bmp);
    Arquivo_Apagar(jpg, false);
    if (pLadrilhar) {
        // A brush bitmap repeats over the area, so the small picture tiles by itself.
        pListView->Brush().Bitmap()->LoadFromFile(bmp);
    } else {
        TBitmap figura;
        figura.LoadFromFile(bmp);
        TBitmap final;
        // As large as the list plus the extra space, so the repeating brush shows the picture
        // once.
        final.SetSize(pListView->Width() + pLarguraExtra, pListView->Height() + pAlturaExtra);
        // Centred: a picture 100 wide in an area of 400 starts at 150. A picture larger than the
        // area gets a negative start and is cut equally on both sides.
        final.Canvas().Draw((final.Width() - figura.Width()) / 2, (final.Height() - figura.Height()) / 2, &figura);
        const std::string arquivoFinal = pasta + "TmpLogoFinal.bmp";
        temporarios.nomes.push_back(arquivoFinal);
        final.SaveToFile(arquivoFinal);
        pListView->Brush().Bitmap()->LoadFromFile(arquivoFinal);
    }
    pListView->Repaint();
}

void DBGrid_TeclasDeEscolha(TDBGrid* pGrid, std::function<void(TObject* Sender)> pConfirmar)
{
    // Replaces the grid's present OnKeyDown handler. The callback is moved into the new one and
    // lives as long as it does.
    pGrid->OnKeyDown = [pConfirmar = std::move(pConfirmar)](TObject* s, Word& Key, TShiftState Shift) {
        // Swallows the record deletion shortcut, also when Shift or Alt is held along with Ctrl.
        if (Key == VK_DELETE && Shift.Contains(ssCtrl)) {
            Key = 0;
        } else if (Key == VK_RETURN && pConfirmar) {
            // Cleared before the callback, so the key is spent even if pConfirmar raises. Without
            // a callback, Enter is left to the grid.
            Key = 0;
            pConfirmar(s);
        }
    };
}

} // namespace core
