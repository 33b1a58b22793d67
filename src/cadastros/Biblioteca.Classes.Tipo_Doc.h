// Biblioteca.Classes.Tipo_Doc.h - the kind of a payment document (a TIPO_DOC row), from its description and its
// numeric kind TP_DOC, with the display name of each kind.
#pragma once
#include "core/bibliotecaArray.h"
#include "plataforma/dados/dataset.h"
#include <string>

namespace cadastros {

// 0 "TROCA" … 24 "Boleto registrado"; any number outside 0 to 24 displays as "OUTROS".
using TTipoDoc_Tipo = int;

// Further descriptions under which a store may have registered its exchange document, for the whole run.
extern core::TDynamicStringArray vTipoDoc_TrocaNomes;

std::string TipoDoc_TipoToStr(TTipoDoc_Tipo pTipo);
// The upper-cased description in the exchange names: 0; a description beginning with "CART" (case-sensitive):
// 6, whatever TP_DOC says; otherwise by TP_DOC, 2 for a code without a kind of its own.
TTipoDoc_Tipo TipoDoc_TpDocToTipo(const std::string& pDescricao, int pTpDoc);
std::string TipoDoc_TpDocToStr(const std::string& pDescricao, int pTpDoc);
// The exchange names as SQL string literals joined by ", "; empty without names.
std::string TipoDoc_TrocaNomesSql();
// A TIPO_DOC row whose DESCRICAO equals the upper-cased description (the dataset's cursor moves to it); for
// "TROCA", also a row of any exchange name.
bool TipoDoc_DescricaoExiste(TDataSet& pCds, const std::string& pDescricao);

} // namespace cadastros
