// ResumoDoDiaSql.cpp
#include "relatorios/ResumoDoDiaSql.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaTexto.h"
#include "estado/EmpresaPerfil.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "relatorios/FiltroRelatorio.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include <cmath>

namespace relatorios {

namespace {

// The day reports' sales: sales, returns and pre-sales released at the desk or of sale type 'X'.
constexpr const char* kResumoDiaVendas =
    "((p.TIPO in ('1', '5')) or (p.TIPO = 'B' and (p.CODACES = 'L' or p.TPVENDA = 'X')))";

// The prefix names the bound parameters, so it must differ for each use inside one statement: the
// detailed seller query passes "RLOJA" for its inner query and "LOJA" for the outer one. An empty
// list goes to Filtro_E as it is, and there it has to mean no store condition.
std::string ResumoDiaLojas(const std::vector<std::string>& pLojas, const std::string& pPrefixo,
                           core::TSqlParametros& pParametros)
{
    return Filtro_E("p.LOJA", pPrefixo, pLojas, pParametros);
}

// The empty code is caught here because a one-element list holding "" would ask for sales whose
// OPERADOR is blank instead of dropping the condition.
std::string ResumoDiaOperador(const std::string& pOperador, const std::string& pPrefixo,
                              core::TSqlParametros& pParametros)
{
    if (pOperador.empty())
        return "";
    return Filtro_E("p.OPERADOR", pPrefixo, std::vector<std::string>{pOperador}, pParametros);
}

// Turns the screen's single store into the list ResumoDiaLojas takes. Empty has to become a list
// without elements, not a list with one blank code, or "every store" would match stores with a
// blank code.
std::vector<std::string> ResumoDiaLojasDe(const std::string& pLoja)
{
    return pLoja.empty() ? std::vector<std::string>{} : std::vector<std::string>{pLoja};
}

} // namespace

// The two profile groups measure from different days: "-JX" from the working date, the others from
// pHoje. The first limit that is broken gives the message, so the order of the tests matters for a
// company matching both.
std::string ResumoDoDia_JanelaDeData(TDateTime pDia, TDateTime pDataTrabalho, TDateTime pHoje)
{
    // The dates are compared as whole days, since a time of day in the fraction would shift the
    // limit. With a working date of day 1000.6 the limit is 1000 - 2 = 998: day 998 passes and day
    // 997 is refused.
    const double dia = std::floor(pDia);
    if (estado::Empresa_Perfil("-JX") && dia < std::floor(pDataTrabalho) - 2)
        return "Não é possivel emitir relatório com data inferior há dois dias!";
    if (estado::Empresa_PerfilEntre({"XW ", "XW."}) && dia < std::floor(pHoje) - 60)
        return "Não é possivel emitir relatório com data inferior há 60 dias!";
    return "";
}

// Builds one statement in two shapes that return the same field names, so a report can read
// either. The aliases rc and td come from the branch on pDetalhe and m from the item subquery, and
// the select list needs all three. Filtro_Dia and Filtro_E add their parameters to pParametros
// while the text grows, so text and parameters must be used together.
std::string SqlVendasPorVendedor(const std::vector<std::string>& pLojas, const std::string& pOperador,
                                 const std::vector<std::string>& pFiltroTipo_Doc, TDateTime pDataI,
                                 TDateTime pDataF, bool pDetalhe, bool pSomenteComDesconto,
                                 core::TSqlParametros& pParametros)
{
    // Starts from an empty set, so a caller may reuse its parameter list without carrying over
    // values of an earlier statement.
    pParametros.clear();
    // These two texts belong to the outer where clause further down. The subqueries bind the same
    // dates again under their own names (RDATAI, RDATAF, MDATAI, MDATAF), so no parameter name
    // appears twice in the text.
    const std::string dataI = Filtro_Dia("DATAI", pDataI, pParametros);
    const std::string dataF = Filtro_Dia("DATAF", pDataF, pParametros);
    // The item discount is added to both BRUTO and DESCONTO, which leaves LIQUIDO unchanged. With
    // p.BRUTO 100, p.DESCONTO 5 and an item discount of 10 the row shows 110, 15 and 95. Changing
    // one of the two sums alone breaks that balance. The coalesce covers sales for which the left
    // join to m finds no items.
    std::string sql =
        "select p.PEDIDO, p.LOJA, v.VENDEDOR || ' - ' || v.NOMEVEND as VENDEDOR, p.OPERADOR, p.DESCPF,\r\n"
        " c.NOME as CLIENTE, co.DESCR as CONDICAO, (p.BRUTO + coalesce(m.PRODDESCONTO, 0)) as BRUTO,\r\n"
        " (p.DESCONTO + coalesce(m.PRODDESCONTO, 0)) as DESCONTO, (p.BRUTO - p.DESCONTO) as LIQUIDO,\r\n"
        " coalesce(p.FIDELIDADEVLBONUS, 0) as FIDELIDADEVLBONUS, p.TIPO, p.NUMNOTA, p.OBSP1, td.DESCRICAO,\r\n"
        " td.TP_DOC as LKTIPODOC_TPDOC,\r\n"
        " (select coalesce(sum(mq.QTDADE), 0) from MOVI01 mq where (mq.PEDIDO = p.PEDIDO) and (mq.TIPO = '1'))"
        " as QTDEVENDIDA,\r\n"
        " rc.DOCUMENTO, rc.TEFNOMEBANDEIRACARTAO, coalesce(rc.VL_DEVI, 0) as VR_RECEBIDO,\r\n"
        " (select avg(rp.DTA_VENCI - current_date) from RECE01 rp where (rp.PEDIDO = p.PEDIDO)) as PRAZO\r\n"
        // A sale without seller, customer, condition or items is still a sale of the day.
        "from PEDI01 p\r\n"
        " left join VEND01 v on (v.VENDEDOR = p.VENDEDOR)\r\n"
        " left join CLIE01 c on (c.CODCLIE = p.CODFORN)\r\n"
        " left join COND01 co on (co.CONDICAO = p.CONDICAO) and (co.CODAREA = p.CODAREA)\r\n";
    // The document filter sits inside the subquery, so VL_DEVI sums just the chosen documents: a
    // sale of 60 in one type and 40 in another, filtered to the first, shows 60 received while
    // LIQUIDO stays at 100. The inner join drops a sale without a matching installment. DOCUMENTO
    // and TEFNOMEBANDEIRACARTAO are filled with typed constants because a summed row has no single
    // value for them.
    if (pDetalhe) {
        // One row per sale: its installments summed over the same day, stores, operator and documents.
        sql += " left join TIPO_DOC td on (td.CODIGO = p.TPG)\r\n"
               " inner join (select r.PEDIDO, cast('' as varchar(20)) as DOCUMENTO,\r\n"
               "   cast('' as varchar(60)) as TEFNOMEBANDEIRACARTAO, sum(r.VL_DEVI) as VL_DEVI\r\n"
               "   from PEDI01 p inner join RECE01 r on (r.PEDIDO = p.PEDIDO)\r\n"
               "   where " + std::string(kResumoDiaVendas) + " and (p.DATA between " +
               Filtro_Dia("RDATAI", pDataI, pParametros) + " and " + Filtro_Dia("RDATAF", pDataF, pParametros) +
               ")" + ResumoDiaLojas(pLojas, "RLOJA", pParametros) +
               ResumoDiaOperador(pOperador, "ROPERADOR", pParametros) +
               Filtro_E("r.TIPODOC", "RTIPODOC", pFiltroTipo_Doc, pParametros) +
               "\r\n   group by r.PEDIDO) rc on (rc.PEDIDO = p.PEDIDO)\r\n";
    } else {
        // Here a sale gives a row per installment and its own amounts repeat on each: a sale of
        // 100 in two installments returns LIQUIDO 100 twice. Totals by seller must therefore add
        // VR_RECEBIDO, not LIQUIDO. The document type is that of the installment, while the
        // detailed shape takes it from p.TPG.
        sql += " inner join RECE01 rc on (rc.PEDIDO = p.PEDIDO)\r\n"
               " inner join TIPO_DOC td on (td.CODIGO = rc.TIPODOC)\r\n";
    }
    // Per order of the period: the gross and net value of its sold items and the item discount between them;
    // an item sold above its list price under a price-kind discount ('P', 'C', 'A') counts nothing.
    const std::string itemConta =
        "(case when (mi.PRECO_BRUTO > mi.PRECO) and"
        " (coalesce(nullif(substring(mi.DESCONTOTIPO from 1 for 1), ''), 'P') in ('P', 'C', 'A'))"
        " then 0 else 1 end)";
    // Grouping by PEDIDO before the join keeps a sale with five items from becoming five rows.
    // Store and operator are not repeated here because the outer where clause decides which sales
    // appear; this part just supplies their item sums. An item whose PRECO_BRUTO is null or zero
    // is valued at PRECO, so its discount comes out as 0.
    sql += " left join (select pm.PEDIDO,\r\n"
           "   sum(case when mi.TIPO = '1' then " + itemConta +
           " * mi.QTDADE * (case when coalesce(mi.PRECO_BRUTO, 0) = 0 then mi.PRECO else mi.PRECO_BRUTO end)"
           " else 0 end) as PRODBRUTO,\r\n"
           "   sum(" + itemConta + " * mi.QTDADE * mi.PRECO) as PRODLIQ,\r\n"
           "   sum(case when mi.TIPO = '1' then " + itemConta +
           " * mi.QTDADE * ((case when coalesce(mi.PRECO_BRUTO, 0) = 0 then mi.PRECO else mi.PRECO_BRUTO end)"
           " - mi.PRECO) else 0 end) as PRODDESCONTO\r\n"
           "   from PEDI01 pm inner join MOVI01 mi on (mi.PEDIDO = pm.PEDIDO) and (mi.TIPO in ('1', '5', 'B'))\r\n"
           "   where (pm.TIPO in ('1', '5', 'B')) and (pm.DATA between " +
           Filtro_Dia("MDATAI", pDataI, pParametros) + " and " + Filtro_Dia("MDATAF", pDataF, pParametros) +
           ")\r\n   group by pm.PEDIDO) m on (m.PEDIDO = p.PEDIDO)\r\n";
    sql += "where " + std::string(kResumoDiaVendas) + " and (p.DATA between " + dataI + " and " + dataF + ")" +
           ResumoDiaLojas(pLojas, "LOJA", pParametros) + ResumoDiaOperador(pOperador, "OPERADOR", pParametros);
    // The detailed shape has already applied this filter inside rc, where DOCUMENTO stands for the
    // whole sale and TIPODOC is not returned.
    if (!pDetalhe)
        sql += Filtro_E("rc.TIPODOC", "TIPODOC", pFiltroTipo_Doc, pParametros);
    sql += Filtro_SoComNota("p");
    // The flag has no effect in the installment shape. A sale qualifies by its own discount or by
    // that of its items; the coalesce lets a sale without items be judged by p.DESCONTO alone.
    if (pDetalhe && pSomenteComDesconto)
        sql += "\r\n and ((p.DESCONTO <> 0) or (coalesce(m.PRODDESCONTO, 0) > 0))";
    // Ordering by seller first keeps a seller's rows together, as grouping in a report requires,
    // and PEDIDO next keeps the installments of a sale adjacent.
    sql += pDetalhe ? "\r\norder by v.VENDEDOR, p.PEDIDO " : "\r\norder by v.VENDEDOR, p.PEDIDO, rc.VL_DEVI";
    return sql;
}

// The descriptions are listed up to nine; from the tenth on, one word replaces them so the caption
// stays short. No ticked document leaves the second line with its label alone.
std::string FiltroDescricao(const std::string& pLoja, const std::string& pOperadorTexto,
                            const std::vector<std::string>& pDescricoes)
{
    std::string r = pLoja.empty() ? "TODAS AS LOJAS" : "LOJA : " + pLoja;
    r += " - ";
    r += pOperadorTexto.empty() ? "TODOS OS OPERADORES" : "OPERADOR: " + pOperadorTexto;
    r += "\r\nDocumento(s)  : ";
    if (pDescricoes.size() >= 10)
        return r + UpperCase("Vários");
    for (size_t i = 0; i < pDescricoes.size(); ++i)
        r += (i ? ", " : "") + pDescricoes[i];
    return r;
}

// The order of the calls is the print order, so moving a line moves a page. The result is never
// empty: with no rows at all the movement summary still gives VendedorTotais and Saldo.
std::vector<TResumoDoDiaPagina> ResumoDoDia_Paginas(bool pSoMovimento, const TResumoDoDiaComLinhas& c, bool pZUV,
                                                    bool pMostraCtaPagas, bool pDetalharRecebidas)
{
    using P = TResumoDoDiaPagina;
    std::vector<P> r;
    const auto se = [&r](bool pCom, P pPagina) {
        if (pCom)
            r.push_back(pPagina);
    };
    r.push_back(pSoMovimento ? P::VendedorTotais : P::VendedorDetalhe);
    se(c.Movimento, P::Movimento);
    se(c.Bandeira, P::Bandeira);
    se(c.Adquirente, P::Adquirente);
    // A page needs both its rows and its option: Despesas depends on pMostraCtaPagas and Recebidos
    // on pDetalharRecebidas, while pZUV suppresses FundoDeCaixa and Sangria even when they have
    // rows.
    se(pMostraCtaPagas && c.Despesas, P::Despesas);
    se(!pZUV && c.FundoDeCaixa, P::FundoDeCaixa);
    se(!pZUV && c.Sangria, P::Sangria);
    se(c.Vales, P::Vales);
    se(pDetalharRecebidas && c.Recebidos, P::Recebidos);
    se(c.Depositos, P::Depositos);
    se(c.Devolucoes, P::Devolucoes);
    r.push_back(P::Saldo);
    // The two reports end differently. The movement summary ignores the CondPagto and Canceladas
    // flags, the full one ignores CanceladasResumo, and CartaoPorCond comes first in one and last
    // in the other.
    if (pSoMovimento) {
        se(c.CartaoPorCond, P::CartaoPorCond);
        se(c.CanceladasResumo, P::CanceladasResumo);
    } else {
        se(c.CondPagto, P::CondPagto);
        se(c.Canceladas, P::Canceladas);
        se(c.CartaoPorCond, P::CartaoPorCond);
    }
    return r;
}

// The columns take 29 + 1 + 11 = 41 characters, so pLargura needs at least 41 for a line to fit;
// at 48 there are 7 blanks left to share between the sides.
std::string ResumoDoDia_Col(const std::string& pA, const std::string& pB, int pLargura)
{
    return fiscal::ImpTexto_Centralizar(
        core::CompletaEspacosDireita(pA, 29) + " " + core::CompletaEspacosEsquerda(pB, 11), pLargura);
}

std::string ResumoDoDia_Valor(Currency pValor)
{
    return pValor.Formatar(2);
}

// Sums installments rather than sale amounts, so the document filter limits the money itself. The
// left join keeps sales without a known seller, which gather in one group with null seller fields.
std::string ResumoDoDia_SqlVendedores(const TResumoDoDiaEscolha& e, core::TSqlParametros& par)
{
    par.clear();
    return "select v.VENDEDOR, v.NOMEVEND, sum(r.VL_DEVI) as VR_RECEBIDO\r\n"
           "from PEDI01 p\r\n"
           " inner join RECE01 r on (r.PEDIDO = p.PEDIDO)\r\n"
           " left join VEND01 v on (v.VENDEDOR = p.VENDEDOR)\r\n"
           "where " + std::string(kResumoDiaVendas) + Filtro_SoComNota("p") +
           ResumoDiaLojas(ResumoDiaLojasDe(e.Loja), "LOJA", par) + ResumoDiaOperador(e.Operador, "OPERADOR", par) +
           Filtro_E("r.TIPODOC", "TIPODOC", e.TiposDoc, par) + " and (p.DATA = " + Filtro_Dia("DIA", e.Dia, par) +
           ")\r\ngroup by v.VENDEDOR, v.NOMEVEND\r\norder by v.NOMEVEND ";
}

// Both document codes are cast to integer, so "1" and "01" match; a code that is not numeric makes
// the statement fail. The totals can be lower than those by seller because pre-sales are left out
// here.
std::string ResumoDoDia_SqlDocumentos(const TResumoDoDiaEscolha& e, core::TSqlParametros& par)
{
    par.clear();
    return "select tp1.DESCRICAO, sum(r.VL_DEVI) as TOTAL\r\n"
           "from PEDI01 p\r\n"
           " inner join RECE01 r on (r.PEDIDO = p.PEDIDO)\r\n"
           " inner join TIPO_DOC tp1 on (cast(tp1.CODIGO as integer) = cast(r.TIPODOC as integer))\r\n"
           "where (p.DATA = " + Filtro_Dia("DIA", e.Dia, par) + ")" + Filtro_SoComNota("p") +
           ResumoDiaLojas(ResumoDiaLojasDe(e.Loja), "LOJA", par) + ResumoDiaOperador(e.Operador, "OPERADOR", par) +
           " and (p.TIPO = '1' or p.TIPO = '5')" + Filtro_E("r.TIPODOC", "TIPODOC", e.TiposDoc, par) +
           "\r\ngroup by r.TIPODOC, tp1.DESCRICAO\r\norder by r.TIPODOC, tp1.DESCRICAO ";
}

// Works from pTexto alone apart from the header, footer and centring helpers, so ResumoDoDia_Ler
// has to fill it first.
std::vector<std::string> ResumoDoDia_Linhas(TForm* pForm, const TResumoDoDiaTexto& t)
{
    std::vector<std::string> l;
    if (t.Vendedores.empty())
        return l;
    const int w = t.Largura;
    // The width must not be negative, since the cast to size_t would turn it into an enormous
    // length.
    const std::string d(size_t(w), '-');
    const std::string titulo = "RESUMO DO CAIXA DO DIA";
    const std::string dia = core::Data_Texto(t.Dia);
    const std::string loja = t.Loja.empty() ? "Todas as Lojas" : "Loja: " + t.Loja;
    const std::string operador = "Operador: " + (t.OperadorTexto.empty() ? "Todos os operadores" : t.OperadorTexto);
    if (t.PossuiIF != "N") {
        l.push_back(fiscal::ImpTexto_Centralizar(titulo + " " + dia, w));
        l.push_back("");
        l.push_back(loja);
        l.push_back(fiscal::ImpTexto_Centralizar(operador, w));
    } else {
        std::string cabecalho;
        fiscal::ImpTexto_Cabecalho(pForm, t.LojaDaEstacao, titulo, cabecalho, false, false, w, dia);
        l.push_back(cabecalho);
        l.push_back(fiscal::ImpTexto_Centralizar(loja, w));
        l.push_back(fiscal::ImpTexto_Centralizar(operador, w));
    }
    // A section of n totals adds n + 4 lines: rule, heading, rule, the rows and the total. The sum
    // adds the amounts, not their printed texts.
    const auto secao = [&](const char* pCabeca, const char* pValor, const std::vector<TResumoDoDiaTotal>& pTotais) {
        l.push_back(d);
        l.push_back(ResumoDoDia_Col(pCabeca, pValor, w));
        l.push_back(d);
        Currency soma;
        for (const TResumoDoDiaTotal& x : pTotais) {
            l.push_back(ResumoDoDia_Col(x.Texto, ResumoDoDia_Valor(x.Valor), w));
            soma += x.Valor;
        }
        l.push_back(ResumoDoDia_Col("Total", ResumoDoDia_Valor(soma), w));
    };
    secao("Funcionário", "Venda", t.Vendedores);
    if (!t.Documentos.empty())
        secao("Tipo", "Total", t.Documentos);
    l.push_back(d);
    l.push_back("Usuario: " + t.Usuario);
    l.push_back(fiscal::ImpTexto_Rodape(w, true));
    return l;
}

// The receipt printer needs both POSSUI_IF "N" and a configured drive. Any value other than "N" or
// "S", a blank one included, falls through to the local port.
TResumoDoDiaDestino ResumoDoDia_Destino()
{
    const std::string possuiIF = shell::vCfg_POSSUI_IF;
    if (possuiIF == "N" && shell::vCfg_NFePrint_Drive != 0)
        return TResumoDoDiaDestino::Recibo;
    return possuiIF == "S" ? TResumoDoDiaDestino::Fiscal : TResumoDoDiaDestino::Porta;
}

// The destination is read from the station's settings at this moment, while the layout was chosen
// from the PossuiIF stored when the totals were read. The list is taken by value, so the control
// lines added for the port do not reach the caller's copy.
bool ResumoDoDia_Enviar(TForm* pForm, std::vector<std::string> pLinhas)
{
    switch (ResumoDoDia_Destino()) {
    case TResumoDoDiaDestino::Recibo: return fiscal::NFCePrint_Imprimir(pForm, shell::vCfg_LOJA, pLinhas, 3, false, 1);
    case TResumoDoDiaDestino::Fiscal: return fiscal::Ecf_RelatorioGerencialImprimir(pForm, pLinhas, 1);
    case TResumoDoDiaDestino::Porta: break;
    }
    if (shell::vCfg_POSSUI_IF == "N") {
        pLinhas.push_back("\r\n\r\n");
        pLinhas.push_back("\x1Bw");
    }
    // A port that cannot be written ends the program, as every text printed there does: nothing is lost.
    return core::ArquivoTexto_SalvarLista(pForm, fiscal::ImpressoraTexto_Porta(shell::vCfg_Porta_ImpressoraLocal),
                                          pLinhas, true);
}

// False covers a missing DMMaster, a query that did not open and a day without sellers alike. In
// the first case pTexto is left untouched; in the others it has the heading data but no totals.
bool ResumoDoDia_Ler(TForm* pForm, const TResumoDoDiaEscolha& e, const std::string& pOperadorTexto,
                     TResumoDoDiaTexto& t)
{
    if (!shell::DMMaster)
        return false;
    // Both loops append, so without this reset a second reading into the same object would print
    // the earlier totals again.
    t = TResumoDoDiaTexto{};
    t.Largura = fiscal::NFCePrint_Colunas(pForm, 48);
    t.PossuiIF = shell::vCfg_POSSUI_IF;
    t.Dia = e.Dia;
    t.Loja = e.Loja;
    t.LojaDaEstacao = shell::vCfg_LOJA;
    t.OperadorTexto = pOperadorTexto;
    t.Usuario = shell::vNomeUsr;
    core::TSqlParametros par;
    TIBCQuery& vendedores = shell::DMMaster->Qry_Consulta;
    // The query belongs to DMMaster and not to this function, so whatever result it still holds is
    // dropped before use, and it is closed again afterwards.
    vendedores.Close();
    if (core::Sql_Abrir(vendedores, ResumoDoDia_SqlVendedores(e, par), par, true))
        for (vendedores.First(); !vendedores.Eof(); vendedores.Next())
            t.Vendedores.push_back({vendedores.FieldByName("VENDEDOR").AsString() + " " +
                                        vendedores.FieldByName("NOMEVEND").AsString(),
                                    vendedores.FieldByName("VR_RECEBIDO").AsCurrency()});
    vendedores.Close();
    if (t.Vendedores.empty())
        return false;
    TIBCQuery& documentos = shell::DMMaster->Consulta3;
    documentos.Close();
    // If the document totals cannot be opened the reading still succeeds; ResumoDoDia_Linhas then
    // leaves that section out. The parameter list is reused because the statement builder clears
    // it first.
    if (core::Sql_Abrir(documentos, ResumoDoDia_SqlDocumentos(e, par), par, true))
        for (documentos.First(); !documentos.Eof(); documentos.Next())
            t.Documentos.push_back(
                {documentos.FieldByName("DESCRICAO").AsString(), documentos.FieldByName("TOTAL").AsCurrency()});
    documentos.Close();
    return true;
}

} // namespace relatorios
