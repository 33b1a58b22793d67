// uVendasOperador.h - the operator typed on the sales screen for a sale: the goods-check tag typed in the same
// field, and whether that user may work in this store.
#pragma once
#include "plataforma/dados/ibc.h"
#include <string>

namespace vendas {

// Operator code and tag typed as one text (the tag's 6 digits last): false when the text is not longer than 6
// characters; else pPlaca is the text padded with "0" on the left to 8 characters and pOperador that without its
// last 6.
bool Operador_PlacaSeparar(const std::string& pTexto, std::string& pPlaca, std::string& pOperador);
// The code as a whole number ("0" for a text that is not one).
std::string Operador_Normalizar(const std::string& pCodigo);
// PEDI01_CONF holds an order under the tag (one not checked yet); the query is closed afterwards.
bool Pedi01Conf_PlacaEmUso(TIBCQuery& pQuery, const std::string& pPlaca);

enum class TOperadorSituacao { Valido, Inexistente, OutraLoja };
// The user of the code (USUARIO), with his name in pNome; one who has the day summary per operator
// ("ResumodoDiaPorOperador", ENTRAR) must belong to pLoja. The query is closed in every case.
TOperadorSituacao Operador_Situacao(TIBCQuery& pQuery, int pCodigo, int pLoja, std::string& pNome);

} // namespace vendas
