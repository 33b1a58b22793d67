// uRelatVendasPorCondPagto.h - the report form of the day's sales counted by payment condition and area, with the
// pieces sold and the pieces taken back in exchanges. Never shown: the day summary fills its three queries and
// prints its page in the full summary.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace relatorios {

// The statements of the three queries for the day: the sales of the stores pLojas (none: every store) by the
// operator (empty: every one) per condition and area; the pieces sold and returned in exchanges on the day,
// whatever the store or operator.
struct TRelatVendasPorCondPagtoSql {
    std::string VendasPorCondPagto, TotalDeSaida, TotalDeEntradaPorTroca;
    core::TSqlParametros ParametrosVendas, ParametrosTotais;
};
TRelatVendasPorCondPagtoSql RelatVendasPorCondPagto_Comandos(TDateTime pDia, const std::vector<std::string>& pLojas,
                                                             const std::string& pOperador);

class TRelatVendasPorCondPagto : public TForm {
public:
    explicit TRelatVendasPorCondPagto(TComponent* AOwner);
    ~TRelatVendasPorCondPagto() override;

    TIBCQuery QVendasPorCondPagto;      // CONDICAO, DESCR, LOCAL, QTD
    TIBCQuery QTotalDeSaida;            // TOTAL_SAIDA
    TIBCQuery QTotalDeEntradaPorTroca;  // TOTAL_ENTRADO

    TQuickRep* QuickRep1 = nullptr;
};

extern TRelatVendasPorCondPagto* RelatVendasPorCondPagto;

} // namespace relatorios
