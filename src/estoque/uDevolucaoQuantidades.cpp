// uDevolucaoQuantidades.cpp
#include "estoque/uDevolucaoQuantidades.h"
#include "cadastros/Prod01Pesquisa.h"
#include "plataforma/dados/dataset.h"

namespace estoque {

namespace {

// The quantity its counted returns took back of the product and grade of alias pItem, for the sale in column
// pPedido.
std::string SomaDevolvida(const std::string& pPedido, const std::string& pItem)
{
    // Correlated with the outer item row through pItem. Without the coalesce a sale with no
    // returns would give null, and a comparison with null is never true, so its goods would look
    // unavailable.
    return "coalesce((select sum(md.Qtdade) from Pedi01 pd inner join Movi01 md on md.Pedido = pd.Pedido\r\n"
           "          where (pd.PedidoOrigem = " + pPedido + ") and (md.CodProd = " + pItem + ".CodProd) and (md.Numero = " +
           pItem + ".Numero)\r\n"
           "            and " + Devolucao_CondicaoRetorno("pd") + "), 0)";
}

// Runs a statement that yields one number. An empty optional means the read failed, while a result
// with no rows counts as 0, so callers can tell "none" from "not known".
std::optional<double> Numero(TIBCQuery& q, const std::string& sql, const core::TSqlParametros& p)
{
    // Closes the query on every way out, also when an exception passes. The value is taken before
    // the destructor runs, so the caller can use the same query again at once.
    struct Fechar {
        TIBCQuery& q;
        ~Fechar() { q.Close(); }
    } fechar{q};
    if (!core::Sql_Abrir(q, sql, p, true))
        return std::nullopt;
    return q.IsEmpty() ? 0.0 : q.Fields(0).AsFloat();
}

// " and" the item of alias a is of the product and grade, bound under names beginning with pPrefixo.
std::string ProdutoIgual(const std::string& a, const std::string& pCodProd, const std::string& pNumero,
                         core::TSqlParametros& p, const std::string& pPrefixo = {})
{
    // Starts with " and", so it can only follow an existing condition. The prefix keeps the
    // parameter names apart from a CODPROD or NUMERO that the surrounding statement binds itself.
    return " and (" + cadastros::Sql_IgualTexto(a + ".CodProd", pPrefixo + "CODPROD", pCodProd, p) + ") and (" +
           cadastros::Sql_IgualTexto(a + ".Numero", pPrefixo + "NUMERO", pNumero, p) + ")";
}

} // namespace

std::string Devolucao_CondicaoRetorno(const std::string& a)
{
    // The outer parentheses let callers put "and" in front without the "or" inside escaping from
    // the condition.
    return "((" + a + ".Tipo = '5') or ((" + a + ".Tipo = '7') and (" + a + ".Obsp4 = 'T5')))";
}

std::string Devolucao_SqlDevolvidos(core::TSqlParametros& p, const std::string& pExceto)
{
    std::string sql = "(select pd.PedidoOrigem, md.CodProd, md.Numero, sum(md.Qtdade) as Qtdade\r\n"
                      " from Pedi01 pd inner join Movi01 md on md.Pedido = pd.Pedido\r\n"
                      " where " + Devolucao_CondicaoRetorno("pd");
    // The excluded return is bound as a parameter, so p must go along with the text when the
    // statement is opened.
    if (!pExceto.empty())
        sql += " and not (" + cadastros::Sql_IgualTexto("pd.Pedido", "DEV_EXCETO", pExceto, p) + ")";
    return sql + "\r\n group by pd.PedidoOrigem, md.CodProd, md.Numero)";
}

std::string Devolucao_SqlTemDisponivel(const std::string& pColunaPedido, core::TSqlParametros& p,
                                       const std::string& pCodProd, const std::string& pNumero)
{
    // The items summed by product and grade: a sale listing one product on two rows still has goods left while
    // its returns took back less than both rows together.
    std::string sql = "exists (select mv.CodProd from Movi01 mv\r\n"
                      "        where (mv.Pedido = " + pColunaPedido + ")";
    // pNumero counts only together with pCodProd; a grade given alone is ignored.
    if (!pCodProd.empty())
        sql += ProdutoIgual("mv", pCodProd, pNumero, p, "DEV_");
    // Rows of 3 and 2 of one product make 5: with 4 returned the group stays, with 5 returned it
    // drops out. One remaining group is enough for the exists.
    return sql + "\r\n        group by mv.CodProd, mv.Numero\r\n        having sum(mv.Qtdade) > " +
           SomaDevolvida(pColunaPedido, "mv") + ")";
}

std::optional<double> Devolucao_QuantidadeDevolvida(TIBCQuery& q, const std::string& pVenda, const std::string& pCodProd,
                                                    const std::string& pNumero, const std::string& pExceto)
{
    core::TSqlParametros p;
    std::string sql = "select coalesce(sum(md.Qtdade), 0) from Pedi01 pd inner join Movi01 md on md.Pedido = pd.Pedido\r\n"
                      "where (" + cadastros::Sql_IgualTexto("pd.PedidoOrigem", "VENDA", pVenda, p) + ")" +
                      ProdutoIgual("md", pCodProd, pNumero, p) + "\r\n  and " + Devolucao_CondicaoRetorno("pd");
    // If returns A and B took back 4 and 3, editing B with pExceto B gives 4, so B's own quantity
    // is not held against it.
    if (!pExceto.empty())
        sql += " and not (" + cadastros::Sql_IgualTexto("pd.Pedido", "DEV_EXCETO", pExceto, p) + ")";
    return Numero(q, sql, p);
}

std::optional<double> Devolucao_QuantidadeVendida(TIBCQuery& q, const std::string& pVenda, const std::string& pCodProd,
                                                  const std::string& pNumero)
{
    core::TSqlParametros p;
    // The join to the header is there for TpVenda, which decides whether the "B" rows count. The
    // coalesce gives 0 when no row matches.
    const std::string sql = "select coalesce(sum(m.Qtdade), 0) from Movi01 m inner join Pedi01 v on v.Pedido = m.Pedido\r\n"
                            "where (" + cadastros::Sql_IgualTexto("m.Pedido", "VENDA", pVenda, p) + ")" +
                            ProdutoIgual("m", pCodProd, pNumero, p) +
                            "\r\n  and ((m.Tipo in ('1', '7')) or ((m.Tipo = 'B') and (v.TpVenda = 'X')))";
    return Numero(q, sql, p);
}

std::optional<double> Devolucao_QuantidadeDisponivel(TIBCQuery& q, const std::string& pVenda,
                                                     const std::string& pCodProd, const std::string& pNumero,
                                                     const std::string& pExceto)
{
    // Both reads share q one after the other, which works because Numero closes it each time. A
    // failure in either one gives no answer instead of a wrong quantity.
    const auto vendida = Devolucao_QuantidadeVendida(q, pVenda, pCodProd, pNumero);
    if (!vendida)
        return std::nullopt;
    const auto devolvida = Devolucao_QuantidadeDevolvida(q, pVenda, pCodProd, pNumero, pExceto);
    if (!devolvida)
        return std::nullopt;
    // Sold 10 and returned 4 leaves 6. The result is not held at 0, so it turns negative when more
    // was returned than sold.
    return *vendida - *devolvida;
}

std::optional<bool> Devolucao_VendaTemDisponivel(TIBCQuery& q, const std::string& pVenda)
{
    core::TSqlParametros p;
    // VENDA is the only value bound here: without a product the availability condition adds none.
    // A sale that does not exist counts 0 and so answers false.
    const std::string sql = "select count(*) from Pedi01 v where (" +
                            cadastros::Sql_IgualTexto("v.Pedido", "VENDA", pVenda, p) + ") and " +
                            Devolucao_SqlTemDisponivel("v.Pedido", p);
    const auto n = Numero(q, sql, p);
    if (!n)
        return std::nullopt;
    return *n > 0;
}

} // namespace estoque
