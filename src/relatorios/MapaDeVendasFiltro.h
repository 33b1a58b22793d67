// MapaDeVendasFiltro.h - what the sales map screen hands each of its maps: the period, the ticked stores, store
// groups and sellers as codes, the option boxes and the texts its labels show. Each map binds the codes on its own
// store and seller columns, so no label text ever reaches a statement.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>
#include <vector>

class TForm;

namespace relatorios {

struct TMapaDeVendasFiltro {
    TDateTime DataIni = 0, DataFim = 0;  // data1, data2: both days included
    std::vector<int> GruposLoja;         // LOJA01_GRUPO.COD_GRUPOLOJA ticked in the group picker
    std::vector<std::string> Lojas;      // LOJA01.CODLOJA ticked in the store picker (or the station's store)
    std::vector<std::string> Vendedores; // VEND01.VENDEDOR ticked in the seller picker
    bool Venda = true;                   // cbPedi01Tipo1 "Venda"
    bool PreVenda = false;               // cbPedi01TipoB "Pré-venda"
    bool Detalhado = false;              // cbDetalhado
    bool MostrarInativos = true;         // cbVend01_MostrarInativos
    bool LojaVend = false;               // cbLojaVend: the seller's store instead of the order's
    bool ExportarExcel = false;          // cbExcel
    bool VisivelCota = true, VisivelComissao = true;  // vVisibleCota, vVisibleComissao

    // The labels' display texts.
    std::string TituloLojaGrupo;    // lblLojaGrupo
    std::string SelecaoLojaGrupos;  // LblSelecaoLojaGrupos
    std::string TituloLoja;         // LblLoja
    std::string LojaDetalhe;        // LblLojaDetalhe
    std::string LojaCodList;        // LblLojaCodList
    std::string TituloVendedor;     // lblvendedor ("Todos" when cleared)
    std::string TextoVendedores;    // lblvendedores: the picker's condition text, shown in the Excel row only
    std::string SelecaoVendedores;  // LblSelecaoVendedores
};

// " and (<pColunaLoja> = :MVLOJA0)" / " and (<pColunaLoja> in (:MVLOJA0, …))" for the ticked stores; empty with
// none. The store groups act through the stores the store picker offered.
std::string MapaDeVendas_CondicaoLoja(const TMapaDeVendasFiltro& pFiltro, const std::string& pColunaLoja,
                                      core::TSqlParametros& pParametros);
// The same for the ticked sellers on pColunaVendedor (:MVVEND0 …).
std::string MapaDeVendas_CondicaoVendedor(const TMapaDeVendasFiltro& pFiltro, const std::string& pColunaVendedor,
                                          core::TSqlParametros& pParametros);
// " and (<pColuna> between :<pPrefixo>INI and :<pPrefixo>FIM)", both days bound as dates.
std::string MapaDeVendas_CondicaoPeriodo(const TMapaDeVendasFiltro& pFiltro, const std::string& pColuna,
                                         const std::string& pPrefixo, core::TSqlParametros& pParametros);

// The sales map's workbook: row 1 pTitulo, row 2 "Periodo: " with the period, then on the following rows, each
// only when its text is set, "Grupo(s) de lojas:", "Loja(s): " and "Vendedores:" (the seller condition text);
// two rows further down pTabela, its fields named in pOcultos hidden meanwhile (made visible again on every way
// out). With pTotaisPecasPorVenda a blank line and a totals line follow, whose column 4 gets "=(B r/C r)" with
// two decimals instead of the sum. Shown with its columns fitted; false (with the Excel routines' box) on failure.
bool MapaDeVendas_ExportarExcel(const std::string& pTitulo, const TMapaDeVendasFiltro& pFiltro,
                                TVirtualTable& pTabela, const std::vector<std::string>& pOcultos,
                                bool pTotaisPecasPorVenda);

// The filter rows from pLinha on: "Grupo(s) de lojas:", "Loja(s): ", "Vendedores:", each only when its text is
// set; pLinha is left on the last row written.
void MapaDeVendas_EscreverRotuloExcel(const TMapaDeVendasFiltro& pFiltro, int& pLinha);

// The quota map's fields that the export hides (AjustarCamposExcel with false): "Tipo" always; for the profiles
// other than WZK, WXK, QZV, "QW ", KXZ, KQX also the day-detail fields, the quota unless pVisivelCota and the
// commission totals unless pVisivelComissao.
std::vector<std::string> MapaDeVendas_CamposOcultosCotas(bool pVisivelCota, bool pVisivelComissao);

// The quota map's builder (Venda_TipoComissao other than 0, 1, 2): set by the quota map's unit at start-up; true
// when the map had rows. The sales map screen calls it; unset, that kind has no map.
using TMapaDeVendasGerarCotas = std::function<bool(const TMapaDeVendasFiltro& pFiltro, TForm* pDono)>;
extern TMapaDeVendasGerarCotas MapaDeVendas_GerarCotas;

} // namespace relatorios
