// ProdutosMaisVendidos.h - the best sellers of a period, store by store: what was sold net of returns, its cost,
// list and sold values, each product's share of its store and each store's share of the whole, with the stock
// of the product in that store. The figures, their statements and the spreadsheet are here; the selection
// screen (uFrmSelProdutosMaisVendidos.h) gathers the choice and prints or exports.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>
#include <vector>

namespace relatorios {

// What the selection page holds: the ticked codes of every picker (bound on the report's own columns, never
// spliced) and their display texts.
struct TMaisVendidosFiltro {
    TDateTime Data1 = 0, Data2 = 0;
    std::vector<std::string> Lojas, Fornecedores, Grupos, Produtos, Clientes, Vendedores;
    std::vector<int> Artigos, Marcas;
    // The display texts, for the header's filter line and the spreadsheet.
    std::string TextoLoja, TextoFornecedor, TextoArtigo, TextoMarca, TextoGrupo, TextoProduto;
    bool Venda = true, PreVenda = false;
    bool SemNF = false;                // only orders without a fiscal note number
    bool AgruparPorReferencia = false;
    bool QtMinimaAtiva = false;        // "Vendas a partir de:"
    int QtMinima = 1;
};

// "  and ( (<A>.tipo in ('1', '5'…)) or (<A>.tipo='B' and <A>.CODACES='L') )": the kinds of order counted;
// released pre-sales always count. Neither kind ticked: only the released pre-sales.
std::string MaisVendidos_CondicaoTipos(const std::string& pAlias, bool pVenda, bool pPreVenda);

// The selected stores (CodLoja, DescLoja) of LOJA01, the codes bound.
std::string MaisVendidos_SqlLojas(const TMaisVendidosFiltro& pFiltro, core::TSqlParametros& pParametros);

// The report statement over the stores of pCdsLoja (field CODLOJA): per store, product and grade the net
// quantity, cost, list and sold totals with the product's stock in that store; every picker's codes, the dates
// and the minimum quantity bound.
std::string MaisVendidos_Sql(const TMaisVendidosFiltro& pFiltro, TDataSet& pCdsLoja,
                             core::TSqlParametros& pParametros);

// The sellers the seller picker offers: active ones and those with an order of the ticked kinds in the period
// (in the chosen stores). Program text: the dates and the store codes go through the core quoting routines.
std::string MaisVendidos_SqlVendedores(const TMaisVendidosFiltro& pFiltro);

// Each value's share of pTotal in percent, cut to three decimals, through the money apportionment; the shares
// completed to exactly 100 on pResto (the index the rest goes to). A total of 0: every share 0.
std::vector<double> MaisVendidos_Percentuais(const std::vector<Currency>& pValores, Currency pTotal, size_t pResto);

// The header's filter line: "LOJA(S) …" (or "TODAS AS LOJAS") and, when set, supplier, article, brand, group and
// product, joined by " | ". Customers, sellers and sale kinds are not listed.
std::string MaisVendidos_LinhaFiltros(const TMaisVendidosFiltro& pFiltro);

// The tables of one report and how they are filled.
class TProdutosMaisVendidos {
public:
    TProdutosMaisVendidos();

    TVirtualTable cdsLoja;                     // CodLoja, DescLoja
    TVirtualTable cdsMaisVendidos_PorLoja;     // one row per store
    TVirtualTable cdsMaisVendidos_PorProduto;  // one row per store and grade (or store and reference)
    std::vector<std::string> vListLoja;        // store codes of the product table, as first met

    // Empties the tables and fills them for pFiltro on pConexao, every statement in one read-only transaction;
    // pPasso gets each step's wait text. False when no store or no row qualified, or a statement failed (the
    // failure reported by Sql_Abrir).
    bool Gerar(TIBCConnection& pConexao, const TMaisVendidosFiltro& pFiltro,
               const std::function<void(const std::string&)>& pPasso = nullptr);

    // The company profiles "QOX" and "KWX" rank by quantity; the others by share.
    void Ordenar();

    // The spreadsheet of the last report: title, filters, the store table with "Sintético", the product table
    // of each store with "Analítico" and the sums of the stores' totals rows. False when a step failed (its
    // message shown by the Excel routines).
    bool ExportarExcel(const std::string& pTitulo, const TMaisVendidosFiltro& pFiltro, bool pSintetico,
                       bool pAnalitico);
    // The rows of the stores' totals rows of the last export (for its own check).
    const std::vector<int>& LinhasTotaisLojas() const { return m_linhasTotais; }

private:
    void Percentuais();
    std::vector<int> m_linhasTotais;
};

} // namespace relatorios
