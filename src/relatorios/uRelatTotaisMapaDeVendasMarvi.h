// uRelatTotaisMapaDeVendasMarvi.h - the quota sales map: per store and seller (and per day for the detailed
// layout) the sales, returns, freight and pieces of ordinary days and of Sundays/holidays, the commission by the
// store's quota tier of the month with its guaranteed minimum per Sunday or holiday, the previous month's sales,
// the month's projection and the average ticket; and its three printed layouts. A report form that is never
// shown: the sales map screen fills it through MapaCotas_Gerar and previews or exports it.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include "relatorios/MapaDeVendasFiltro.h"
#include "relatorios/MapaCotasCalculo.h"
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace relatorios {

class TRelatTotaisMapaDeVendasMarvi : public TForm {
public:
    explicit TRelatTotaisMapaDeVendasMarvi(TComponent* AOwner);
    ~TRelatTotaisMapaDeVendasMarvi() override;

    // On the main connection outside any explicit transaction: every statement runs in its own read-only
    // transaction and commits nothing.
    TIBCQuery QryCotas, QMapaDeVendas;
    TVirtualTable cdsMapaDeVendas, cdsMapaDeVendasDetalhe;

    TQuickRep* QuickRep1 = nullptr;  // one line per seller
    TQuickRep* QuickRep2 = nullptr;  // one line per seller, ordinary days and Sundays/holidays side by side
    TQuickRep* QuickRep3 = nullptr;  // per seller, one line per day and store
    TQRGroup* QRGroup1 = nullptr;    // store group of QuickRep1
    TQRGroup* QRGroupSituacao1 = nullptr;
    TQRGroup* QRGroup2 = nullptr;    // store group of QuickRep2
    TQRGroup* QRGroupSituacao2 = nullptr;
    TQRGroup* QRGroup4 = nullptr;    // seller group of QuickRep3
    TQRLabel* QRLblSituacao3 = nullptr;
    TQRDBText* QRDBTextLoja2 = nullptr;  // the store code of QuickRep2's store header
    TQRLabel* QRLblData3 = nullptr;      // the date of QuickRep3's day line

    // The options of the last run.
    TMapaDeVendasFiltro vOpcoes;
    // The current quota values, set by QryCotasLocaliza.
    TCotaLoja vCota;

    // The quota rows of data2's month; true when the statement ran.
    bool AbrirQryCotas();
    // Makes the store's quota row current; without one every value is 0 and the answer false.
    bool QryCotasLocaliza(const std::string& pLoja);

    // The store column the store filter applies to.
    std::string ColunaLoja() const;
    // The seller's store column of VEND01.
    std::string ColunaLojaVend() const;
    // The day rows' statement, its values going into pParametros.
    std::string MontarSqlMapa(core::TSqlParametros& pParametros) const;
    // Adds a day row of QMapaDeVendas to the seller table, or with pDetalhe to the day table.
    void AcumularLinhaMapa(TVirtualTable& pTabela, bool pDetalhe);
    void SomarComissoesDoDetalhe();
    // The previous month's orders' statement.
    std::string MontarSqlMesAnterior(core::TSqlParametros& pParametros) const;
    void AcumularVendaMesAnterior();
    void CalcularComissaoPorCota();
    void CopiarPercentuaisParaDetalhe();

    void cdsMapaDeVendasBeforePost(TDataSet& pDados);
    void cdsMapaDeVendasDetalheBeforePost(TDataSet& pDados);

    // The data steps of a run, without showing anything: false when there is no day row (or a statement
    // failed, its error already shown).
    bool Gerar(const TMapaDeVendasFiltro& pOpcoes);
    // The layout the company profile and the options ask for, prepared to print (bands on or off, the
    // store group's field).
    TQuickRep* PrepararLayout();

    // Texts of the layouts.
    std::string QRLabel2Texto() const;   // title of QuickRep1, QuickRep2
    std::string QRLabel55Texto() const;  // title of QuickRep3
    std::string QRLabel10Texto() const;  // subtitle
    // The note of a store's group header: empty with a quota row.
    std::string NotaCota(const std::string& pLoja);
    static std::string TextoSituacao(const std::string& pSituacao);

    // The running sums of the layout being printed: [0] the report, [1] the store (or seller), [2] the status.
    Currency Soma(int pNivel, const std::string& pCampo) const;

private:
    void CriarTabelas();
    void CriarLayoutPorVendedor(int pNumero);
    void CriarLayout3();
    void SomarLinha(TDataSet& pDados);
    void ZerarSomas(int pNivel);
    std::string SqlFiltros(core::TSqlParametros& pParametros, const std::string& pGrupo) const;

    std::map<std::string, Currency> m_somas[3];
    int m_pagina = 0;
};

extern TRelatTotaisMapaDeVendasMarvi* RelatTotaisMapaDeVendasMarvi;

// The quota map of the sales map screen: builds the data (the report form is created at the first run and kept),
// says "Não existem informações para esse filtro!" (owner pDono) when there is none, and either exports the seller
// table through the sales map's workbook ("Exportar Excel ") or previews the chosen layout. True when the map had
// rows.
bool MapaCotas_Gerar(const TMapaDeVendasFiltro& pFiltro, TForm* pDono);

} // namespace relatorios
