// bibliotecaExcel.h - lists and reports written to a spreadsheet workbook and opened for the user.
// Callers open a workbook, write a heading with the cell routines, export tables, add formulas and show it;
// the wait panel stays up from Excel_Abre until Excel_Mostra or an error. Failures never raise: they end in
// Excel_Erro (the wait panel hidden, the error box shown) and a false result.
#pragma once
#include "core/bibliotecaArray.h"
#include "plataforma/dados/memoria.h"
#include <string>

class TAplicacaoPlanilha;
class TDBGrid;
class TFolhaPlanilha;

namespace core {

// Row and column of the last cell written by the cell, number, date, photo and border routines; callers
// advance them to place the next block.
extern int Excel_Linha;
extern int Excel_Coluna;

// The application of the last Excel_Abre, nullptr before.
TAplicacaoPlanilha* Excel_Aplicacao();

// Shows the wait panel and starts a new workbook; false (with its message) when none can be made.
bool Excel_Abre();
// With pAutoAjuste the sheet's columns are fitted to their content; the workbook is written and opened for the
// user. The wait panel is hidden in every case.
bool Excel_Mostra(bool pAutoAjuste);
// Hides the wait panel and shows the error box (500 x 220).
void Excel_Erro(const std::string& pMensagem);

// A text cell in the font style (0 bold, 1 italic, 2 both, 3 neither, other unchanged). A text that reads as a
// number or would start a formula is kept as text (a leading apostrophe).
bool Excel_EscreveCelula(int pLinha, int pColuna, const std::string& pTexto, int pEstilo);
// The label in bold and the value in the plain style in the next column; true when both were written.
bool Excel_EscreveRotuloValor(int pLinha, int pColuna, const std::string& pRotulo, const std::string& pValor);
// Label (bold), start date, " até " (bold), end date in four cells; true when all four were written.
bool Excel_EscrevePeriodo(int pLinha, int pColuna, const std::string& pRotulo, TDateTime pInicio, TDateTime pFim);
// A number with the thousands format of its decimals; negative decimals are refused with their message.
bool Excel_EscreveNumero(int pLinha, int pColuna, int pCasas, double pValor);
// A date cell, "dd/mm/aaaa" or, with a time part, "dd/mm/aaaa hh:mm".
bool Excel_EscreveData(int pLinha, int pColuna, TDateTime pValor);
// The number format of the decimals, then the formula.
bool Excel_EscreveFormula(int pLinha, int pColuna, const std::string& pFormula, int pCasas);
// A formula over rows pDe..pAte of the column pLetra: 0 sum, 1 average, 2 count of all rows, 3 count of the
// filled ones, 4 count of the blank ones. The counts take no decimals.
bool Excel_FormulaColuna(int pLinha, int pColuna, int pFormula, const std::string& pLetra, int pDe, int pAte,
                         int pCasas);
// A formula over the listed rows of the column pLetra: 0 sum, 1 average, 2 count. False for another code.
bool Excel_FormulaLinhas(int pLinha, int pColuna, int pFormula, const std::string& pLetra,
                         const TDynamicIntArray& pLinhas, int pCasas);

// A table from the cell (row, column): bold bordered header of the display labels, one bordered row per
// record, with pTotais a "Total: " row (one row further down with pLinhaEmBranco) summing the numeric
// columns, and a medium frame around the whole. The dataset's current record is kept.
bool Excel_ExportaVirtualTable(int pLinha, int pColuna, TVirtualTable& pTabela, bool pTotais, bool pLinhaEmBranco);
bool Excel_ExportaVirtualTableSimples(int pLinha, int pColuna, TVirtualTable& pTabela);
bool Excel_ExportaClientDataSet(int pLinha, int pColuna, TClientDataSet& pDados, bool pTotais, bool pLinhaEmBranco);
// The dataset behind the grid, its visible columns only.
bool Excel_ExportaDBGrid(int pLinha, int pColuna, TDBGrid* pGrid, bool pTotais, bool pLinhaEmBranco);

// Border side 0 bottom, 1 left, 2 right, 3 top, 4 all four; weight 0 hairline, 1 thin, 2 medium, 3 thick,
// any other thin.
bool Excel_Borda(int pLinha, int pColuna, int pLado, int pEspessura);
// A medium frame around the block; the fourth argument is not read.
bool Excel_Moldura(int pLinhaIni, int pColunaIni, int pLinhaFim, int pNaoUsado, int pColunaFim);
// The thousands format of the decimals ("#.##0,00_);(#.##0,00)" for 2), nothing for 0 or fewer.
void Excel_FormatoNumero(int pLinha, int pColuna, int pCasas);
// The format text that Excel_FormatoNumero sets, empty for 0 decimals or fewer.
std::string Excel_TextoFormatoNumero(int pCasas);
void Excel_Estilo(int pLinha, int pColuna, int pEstilo);
// The photo of a blob field in a 30-point row, 26 points high; nothing for a null field.
bool Excel_EscreveFoto(int pLinha, int pColuna, TField& pCampo);
// A picture pAltura points high at its own proportions, at (pEsquerda, pTopo); failures are ignored.
void Excel_InserirImagem(TFolhaPlanilha& pFolha, const std::string& pArquivo, double pAltura, double pEsquerda,
                         double pTopo);
// "A" .. "XFD" for 1 .. 16384; false and empty outside.
bool Excel_ColunaLetra(int pColuna, std::string& pLetra);

} // namespace core
