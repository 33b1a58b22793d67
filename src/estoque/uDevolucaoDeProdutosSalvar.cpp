// uDevolucaoDeProdutosSalvar.cpp
#include "estoque/uDevolucaoDeProdutosSalvar.h"
#include "core/biblioteca.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uPedi01Cpl.h"
#include <cmath>

namespace estoque {

// Saves and deletes a customer return together with its credit and analysis rows, each operation
// as one transaction. Gravar settles the derived fields on a copy, writes the header, optionally
// the items, then calls GravaCreditoTroca in the same scope; CreditoTroca_Gravar uses that routine
// alone, for the two rows only. When a commit ends with an uncertain result, the outcome is read
// back through a separate transaction on another connection object: Gravado, CabecalhoExiste and
// CreditoTroca_Confere do this and tell through pSabido whether the answer is known. Leaving a
// scope before Confirmar leaves nothing written.
bool GravaCreditoTroca(core::TTransacaoEscopo& pEscopo, const std::string& pPedido, bool pCriarCredito,
                       bool pCriarEnvioParaAnalise, Currency pBruto)
{
    if (!pEscopo.Iniciada())
        return false;
    // CreditoTroca_Confere compares the stored VALOR with the text from this same function, so
    // both places must keep using it.
    const std::string valor = shell::Pedi01Cpl_ValorTexto(pBruto);
    for (const auto& [ligado, campo] : {std::pair{pCriarCredito, "CreditoDisponivel"},
                                        std::pair{pCriarEnvioParaAnalise, "EnvioParaAnalise"}}) {
        // With credit on and analysis off, the credit row is written with the total and the
        // analysis row is deleted, so a flag switched off since the last save leaves no old row
        // behind.
        const std::string sql = ligado ? shell::Pedi01Cpl_SqlGravar(true, true, pPedido, shell::pcTroca, campo, valor)
                                       : shell::Pedi01Cpl_SqlExcluir(pPedido, shell::pcTroca, campo);
        if (!core::Sql_Executar(pEscopo.Query(), sql, true, false))
            return false;
    }
    return true;
}

bool CreditoTroca_Gravar(TIBCConnection& pBanco, TIBCTransaction& pTransacao, const TDevolucaoDocumento& pCab)
{
    core::TTransacaoEscopo t(pTransacao, core::Retendo);
    if (!t.Iniciada() || !GravaCreditoTroca(t, pCab.Pedido, pCab.CriarCredito, pCab.CriarEnvioParaAnalise, pCab.Bruto))
        return false;
    try {
        return t.Confirmar();
    } catch (const EDatabaseError& e) {
        bool sabido = false;
        // Only a known match turns the exception into success. Rows that differ and a read that
        // failed both end in the rethrow below.
        if (e.ResultadoIncerto() && CreditoTroca_Confere(pBanco, pCab, sabido) && sabido)
            return true;
        throw;
    }
}

bool CreditoTroca_Confere(TIBCConnection& pBanco, const TDevolucaoDocumento& pCab, bool& pSabido)
{
    // A read of its own after a lost answer: the main link may be gone with it.
    pSabido = false;
    try {
        if (!pBanco.Connected())
            pBanco.Connect();
        core::TTransacaoEscopo leitura(pBanco);
        if (!leitura.Iniciada() ||
            !core::Sql_Abrir(leitura.Query(),
                             "select CAMPO, VALOR from PEDI01_CPL where (PEDIDO = :PEDIDO) and (MODULO = 'TROCA') "
                             "and (CAMPO = 'CREDITODISPONIVEL' or CAMPO = 'ENVIOPARAANALISE')",
                             {{"PEDIDO", TValor(pCab.Pedido)}}, false, true))
            return false;
        const std::string valor = shell::Pedi01Cpl_ValorTexto(pCab.Bruto);
        bool credito = false, analise = false, valores = true;
        TIBCQuery& q = leitura.Query();
        for (; !q.Eof(); q.Next()) {
            // The query admits just two CAMPO values, so whatever is not the credit row is the
            // analysis row.
            const std::string campo = Trim(q.FieldByName("CAMPO").AsString());
            (campo == "CREDITODISPONIVEL" ? credito : analise) = true;
            // With no rows this stays true, which is the right answer when both flags are off. One
            // row with another total makes the whole check fail.
            valores = valores && Trim(q.FieldByName("VALOR").AsString()) == valor;
        }
        q.Close();
        // Set only after all rows were read, so an exception during the read leaves the result
        // unknown instead of a false "no".
        pSabido = true;
        return credito == pCab.CriarCredito && analise == pCab.CriarEnvioParaAnalise && valores;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {

core::TSqlParametros ColunasDaDevolucao(const TDevolucaoDocumento& c)
{
    // PEDIDO is left out because Gravar adds it as a field on insert and as the condition on
    // update. A date of 0 means no date and is stored as null.
    return {{"TIPO", TValor(c.Tipo)},
            {"DATA", c.Data == 0 ? TValor::Null() : TValor::Data(c.Data)},
            {"LOJA", TValor(c.Loja)},
            {"OPERADOR", TValor(c.Operador)},
            {"OBS", TValor(c.Obs)},
            {"PEDIDOORIGEM", TValor(c.PedidoOrigem)},
            {"CODFORN", TValor(c.CodForn)},
            {"CONDICAO", TValor(c.Condicao)},
            {"VENDEDOR", TValor(c.Vendedor)},
            {"PCOMISSAO", TValor(c.PComissao)},
            {"VCOMISSAO", TValor(c.VComissao)},
            {"VL_FATU", TValor(c.VlFatu)},
            {"PAGTOS", TValor(c.Pagtos)},
            {"CODAREA", TValor(c.CodArea)},
            {"BRUTO", TValor(c.Bruto)},
            {"OBSP4", TValor(c.ObsP4)}};
}

} // namespace

bool TDevolucaoDeProdutosSalvar::Gravar(TIBCTransaction& pTransacao, TDevolucaoDocumento& pCab, bool pInserindo,
                                        bool pRegravarItens)
{
    // All changes go to this copy, so a failed save leaves the caller's document as it was, still
    // without a number if it had none.
    TDevolucaoDocumento c = pCab;
    c.Tipo = Trim(c.VendaTipo) == "7" ? "7" : "5";
    c.ObsP4 = c.Tipo == "7" ? "T5" : "";
    // A return with an origin order takes the sale's area even when that area is blank. The area
    // already in the document stays only when there is neither a sale area nor an origin order.
    if (!Trim(c.VendaCodArea).empty() || !Trim(c.PedidoOrigem).empty())
        c.CodArea = c.VendaCodArea;
    // The commission follows the total as it is stored.
    c.VComissao = Currency::DeDouble(c.Bruto.ToDouble() * c.PComissao / 100).ToDouble();
    try {
        core::TTransacaoEscopo t(pTransacao, core::Retendo);
        if (!t.Iniciada())
            return false;
        if (Trim(c.Pedido).empty()) {
            // The number is drawn inside this transaction and must exist before the header, the
            // items and the credit rows, which all use it.
            if (!core::Pedido_GerarNumero(c.Pedido, &t.Transacao()))
                return false;
        }
        core::TSqlComando cmd;
        if (pInserindo)
            cmd.Campo("PEDIDO", TValor(c.Pedido));
        for (const auto& [nome, valor] : ColunasDaDevolucao(c))
            cmd.Campo(nome, valor);
        if (!pInserindo)
            cmd.Condicao("PEDIDO", TValor(c.Pedido));
        if (!cmd.Executar(t.Query(), pInserindo ? core::TSqlOperacao::Insert : core::TSqlOperacao::Update, "PEDI01",
                          "", false))
            return false;
        // An unset hook is skipped. It receives the copy, so the items see the final number, type
        // and commission, and its false abandons the header too.
        if (pRegravarItens && RegravarItens && !RegravarItens(t, c))
            return false;
        if (!GravaCreditoTroca(t, c.Pedido, c.CriarCredito, c.CriarEnvioParaAnalise, c.Bruto))
            return false;
        bool gravou = false;
        try {
            gravou = t.Confirmar();
        } catch (const EDatabaseError& e) {
            if (!e.ResultadoIncerto())
                throw;
            bool sabido = false;
            // Gravado also answers false when the database could not be asked, so an unknown
            // outcome is reported as not saved.
            gravou = Gravado(c, sabido);
        }
        // The caller gets the number, type, area and commission only now, when they are known to
        // be stored.
        if (gravou)
            pCab = c;
        // An abort ends the save quietly: this handler comes before the general one, so no error
        // text is recorded.
        return gravou;
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        // A text already recorded by the SQL routine is kept; the exception's own text only fills
        // an empty one.
        if (core::Sql_UltimoErro.empty())
            core::Sql_UltimoErro = e.what();
        return false;
    }
}

bool TDevolucaoDeProdutosSalvar::Excluir(TIBCTransaction& pTransacao, const std::string& pPedido)
{
    try {
        core::TTransacaoEscopo t(pTransacao, core::Retendo);
        if (!t.Iniciada())
            return false;
        const core::TSqlParametros p = {{"PEDIDO", TValor(pPedido)}};
        // The total is zeroed while the row still exists, so the order matters. The delete accepts
        // just the two types that Gravar writes, and is not tried when the update fails.
        if (!core::Sql_Executar(t.Query(), "update PEDI01 set BRUTO = 0 where (PEDIDO = :PEDIDO)", p, true, false) ||
            !core::Sql_Executar(t.Query(), "delete from PEDI01 where (PEDIDO = :PEDIDO) and (TIPO = '5' or TIPO = '7')",
                                p, true, false))
            return false;
        try {
            return t.Confirmar();
        } catch (const EDatabaseError& e) {
            if (!e.ResultadoIncerto())
                throw;
            bool sabido = false;
            // CabecalhoExiste is false both for a missing header and for a failed read, so sabido
            // is needed to tell a real deletion from no answer.
            return !CabecalhoExiste(pPedido, sabido) && sabido;
        }
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        if (core::Sql_UltimoErro.empty())
            core::Sql_UltimoErro = e.what();
        return false;
    }
}

bool TDevolucaoDeProdutosSalvar::Contar(const std::string& pSql, const core::TSqlParametros& pParametros,
                                        bool& pSabido)
{
    // A link of its own after a lost answer: the main one may be gone with it.
    pSabido = false;
    try {
        if (!m_banco.Connected())
            m_banco.Connect();
        core::TTransacaoEscopo leitura(m_banco);
        if (!leitura.Iniciada() || !core::Sql_Abrir(leitura.Query(), pSql, pParametros, false, true))
            return false;
        // The statement must name its count N. False with pSabido true means no such row; false
        // with pSabido false means nothing was learned.
        const bool r = leitura.Query().FieldByName("N").AsInteger() > 0;
        leitura.Query().Close();
        pSabido = true;
        return r;
    } catch (const std::exception&) {
        return false;
    }
}

bool TDevolucaoDeProdutosSalvar::CabecalhoExiste(const std::string& pPedido, bool& pSabido)
{
    return Contar("select count(*) as N from PEDI01 where (PEDIDO = :PEDIDO)", {{"PEDIDO", TValor(pPedido)}},
                  pSabido);
}

// Expects the copy that Gravar wrote, with its number drawn and its type already settled, not the
// caller's document.
bool TDevolucaoDeProdutosSalvar::Gravado(const TDevolucaoDocumento& c, bool& pSabido)
{
    // The values this save wrote: the header as it was before does not pass for this save.
    return Contar("select count(*) as N from PEDI01 where (PEDIDO = :PEDIDO) and (TIPO = :TIPO) and "
                  "(OBS = :OBS) and (CODFORN = :CODFORN) and (BRUTO = :BRUTO) and (OPERADOR = :OPERADOR)",
                  {{"PEDIDO", TValor(c.Pedido)},
                   {"TIPO", TValor(c.Tipo)},
                   {"OBS", TValor(c.Obs)},
                   {"CODFORN", TValor(c.CodForn)},
                   {"BRUTO", TValor(c.Bruto)},
                   {"OPERADOR", TValor(c.Operador)}},
                  pSabido);
}

} // namespace estoque
