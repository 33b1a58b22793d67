// FechaCaixaSql.cpp
#include "relatorios/FechaCaixaSql.h"
#include "core/bibliotecaData.h"

namespace relatorios {

namespace {

// A code kept as text, as a number ("1" is "01"); one that is not a number is null instead of failing the whole
// statement.
std::string ComoNumero(const std::string& pColuna)
{
    return "(case when trim(" + pColuna + ") similar to '[0-9]+' then cast(trim(" + pColuna +
           ") as integer) end)";
}

constexpr const char* cTipoNome =
    "trim(case when p.TIPO in ('1', '5') then 'VENDA' when p.TIPO = 'B' then 'ENCOMENDA' else 'VERIFICAR TIPO' end)";

} // namespace

std::string FechaCaixa_Sql(const TFechaCaixaEscolha& e, core::TSqlParametros& p)
{
    p.clear();
    std::string sql;
    if (e.Resumido)
        sql = std::string("select sum(coalesce(r.VL_DEVI, 0)) as VL_DEVI, count(*) as QT_PARC, p.PEDIDO,\r\n"
                          "       t.CODIGO as TIPODOC, t.DESCRICAO, p.LOJA, p.DATA, p.OPERADOR,\r\n"
                          "       u.NOME as NOME_OPERADOR, ") +
              cTipoNome +
              " as TIPO_NOME\r\n"
              "from PEDI01 p\r\n"
              "  left join USUARIO u on (u.CODIGO = " + ComoNumero("p.OPERADOR") + ")\r\n";
    else
        sql = std::string("select p.PEDIDO, r.PARCELA, p.LOJA, r.DOCUMENTO, p.DATA, r.DTA_VENCI, r.DTA_PAGTO,\r\n"
                          "       r.VL_DEVI, r.VL_PAGO, r.CODCLIE, c.NOME, t.CODIGO as TIPODOC, t.DESCRICAO,\r\n"
                          "       p.OPERADOR, p.TIPO, ") +
              cTipoNome +
              " as TIPO_NOME\r\n"
              "from PEDI01 p\r\n"
              "  left join CLIE01 c on (c.CODCLIE = p.CODFORN)\r\n";
    sql += "  inner join RECE01 r on (r.PEDIDO = p.PEDIDO)\r\n"
           "  inner join TIPO_DOC t on ((" + ComoNumero("t.CODIGO") + " = " + ComoNumero("r.TIPODOC") +
           ") or (trim(t.CODIGO) = trim(r.TIPODOC)))\r\n"
           "where (p.DATA between " + Filtro_Dia("DATAINI", e.DataIni, p) + " and " +
           Filtro_Dia("DATAFIN", e.DataFin, p) + ")\r\n";
    if (e.SelecionarOperador) {
        sql += "  and (p.OPERADOR = :OPERADOR)\r\n";
        p.push_back({"OPERADOR", TValor(e.Filtro.Operador)});
    }
    sql += Filtro_E("p.LOJA", "LOJA", e.Filtro.Lojas, p);
    // The ticked codes are TIPO_DOC's own: bound on the joined row's code, whatever zeros the installment keeps.
    sql += Filtro_E("t.CODIGO", "TIPODOC", e.Filtro.TiposDoc, p);
    if (!e.ExibirContasRecebidas)
        sql += "\r\n  and (r.DTA_PAGTO is null) and (coalesce(r.VL_PAGO, 0) = 0)";
    if (!e.MostrarEncomendas)
        sql += "\r\n  and (p.TIPO in ('1', '5'))";
    else if (e.SomenteLidas)
        sql += "\r\n  and ((p.TIPO in ('1', '5')) or ((p.TIPO = 'B') and (p.TPVENDA = 'X')))";
    else
        sql += "\r\n  and ((p.TIPO in ('1', '5')) or (p.TIPO = 'B'))";
    if (e.Resumido)
        sql += std::string("\r\ngroup by p.PEDIDO, t.CODIGO, t.DESCRICAO, p.LOJA, p.DATA, p.OPERADOR, u.NOME, ") +
               cTipoNome + "\r\norder by TIPO_NOME desc, p.LOJA, NOME_OPERADOR, p.DATA, p.PEDIDO, t.DESCRICAO";
    else
        sql += "\r\norder by TIPO_NOME desc, r.CODCLIE, p.PEDIDO, r.PARCELA";
    return sql;
}

std::string FechaCaixa_Titulo(TDateTime pDataIni, TDateTime pDataFin, bool pResumido)
{
    return "CAIXA DO PERIODO " + core::Data_Texto(pDataIni) + " à " + core::Data_Texto(pDataFin) +
           (pResumido ? "(Resumido)" : "");
}

} // namespace relatorios
