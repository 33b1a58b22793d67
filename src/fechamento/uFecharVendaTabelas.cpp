// uFecharVendaTabelas.cpp
#include "fechamento/uFecharVendaTabelas.h"

namespace fechamento {

// Defines the campaign table's columns in one place, passing each name, type and, for strings,
// size to CriarComCampos on the table the caller owns.
void CampanhasMarketing_CriarTabela(TVirtualTable& pTabela)
{
    pTabela.CriarComCampos({{"Id", ftInteger},
                            {"Nome", ftString, 80},
                            {"VlVendaMin", ftCurrency},
                            {"Tipo", ftString, 2},
                            {"lkTipoDesc", ftString, 1},
                            {"Desconto", ftCurrency},
                            {"lkDesconto", ftString, 8}});
}

} // namespace fechamento
