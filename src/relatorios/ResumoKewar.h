// ResumoKewar.h - the stores' cash summary in Excel: per store and day the sales split into cash and the other
// payment documents, the expenses paid at the cash desk and the cash vouchers, the net cash, and one workbook
// table per store in the order the stores were first met. Plain class: the monthly summary screen shows its
// messages; the Excel routines show theirs.
#pragma once
#include "core/bibliotecaArray.h"
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Classes.h"
#include "relatorios/ResumoMensalSql.h"
#include <functional>
#include <string>

namespace relatorios {

// The three statements with their values: the sales under the store and area choices, the expenses and the
// vouchers under the store choice alone.
struct TResumoKewarSql {
    std::string Vendas, Despesas, Vales;
    core::TSqlParametros ParametrosVendas, Parametros;
};
TResumoKewarSql ResumoKewar_Comandos(const TResumoMensalFiltro& pFiltro);

// The net cash of a day: the cash sales less the expenses and the vouchers.
Currency ResumoKewar_DinheiroLiquido(Currency pVendaDinheiro, Currency pDespesa, Currency pVales);

class TResumoKewar : public TComponent {
public:
    explicit TResumoKewar(TComponent* AOwner);
    ~TResumoKewar() override;

    // One row per store and day: Loja, Data, VendaTotal, VendaOutrosDoc, VendaDinheiro, VlDespesa, VlVales,
    // VlDinheiroLiquido (computed before post).
    TVirtualTable cdsResumoKewar;
    // The stores in the order their first row was posted (compared without case).
    core::TDynamicStringArray vListLoja;
    // Each step's text as it starts, for the wait window.
    std::function<void(const std::string&)> OnPasso;

    // The sales, expenses and vouchers of the period into the table, in one read-only snapshot; false when the
    // period has no sales (or their statement failed).
    bool Gerar(TIBCConnection& pConexao, const TResumoMensalFiltro& pFiltro);
    // The workbook: the caption, the period, then per store of vListLoja its rows, a blank row and the totals.
    // The table's order and filter go however it ends.
    bool ExportarExcel(const std::string& pCaption, const TResumoMensalFiltro& pFiltro);

private:
    void Passo(const std::string& pTexto);
    // The (store, day) row in edit, appended when missing.
    void Dia(const std::string& pLoja, TDateTime pData);
    void cdsResumoKewarBeforePost(TDataSet& d);
};

} // namespace relatorios
