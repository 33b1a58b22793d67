// uRelatResumoDiarioDespesas.h - the report form of the store expenses paid at the cash desk in a period. Never
// shown: the day summary and the period selection open it and print its page; its total enters the cash balance.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace relatorios {

class TRelatResumoDiarioDespesas : public TForm {
public:
    explicit TRelatResumoDiarioDespesas(TComponent* AOwner);
    ~TRelatResumoDiarioDespesas() override;

    Currency vGetTotalDespesas;  // of the rows read by the last AbrirQry
    TIBCQuery QryResumoDiarioDespesa;

    TQuickRep* QuickRep1 = nullptr;
    TQRBand* PageHeaderBand1 = nullptr;    // page, date, company name: the caller may switch it off
    TQRBand* ColumnHeaderBand1 = nullptr;  // off before printing: the title band carries the heads

    // The expenses (payables of type 'D' settled at the cash desk, AMREFE 'L') of the period (days, without their
    // times), of the stores ticked (else the store groups), entered by the operator (empty: by anyone); true when
    // there are rows.
    bool AbrirQry(TDateTime pDataI, TDateTime pDataF, const std::vector<int>& pGrupoLojas,
                  const std::vector<std::string>& pLojas, const std::string& pOperador);
};

} // namespace relatorios
