// MapaCotasCalculo.h - the figures of the quota sales map: the store's quota tiers and the commission they give,
// the guaranteed minimum of a Sunday or holiday, the extra commission, and the derived fields of the seller and
// day rows, worked in four-decimal money.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"

namespace relatorios {

// The quota row of one store for the month: the upper bounds of tiers 1 to 5, their percents on ordinary days
// and on Sundays/holidays, and the guaranteed minimum commission of one Sunday or holiday worked. A store
// without a row has every value 0.
struct TCotaLoja {
    double Cota[5] = {0, 0, 0, 0, 0};
    double Indice[5] = {0, 0, 0, 0, 0};
    double IndiceDom[5] = {0, 0, 0, 0, 0};
    double IndiceGeral = 0;  // INDICE: read, used by no figure
    double Decrescimo = 0;   // read, used by no figure
    double VendaMinimaGarantida = 0;
};

// The tier a total reaches and what it pays.
struct TFaixaCota {
    int Faixa = 1;              // 1 to 5
    double Cota = 0;            // the tier's bound
    double PerComissao = 0;     // ordinary days
    double PerComissaoDom = 0;  // Sundays and holidays: the tier's own, or its ordinary one when that is 0
};

// Tier 1 up to COTA1 inclusive, 2 up to COTA2 ... 4 up to COTA4, 5 above (COTA5 only labels it).
TFaixaCota MapaCotas_Faixa(const TCotaLoja& pCota, Currency pTotal);

// A seller's sales as the quota commission reads them.
struct TVendasDoVendedor {
    Currency Bruto, BrutoTroca, Frete;           // ordinary days
    Currency BrutoDom, BrutoTrocaDom, FreteDom;  // Sundays and holidays
};

struct TComissaoCota {
    TFaixaCota Faixa;
    Currency Base, BaseDom;  // what the percents apply to
    Currency Comissao, ComissaoDomingoFeriado, TotalComissao;
    double TotalPerComissao = 0;
};

// The commission by the tier that the seller's net total (ordinary plus Sunday/holiday) reaches. Returns
// lower the base unless pSemDeduzirTroca (one profile pays on sales before returns).
TComissaoCota MapaCotas_ComissaoPorCota(const TCotaLoja& pCota, const TVendasDoVendedor& pVendas,
                                        bool pSemDeduzirTroca);

// 5 % of the stored commission plus 582.51 when that commission is above 582.51, else 0.
Currency MapaCotas_ComissaoExtra(Currency pComissao);

// The guaranteed minimum of a day row: with Sunday/holiday work and a commission not above the minimum, the
// minimum and what lacks to reach it; else both 0.
struct TMinimoGarantido {
    Currency VendaMinimaGarantida, VendaMinimaGarantidaDif;
};
TMinimoGarantido MapaCotas_MinimoGarantido(int pQtDiaDomingoFeriado, Currency pComissaoDom, double pMinimo);

// pQtdade / pVendas with sales, else the pieces themselves.
Currency MapaCotas_PecasPorVenda(Currency pQtdade, Currency pVendas);

// The derived fields of the current seller row (in edit), for the period pDataI..pDataF: net values, totals,
// the average ticket and the month's projection.
void MapaCotas_FormulasVendedor(TDataSet& pLinha, TDateTime pDataI, TDateTime pDataF);
// The derived fields of the current day row (in edit): commissions by its percents, rounded to cents, the
// guaranteed minimum pMinimo (the store's, 0 without a quota row) and the totals.
void MapaCotas_FormulasDia(TDataSet& pLinha, double pMinimo);

} // namespace relatorios
