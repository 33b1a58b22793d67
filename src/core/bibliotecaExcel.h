// bibliotecaExcel.h - lists and reports written to a spreadsheet workbook and opened for the user.
#pragma once
#include "plataforma/dados/memoria.h"

namespace core {

// Starts a new workbook; false (with its message) when none can be made.
bool Excel_Abre();
// Writes the table from the cell (row, column); with pTotais a totals row under the numeric columns, with
// pLinhaEmBranco a blank row after it. True when written.
bool Excel_ExportaVirtualTable(int pLinha, int pColuna, TVirtualTable& pTabela, bool pTotais, bool pLinhaEmBranco);
// Shows the workbook to the user; pAutoAjuste fits the columns first.
bool Excel_Mostra(bool pAutoAjuste);

} // namespace core
