// AnaliseDeContas.h - the account analysis: for each day of the period the money received (settled installments
// by their payment date) less the day's returns, against the money paid for purchases and for expenses, with the
// day's balance and the running balance; settled accounts only. Plain class: the monthly summary screen shows the
// messages and previews the report.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace relatorios {

// The one statement: per date the receipts less returns, the paid purchases and the paid expenses, the stores
// bound on each source's own column.
std::string AnaliseDeContas_Sql(TDateTime pData1, TDateTime pData2, const std::vector<std::string>& pLojas,
                                core::TSqlParametros& pParametros);

// A day's balance: the receipts less what was paid for purchases and expenses.
Currency AnaliseDeContas_Total(Currency pReceitas, Currency pCompras, Currency pDespesas);

class TAnaliseDeContas : public TComponent {
public:
    explicit TAnaliseDeContas(TComponent* AOwner);
    ~TAnaliseDeContas() override;

    TClientDataSet cdsAnaliseDeContas;  // one row per date

    TQuickRep* QuickRep4 = nullptr;     // A4 portrait
    TQRLabel* QRLblTitulo = nullptr;

    // Set by the screen before a run: the store display (empty: "TODAS AS LOJAS") and the store of the company
    // block.
    std::string vLojaTitulo, vLojaCabecalho;

    // The table filled and the title set; false when nothing was paid, received or returned in the period.
    bool Gerar(TIBCConnection& pConexao, TDateTime pData1, TDateTime pData2, const std::vector<std::string>& pLojas);
    // Empties the table once the report was shown.
    void Esvaziar();

private:
    void MontarQuickRep4();

    Currency vAcumulado;  // the running balance of the lines printed so far
};

} // namespace relatorios
