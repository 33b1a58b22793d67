// GridsSelecao.h - the selected rows of a grid with dgMultiSelect, as its bookmark list gives them.
#pragma once
#include "plataforma/vcl/Grids.h"
#include <vector>

// The selected rows in ascending order (0 = first); empty for a missing grid.
std::vector<int> DBGrid_LinhasSelecionadas(const TDBGrid* pGrid);
// Adds the row to the selection or takes it out; a row outside the grid is ignored.
void DBGrid_SelecionaLinha(TDBGrid* pGrid, int pLinha, bool pSelecionada);
