// ResumoMensalSql.h - the statements of the monthly summary's normal kind and of its totals by area: the choice
// of the screen as plain values, the order-kind and document conditions, and each step's query with its values
// bound. The store and area choices arrive as code lists; nothing typed reaches the text.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace relatorios {

// What the monthly summary screen hands its summaries.
struct TResumoMensalFiltro {
    TDateTime Data1 = 0, Data2 = 0;     // both days inclusive
    std::vector<std::string> Lojas;     // ticked stores; none: every store
    std::vector<std::string> Areas;     // ticked customer areas; none: every area
    bool Venda = true, PreVenda = false;         // "Venda", "Pré-venda"
    bool NFVisivel = true, Pedido = true, Orcamento = true;  // the "Pedido" / "Orçamento" group and its boxes
};

// The order kinds admitted on the orders of pAlias, as " and (...)": sales with a positive gross and every
// return for "Venda", besides pre-sales with installments for "Pré-venda"; neither box admits no order.
std::string FiltroPedi01Tipo(const std::string& pAlias, bool pVenda, bool pPreVenda);
// The document condition on the orders of pAlias: only "Pedido" those with a fiscal document without a reason,
// only "Orçamento" those without one; both, neither or a hidden group add nothing.
std::string FiltroPedi01NF(const std::string& pAlias, const TResumoMensalFiltro& pFiltro);

// The conditions every statement of one run shares, with their values: the period (:DATA1, :DATA2), the stores
// on p.LOJA, the areas on p.CODAREA.
struct TResumoMensalCondicoes {
    std::string Lojas, Areas;
    core::TSqlParametros Parametros;
};
TResumoMensalCondicoes ResumoMensal_Condicoes(const TResumoMensalFiltro& pFiltro);

// The returns that gave back no installments, per order date (DATA, TOTAL = gross less discount), without an
// ordering so that it may stand as a derived table.
std::string SqlDevolucoesSemParcelas(const TResumoMensalFiltro& pFiltro, const TResumoMensalCondicoes& pCondicoes);

// The statements of the normal summary's steps.
struct TResumoNormalSql {
    std::string Colunas, Vendas, Devolucoes, Custos, Itens, QtVendas, CustoDevolucao;
    core::TSqlParametros Parametros;  // of the sales, returns, costs and counts
    core::TSqlParametros ParametrosColunas, ParametrosCustoDevolucao;  // period and stores only
};
TResumoNormalSql ResumoNormal_Comandos(const TResumoMensalFiltro& pFiltro);

// The totals by area: one line per area, then the "Devolução" line over the returns without installments.
std::string SqlTotalPorArea(const TResumoMensalFiltro& pFiltro, core::TSqlParametros& pParametros);

} // namespace relatorios
