// Biblioteca.Classes.PlanoConta.Variaveis.h - the kinds of a chart-of-accounts entry.
#pragma once
#include <string>
#include <vector>

namespace financeiro {

enum TPanoConta_Tipo { pctDespesa, pctReceita };
using TDynamicPanoContaTipo = std::vector<TPanoConta_Tipo>;

// "DESPESA" or "RECEITA", as PLANOCONTA.TIPO holds it.
std::string PlanoConta_TipoParaStr(TPanoConta_Tipo pTipo);

} // namespace financeiro
