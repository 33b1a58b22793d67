// FechaCaixaSql.h - what the cash report of a period reads: the choice made on its screen and the statement of
// either layout (the installments one by one, or one line per order and payment document), every code and date
// bound.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/DataHora.h"
#include "relatorios/FiltroRelatorio.h"
#include <string>

namespace relatorios {

struct TFechaCaixaEscolha {
    TDateTime DataIni = 0, DataFin = 0;  // order dates, both days included
    bool Resumido = false;
    // "Selecionar": only the orders of Filtro.Operador, also when no user was picked (then none of them).
    bool SelecionarOperador = false;
    // The ticked stores (none: every store) and payment documents (none: every document); the operator.
    TFiltroRelatorio Filtro;
    bool ExibirContasRecebidas = true;  // off: installments with a payment date or a paid amount stay out
    bool MostrarEncomendas = true;      // counter orders ('B') beside the sales and returns
    bool SomenteLidas = true;           // with MostrarEncomendas: only the orders of sale type 'X'
};

// The statement of the chosen layout: QFechaCaixa's (detailed) or QFechaCaixa_resumido's (summary).
std::string FechaCaixa_Sql(const TFechaCaixaEscolha& pEscolha, core::TSqlParametros& pParametros);

// "CAIXA DO PERIODO dd/mm/yyyy à dd/mm/yyyy", "(Resumido)" after it for the summary.
std::string FechaCaixa_Titulo(TDateTime pDataIni, TDateTime pDataFin, bool pResumido);

} // namespace relatorios
