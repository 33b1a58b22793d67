// uTransferenciaDeProdutosSalvar.cpp
#include "estoque/uTransferenciaDeProdutosSalvar.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaTransacao.h"
#include "estoque/uFrmTransferenciaDeProdutosRegras.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include <cstdlib>

namespace estoque {

// Checks, writes and cancels the header of a transfer in PEDI01, and words the questions asked
// around it. Gravar calls neither ValidarCabecalho nor PontualUsado, so its caller must run them
// first. Gravar and Cancelar each work in one transaction and turn standard exceptions into false,
// with the reason in core::Sql_UltimoErro unless the operation was aborted. When the commit's
// answer is lost, CabecalhoGravado and Cancelado read the row again to learn what happened.
double TransferenciaSalvar_PontualDoPedido(const std::string& pPedido)
{
    const std::string t = Trim(pPedido);
    // strtod alone would read "12A" as 12 and "1e3" as 1000; with the digits test both give 0, as
    // an empty order does.
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::strtod(t.c_str(), nullptr);
}

std::string TransferenciaSalvar_MsgPontualUsado(const std::string& pPedido, TDateTime pData)
{
    return "Número de controle já utilizado! - PEDIDO: " + pPedido + "   DATA: " + core::Data_Texto(pData) +
           "\rContinuar?";
}

std::string TransferenciaSalvar_MsgExcluir(const std::string& pPedido)
{
    return "Confirma exclusão da transferência de número '" + pPedido + "'";
}

std::string TransferenciaSalvar_MsgNivel1(const std::string& pPedido, bool pOutraLoja)
{
    // Only one reason is given, and the other store goes before the date.
    return std::string(pOutraLoja ? "Transferência não é da loja atual,\r\n" : "Transferência não é de hoje,\r\n") +
           "confirma a exclução do pedido: " + pPedido + "\r\n" + "É necessário autorização de \"Nivel1\"!";
}

std::string TransferenciaSalvar_MsgSemItens(const std::string& pPedido)
{
    return "O pedido '" + pPedido + "' não possui itens.\r\nDeseja apaga-lo?";
}

namespace {

bool DataVazia(const std::string& t)
{
    const std::string s = Trim(t);
    // An untouched date mask counts as empty: "  /  /    " trimmed leaves "/  /".
    return s.empty() || t == "  /  /  " || t == "  /  /    " || s == "/  /" || s == "/  /    ";
}

} // namespace

TTransfRecusa TTransferenciaDeProdutosSalvar::ValidarCabecalho(const TTransfValidacao& c)
{
    // The checks run in a fixed order and the first refusal is returned with the field it
    // concerns; an empty result means accepted.
    if (c.ModTransf && c.NaturezaVazia)
        return {kTransfSemNatureza, "OBSP1"};
    // With both stores blank, the origin is the one reported.
    for (const auto& [valor, campo, rotulo] : {std::tuple{&c.Loja, "LOJA", "Loja de origem"},
                                               std::tuple{&c.Condicao, "CONDICAO", "Loja de destino"}})
        if (Trim(*valor).empty())
            return {std::string("Campo obrigatório: '") + rotulo + "'", campo};
    if (c.PerfilKWX && Trim(c.Obs).empty())
        return {kTransfObsObrigatoria, "OBS"};
    // An empty date passes here, and so does one equal to Hoje.
    if (!DataVazia(c.DataTexto) && c.Data > c.Hoje)
        return {kTransfDataFutura, "DATA"};
    if (c.Loja == c.Condicao)
        return {kTransfLojasIguais, "CONDICAO"};
    // The database is asked only when an existing transfer changes one of its stores.
    if (c.Inserindo || (c.Loja == c.LojaAntiga && c.Condicao == c.CondicaoAntiga))
        return {};
    TIBCQuery q(m_banco);
    if (!core::Sql_Abrir(q, "select count(PEDIDO) as QT from MOVI01 where (PEDIDO = :PEDIDO) and (TIPO = '4')",
                         {{"PEDIDO", TValor(c.Pedido)}}))
        return {kTransfLojaComItens, "LOJA"};  // not known: the stores stay as they are
    const int qt = q.FieldByName("QT").AsInteger();
    q.Close();
    // Without items of type '4' the stores may still be changed.
    if (qt < 1)
        return {};
    return {kTransfLojaComItens, "LOJA"};
}

// False means no other order was found, but also that the query did not open; the two output
// parameters are then left untouched.
bool TTransferenciaDeProdutosSalvar::PontualUsado(const std::string& pTipo, double pPontual, const std::string& pPedido,
                                                  std::string& pOutroPedido, TDateTime& pOutraData)
{
    TIBCQuery q(m_banco);
    // The order's own row is left out, or saving a transfer again would report its own number as
    // taken.
    if (!core::Sql_Abrir(q,
                         "select first 1 PEDIDO, DATA, PONTUAL from PEDI01\r\n"
                         "where (TIPO = :TIPO) and (PONTUAL = :PONTUAL) and (PEDIDO <> :PEDIDO)",
                         {{"TIPO", TValor(pTipo)}, {"PONTUAL", TValor(pPontual)}, {"PEDIDO", TValor(pPedido)}}) ||
        q.Eof())
        return false;
    pOutroPedido = q.FieldByName("PEDIDO").AsString();
    pOutraData = q.FieldByName("DATA").AsDateTime();
    q.Close();
    return true;
}

bool TTransferenciaDeProdutosSalvar::Escrever(TIBCQuery& q, const TTransfGravar& g)
{
    // PEDIDO is added to a copy. An insert lists it as a column, while an update uses it only in
    // the where, which is why that loop goes over g.Colunas. Colunas must not hold PEDIDO itself,
    // or the insert would name it twice.
    core::TSqlParametros p = g.Colunas;
    p.push_back({"PEDIDO", TValor(g.Pedido)});
    std::string sql;
    if (g.Inserindo) {
        std::string colunas, valores;
        // LOJA and OBS give "insert into PEDI01 (LOJA, OBS, PEDIDO) values (:LOJA, :OBS,
        // :PEDIDO)". The names go into the statement as text, so they must be column names set by
        // the program; the values are bound.
        for (const auto& [nome, valor] : p) {
            colunas += (colunas.empty() ? "" : ", ") + nome;
            valores += (valores.empty() ? ":" : ", :") + nome;
        }
        sql = "insert into PEDI01 (" + colunas + ") values (" + valores + ")";
    } else {
        // The first column brings the "update" prefix, so at least one column is needed for a
        // valid statement.
        for (const auto& [nome, valor] : g.Colunas)
            sql += (sql.empty() ? "update PEDI01 set " : ", ") + nome + " = :" + nome;
        sql += " where (PEDIDO = :PEDIDO)";
    }
    if (!core::Sql_Executar(q, sql, p, true, false))
        return false;
    // The carrier step receives the transaction of the header, so both are confirmed together. A
    // false from it stops the save.
    if (g.Transportadora && (!q.Transaction() || !g.Transportadora(*q.Transaction())))
        return false;
    // Copies the control number to the rows of the order in MOVI01, whatever their TIPO.
    if (g.PontualNosItens &&
        !core::Sql_Executar(q, "update MOVI01 set QTDADESOL = :PONTUAL where (PEDIDO = :PEDIDO)",
                            {{"PONTUAL", TValor(g.Pontual)}, {"PEDIDO", TValor(g.Pedido)}}, true, false))
        return false;
    return true;
}

bool TTransferenciaDeProdutosSalvar::Gravar(TIBCTransaction& pTransacao, const TTransfGravar& g)
{
    try {
        core::TTransacaoEscopo t(pTransacao, core::Retendo);
        // On a refusal the method leaves without reaching Confirmar.
        if (!t.Iniciada() || !Escrever(t.Query(), g))
            return false;
        try {
            return t.Confirmar();
        } catch (const EDatabaseError& e) {
            // Only a commit whose outcome is unknown is looked up again; any other database error
            // goes on to the outer handler.
            if (!e.ResultadoIncerto())
                throw;
            bool sabido = false;
            // sabido is not passed on: if the second read fails too, the save is reported as not
            // done.
            return CabecalhoGravado(g, sabido);
        }
    } catch (const EAbort&) {
        // An abort returns without writing an error text.
        return false;
    } catch (const std::exception& e) {
        // A text already recorded by the failing statement is kept rather than replaced by the
        // exception's.
        if (core::Sql_UltimoErro.empty())
            core::Sql_UltimoErro = e.what();
        return false;
    }
}

bool TTransferenciaDeProdutosSalvar::Cancelar(TIBCTransaction& pTransacao, const std::string& pPedido,
                                              const std::string& pTipo)
{
    // Cancelling changes the TIPO of the row and does not delete it.
    const std::string cancelado = TipoParaCancelado(pTipo);
    try {
        core::TTransacaoEscopo t(pTransacao, core::Retendo);
        if (!t.Iniciada())
            return false;
        // The current TIPO is part of the condition, so an order that has meanwhile taken another
        // type is not changed.
        if (!core::Sql_Executar(t.Query(), " update PEDI01 p set p.TIPO = :CANCELADO where (p.TIPO = :TIPO) and "
                                           "(p.PEDIDO = :PEDIDO) ",
                                {{"CANCELADO", TValor(cancelado)}, {"TIPO", TValor(pTipo)}, {"PEDIDO", TValor(pPedido)}},
                                true, false))
            return false;
        try {
            return t.Confirmar();
        } catch (const EDatabaseError& e) {
            if (!e.ResultadoIncerto())
                throw;
            bool sabido = false;
            // As in Gravar, a lost answer is settled by reading the row, and an unreadable one
            // counts as not cancelled.
            return Cancelado(pPedido, cancelado, sabido);
        }
    } catch (const EAbort&) {
        return false;
    } catch (const std::exception& e) {
        if (core::Sql_UltimoErro.empty())
            core::Sql_UltimoErro = e.what();
        return false;
    }
}

namespace {

// A read on a link of its own after a lost answer: the main one may be gone with it.
template <class F>
bool LerDeNovo(TIBCConnection& pBanco, bool& pSabido, F pLer)
{
    // Set first, so that each early exit leaves the answer marked as not known.
    pSabido = false;
    try {
        // The connection may have dropped along with the commit's answer and is opened again when
        // needed.
        if (!pBanco.Connected())
            pBanco.Connect();
        core::TTransacaoEscopo leitura(pBanco);
        if (!leitura.Iniciada())
            return false;
        const bool r = pLer(leitura.Query());
        // Reached only if pLer did not throw, so a reader has to throw on a failed query and not
        // return false.
        pSabido = true;
        return r;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

bool TTransferenciaDeProdutosSalvar::CabecalhoGravado(const TTransfGravar& g, bool& pSabido)
{
    return LerDeNovo(m_banco, pSabido, [&](TIBCQuery& q) {
        // The values this save wrote: the header as it was before does not pass for this save.
        std::string sql = "select count(*) as N from PEDI01 where (PEDIDO = :PEDIDO)";
        core::TSqlParametros p = {{"PEDIDO", TValor(g.Pedido)}};
        for (const auto& [nome, valor] : g.Colunas) {
            // Only these columns identify the save; the others written are not compared. A column
            // missing from g.Colunas adds no condition.
            if (nome != "OPERADOR" && nome != "CODUSR_UPDATE" && nome != "PONTUAL" && nome != "LOJA" &&
                nome != "CONDICAO" && nome != "TIPO")
                continue;
            // In SQL a comparison with NULL is never true, so a NULL value needs "is null" and
            // takes no parameter.
            sql += valor.IsNull() ? " and (" + nome + " is null)" : " and (" + nome + " = :" + nome + ")";
            if (!valor.IsNull())
                p.push_back({nome, valor});
        }
        // Throwing keeps pSabido false; returning false would pass a failed read off as a header
        // known not to be saved.
        if (!core::Sql_Abrir(q, sql, p, false, true))
            throw Exception(core::Sql_UltimoErro);
        // count(*) returns a row even when nothing matches, so no Eof test is needed.
        const bool existe = q.FieldByName("N").AsInteger() > 0;
        q.Close();
        return existe;
    });
}

bool TTransferenciaDeProdutosSalvar::Cancelado(const std::string& pPedido, const std::string& pTipoCancelado,
                                               bool& pSabido)
{
    return LerDeNovo(m_banco, pSabido, [&](TIBCQuery& q) {
        // The cancelled type must be in the row: an order still under its former type gives 0 and
        // counts as not cancelled.
        if (!core::Sql_Abrir(q, "select count(*) as N from PEDI01 where (PEDIDO = :PEDIDO) and (TIPO = :TIPO)",
                             {{"PEDIDO", TValor(pPedido)}, {"TIPO", TValor(pTipoCancelado)}}, false, true))
            throw Exception(core::Sql_UltimoErro);
        const bool r = q.FieldByName("N").AsInteger() > 0;
        q.Close();
        return r;
    });
}

} // namespace estoque
