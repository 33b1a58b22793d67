// bibliotecaDBGrid.h - one behaviour for every data grid: the highlighted row, Enter walking the editable
// columns, sorting by title click, columns found and shaped by field name. Also the key and focus walk of
// data control grids and the column widths and watermark of list views.
#pragma once
#include <functional>
#include "plataforma/vcl/Grids.h"
#include <string>
#include <vector>

class TDBCtrlGrid;
class TForm;
class TGraphic;
class TListView;

namespace core {

// Field names of button columns start with "Btn"; "lk_Checar" is the check-box column (letter case ignored).
// Neither takes part in the column walk or the selection colours.
bool DBGrid_ColunaDeBotao(const std::string& pCampo);

// ---- finding and shaping columns (field names compare without letter case)

// Index of the first column bound to the field (letter case ignored), -1 when none.
int DBGrid_IndiceColuna(TDBGrid* pGrid, const std::string& pCampo);
// Sum of the widths of the visible columns.
int DBGrid_LarguraColunas(TDBGrid* pGrid);
// Width of the field's column; the column must exist (std::out_of_range otherwise).
int DBGrid_LarguraColuna(TDBGrid* pGrid, const std::string& pCampo);
void DBGrid_DefineLarguraColuna(TDBGrid* pGrid, const std::string& pCampo, int pLargura);
void DBGrid_DefineLarguraColunas(TDBGrid* pGrid, const std::vector<std::string>& pCampos, int pLargura);
bool DBGrid_ColunaVisivel(TDBGrid* pGrid, const std::string& pCampo);
// Shows or hides the field's column; true when it exists.
bool DBGrid_MostraColuna(TDBGrid* pGrid, const std::string& pCampo, bool pVisivel);
bool DBGrid_TituloColuna(TDBGrid* pGrid, const std::string& pCampo, const std::string& pTitulo);
void DBGrid_AdicionaColuna(TDBGrid* pGrid, const std::string& pCampo, const std::string& pTitulo, int pLargura,
                           bool pSoLeitura);
void DBGrid_RemoveColuna(TDBGrid* pGrid, const std::string& pCampo);
// With pAplicarCores the column first takes the role "CampoNormal" (editable) or "CampoConsulta"; then its
// read-only flag is the opposite of pEditavel. False for an index out of range.
bool DBGrid_ColunaEditavelIndice(TDBGrid* pGrid, int pIndice, bool pEditavel, bool pAplicarCores);
bool DBGrid_ColunaEditavel(TDBGrid* pGrid, const std::string& pCampo, bool pEditavel, bool pAplicarCores);
// Each field in turn, stopping with false at the first that fails; true otherwise (also for no fields).
bool DBGrid_ColunasEditaveis(TDBGrid* pGrid, const std::vector<std::string>& pCampos, bool pEditavel,
                             bool pAplicarCores);
// The column's font colour and colour become the role's; false for an index out of range.
bool DBGrid_CorColunaPapel(TDBGrid* pGrid, int pIndice, const std::string& pPapel);
bool DBGrid_ColunaSelecionada(TDBGrid* pGrid, const std::string& pCampo);
// The current row's cell of the field in the coordinates of the grid's parent.
int DBGrid_EsquerdaCelula(TDBGrid* pGrid, const std::string& pCampo);
int DBGrid_TopoCelula(TDBGrid* pGrid, const std::string& pCampo);
int DBGrid_AlturaLinha(TDBGrid* pGrid, const std::string& pCampo);

// ---- column navigation

// Selects the field's column (the first column when it has none), moving right past read-only columns
// while they are not the last.
bool DBGrid_SelecionaColuna(TDBGrid* pGrid, const std::string& pCampo);
bool DBGrid_SelecionaPrimeiraColuna(TDBGrid* pGrid);
// Column-enter handler: a read-only column passes the selection on to the next editable one.
bool DBGrid_AoEntrarColuna(TDBGrid* pGrid);
// Cell-click handler: as on entering; resting on a read-only last column goes back to the first.
bool DBGrid_AoClicarCelula(TDBGrid* pGrid);
// Walks right to the next editable, visible, non-button column or to the last column and selects it; true
// when it stopped on such a column. False, nothing moved, on the last column.
bool DBGrid_ProximaColunaEditavel(TDBGrid* pGrid);
bool DBGrid_ColunaEditavelAnterior(TDBGrid* pGrid);
// Key-down handler of editable grids: Enter walks the editable columns and on to the next record
// (appending one at the end with pPodeIncluir); Left arrow outside editing goes to the nearest editable
// column on the left.
bool DBGrid_TeclaEnter(TDBGrid* pGrid, Word& Key, TShiftState Shift, bool pPodeIncluir);
// Opens the pick list of the field's column when it is the selected one (Alt+Up typed into the cell editor).
bool DBGrid_AbreListaDaColuna(TDBGrid* pGrid, const std::string& pCampo);
// Lays a lookup combo box or a data-aware date edit over the current row's cell of the field, shown and
// focused; any other control gets the error box and stays where it is.
void DBGrid_ObjNoDbGrid(TDBGrid* pGrid, const std::string& pCampo, TWinControl* pControle);

// ---- drawing (from the grids' OnDrawColumnCell)

// Fills the cell in the colours given, or in the highlight of the current row (only while the grid has the
// focus with pSoFocado), and draws the field's value over it.
void DBGrid_PintaCelula(TDBGrid* pGrid, const TRect& Rect, int DataCol, TColumn* Column, TGridDrawState State,
                        bool pSoFocado, TColor pCorFundo, TColor pCorFonte);
void DBGrid_PintaCelulaFocada(TDBGrid* pGrid, const TRect& Rect, int DataCol, TColumn* Column,
                              TGridDrawState State, TColor pCorFundo, TColor pCorFonte);
// The canvas takes the role's colours when the column is the field's (letter case counted).
bool DBGrid_CorCelulaPapel(TDBGrid* pGrid, TColumn* Column, const std::string& pCampo, const std::string& pPapel);
void DBGrid_DesenhaImagemEstado(TDBGrid* pGrid, const TRect& Rect, bool pAtivo, const TGraphic* pImagemAtivo,
                                const TGraphic* pImagemInativo);
// The highlight of a row of that background.
TColor DBGrid_CorLinhaSelecionada(TColor pCorFundo, bool pFocado);
// The font colour on a highlighted row.
TColor DBGrid_CorFonteContraste(TColor pCorFonte);

// ---- sorting

// Title-click handler: sorts the grid's dataset by the column, descending and ascending in turn.
bool DBGrid_OrdenaPelaColuna(TDBGrid* pGrid, TColumn* pColuna);
// The keys of the pick grids: Ctrl+Delete never deletes a row, Enter confirms the current one (pConfirmar, when
// given).
void DBGrid_TeclasDeEscolha(TDBGrid* pGrid, std::function<void(TObject* Sender)> pConfirmar);

// ---- data control grids and list views

// Key-down filter of data control grids; false when the key was consumed.
bool DBCtrlGrid_Tecla(TDBCtrlGrid* pGrid, bool pEnterMove, bool pPodeIncluir, Word& Key, TShiftState Shift);
// Focuses the next visible control after the form's active control among its siblings; true when there was
// one. Otherwise, with pMoverRegistro, goes to the next record (appending at the end with pPodeIncluir) and
// focuses the control of tab order 0.
bool DBCtrlGrid_ProximoControle(TDBCtrlGrid* pGrid, bool pPodeIncluir, bool pMoverRegistro);
int ListView_LarguraColunas(TListView* pListView);
// The watermark logo as the list view's background: repeated with pLadrilhar, else once, centred on a picture
// of the list view's size plus the extras.
void ListView_MarcaDagua(TForm* pForm, TListView* pListView, bool pLadrilhar, int pLarguraExtra, int pAlturaExtra);

} // namespace core
