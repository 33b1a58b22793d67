// bibliotecaDBGrid.h - one behaviour for every data grid: the highlighted row, Enter walking the editable
// columns, sorting by title click, columns found and shaped by field name.
#pragma once
#include "plataforma/vcl/Grids.h"
#include <string>

namespace core {

// Index of the first column bound to the field (letter case ignored), -1 when none.
int DBGrid_IndiceColuna(TDBGrid* pGrid, const std::string& pCampo);
// Sum of the widths of the visible columns.
int DBGrid_LarguraColunas(TDBGrid* pGrid);
// Width of the field's column; the column must exist.
int DBGrid_LarguraColuna(TDBGrid* pGrid, const std::string& pCampo);
void DBGrid_DefineLarguraColuna(TDBGrid* pGrid, const std::string& pCampo, int pLargura);
// Shows or hides the field's column; true when it exists.
bool DBGrid_MostraColuna(TDBGrid* pGrid, const std::string& pCampo, bool pVisivel);
// Title-click handler: sorts the grid's dataset by the column.
bool DBGrid_OrdenaPelaColuna(TDBGrid* pGrid, TColumn* pColuna);

} // namespace core
