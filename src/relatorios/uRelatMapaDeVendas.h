// uRelatMapaDeVendas.h - the summarised sales map by seller "Mapa de Vendas [ Sintético ]": one line per seller
// with pieces, sales, returns, net value and the commission stored on the orders, previewed or sent to a workbook.
// Never shown as a window: the sales map screen makes one for a build, sets its filters and frees it.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/relatorios/QRControles.h"
#include "plataforma/relatorios/QuickRep.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>
#include <vector>

namespace relatorios {

inline constexpr const char* kMapaResumidoTitulo = "Mapa de Vendas [ Sintético ]";
// The mark of a gift item in MOVI01.AMBIENTE: no piece of the map.
inline constexpr const char* kMapaResumidoTextoBrinde = "BRINDE";

struct TMapaResumidoFiltro {
    TDateTime DataIni = 0, DataFim = 0;
    std::vector<std::string> Vendedores, Lojas;  // codes; none: every one
    bool MostrarInativos = false;
};

// The map's statement (one row per seller), every value bound.
std::string MapaResumido_Sql(const TMapaResumidoFiltro& pFiltro, core::TSqlParametros& pParametros);

// A seller line's derived figures: pieces per sale (the pieces themselves without a sale) and net value.
double MapaResumido_PecasPorVenda(double pQtProd, int pQtVendas);

// The page header both sales map layouts print on Letter paper: the station store's company header with its CNPJ,
// "Folha: ", "Data: " and "Hora: " at the right edge pDireita, the title and the subtitle pSubtitulo writes.
// Made in pRelatorio (owned by pDono), which it returns as its page header band.
TQRBand* MapaDeVendas_CabecalhoPagina(TComponent* pDono, TQuickRep* pRelatorio, int pDireita, const std::string& pTitulo,
                                      std::function<void(std::string&)> pSubtitulo);

class TRelatMapaDeVendas : public TForm {
public:
    explicit TRelatMapaDeVendas(TComponent* AOwner);
    ~TRelatMapaDeVendas() override;

    TDateTime vFiltro_DataIni = 0, vFiltro_DataFim = 0;
    // The seller and store filters: the codes bound in the statement, and the texts the page and workbook show.
    std::vector<std::string> vFiltro_Vend01, vFiltro_Loja01;
    std::string vCaption_Vend01, vCaption_Loja01;
    bool vFiltro_MostrarInativos = false;
    bool vFiltro_ExportarExcel = false;

    void setFiltro_Vend01(const std::string& pCaption, const std::vector<std::string>& pFiltro);
    void setFiltro_Loja01(const std::string& pCaption, const std::vector<std::string>& pFiltro);

    // Vendedor, lkVend01_Nome, lkVend01_Loja, lkVend01_Comissao, QtProd, QtVendas, QtPecasPorVenda, VlrVenda,
    // VlrTroca, VlrLiquido, VlrComissao, PercComissao.
    TVirtualTable CdsMapa_PorVendedor_Resumido;
    TQuickRep* QuickRep1 = nullptr;

    // Fills the table; with rows previews or exports it. True when there were rows; a failing statement has been
    // shown and answers false.
    bool GerarCdsMapaResum_PorVendedor(TForm* pChamadoPeloForm);
    // Only fills the table (what the build does before printing); true with rows.
    bool Carregar();
    // The workbook of the filled table; false when it could not be made (the Excel routines' box shown).
    bool ExportarExcel();

    void CdsMapa_PorVendedor_ResumidoBeforePost(TDataSet& DataSet);
    void QRLabel12Print(TObject* Sender, std::string& Value);
    void QRLblDadosFiliais_2Print(TObject* Sender, std::string& Value);

private:
    void CriarQuickRep1();
};

// The instance of the build under way (set by its caller), null otherwise.
extern TRelatMapaDeVendas* RelatMapaDeVendas;

} // namespace relatorios
