// uCodBarRelacional.cpp
#include "estoque/uCodBarRelacional.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/Excecoes.h"
#include <cmath>

namespace estoque {

// Limits the pack quantity typed for a related barcode and keeps those barcodes in DEVI01.
// Duplicado and CodigoDeProduto are the checks meant to come before a save: both answer a text to
// show, where empty means no objection, so a query that fails also yields a text. Gravar does not
// run these checks itself and relies on its caller for them. Gravar and Excluir each open their
// own transaction scope on the shared connection and report a failure as false.
bool CodBarRelacional_QtEmb(double pDigitado, int& pQtEmb)
{
    // The cut comes before both limits: 999.9 passes as 999, 1000 is refused, and 0.7 becomes 0
    // and then 1.
    const double t = std::trunc(pDigitado);
    if (t > 999) {
        // A refused quantity still leaves a usable 1 in the output.
        pQtEmb = 1;
        return false;
    }
    pQtEmb = t < 1 ? 1 : int(t);
    return true;
}

bool TCodBarRelacional_Dados::Listar(const std::string& pCodProd, const std::string& pNumero,
                                     std::vector<TCodBarRelacional>& pLinhas)
{
    // Cleared before the query, so a failed read leaves an empty list and not the rows of the
    // variant listed before.
    pLinhas.clear();
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q,
                         "select d.CODPROD, d.CODCLIE, d.DEFEITO, d.QTEMB\r\nfrom DEVI01 d\r\n"
                         "where (d.CODPROD = :CODPROD)\r\n  and (d.CODCLIE = :CODCLIE)\r\n"
                         "order by d.CODPROD, d.CODCLIE, d.DEFEITO",
                         {{"CODPROD", TValor(pCodProd)}, {"CODCLIE", TValor(pNumero)}}, true))
        return false;
    for (; !q.Eof(); q.Next())
        pLinhas.push_back({q.FieldByName("CODPROD").AsString(), q.FieldByName("CODCLIE").AsString(),
                           q.FieldByName("DEFEITO").AsString(), q.FieldByName("QTEMB").AsInteger()});
    q.Close();
    return true;
}

std::string TCodBarRelacional_Dados::Duplicado(const std::string& pCodProd, const std::string& pNumero,
                                               const std::string& pBarra, TCodBarRelacionalOperacao pOperacao)
{
    std::string sql = "select d.CODPROD, d.CODCLIE as NUMERO, pr.DTECE\r\nfrom DEVI01 d\r\n"
                      "     inner join PROD01 pr on (pr.CODPROD = d.CODPROD)\r\nwhere (1=1)\r\n";
    // :BARRA stands in both halves of the union but has one entry here; the other two parameters
    // are added only together with the clause that names them.
    core::TSqlParametros p = {{"BARRA", TValor(pBarra)}};
    // For Novo no row is left out, so a barcode this same variant already holds is reported too.
    if (pOperacao == TCodBarRelacionalOperacao::Alterar) {
        // The variant's own rows are the one being changed.
        sql += "  and not (d.CODPROD = :CODPROD and d.CODCLIE = :CODCLIE)\r\n";
        p.push_back({"CODPROD", TValor(pCodProd)});
        p.push_back({"CODCLIE", TValor(pNumero)});
    }
    // The alias NUMERO in the first select names the column for both halves. With union all, a
    // barcode found in both tables gives a line for each.
    sql += "  and (d.DEFEITO = :BARRA)\r\nunion all\r\n"
           "select q.CODPROD, q.NUMERO, pr.DTECE\r\nfrom QTDA01 q\r\n"
           "     inner join PROD01 pr on (pr.CODPROD = q.CODPROD)\r\nwhere (1=1)\r\n  and (q.CODBARRA = :BARRA)";
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q, sql, p, true))
        return kCodBarRelacNaoGravado;  // not known to be free: not saved
    std::string linhas;
    for (; !q.Eof(); q.Next()) {
        std::string l = "* Produto: " + q.FieldByName("CODPROD").AsString() + " " +
                        "número: " + q.FieldByName("NUMERO").AsString();
        const std::string status = q.FieldByName("DTECE").AsString();
        // Only a status other than "A" is spelled out in the line.
        if (status != "A")
            l += " [" + cadastros::Prod01_StatusToStr(status) + "]";
        linhas += (linhas.empty() ? "" : "\r\n") + l;
    }
    q.Close();
    if (linhas.empty())
        return {};
    return "Código de barras (" + pBarra + ") já está cadastrado,\r\n\r\n" + linhas + "\r\n" + "Verifique!";
}

