// uConsignadoPesquisa.cpp
#include "fechamento/uConsignadoPesquisa.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include <cmath>
#include <set>

namespace fechamento {

// Builds and opens two queries: the search over orders of type K under the caller's filter, and
// the items of one such order. The search text grows condition by condition, and the matching
// parameters are pushed alongside, so text and list must change together. The key table is indexed
// by the filter's enum value, so its rows must keep the enum's order. Validation is a separate
// step that neither the builder nor the opener calls; a caller runs it first. The item query
// returns barcodes as one joined text, which the last function splits into a list.
const std::vector<TConsignadoChaveDef>& ConsignadoPesquisa_Chaves()
{
    static const std::vector<TConsignadoChaveDef> chaves = {
        {"Pedido", "p.Pedido", 10},
        {"Cliente", "c.Nome", 50},
        {"Cnpj/Cpf", "c.Cpf", 14},
    };
    return chaves;
}

const std::vector<std::string>& ConsignadoPesquisa_Intervalos()
{
    // Positions 0, 1 and 2 stand for Entre, IgualA and APartirDe; moving a text without its enum
    // value would label the wrong comparison.
    static const std::vector<std::string> intervalos = {"entre", "igual a ", "apartir de "};
    return intervalos;
}

TConsignadoFiltroErro ConsignadoPesquisa_Validar(const TConsignadoFiltro& f)
{
    // An order key is settled here and the dates are not looked at, because the search leaves the
    // date condition out for this key.
    if (f.Chave == TConsignadoChave::Pedido)
        return Trim(f.Procura).empty() ? TConsignadoFiltroErro::PedidoVazio : TConsignadoFiltroErro::Nenhum;
    if (f.Data1 > f.Data2)
        return TConsignadoFiltroErro::DataInvertida;
    return TConsignadoFiltroErro::Nenhum;
}

namespace {

// A typed text longer than the column is no error, it only finds nothing.
const char* const kProcura = "cast(:PROCURA as varchar(1000))";

} // namespace

std::string ConsignadoPesquisa_Sql(const TConsignadoFiltro& f, core::TSqlParametros& pParametros)
{
    // A list reused from an earlier search would otherwise keep parameters that the new statement
    // does not name.
    pParametros.clear();
    // The joins are inner, so an order whose customer or seller row is missing does not appear.
    // The document column shows Cgc and falls back to Cpf only when Cgc is null.
    std::string sql =
        "select (select count(*) from NOTA01 n where n.Pedido=p.Pedido and n.XmlDest is not null) as QtNota,\r\n"
        "  p.Pedido, p.Loja, p.Data, p.Tipo, p.CodAces, p.CodForn,\r\n"
        "  c.Nome as lkClie01_Nome,\r\n"
        "  coalesce(c.Cgc, c.Cpf) as lkClie01_CnpjCpf,\r\n"
        "  c.Ende as lkClie01_Ende, c.Bairro as lkClie01_Bairro, c.Cida as lkClie01_Cidade,\r\n"
        "  c.Uf as lkClie01_UF, c.Tele as lkClie01_Tele,\r\n"
        "  p.Vendedor, v.NomeVend as lkVend01Nome,\r\n"
        "  p.Bruto, p.Desconto, (p.Bruto-p.Desconto) as Liquido\r\n"
        "from PEDI01 p\r\n"
        "  inner join CLIE01 c on c.CodClie=p.CodForn\r\n"
        "  inner join VEND01 v on v.Vendedor=p.Vendedor\r\n"
        "where (p.Tipo='K')\r\n";
    // Both flags on add no condition. Both off add 1<>1, which keeps the statement valid but
    // returns no rows. The pending case tests null by itself because a null CodAces fails the <>
    // comparison.
    if (f.Devolvido && !f.Pendente)
        sql += "  and (p.CodAces='F')\r\n";
    else if (!f.Devolvido && f.Pendente)
        sql += "  and ( (p.CodAces<>'F') or (p.CodAces is null) )\r\n";
    else if (!f.Devolvido && !f.Pendente)
        sql += "  and (1<>1)\r\n";
    if (f.FiltroData && f.Chave != TConsignadoChave::Pedido) {
        switch (f.Intervalo) {
        case TConsignadoIntervalo::Entre:
            sql += "  and (p.Data between :DATA1 and :DATA2)\r\n";
            // The fraction of a TDateTime is the time of day; floor drops it, so 45000.75 is bound
            // as 45000.
            pParametros.push_back({"DATA1", TValor::Data(std::floor(f.Data1))});
            pParametros.push_back({"DATA2", TValor::Data(std::floor(f.Data2))});
            break;
        case TConsignadoIntervalo::IgualA:
            sql += "  and (p.Data = :DATA1)\r\n";
            pParametros.push_back({"DATA1", TValor::Data(std::floor(f.Data1))});
            break;
        case TConsignadoIntervalo::APartirDe:
            sql += "  and (p.Data >= :DATA1)\r\n";
            pParametros.push_back({"DATA1", TValor::Data(std::floor(f.Data1))});
            break;
        }
    }
    sql += "  and (p.Loja = :LOJA)\r\n";
    pParametros.push_back({"LOJA", TValor(f.Loja)});
    const std::string texto = Trim(f.Procura);
    if (!texto.empty()) {
        if (f.Chave == TConsignadoChave::CnpjCpf) {
            // A CPF has 11 digits, a CNPJ 14.
            sql += texto.size() < 12 ? "  and (c.Cpf = " + std::string(kProcura) + ")\r\n"
                                     : "  and (c.Cgc = " + std::string(kProcura) + ")\r\n";
            pParametros.push_back({"PROCURA", TValor(f.Procura)});
        } else {
            const TConsignadoChaveDef& k = ConsignadoPesquisa_Chaves()[size_t(f.Chave)];
            // A text as long as the key is compared with =, a shorter one as a prefix: for Pedido,
            // ten characters are bound as typed, while "123" becomes like "123%".
            const bool inteiro = core::TextoTamanho(f.Procura) == k.Tamanho;
            sql += std::string("  and (") + k.Coluna + (inteiro ? " = " : " like ") + kProcura + ")\r\n";
            pParametros.push_back({"PROCURA", TValor(inteiro ? f.Procura : f.Procura + "%")});
        }
    }
    sql += "order by p.Data desc, c.Nome, p.CodForn, p.Pedido";
    return sql;
}

bool ConsignadoPesquisa_Abrir(TIBCQuery& pQuery, const TConsignadoFiltro& f)
{
    core::TSqlParametros parametros;
    const std::string sql = ConsignadoPesquisa_Sql(f, parametros);
    return core::Sql_Abrir(pQuery, sql, parametros);
}

bool ConsignadoItens_Abrir(TIBCQuery& pQuery, const std::string& pPedido)
{
    // Each subquery gives null when it finds no code, and null joined with || would wipe out the
    // other list too, hence the two coalesce calls. An item without codes yields just ";", which
    // ConsignadoItens_CodBarras turns into an empty list.
    static const char* const sql =
        "select m.Pedido, m.NroItem, m.Tipo, m.Dta_Ped, m.CodProd, m.Numero,\r\n"
        "  pr.Descr as lkProd01_Descr, pr.Refe as lkProd01_Refe, pr.Un as lkProd01_Un,\r\n"
        "  m.Preco, m.Qtdade, m.QtdadeSol,\r\n"
        "  coalesce((select cast(list(q.CodBarra, ';') as varchar(4000)) from QTDA01 q\r\n"
        "            where q.CodProd=m.CodProd and q.Numero=m.Numero and q.CodBarra<>''), '') || ';' ||\r\n"
        "  coalesce((select cast(list(d.Defeito, ';') as varchar(4000)) from DEVI01 d\r\n"
        "            where d.CodProd=m.CodProd and d.CodClie=m.Numero and d.Defeito<>''), '') as lkListCodBarra\r\n"
        "from MOVI01 m\r\n"
        "  inner join PROD01 pr on (pr.CodProd=m.CodProd)\r\n"
        "where (m.Pedido = :PEDIDO) and (m.Tipo='K')\r\n"
        "order by m.Pedido, pr.Descr, m.CodProd, m.Numero, m.NroItem";
    return core::Sql_Abrir(pQuery, sql, {{"PEDIDO", TValor(pPedido)}});
}

std::vector<std::string> ConsignadoItens_CodBarras(const std::string& pLista)
{
    std::vector<std::string> codigos;
    std::set<std::string> vistos;
    size_t ini = 0;
    // The <= lets the text after the last separator be read, even when it is empty; fim + 1 then
    // passes the size and ends the loop. "A;;B;A" gives A and B: the blank piece is skipped and
    // the second A is refused by the set.
    while (ini <= pLista.size()) {
        size_t fim = pLista.find(';', ini);
        if (fim == std::string::npos)
            fim = pLista.size();
        const std::string c = Trim(pLista.substr(ini, fim - ini));
        if (!c.empty() && vistos.insert(c).second)
            codigos.push_back(c);
        ini = fim + 1;
    }
    return codigos;
}

} // namespace fechamento
