// uRelatVendasCanceladas.h - the cancelled-sales list, the cancellation summary and the store totals against
// targets and the previous periods: a report form that is never shown, whose datasets and three layouts the day
// summary and the period selection fill and print.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include "relatorios/FiltroRelatorio.h"
#include <string>

namespace relatorios {

// "dd/mm/yy" of the date (pReserva when pData is null), a blank and pHora when that is not blank: the sale's
// date and time (PEDI01.CPF holds the time) and the cancellation's date and time.
std::string VendasCanceladas_DataHora(const TValor& pData, const TValor& pReserva, const std::string& pHora);
// "Venda" for "1" and "Z", "Dev.venda" for "5" and "Y", "Pré-venda" for "B", else "...".
std::string VendasCanceladas_TipoDescr(const std::string& pTipo);
// The summary's type label: "Venda", "Troca", "Encomenda" or that the type is no sale.
std::string VendasCanceladas_TipoResumo(const std::string& pTipo);
// The heading of a group of the list by its VendaCancelada value.
std::string VendasCanceladas_Grupo(const std::string& pVendaCancelada);

// (pValor ÷ pBase − 1) × 100; 0 when either is 0.
double TotalizadoLoja_Crescimento(Currency pValor, Currency pBase);
// pValor ÷ pMeta × 100; 0 without a target.
double TotalizadoLoja_PercMeta(double pValor, double pMeta);
// The daily average of pDataI..pDataF spread over the whole months the period touches, truncated to cents.
Currency TotalizadoLoja_Projecao(Currency pValor, TDateTime pDataI, TDateTime pDataF);
// The growth of the summary band: the quotient is 0 when the divisor is 0, so that the label reads -100,00.
double TotalizadoLoja_CrescimentoTotal(Currency pValor, Currency pBase);

class TRelatVendasCanceladas : public TForm {
public:
    explicit TRelatVendasCanceladas(TComponent* AOwner);
    ~TRelatVendasCanceladas() override;

    // The cancelled items of each order print in the list.
    bool pDetalhePedigo = false;
    // The design SQL of the list and of the summary, with their placeholders "/*Filtro*/" and "/*FiltroAdt*/".
    std::string vQryInicial_QvendasCanceladas;
    std::string vQryInicial_QTotalResumidoCanceladas;

    // On the main connection outside any explicit transaction: every statement runs in its one read-only
    // transaction and commits nothing.
    TIBCQuery QvendasCanceladas, tbDetalhes, QTotalResumidoCanceladas;
    TVirtualTable cdsTotalizadoLoja;

    TQuickRep* QuickRep1 = nullptr;  // cancelled-sales list
    TQuickRep* QuickRep2 = nullptr;  // cancellation summary
    TQuickRep* QuickRep3 = nullptr;  // store totals
    TQRLabel* QRLblTitulo = nullptr;
    TQRLabel* QRLblFiltro = nullptr;
    TQRLabel* QRLblValorAnterior = nullptr;

    // Which date of the cancelled orders the period applies to: the sale's (day summary) or the cancellation's.
    enum TPeriodoPela { ppDataDaVenda, ppDataDaExclusao };
    // The list: cancelled orders and active orders with items cancelled in the period, of the ticked stores and,
    // when one is given, cancelled by the filter's operator (store groups do not apply); true with rows.
    bool AbrirQvendasCanceladas(TDateTime pDataI, TDateTime pDataF, const TFiltroRelatorio& pFiltro,
                                TPeriodoPela pPela = ppDataDaExclusao);
    // The summary of the orders cancelled in the period, of the ticked stores or else the ticked groups.
    bool AbrirQTotalResumidoCanceladas(TDateTime pDataI, TDateTime pDataF, const TFiltroRelatorio& pFiltro);
    // The store totals of the period (stores, else groups, of the filter); true when a store is listed.
    bool AbrirCdsTotalizadoLoja(TDateTime pDataI, TDateTime pDataF, const TFiltroRelatorio& pFiltro);
    // The items of the current order of the list.
    bool AbrirTbDetalhes();

    // Calculated fields of the list's current row.
    std::string LkPedi01_DataHora();
    std::string lkExclusao_DataFora();

    // Sums of the store totals and the four labels of its summary band, as printed (",0.00").
    Currency SomaTotalizado(const char* pCampo);
    double SomaMetas();
    std::string RotuloCrescimentoAno();
    std::string RotuloCrescimentoPeriodo();
    std::string RotuloAtingido();
    std::string RotuloAtingir();
    // The store totals' statement of one period, with its values (also what a benchmark runs bare).
    std::string SqlPeriodo(TDateTime pDataI, TDateTime pDataF, const TFiltroRelatorio& pFiltro,
                           core::TSqlParametros& pParametros) const;

private:
    void CriarLista();
    void CriarResumo();
    void CriarTotalizado();
    void SomarPeriodo(TIBCQuery& pQuery, const char* pCampo);
    void PostarTotalizado();

    TDateTime vDataI = 0, vDataF = 0;
    // Running totals of the list: [0] the whole list, [1] the kind of cancellation, [2] the store.
    Currency m_soma[3];
    int m_qt[3] = {0, 0, 0};
    int m_pagina = 0;
};

extern TRelatVendasCanceladas* RelatVendasCanceladas;

} // namespace relatorios
