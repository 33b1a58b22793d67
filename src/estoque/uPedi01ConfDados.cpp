// uPedi01ConfDados.cpp
#include "estoque/uPedi01ConfDados.h"
#include "cadastros/Prod01Pesquisa.h"
#include "core/bibliotecaDB.h"
#include "farmacia/uQtda01LoteDados.h"
#include "plataforma/sistema/SysUtils.h"
#include "core/biblioteca.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

namespace estoque {

namespace {

// "(:P0, :P1, ...)" with the orders bound.
std::string PedidosEm(const std::vector<std::string>& pPedidos, core::TSqlParametros& pParametros)
{
    // The names follow the position in the list, so the text and pParametros always agree: two
    // orders give "(:P0, :P1)" with P0 and P1 bound. The list must have at least one order, since
    // "()" is not valid SQL.
    std::string s = "(";
    for (size_t i = 0; i < pPedidos.size(); ++i) {
        const std::string nome = "P" + std::to_string(i);
        s += (i ? ", :" : ":") + nome;
        pParametros.push_back({nome, TValor(pPedidos[i])});
    }
    return s + ")";
}

// Turns the current row into a list line. The queries that read a single movement type do not
// select TIPO and pass it in pTipo; an empty pTipo means the row has its own. Order, product and
// size are trimmed because they are later compared as keys.
TPedi01ConfLinha LinhaLida(TIBCQuery& q, const std::string& pTipo)
{
    TPedi01ConfLinha l;
    l.Pedido = Trim(q.FieldByName("PEDIDO").AsString());
    l.Tipo = pTipo.empty() ? Trim(q.FieldByName("TIPO").AsString()) : pTipo;
    l.IdLote = q.FieldByName("IDLOTE").AsString();
    l.CodProd = Trim(q.FieldByName("CODPROD").AsString());
    l.Numero = Trim(q.FieldByName("NUMERO").AsString());
    l.Descr = q.FieldByName("DESCR").AsString();
    l.Refe = q.FieldByName("REFE").AsString();
    l.Custo = q.FieldByName("CUSTO").AsFloat();
    l.Venda = q.FieldByName("VENDA").AsFloat();
    l.Qtdade = q.FieldByName("QTDADE").AsFloat();
    // Only the query for kinds with stored counts returns these columns, hence FindField, which
    // gives null for an absent column where FieldByName would fail. Null user and date leave the
    // line's defaults.
    if (TField* f = q.FindField("QTDADECONF"))
        l.QtdadeConf = f->AsFloat();
    if (TField* f = q.FindField("COD_USR"); f && !f->IsNull())
        l.CodUsrConf = f->AsInteger();
    if (TField* f = q.FindField("NOME"))
        l.NomeUsrConf = f->AsString();
    if (TField* f = q.FindField("DATA"); f && !f->IsNull())
        l.DataConf = f->AsDateTime();
    return l;
}

// The MOVI01.TIPO values a kind with stored counts counts.
std::vector<std::string> TiposDoTipo(TFrmPedi01Conf_Tipo pTipo)
{
    // Tp1 is the one kind that gathers several movement types. Kinds that store no count fall to
    // the empty list, and Pedi01Conf_Carregar gives them queries of their own.
    switch (pTipo) {
    case Tp1: return {"1", "5", "7"};
    case Tp2: return {"2"};
    case Tp3: return {"3"};
    case Tp4: return {"4"};
    case Tp5: return {"5"};
    case Tp6: return {"6"};
    case Tp9: return {"9"};
    default: return {};
    }
}

// A stored count as the database keeps it: the nearest whole number, halves to the even one.
int QtdadeInteira(double pQtdade)
{
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The store and the check after a
    // doubtful commit both use this, so they compare the same number.
    return int(std::nearbyint(pQtdade));
}

// Who counted the current line and when: for Tp1 an unchanged line keeps its stored user and date (the working
// date when it had none); every other line, and every line of the other kinds, is signed by the user today.
std::pair<int, TDateTime> QuemContou(TPedi01ConfRegras& pRegras, const TPedi01ConfSessao& pSessao)
{
    // Works on the line the dataset is standing on and does not move it. For Tp1, a line loaded
    // with 5 counted by user 7 stays signed by 7 while it is 5; changed to 6, it is signed by the
    // session's user.
    TDataSet& d = pRegras.cdsMovi01Conf;
    int usuario = pSessao.CodUsr;
    TDateTime data = pSessao.DataHoje;
    if (pRegras.vTipoConf == Tp1 && d.FieldByName("QtdadeConf").AsFloat() == d.FieldByName("QtdadeConf_Old").AsFloat()) {
        if (!d.FieldByName("lkUsuarioConf_CodUsr").IsNull())
            usuario = d.FieldByName("lkUsuarioConf_CodUsr").AsInteger();
        if (!d.FieldByName("lkUsuarioConf_Data").IsNull())
            data = d.FieldByName("lkUsuarioConf_Data").AsDateTime();
    }
    return {usuario, data};
}

using TChaveConf = std::tuple<std::string, std::string, std::string, std::string, std::string, int, int>;

// The rows the store of one order must leave, as read back.
std::multiset<TChaveConf> ConfEsperada(TPedi01ConfRegras& pRegras, const std::string& pPedido,
                                       const TPedi01ConfSessao& pSessao)
{
    // A multiset, so that repeated rows must match in number as well as in content.
    std::multiset<TChaveConf> r;
    TDataSet& d = pRegras.cdsMovi01Conf;
    for (d.First(); !d.Eof(); d.Next()) {
        if (d.FieldByName("Pedido").AsString() != pPedido)
            continue;
        // The same skip as in Pedi01Conf_GravarMovi01Conf. The two must change together, or a good
        // save would be taken for a failed one.
        if (pRegras.vTipoConf == Tp1 && d.FieldByName("QtdadeConf").AsFloat() == 0)
            continue;
        // The user is part of the key but the date is not, so a difference in date alone does not
        // count as a mismatch.
        r.insert({pPedido, d.FieldByName("Tipo").AsString(), d.FieldByName("IdLote").AsString(),
                  d.FieldByName("CodProd").AsString(), d.FieldByName("Numero").AsString(),
                  QtdadeInteira(d.FieldByName("QtdadeConf").AsFloat()), QuemContou(pRegras, pSessao).first});
    }
    return r;
}

} // namespace

// Tells a caller whether the table of stored counts exists. Loading a kind that stores its count
// reads that table, and Pedi01Conf_GravarMovi01Conf writes it.
bool Pedi01Conf_TabelaExiste(TIBCConnection& pConexao) { return core::Sql_TabelaExiste(pConexao, "MOVI01_CONF"); }

// Fills the list for the kind in vTipoConf, with one of three queries and, for
// Tp3ImportarPreTransf, a second one that takes off what was already used. The list is emptied
// first and filled only at the end, so a false return leaves it empty rather than half loaded.
bool Pedi01Conf_Carregar(TIBCConnection& pConexao, const std::vector<std::string>& pPedidos,
                         TPedi01ConfRegras& pRegras)
{
    pRegras.Esvaziar();
    const TFrmPedi01Conf_Tipo tipo = pRegras.vTipoConf;
    core::TSqlParametros par;
    const std::string em = PedidosEm(pPedidos, par);
    const std::string produto = "p.DESCR, p.REFE, p.CUSTO, p.VENDA";
    std::string sql, tipoFixo;
    if (Pedi01Conf_TipoGravaContagem(tipo)) {
        std::string emTipos = "(";
        const auto lista = TiposDoTipo(tipo);
        // The types are bound as :T0, :T1 and so on, apart from the :P names of the orders, since
        // both sets share one parameter list.
        for (size_t i = 0; i < lista.size(); ++i) {
            emTipos += (i ? ", :T" : ":T") + std::to_string(i);
            par.push_back({"T" + std::to_string(i), TValor(lista[i])});
        }
        emTipos += ")";
        // Item rows of the same order, type, lot, product and size become one line: rows of 2 and
        // 3 give 5 to count. The left join brings the stored count, or 0 when there is none. Only
        // rows with a null NROITEM are matched, and "is not distinct from" lets a line without a
        // lot find its count, which "=" would not do for nulls.
        sql = "select m.PEDIDO, m.TIPO, m.IDLOTE, m.CODPROD, m.NUMERO, " + produto + ",\r\n"
              "  sum(" + std::string(tipo == Tp9 ? "m.QTDADESOL" : "m.QTDADE") + ") as QTDADE,\r\n"
              "  coalesce(c.QTDADE, 0) as QTDADECONF, c.COD_USR, u.NOME, c.DATA\r\n"
              "from MOVI01 m\r\n"
              "join PROD01 p on (p.CODPROD = m.CODPROD)\r\n"
              "left join MOVI01_CONF c on (c.PEDIDO = m.PEDIDO and c.NROITEM is null and c.TIPO = m.TIPO\r\n"
              "  and c.CODPROD = m.CODPROD and c.NUMERO = m.NUMERO and c.IDLOTE is not distinct from m.IDLOTE)\r\n"
              "left join USUARIO u on (u.CODIGO = c.COD_USR)\r\n"
              "where m.PEDIDO in " + em + " and m.TIPO in " + emTipos + "\r\n"
              "group by m.PEDIDO, m.TIPO, m.IDLOTE, m.CODPROD, m.NUMERO, " + produto +
              ", c.QTDADE, c.COD_USR, u.NOME, c.DATA\r\n"
              "order by m.PEDIDO, m.CODPROD, m.NUMERO, p.DESCR, m.TIPO, m.IDLOTE";
    } else if (tipo == Tp3Confirma) {
        // What the destination already received: its "4" rows carry the destination's lot, paired with the origin
        // lot of the "3" rows by product, size and lot number.
        tipoFixo = "3";
        // Each line is what was sent less what was received: 10 in the "3" rows and 4 in the "4"
        // rows leave 6 to confirm. A line received in full comes to 0 and is dropped by the outer
        // condition. The sent rows are grouped first, so the received sum is subtracted once per
        // line and not once per item row.
        sql = "select t.PEDIDO, t.IDLOTE, t.CODPROD, t.NUMERO, " + produto + ", t.QTDADE from (\r\n"
              " select g.PEDIDO, g.IDLOTE, g.CODPROD, g.NUMERO, g.QTDADE - coalesce((\r\n"
              "   select sum(q.QTDADE) from MOVI01 q\r\n"
              "   left join QTDA01LOTE lq on (lq.ID = q.IDLOTE)\r\n"
              "   left join QTDA01LOTE lg on (lg.ID = g.IDLOTE)\r\n"
              "   where q.PEDIDO = g.PEDIDO and q.TIPO = '4' and q.CODPROD = g.CODPROD and q.NUMERO = g.NUMERO\r\n"
              "     and ((q.IDLOTE is null and g.IDLOTE is null) or q.IDLOTE = g.IDLOTE\r\n"
              "       or (lq.CODPROD = lg.CODPROD and lq.NUMERO = lg.NUMERO and lq.NLOTE = lg.NLOTE))), 0) as QTDADE\r\n"
              " from (select m.PEDIDO, m.IDLOTE, m.CODPROD, m.NUMERO, sum(m.QTDADE) as QTDADE from MOVI01 m\r\n"
              "       where m.PEDIDO in " + em + " and m.TIPO = '3'\r\n"
              "       group by m.PEDIDO, m.IDLOTE, m.CODPROD, m.NUMERO) g) t\r\n"
              "join PROD01 p on (p.CODPROD = t.CODPROD)\r\n"
              "where t.QTDADE > 0\r\n"
              "order by t.PEDIDO, t.CODPROD, p.DESCR, p.REFE, t.IDLOTE";
    } else if (tipo == Tp3ConfirmaPreTransf || tipo == Tp3ImportarPreTransf) {
        // Both pre-transfer kinds start from the "/" rows. Importing then goes on to the deduction
        // below, while Tp3ConfirmaPreTransf shows these sums as they are.
        tipoFixo = "/";
        sql = "select m.PEDIDO, m.IDLOTE, m.CODPROD, m.NUMERO, " + produto + ", sum(m.QTDADE) as QTDADE\r\n"
              "from MOVI01 m\r\n"
              "join PROD01 p on (p.CODPROD = m.CODPROD)\r\n"
              "where m.PEDIDO in " + em + " and m.TIPO = '/'\r\n"
              "group by m.PEDIDO, m.IDLOTE, m.CODPROD, m.NUMERO, " + produto + "\r\n"
              "having sum(m.QTDADE) > 0\r\n"
              "order by m.PEDIDO, m.CODPROD, p.DESCR, p.REFE, m.IDLOTE";
    } else {
        // An unknown kind is raised as an exception, so it is not mistaken for the false of a
        // failed query.
        throw EPedi01Conf("Tipo de movimentação não programado!");
    }
    TIBCQuery q(pConexao);
    if (!core::Sql_Abrir(q, sql, par, true))
        return false;
    // The lines are held here first because an import still has to reduce or drop some of them
    // before the list shows them.
    std::vector<TPedi01ConfLinha> linhas;
    for (q.First(); !q.Eof(); q.Next())
        linhas.push_back(LinhaLida(q, tipoFixo));
    q.Close();

    if (tipo == Tp3ImportarPreTransf) {
        // What transfers already took from the pre-transfer: their items copy the pre-transfer's lot, so the
        // same lot is served first, and what is left of a product and size comes off its other lines in order.
        core::TSqlParametros par3;
        const std::string em3 = PedidosEm(pPedidos, par3);
        if (!core::Sql_Abrir(q,
                             "select m.PEDIDOORIGEM, m.CODPROD, m.NUMERO, m.IDLOTE, sum(m.QTDADE) as QTDADE\r\n"
                             "from MOVI01 m\r\n"
                             "where m.PEDIDOORIGEM in " + em3 + " and m.TIPO = '3'\r\n"
                             "group by m.PEDIDOORIGEM, m.CODPROD, m.NUMERO, m.IDLOTE",
                             par3, true))
            return false;
        for (q.First(); !q.Eof(); q.Next()) {
            const std::string pedido = Trim(q.Fields(0).AsString()), codProd = Trim(q.Fields(1).AsString()),
                              numero = Trim(q.Fields(2).AsString()), idLote = q.Fields(3).AsString();
            double resto = q.Fields(4).AsFloat();
            // Pass 0 takes from the lines of the same lot, pass 1 from any lot of that product and
            // size. With lot A at 5, lot B at 4 and 7 taken from A, pass 0 empties A, pass 1 takes
            // the other 2 from B, and only B remains, with 2.
            for (int passo = 0; passo < 2 && resto > 0; ++passo)
                for (auto& l : linhas) {
                    if (resto <= 0)
                        break;
                    if (l.Pedido != pedido || l.CodProd != codProd || l.Numero != numero ||
                        (passo == 0 && l.IdLote != idLote) || l.Qtdade <= 0)
                        continue;
                    // Never more than the line has, so a line stops at 0 and the rest moves on to
                    // the next one.
                    const double tirado = std::min(resto, l.Qtdade);
                    l.Qtdade -= tirado;
                    resto -= tirado;
                }
        }
        q.Close();
        // Lines used up are removed after all deductions, so the vector is not changed while it is
        // being walked.
        linhas.erase(std::remove_if(linhas.begin(), linhas.end(), [](const auto& l) { return l.Qtdade <= 0; }),
                     linhas.end());
    }
    // The controls are released only once the list is full and back on its first line, so the grid
    // does not follow each insertion.
    pRegras.cdsMovi01Conf.DisableControls();
    for (const auto& l : linhas)
        pRegras.LinhaAcrescentar(l);
    pRegras.cdsMovi01Conf.First();
    pRegras.cdsMovi01Conf.EnableControls();
    return true;
}

// Looks the bar code up in the stock table, and in devi01 only if the stock has no match. Several
// rows may come back, and choosing among them is left to the caller. A failed query returns an
// empty list, the same answer as a code that does not exist.
std::vector<TPedi01ConfCodigo> Pedi01Conf_BuscarCodBarra(TIBCConnection& pConexao, const std::string& pCodBarra)
{
    std::vector<TPedi01ConfCodigo> r;
    TIBCQuery q(pConexao);
    // Both queries give product first and size second, because the loop reads them by position. In
    // devi01 the bar code is searched in DEFEITO and the size is read from CODCLIE.
    const char* const sqls[] = {"select q.codprod, q.numero from qtda01 q \r\nwhere ( q.codbarra = :CODBARRA)",
                                "select codprod, CODCLIE as numero, DEFEITO as codbarra from devi01 \r\n"
                                "where (Defeito = :CODBARRA)"};
    for (const char* sql : sqls) {
        if (!core::Sql_Abrir(q, sql, {{"CODBARRA", TValor(pCodBarra)}}, true))
            return r;
        for (q.First(); !q.Eof(); q.Next())
            r.push_back({Trim(q.Fields(0).AsString()), Trim(q.Fields(1).AsString())});
        q.Close();
        if (!r.empty())
            break;
    }
    return r;
}

// Replaces the stored counts of one order with those in the list. It runs on the caller's query
// and does not commit: after a false the old rows may already be deleted, so the caller must
// abandon the transaction. The dataset is left at its end.
bool Pedi01Conf_GravarMovi01Conf(TIBCQuery& pQuery, const std::string& pPedido, TPedi01ConfRegras& pRegras,
                                 const TPedi01ConfSessao& pSessao)
{
    // Deleting first removes rows for lines that are no longer in the list or, for Tp1, whose
    // count went back to 0.
    if (!core::Sql_Executar(pQuery, "delete from MOVI01_CONF where PEDIDO = :PEDIDO", {{"PEDIDO", TValor(pPedido)}},
                            false, false))
        return false;
    TDataSet& d = pRegras.cdsMovi01Conf;
    for (d.First(); !d.Eof(); d.Next()) {
        if (d.FieldByName("Pedido").AsString() != pPedido)
            continue;
        const double conf = d.FieldByName("QtdadeConf").AsFloat();
        // For Tp1 a count of 0 is the same as not counted and has no row. The other kinds store
        // the 0.
        if (pRegras.vTipoConf == Tp1 && conf == 0)
            continue;
        const auto [usuario, data] = QuemContou(pRegras, pSessao);
        // Taken as raw values so that a null stays null. The load looks for a null NROITEM and
        // compares lots with nulls included, so an empty text in their place would not be found
        // again.
        const TValor nroItem = d.FieldByName("NroItem").Value(), idLote = d.FieldByName("IdLote").Value();
        if (!core::Sql_Executar(pQuery,
                                "update or insert into MOVI01_CONF\r\n"
                                "  (PEDIDO, NROITEM, TIPO, IDLOTE, DATA, CODPROD, NUMERO, QTDADE, COD_USR)\r\n"
                                "values (:PEDIDO, :NROITEM, :TIPO, :IDLOTE, :DATA, :CODPROD, :NUMERO, :QTDADE, :COD_USR)\r\n"
                                "matching (PEDIDO, NROITEM, TIPO, IDLOTE, CODPROD, NUMERO)",
                                {{"PEDIDO", TValor(pPedido)},
                                 {"NROITEM", nroItem},
                                 {"TIPO", TValor(d.FieldByName("Tipo").AsString())},
                                 {"IDLOTE", idLote},
                                 {"DATA", TValor::Data(data)},
                                 {"CODPROD", TValor(d.FieldByName("CodProd").AsString())},
                                 {"NUMERO", TValor(d.FieldByName("Numero").AsString())},
                                 {"QTDADE", TValor(QtdadeInteira(conf))},
                                 {"COD_USR", TValor(usuario)}},
                                false, false))
            return false;
    }
    return true;
}

// Turns a pre-transfer into a new transfer: a header copied from it, a "3" row for each counted
// line and, unless ConfTransf is set, a matching "4" row for the destination. Everything goes
// through the scope's transaction, so a false return at any step relies on the caller not
// confirming it.
bool Pedi01Conf_GerarTransferencia(core::TTransacaoEscopo& pEscopo, const std::string& pPedido,
                                   TPedi01ConfRegras& pRegras, const TPedi01ConfSessao& pSessao, std::string& pNovo)
{
    pNovo.clear();
    TIBCQuery& q = pEscopo.Query();
    // A failed query and an order that does not exist end the same way, before a number is drawn.
    if (!core::Sql_Abrir(q, "select p.Pedido, p.Loja, p.Condicao\r\nfrom Pedi01 p\r\nwhere (p.Pedido = :PEDIDO)",
                         {{"PEDIDO", TValor(pPedido)}}, true) ||
        q.Eof())
        return false;
    const std::string origem = Trim(q.FieldByName("LOJA").AsString()), destino = Trim(q.FieldByName("CONDICAO").AsString());
    q.Close();
    // Each store has its own column in QTDA01. A column name cannot be a bound parameter, so it is
    // joined into the SQL text below and an empty one is refused here.
    const std::string& colOrigem = cadastros::Qtda01_ColunaLoja(cadastros::Qtda01_NumeroLoja(origem));
    const std::string& colDestino = cadastros::Qtda01_ColunaLoja(cadastros::Qtda01_NumeroLoja(destino));
    // The destination's column is needed only for the "4" rows, so a destination without one is
    // accepted when ConfTransf leaves those rows out.
    if (colOrigem.empty() || (!pSessao.ConfTransf && colDestino.empty()))
        return false;
    std::string novo;
    // The number is requested on the scope's own transaction, the one that will insert the order.
    if (!core::Pedido_GerarNumero(novo, &pEscopo.Transacao()) || novo.empty())
        return false;
    const THoraPartes h = DecodeTime(pSessao.Agora);
    char hora[8];
    // Remainders keep both parts to two digits, so the text is five characters and its end mark:
    // nine hours and five minutes give "09:05". This text is what goes into the CPF column.
    std::snprintf(hora, sizeof hora, "%02d:%02d", h.hora % 100, h.minuto % 100);
    // Stores, values and notes come from the pre-transfer; type, date, operator and PONTUAL are
    // set anew, with PONTUAL at 0.
    if (!core::Sql_Executar(q,
                            "insert into PEDI01 (PEDIDO, TIPO, PONTUAL, DATA, CPF, OPERADOR, OBSP2, LOJA, CONDICAO,\r\n"
                            "  BRUTO, DESCONTO, OBS, OBSP1, PRIMOPR)\r\n"
                            "select :NOVO, '3', 0, :DATA, :CPF, :OPERADOR, :OBSP2, p.LOJA, p.CONDICAO,\r\n"
                            "  p.BRUTO, p.DESCONTO, p.OBS, p.OBSP1, p.PRIMOPR\r\n"
                            "from PEDI01 p where p.PEDIDO = :PEDIDO",
                            {{"NOVO", TValor(novo)},
                             {"DATA", TValor::Data(pSessao.DataHoje)},
                             {"CPF", TValor(std::string(hora))},
                             {"OPERADOR", TValor(IntToStr(pSessao.CodUsr))},
                             {"OBSP2", TValor("Transf=Versão " + pSessao.ModoPrograma + pSessao.Versao)},
                             {"PEDIDO", TValor(pPedido)}},
                            false, false))
        return false;

    // One item row per counted line, copied from the pre-transfer's first row of that product, size and lot.
    auto item = [&](int nroItem, const std::string& loja, const char* tipo, const std::string& coluna,
                    const TValor& idLote, double qtdade, const TValor& idLoteOrigem) {
        // Product and size come from the line the dataset is on, so this must be called inside the
        // loop. CUSTO is read from the given store's column, while prices and tax codes come from
        // the copied row. idLoteOrigem finds the row to copy and idLote is the lot written; they
        // differ for the destination. An insert from a select that finds nothing still succeeds,
        // so exactly one affected row is required.
        return core::Sql_Executar(
            q,
            "insert into MOVI01 (PEDIDO, NROITEM, LOJA, TIPO, DTA_PED, QTDADE, QTDADESOL, CUSTO, PEDIDOORIGEM,\r\n"
            "  CODPROD, NUMERO, PRECO, PCUSTO, PRECO_BRUTO, DESCONTO, CST, CFOP, IDLOTE, IDTAB)\r\n"
            "select :NOVO, :NROITEM, :LOJA, :TIPO, :DATA, :QTDADE, :QTDADE,\r\n"
            "  (select s." + coluna + " from QTDA01 s where s.CODPROD = m.CODPROD and s.NUMERO = m.NUMERO),\r\n"
            "  m.PEDIDO, m.CODPROD, m.NUMERO, m.PRECO, m.PCUSTO, m.PRECO_BRUTO, m.DESCONTO, m.CST, m.CFOP,\r\n"
            "  cast(:IDLOTE as integer), m.IDTAB\r\n"
            "from MOVI01 m\r\n"
            "where m.PEDIDO = :PEDIDO and m.TIPO = '/' and m.CODPROD = :CODPROD and m.NUMERO = :NUMERO\r\n"
            "  and m.IDLOTE is not distinct from cast(:IDLOTEORIGEM as integer)\r\n"
            "order by m.NROITEM rows 1",
            {{"NOVO", TValor(novo)},
             {"NROITEM", TValor(nroItem)},
             {"LOJA", TValor(loja)},
             {"TIPO", TValor(tipo)},
             {"DATA", TValor::Data(pSessao.DataHoje)},
             {"QTDADE", TValor(qtdade)},
             {"IDLOTE", idLote},
             {"PEDIDO", TValor(pPedido)},
             {"CODPROD", TValor(pRegras.cdsMovi01Conf.FieldByName("CodProd").AsString())},
             {"NUMERO", TValor(pRegras.cdsMovi01Conf.FieldByName("Numero").AsString())},
             {"IDLOTEORIGEM", idLoteOrigem}},
            false, false) &&
               q.RowsAffected() == 1;
    };
    TDataSet& d = pRegras.cdsMovi01Conf;
    int nroItem = 0;
    for (d.First(); !d.Eof(); d.Next()) {
        // Lines of other orders and lines with nothing counted produce no item.
        if (d.FieldByName("Pedido").AsString() != pPedido || d.FieldByName("QtdadeConf").AsFloat() <= 0)
            continue;
        // Counts only the lines used, so the numbering has no gaps. The "3" and "4" rows of one
        // line share the number.
        ++nroItem;
        const double qt = d.FieldByName("QtdadeConf").AsFloat();
        const TValor lote = d.FieldByName("IdLote").Value();
        if (!item(nroItem, origem, "3", colOrigem, lote, qt, lote))
            return false;
        // The destination then gets no rows here, and the whole quantity appears as still to be
        // received when loaded under Tp3Confirma.
        if (pSessao.ConfTransf)
            continue;
        // The goods enter the destination now, on its own lot of that number.
        TValor loteDestino;
        // A line without a lot stays without one at the destination. If a lot has no counterpart
        // there, the whole transfer is refused rather than entered without its lot.
        if (!lote.IsNull()) {
            farmacia::TQtda01LoteEscolhido l;
            TIBCConnection* conexao = pEscopo.Transacao().DefaultConnection();
            if (!conexao || !farmacia::Qtda01Lote_Tipo3ToTipo4(*conexao, lote.AsInteger(), destino, l) ||
                l.IdLote.empty())
                return false;
            loteDestino = TValor(StrToInt(l.IdLote));
        }
        // The row copied is still the one with the origin's lot, since that is what the
        // pre-transfer holds.
        if (!item(nroItem, destino, "4", colDestino, loteDestino, qt, lote))
            return false;
    }
    // With no counted line the header has been inserted but has no items, so the answer is false
    // and the caller does not confirm it.
    pNovo = novo;
    return nroItem > 0;
}

// Saves all the orders in one transaction, or none of them. Importing creates a transfer from each
// order; the other kinds store the counts. The result is filled in only when the data is known to
// be in the database; every earlier return gives back the result as it was created.
TPedi01ConfGravacao Pedi01Conf_Gravar(TIBCConnection& pConexao, const std::vector<std::string>& pPedidos,
                                      TPedi01ConfRegras& pRegras, const TPedi01ConfSessao& pSessao)
{
    TPedi01ConfGravacao r;
    TDataSet& d = pRegras.cdsMovi01Conf;
    // A count still being typed is posted first, so that it is part of what is saved.
    if (d.State() == dsEdit || d.State() == dsInsert)
        d.Post();
    const bool importar = pRegras.vTipoConf == Tp3ImportarPreTransf;
    std::vector<std::string> gravados;
    bool confirmado = false;
    {
        // The scope has a block of its own so that it is closed before the check below opens its
        // query on the same connection.
        core::TTransacaoEscopo t(pConexao);
        if (!t.Iniciada())
            return r;
        // Both ways of saving walk the whole list. The position is kept and the controls are held
        // so the grid neither scrolls nor loses the user's line.
        const int marca = d.GetBookmark();
        d.DisableControls();
        bool tudo = true;
        for (const auto& pedido : pPedidos) {
            std::string novo;
            const bool ok = importar ? Pedi01Conf_GerarTransferencia(t, pedido, pRegras, pSessao, novo)
                                     : Pedi01Conf_GravarMovi01Conf(t.Query(), pedido, pRegras, pSessao);
            if (!ok) {
                // The first failure ends the loop, but the return waits until the position and the
                // controls are restored.
                tudo = false;
                break;
            }
            // For an import the new number is kept, since that is the order to look for afterwards
            // and to report.
            gravados.push_back(importar ? novo : pedido);
        }
        if (marca >= 0)
            d.GotoBookmark(marca);
        d.EnableControls();
        if (!tudo)
            return r;
        confirmado = t.Confirmar();
    }
    if (!confirmado) {
        // The answer of the commit may have been lost: what the database holds decides.
        bool gravou = !gravados.empty();
        TIBCQuery q(pConexao);
        for (const auto& numero : gravados) {
            if (importar) {
                // The number is new and its items were written in the same transaction, so finding
                // the header proves the whole transfer.
                gravou = gravou && core::Sql_Abrir(q, "select 1 from PEDI01 where PEDIDO = :PEDIDO",
                                                   {{"PEDIDO", TValor(numero)}}) && !q.Eof();
            } else {
                // The order may have had counts before this save, so finding rows would prove
                // nothing. The full set is read and must equal the one the list should have
                // produced.
                std::multiset<TChaveConf> lidas;
                if (core::Sql_Abrir(q, "select TIPO, IDLOTE, CODPROD, NUMERO, QTDADE, COD_USR from MOVI01_CONF\r\n"
                                       "where PEDIDO = :PEDIDO",
                                    {{"PEDIDO", TValor(numero)}}, true))
                    for (q.First(); !q.Eof(); q.Next())
                        lidas.insert({numero, Trim(q.Fields(0).AsString()), q.Fields(1).AsString(),
                                      Trim(q.Fields(2).AsString()), Trim(q.Fields(3).AsString()),
                                      q.Fields(4).AsInteger(), q.Fields(5).AsInteger()});
                else
                    gravou = false;
                gravou = gravou && lidas == ConfEsperada(pRegras, numero, pSessao);
            }
            q.Close();
        }
        if (!gravou)
            return r;
    }
    r.Gravado = true;
    // After an import these are the numbers of the new transfers, not those of the pre-transfers
    // passed in.
    r.Pedidos = gravados;
    r.Mensagem = importar ? "Importação foi concluído com sucesso!" : "Verificação foi concluída!";
    return r;
}

} // namespace estoque
