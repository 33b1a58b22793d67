// Multiselecao.h - what the multi-select dialogs share: a listed table whose rows carry a tick (Checar, shown in
// lk_Checar as "X") and a selection table of the ticked rows that outlives every new search.
#pragma once
#include "plataforma/dados/dataset.h"
#include <string>
#include <vector>

class QAbstractItemModel;
class TCheckBox;
class TDBGrid;

namespace cadastros {

// The BeforePost rule of the listed table: a new row takes its tick from the selection (found by pChave); an edited
// row joins the selection when ticked (pCampos copied) and leaves it when unticked; lk_Checar follows the tick.
void Multiselecao_AntesDeGravar(TDataSet& pLista, TDataSet& pSelecao, const std::string& pChave,
                                const std::vector<const char*>& pCampos);
// Turns the tick of the current row; answers the new tick (false on an empty list).
bool Multiselecao_Alternar(TDataSet& pLista);
// Every listed row ticked or unticked; the current row stays.
void Multiselecao_MarcarTodas(TDataSet& pLista, bool pMarcar);
// A tick turned in the grid (double click, space): an untick clears the "tick all" box without unticking the
// others, the box's handler silenced by pCalado meanwhile.
void Multiselecao_AlternarNaGrade(TDataSet& pLista, TCheckBox& pMarcarTodas, bool& pCalado);
// The "tick all" box's click: every listed row follows the box, the grid off its model meanwhile.
void Multiselecao_MarcarTodasNaGrade(TDataSet& pLista, TCheckBox& pMarcarTodas, TDBGrid& pGrade,
                                     QAbstractItemModel* pModelo);
// A name as the detail text lists it: its commas made blanks (the list itself is joined by commas), trimmed, at
// most 30 characters.
std::string Multiselecao_NomeDetalhe(const std::string& pNome);

} // namespace cadastros
