// Biblioteca.Classes.Cond01.Variaveis.cpp
#include "cadastros/Biblioteca.Classes.Cond01.Variaveis.h"

namespace cadastros {

TCond01_PagtoTipo Cond01_PagtoTipo(int pPagto, int pDiasPrimeira)
{
    // Tested first, since the last line would take 99 as installments: (99, 0) gives cptMultiplo,
    // (1, 30) gives cptParcelado.
    if (pPagto == 99)
        return cptMultiplo;
    if (pPagto == 1) {
        if (pDiasPrimeira == 0)
            return cptAVista;
        return pDiasPrimeira > 0 ? cptParcelado : cptOutro;
    }
    return pPagto >= 2 ? cptParcelado : cptOutro;
}

} // namespace cadastros
