// Biblioteca.Classes.Cond01.Variaveis.h - the payment kind of a payment condition.
#pragma once

namespace cadastros {

enum TCond01_PagtoTipo { cptAVista, cptParcelado, cptMultiplo, cptOutro };

// 99 installments: multiple, whatever the days; one installment: cash when its first day count is 0,
// installments from 1 day on; 2 or more: installments; none (and one with a negative day count): other.
TCond01_PagtoTipo Cond01_PagtoTipo(int pPagto, int pDiasPrimeira);

} // namespace cadastros
