// Biblioteca.Classes.PlanoConta.Variaveis.cpp
#include "financeiro/Biblioteca.Classes.PlanoConta.Variaveis.h"

namespace financeiro {

// Gives an account kind its stored text; every value except pctReceita yields "DESPESA".
std::string PlanoConta_TipoParaStr(TPanoConta_Tipo pTipo)
{
    return pTipo == pctReceita ? "RECEITA" : "DESPESA";
}

} // namespace financeiro
