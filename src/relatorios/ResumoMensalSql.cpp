// ResumoMensalSql.cpp
#include "relatorios/ResumoMensalSql.h"
#include "relatorios/FiltroRelatorio.h"

namespace relatorios {

std::string FiltroPedi01Tipo(const std::string& pAlias, bool pVenda, bool pPreVenda)
{
    const std::string a = pAlias + ".";
    const std::string venda = "(" + a + "TIPO = '1' and " + a + "BRUTO > 0) or (" + a + "TIPO = '5')";
    const std::string preVenda = "(" + a + "TIPO = 'B' and exists(select 1 from RECE01 rpv where (rpv.PEDIDO = " +
                                 a + "PEDIDO)))";
    if (pVenda && pPreVenda)
        return " and (" + venda + " or " + preVenda + ")";
    if (pVenda)
        return " and (" + venda + ")";
    if (pPreVenda)
        return " and " + preVenda;
    // Neither kind ticked: the summary then finds nothing rather than everything.
    return " and (1 = 0)";
}

std::string FiltroPedi01NF(const std::string& pAlias, const TResumoMensalFiltro& pFiltro)
{
    if (!pFiltro.NFVisivel || pFiltro.Pedido == pFiltro.Orcamento)
        return {};
    const std::string nota = "exists(select 1 from NOTA01 nnf where (nnf.PEDIDO = " + pAlias +
                             ".PEDIDO) and (coalesce(nnf.MOTIVO, '') = ''))";
    return pFiltro.Pedido ? " and " + nota : " and not " + nota;
}

TResumoMensalCondicoes ResumoMensal_Condicoes(const TResumoMensalFiltro& pFiltro)
{
    TResumoMensalCondicoes c;
    Filtro_Dia("DATA1", pFiltro.Data1, c.Parametros);
    Filtro_Dia("DATA2", pFiltro.Data2, c.Parametros);
    c.Lojas = Filtro_E("p.LOJA", "LOJA", pFiltro.Lojas, c.Parametros);
    c.Areas = Filtro_E("p.CODAREA", "AREA", pFiltro.Areas, c.Parametros);
    return c;
}

namespace {

// The orders of the period under the store and area choices.
std::string ResumoSqlPeriodo(const TResumoMensalCondicoes& pCondicoes)
{
    return "(p.DATA between :DATA1 and :DATA2)" + pCondicoes.Lojas + pCondicoes.Areas;
}

// Installments and their payment document, codes compared as numbers.
constexpr const char* kResumoSqlParcelas =
    "inner join RECE01 r on (r.PEDIDO = p.PEDIDO)\r\n"
    "inner join TIPO_DOC td on (cast(td.CODIGO as integer) = cast(r.TIPODOC as integer))\r\n";

constexpr const char* kResumoSqlSemBrinde = "(coalesce(m.AMBIENTE, '') <> 'BRINDE')";

} // namespace

std::string SqlDevolucoesSemParcelas(const TResumoMensalFiltro& pFiltro, const TResumoMensalCondicoes& pCondicoes)
{
    return "select p.DATA, sum(coalesce(p.BRUTO, 0) - coalesce(p.DESCONTO, 0)) as TOTAL\r\n"
           "from PEDI01 p\r\n"
           "where (p.TIPO = '5') and " + ResumoSqlPeriodo(pCondicoes) +
           "\r\n  and not exists(select 1 from RECE01 rd where (rd.PEDIDO = p.PEDIDO))" +
           FiltroPedi01NF("p", pFiltro) + "\r\n"
           "group by p.DATA";
}

TResumoNormalSql ResumoNormal_Comandos(const TResumoMensalFiltro& pFiltro)
{
    TResumoNormalSql s;
    const TResumoMensalCondicoes c = ResumoMensal_Condicoes(pFiltro);
    s.Parametros = c.Parametros;
    const std::string tipo = FiltroPedi01Tipo("p", pFiltro.Venda, pFiltro.PreVenda);
    const std::string nf = FiltroPedi01NF("p", pFiltro);
    const std::string pedidos = ResumoSqlPeriodo(c) + tipo + nf;

    // The document columns come from sales and returns of the period under the store choice only.
    Filtro_Dia("DATA1", pFiltro.Data1, s.ParametrosColunas);
    Filtro_Dia("DATA2", pFiltro.Data2, s.ParametrosColunas);
    s.ParametrosCustoDevolucao = s.ParametrosColunas;
    const std::string lojasColunas = Filtro_E("p.LOJA", "LOJA", pFiltro.Lojas, s.ParametrosColunas);
    s.Colunas = std::string("select r.TIPODOC, td.DESCRICAO\r\nfrom PEDI01 p\r\n") + kResumoSqlParcelas +
                "where (p.TIPO in ('1', '5')) and (p.DATA between :DATA1 and :DATA2)" + lojasColunas + "\r\n"
                "group by r.TIPODOC, td.DESCRICAO\r\n"
                "order by r.TIPODOC, td.DESCRICAO";
    s.Vendas = std::string("select p.DATA, r.TIPODOC, td.DESCRICAO, sum(r.VL_DEVI) as TOTAL\r\nfrom PEDI01 p\r\n") +
               kResumoSqlParcelas + "where " + pedidos + "\r\n"
               "group by p.DATA, r.TIPODOC, td.DESCRICAO\r\n"
               "order by p.DATA, r.TIPODOC, td.DESCRICAO";
    s.Devolucoes = SqlDevolucoesSemParcelas(pFiltro, c) + "\r\norder by p.DATA";
    s.Custos = "select m.DTA_PED as DATA, sum(case\r\n"
               "   when m.TIPO = '1' then 1\r\n"
               "   when m.TIPO = 'B' and coalesce(m.PEDIDOORIGEM, '') <> 'T5' then 1\r\n"
               "   when m.TIPO = '5' then -1\r\n"
               "   when m.TIPO = 'B' and m.PEDIDOORIGEM = 'T5' then -1\r\n"
               "   else 0 end * coalesce(m.PCUSTO, 0) * coalesce(m.QTDADE, 0)) as CUSTO\r\n"
               "from MOVI01 m\r\n"
               "inner join PEDI01 p on (p.PEDIDO = m.PEDIDO) and (p.LOJA = m.LOJA)\r\n"
               "where (m.TIPO in ('1', '5', 'B')) and (m.DTA_PED between :DATA1 and :DATA2) and " +
               std::string(kResumoSqlSemBrinde) + c.Lojas + c.Areas + tipo + nf +
               "\r\n  and exists(select 1 from PEDI01 p2 where (p2.PEDIDO = m.PEDIDO)" +
               FiltroPedi01Tipo("p2", pFiltro.Venda, pFiltro.PreVenda) + ")\r\n"
               "group by m.DTA_PED\r\n"
               "order by m.DTA_PED";
    s.Itens = "select p.DATA, sum(case m.TIPO when '1' then coalesce(m.QTDADE, 0)"
              " when '5' then -coalesce(m.QTDADE, 0) else 0 end) as QTITENS\r\n"
              "from PEDI01 p\r\n"
              "inner join MOVI01 m on (m.PEDIDO = p.PEDIDO) and (m.LOJA = p.LOJA)\r\n"
              "where " + pedidos + " and " + kResumoSqlSemBrinde + "\r\n"
              "group by p.DATA\r\n"
              "order by p.DATA";
    s.QtVendas = "select p.DATA, sum(case when p.TIPO in ('1', 'B') then 1 when p.TIPO = '5' then -1 else 0 end)"
                 " as QTVENDAS\r\n"
                 "from PEDI01 p\r\n"
                 "where " + pedidos + "\r\n"
                 "group by p.DATA\r\n"
                 "order by p.DATA";
    // The returned goods' cost takes the store choice on the item's own store.
    s.CustoDevolucao = "select m.DTA_PED as DATA, sum(coalesce(m.PCUSTO, 0) * coalesce(m.QTDADE, 0)) as VLCUSTO\r\n"
                       "from MOVI01 m\r\n"
                       "inner join PEDI01 p on (p.PEDIDO = m.PEDIDO) and (p.LOJA = m.LOJA)\r\n"
                       "where (m.TIPO = '5') and (m.DTA_PED between :DATA1 and :DATA2)" +
                       Filtro_E("m.LOJA", "LOJA", pFiltro.Lojas, s.ParametrosCustoDevolucao) + nf +
                       " and (p.TIPO in ('1', '5'))\r\n"
                       "group by m.DTA_PED\r\n"
                       "order by m.DTA_PED";
    return s;
}

std::string SqlTotalPorArea(const TResumoMensalFiltro& pFiltro, core::TSqlParametros& pParametros)
{
    const TResumoMensalCondicoes c = ResumoMensal_Condicoes(pFiltro);
    pParametros = c.Parametros;
    return "select p.CODAREA, a.LOCAL, count(*) as QTDADE, sum(r.VL_DEVI) as VALOR\r\n"
           "from PEDI01 p\r\n"
           "inner join AREA01 a on (a.CODAREA = p.CODAREA)\r\n"
           "inner join RECE01 r on (r.PEDIDO = p.PEDIDO)\r\n"
           "where " + ResumoSqlPeriodo(c) + FiltroPedi01Tipo("p", pFiltro.Venda, pFiltro.PreVenda) + "\r\n"
           "group by p.CODAREA, a.LOCAL\r\n"
           "Union all\r\n"
           "select cast('-01' as varchar(3)), cast('Devolução' as varchar(50)), -count(*), -sum(d.TOTAL)\r\n"
           "from (" + SqlDevolucoesSemParcelas(pFiltro, c) + ") d";
}

} // namespace relatorios
