// uPesquisaDeDevolucao.cpp
#include "estoque/uPesquisaDeDevolucao.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/bibliotecaDBMemoria.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "estoque/uDevolucaoQuantidades.h"
#include "plataforma/dados/dataset.h"
#include <algorithm>

namespace estoque {

namespace {

// From 60 characters on, PesquisaDeDevolucao_Sql compares the name by equality; 59 characters
// still search as a beginning.
constexpr int cTamanhoNome = 60;  // CLIE01.NOME

} // namespace

// The text and its binds grow together: a condition that names a parameter also appends it to p.
// Nothing here empties p, so a list kept from an earlier search would carry its old values along.
std::string PesquisaDeDevolucao_Sql(const TPesquisaDevolucaoFiltro& f, core::TSqlParametros& p)
{
    // The inner join leaves out an order whose codforn matches no CLIE01 row. The "not exists" on
    // rece01 is the opposite of the test in Tipo1ParaDevolver_Sql.
    std::string sql = "select p.Pedido, p.PedidoOrigem, p.NumNota, p.loja, p.Data, c.Nome, p.Bruto as Valor\r\n"
                      "from PEDI01 p\r\n"
                      "     inner join CLIE01 c on p.codforn = c.codclie\r\n"
                      "where " + Devolucao_CondicaoRetorno("p") + "\r\n"
                      "  and not exists (select r.pedido from rece01 r where r.pedido = p.pedido)\r\n";
    // "between" takes in both end dates. A search by order number skips this block, so Data1 and
    // Data2 may stay 0 for it.
    if (f.Chave == pdCliente) {
        sql += "  and (p.Data between :DATA1 and :DATA2)\r\n";
        p.push_back({"DATA1", TValor::Data(f.Data1)});
        p.push_back({"DATA2", TValor::Data(f.Data2)});
    }
    if (f.SoLoja) {
        sql += "  and (p.Loja = :LOJA)\r\n";
        p.push_back({"LOJA", TValor(f.Loja)});
    }
    // Any key other than pdPedido searches by name: a short text goes out with "%" after it and
    // nothing before it, so the match is anchored at the start of c.nome.
    if (f.Chave == pdPedido)
        sql += "  and (" + cadastros::Sql_IgualTexto("p.pedido", "PEDIDO", f.Texto, p) + ")\r\n";
    else if (core::TextoTamanho(f.Texto) >= cTamanhoNome)
        sql += "  and (" + cadastros::Sql_IgualTexto("c.nome", "NOME", f.Texto, p) + ")\r\n";
    else
        sql += "  and (" + cadastros::Sql_LikeCondicao("c.nome", "NOME", f.Texto, "", "%", p) + ")\r\n";
    return sql + "order by p.data, c.nome, p.loja";
}

std::string Tipo1ParaDevolver_Sql(const TTipo1ParaDevolverFiltro& f, core::TSqlParametros& p)
{
    // A quote without the returns' mark is a sale: its empty mark counts as none.
    std::string sql = "select p.pedido, p.data, p.cpf as hora, p.codforn, c.nome, p.loja, p.numnota, p.nf, p.vendedor,\r\n"
                      "       p.pcomissao, p.vl_fatu, p.tipo,\r\n"
                      "       coalesce(p.Condicao, '0') as Condicao, coalesce(p.Tpg, '0') as Tpg,\r\n"
                      "       coalesce(p.Bruto, 0) as Bruto, coalesce(p.Desconto, 0) as Desconto,\r\n"
                      "       coalesce(p.Bruto, 0) - coalesce(p.Desconto, 0) as Liguido\r\n"
                      "from PEDI01 p\r\n"
                      "     inner join CLIE01 c on p.CodForn = c.CodClie\r\n"
                      "where ( (p.tipo in ('1', '5')) or ((p.Tipo = '7') and (coalesce(p.Obsp4, '') <> 'T5')) )\r\n";
    if (f.UmaLoja) {
        sql += "  and (p.loja = :LOJA)\r\n";
        p.push_back({"LOJA", TValor(f.Loja)});
    }
    // A "%" can make an order number match many sales, so "12%" is held to the period while a
    // plain number is looked up whatever its date. The fiscal coupon key ignores the period in
    // both cases.
    const bool padrao = f.Texto.find('%') != std::string::npos;
    if (f.Chave == t1Cliente || (f.Chave == t1Pedido && padrao)) {
        sql += "  and (p.data between :DATA1 and :DATA2)\r\n";
        p.push_back({"DATA1", TValor::Data(f.Data1)});
        p.push_back({"DATA2", TValor::Data(f.Data2)});
    }
    switch (f.Chave) {
    case t1Pedido:
        if (core::TextoTamanho(f.Texto) == 10) {
            sql += "  and (" + cadastros::Sql_IgualTexto("p.pedido", "PEDIDO", f.Texto, p) + ")\r\n";
        } else {
            // The typed text is the pattern, a "%" in it meant as one; cast to its own length, which may pass the
            // column's.
            sql += "  and (p.pedido LIKE cast(:PEDIDO as varchar(" +
                   std::to_string(std::max(1, core::TextoTamanho(f.Texto))) + ") character set UTF8))\r\n";
            // Bound as typed, with no "%" added: "123" alone matches just that whole value. An
            // empty text is cast to varchar(1), because max() keeps the length above 0.
            p.push_back({"PEDIDO", TValor(f.Texto)});
        }
        break;
    case t1CupomFiscal:
        sql += "  and (p.nf = :NF)\r\n";
        // The number is compared as zero-filled text: "123" becomes "000123", and a negative
        // number is raised to 0, "000000".
        p.push_back({"NF", TValor(core::IntParaStrZeros(std::max(0, core::StrParaInteiroPadrao(f.Texto, 0)), 6))});
        break;
    default:
        sql += "  and (" + cadastros::Sql_LikeCondicao("c.nome", "NOME", f.Texto, "", "%", p) + ")\r\n";
        break;
    }
    sql += "  and exists (select r.pedido from rece01 r where r.pedido = p.pedido)\r\n";
    // The product is cut by position, five characters of code and then three of grade: "12345001"
    // gives "12345" and "001". A shorter, uncompleted code would be split in the wrong place.
    sql += "  and " +
           Devolucao_SqlTemDisponivel("p.pedido", p, f.Produto.empty() ? "" : core::TextoCopia(f.Produto, 1, 5),
                                      f.Produto.empty() ? "" : core::TextoCopia(f.Produto, 6, 3)) +
           "\r\n";
    return sql + "order by p.data desc, c.nome, p.loja";
}

bool PesquisaDeDevolucao_Carregar(TIBCQuery& q, const std::string& pSql, const core::TSqlParametros& p,
                                  TVirtualTable& pTabela)
{
    pTabela.EmptyTable();
    // The destructor closes q on both ways out, the failed opening included, and after the rows
    // have been copied.
    struct Fechar {
        TIBCQuery& q;
        ~Fechar() { q.Close(); }
    } fechar{q};
    if (!core::Sql_Abrir(q, pSql, p, true))
        return false;
    core::Vt_Carregar(q, pTabela, true);
    return true;
}

// Three answers: true, false for a count of 0, and no value when the query fails. A caller that
// must tell "none" from "unknown" needs this one and not Nota01_ExisteNota.
std::optional<bool> Nota01_TemNotaValida(TIBCQuery& q, const std::string& pPedido)
{
    struct Fechar {
        TIBCQuery& q;
        ~Fechar() { q.Close(); }
    } fechar{q};
    core::TSqlParametros p;
    const std::string sql = "SELECT Count(n.pedido) as Qt FROM nota01 n WHERE (n.motivo is null) and (" +
                            cadastros::Sql_IgualTexto("n.pedido", "PEDIDO", pPedido, p) + ")";
    if (!core::Sql_Abrir(q, sql, p, true) || q.IsEmpty())
        return std::nullopt;
    // The comparison is made before fechar closes q, so the field is still readable here.
    return q.FieldByName("Qt").AsInteger() > 0;
}

bool Nota01_ExisteNota(TIBCQuery& q, const std::string& pPedido)
{
    return Nota01_TemNotaValida(q, pPedido).value_or(true);
}

} // namespace estoque
