// uFecharVendaCondicao.h - the dialogs of a payment condition on the closing screens: the condition search over the
// data module's condition list and the surcharge calculator of a multiple condition.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <cstddef>

namespace fechamento {

// The width of a condition's code (COND01.CONDICAO): a longer code typed is no condition.
inline constexpr size_t cCondicaoTamanho = 2;

// "Pesquisa de Condição de Pagto" over pCondicoes, shaded over pChamador; true when a row was chosen (the list
// stands on it).
bool Condicao_Pesquisar(TForm* pChamador, TClientDataSet& pCondicoes);
// The surcharge calculator for a sale of pBruto; true when confirmed, with its surcharge in pPercentual.
bool Condicao_AcrescimoPerguntar(TForm* pChamador, Currency pBruto, double& pPercentual);

} // namespace fechamento