std::string TCodBarRelacional_Dados::CodigoDeProduto(const std::string& pBarra)
{
    // Any other length passes without a query. "12345678" looks up product "12345".
    if (pBarra.size() != 8)
        return {};
    TIBCQuery q(m_banco);
    // The inner join drops products without rows in QTDA01, and the group by folds the variants of
    // one product into a single row, so one read is enough.
    if (!core::Sql_Abrir(q,
                         "select q.CODPROD, p.DESCR\r\nfrom PROD01 p\r\n"
                         "     inner join QTDA01 q on (q.CODPROD = p.CODPROD)\r\n"
                         "where (q.CODPROD = :CODPROD)\r\ngroup by q.CODPROD, p.DESCR",
                         {{"CODPROD", TValor(pBarra.substr(0, 5))}}))
        return kCodBarRelacNaoGravado;
    std::string r;
    if (!q.Eof())
        r = "Codigo já usado pelo Produto: \r\n" + q.FieldByName("CODPROD").AsString() + "-" +
            q.FieldByName("DESCR").AsString();
    q.Close();
    return r;
}

bool TCodBarRelacional_Dados::Gravar(const TCodBarRelacional& l, TCodBarRelacionalOperacao pOperacao)
{
    // One list serves both statements: the insert stores all four values, the update takes QTEMB
    // as the new value and the other three as the key.
    const core::TSqlParametros p = {{"CODPROD", TValor(l.CodProd)},
                                    {"CODCLIE", TValor(l.CodClie)},
                                    {"DEFEITO", TValor(l.Defeito)},
                                    {"QTEMB", TValor(l.QtEmb)}};
    try {
        // The early returns below leave this scope without reaching Confirmar, so their work is
        // not committed.
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            return false;
        TIBCQuery& q = t.Query();
        if (pOperacao == TCodBarRelacionalOperacao::Novo) {
            if (!core::Sql_Executar(q,
                                    "insert into DEVI01 (CODPROD, CODCLIE, DEFEITO, QTEMB) "
                                    "values (:CODPROD, :CODCLIE, :DEFEITO, :QTEMB)",
                                    p, true, false))
                return false;
        } else {
            // The barcode is part of the key, so a change can reach the quantity but not the
            // barcode itself. An update that matches no row runs without error, hence the test of
            // RowsAffected.
            if (!core::Sql_Executar(q,
                                    "update DEVI01 set QTEMB = :QTEMB "
                                    "where (CODPROD = :CODPROD) and (CODCLIE = :CODCLIE) and (DEFEITO = :DEFEITO)",
                                    p, true, false) ||
                q.RowsAffected() < 1)
                return false;
        }
        return t.Confirmar();
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

bool TCodBarRelacional_Dados::Excluir(const TCodBarRelacional& l)
{
    try {
        core::TTransacaoEscopo t(m_banco);
        if (!t.Iniciada())
            return false;
        // The commit is reached only when the delete succeeded. The row count is not consulted
        // here, unlike in Gravar.
        return core::Sql_Executar(t.Query(),
                                  "delete from DEVI01\r\nwhere (CODPROD = :CODPROD) and (CODCLIE = :CODCLIE)\r\n"
                                  "  and (DEFEITO = :DEFEITO)\r\n",
                                  {{"CODPROD", TValor(l.CodProd)},
                                   {"CODCLIE", TValor(l.CodClie)},
                                   {"DEFEITO", TValor(l.Defeito)}},
                                  true, false) &&
               t.Confirmar();
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace estoque
