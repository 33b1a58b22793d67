// ResumoNormal.h - the normal monthly summary: one line per day of the period with the day's receipts split over
// up to nine payment documents and "Outros", the returns without installments, the total, the cost of the goods,
// the net amount, markup and margin and the numbers of items and sales; a page of the returned goods' cost for
// four installations, and the totals by area when asked. Plain class: the monthly summary screen shows its
// messages and previews its reports.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "relatorios/ResumoMensalSql.h"
#include <functional>
#include <string>

namespace relatorios {

class TRelatTotalDeVendasPorArea;

inline constexpr const char* kResumoNormalSemVendas = "Não há vendas para o período informado !";

// What a day's row holds once its amounts are known (before post).
struct TResumoNormalCalculo {
    Currency Total;            // the ten columns plus the returns (already negative)
    Currency Liquido;          // Total - Custo, to 2 decimals
    Currency PercentualCusto;  // markup; 0 without a cost
    Currency PercentualLucro;  // margin; 0 for a total of 0 or below
};
TResumoNormalCalculo ResumoNormal_Calcular(const Currency (&pDocs)[10], Currency pDevolucao, Currency pCusto);

// The column (0 .. 9) of a payment document: the first whose code is it, else "Outros" (9).
int ResumoNormal_Coluna(const std::string (&pDoc_Codigo)[10], const std::string& pTipoDoc);

class TResumoNormal : public TComponent {
public:
    explicit TResumoNormal(TComponent* AOwner);
    ~TResumoNormal() override;

    // The document columns: codes and names; column 10 is "O", "Outros".
    std::string Doc_Codigo[10], Doc_Nome[10];
    // Results of the row last posted.
    Currency Liquido, percentual_custo, percentual_lucro;

    TClientDataSet cdsResumo;           // one row per day
    TClientDataSet cdsCustoDevolucao;   // Data, VlCusto

    TQuickRep* QuickRep1 = nullptr;     // the summary, A4 landscape
    TQuickRep* QuickRep3 = nullptr;     // the returned goods' cost
    TQRCompositeReport* QRCompositeReportResumoMensal = nullptr;
    TQRLabel* QRLbl_Doc[10] = {};
    TQRLabel* QRLblTitulo = nullptr;

    // Set by the screen before a run.
    bool vAcumulado = false;            // "Acumulado": a running line after every day
    std::string vLojaTitulo;            // the store display; empty: "TODAS AS LOJAS"
    // Each step's name (and date) as it starts, for the wait window.
    std::function<void(const std::string&)> OnPasso;

    // Steps 1 to 6 into the tables; false when the period has no sales (the tables then hold nothing useful).
    bool Gerar(TIBCConnection& pConexao, const TResumoMensalFiltro& pFiltro);
    // The reports the preview holds, in order: the summary, the returned goods' cost when it has rows, the totals
    // by area when given and holding rows. One report alone previews without the composite.
    std::vector<TQuickRep*> Relatorios(TRelatTotalDeVendasPorArea* pAreas);

private:
    void MontarQuickRep1();
    void MontarQuickRep3();
    void Passo(const std::string& pNome);
    // The day's row, appended when missing (pCopiarColunas: with the document codes).
    void Dia(TDateTime pData, bool pCopiarColunas);
    void cdsResumoBeforePost(TDataSet& d);

    // The running sums of the "Acumulado" line.
    Currency vAcumDocs[10], vAcumDevolucao, vAcumTotal, vAcumCusto, vAcumLiquido;
    double vAcumItens = 0;
    int vAcumVendas = 0;
    std::vector<TQuickRep*> vRelatorios;
};

} // namespace relatorios
