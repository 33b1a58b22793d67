// ResumoPorVendedor.h - the monthly summary by seller: per seller and day (or once for the period with
// "Resumido") the amount sold, sales and customers, the average ticket, the net shoe and accessory sales, pieces
// per sale, cash sales, exchanges and promotional sales, each count beside its running value; its layout, its
// composite with the totals by area and its Excel workbook. Plain class: the monthly summary screen shows its
// messages and previews its reports.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "relatorios/ResumoMensalSql.h"
#include <string>
#include <vector>

namespace relatorios {

class TRelatTotalDeVendasPorArea;

// The seller statement over the period of pFiltro (store choice on p.LOJA; the area choice is not read): one
// row per day, seller code and name, or per seller and name with pResumido, in that order.
std::string ResumoPorVendedor_Sql(const TResumoMensalFiltro& pFiltro, bool pResumido,
                                  core::TSqlParametros& pParametros);
// Pieces per sale: the net shoes and accessories over the sales, to 2 decimals; 0 without sales.
double ResumoPorVendedor_PA(int pQtCalcadosLig, int pQtAcessoriosLig, int pQtPedidos);

class TResumoPorVendedor : public TComponent {
public:
    explicit TResumoPorVendedor(TComponent* AOwner);
    ~TResumoPorVendedor() override;

    TVirtualTable cdsResumoPorVendedor;       // one row per day and seller (per seller with "Resumido")
    TClientDataSet cdsResumoPorVendedorTotal;  // the running sums per seller
    TClientDataSet cdsTotalPorArea;            // the area totals as the workbook takes them

    TQuickRep* QuickRep2 = nullptr;  // A4 landscape
    TQRCompositeReport* QRCompositeReportResumoMensalPorVendedor = nullptr;
    TQRLabel* QRLblTitulo = nullptr;

    // Set by the screen before a run.
    bool vResumido = false;    // "Resumido": one line per seller, the running values from the month's first day
    std::string vLojaTitulo;   // the store display; empty: "TODAS AS LOJAS"

    // Fills both tables; false when the period has no row (or its statement failed).
    bool ResumoPorVendedor_Gerar(TIBCConnection& pConexao, const TResumoMensalFiltro& pFiltro);
    // The reports the preview holds: QuickRep2, then the totals by area when given and holding rows.
    std::vector<TQuickRep*> Relatorios(TRelatTotalDeVendasPorArea* pAreas);
    // The workbook: caption, period, stores, the sellers' table and, when pAreas holds rows, the area table
    // below it. The fields the report does not print are hidden for the export and shown again however it ends.
    bool ExportarExcel(const std::string& pCaption, const TResumoMensalFiltro& pFiltro,
                       TRelatTotalDeVendasPorArea* pAreas);

private:
    void Campos();
    void MontarQuickRep2();
    void cdsResumoPorVendedorBeforePost(TDataSet& d);
    bool Preencher(TIBCQuery& q);
    void AcumuladoDoMes(TIBCQuery& q);

    std::vector<TQuickRep*> vRelatorios;
};

} // namespace relatorios
