// uFramePedi01TranspRegras.cpp
#include "estoque/uFramePedi01TranspRegras.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBComandos.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uFBibliotecaAuditoria.h"
#include <memory>

namespace estoque {

namespace {

// Checks a carrier code against the suppliers' file and keeps the one transport row of an order in
// step with the screen, audit trail included. The save entry first compares the current fields
// with the loaded ones, and only a difference opens a transaction scope. The write and the audit
// then share that scope's query and count only once the scope is confirmed. Both decide between
// delete and write through the same emptiness test, so the audit describes what the write did.
constexpr const char* kTabela = "Pedi01Transp";

// The quoted value, or Null when blank.
std::string ValorAuditoria(const std::string& pValor)
{
    // Trim only decides whether the value is blank; a value with text is quoted with its spaces
    // kept.
    return Trim(pValor).empty() ? std::string("Null") : core::Sql_Texto(pValor);
}

// Spaces count as blank: a plate of "  " without a carrier code leads to a delete, not to a row of
// NULLs.
bool TranspVazio(const TPedi01TranspDados& d)
{
    return Trim(d.CodTransp).empty() && Trim(d.Placa).empty();
}

} // namespace

TTransportadorConferido Pedi01Transp_Conferir(TIBCConnection& pConexao, const std::string& pCodigo,
                                              std::string& pCodForn, std::string& pNome, std::string& pMensagem)
{
    // "12" is looked up as "000012".
    const std::string codigo = core::ZerosEsquerda(Trim(pCodigo), 6);
    std::unique_ptr<TIBCQuery> q;
    core::Sql_QueryCriar(pConexao, q);
    pMensagem.clear();
    // A query that fails to open gets the same answer as a code without a row.
    if (!core::Sql_Abrir(*q, "select CODFORN, NOME, SIGLA, L07 from FORN01 where CODFORN = :vCodForn",
                         {{"vCodForn", TValor(codigo)}}) ||
        q->Eof()) {
        pMensagem = "Código não cadastrado !";
        return TTransportadorConferido::NaoCadastrado;
    }
    // A NULL L07 fails the test and the supplier is refused as no carrier.
    if (q->FieldByName("SIGLA").AsString() == "D" && !q->FieldByName("L07").IsNull() &&
        q->FieldByName("L07").AsFloat() == 1) {
        // Written only on acceptance, so a refusal leaves the caller's code and name as they were.
        pCodForn = q->FieldByName("CODFORN").AsString();
        pNome = q->FieldByName("NOME").AsString();
        return TTransportadorConferido::Aceito;
    }
    pMensagem = "O Fornecedor \"" + codigo + "\" não é uma Transportadora!";
    return TTransportadorConferido::NaoTransportadora;
}

bool Pedi01Transp_Mudou(const TPedi01TranspDados& pAtual, const TPedi01TranspDados& pCarregado)
{
    // An exact comparison: a trailing space alone already counts as a change.
    return pAtual.CodTransp != pCarregado.CodTransp || pAtual.Placa != pCarregado.Placa;
}

bool Pedi01Transp_Gravar(TIBCQuery& pQuery, const std::string& pPedido, const TPedi01TranspDados& pAtual)
{
    core::TSqlComando c;
    // A failing statement answers false after its message: the caller's save rolls back and may be tried again.
    if (TranspVazio(pAtual))
        return c.Condicao("Pedido", TValor(pPedido)).Executar(pQuery, core::TSqlOperacao::Delete, "PEDI01TRANSP", "",
                                                              false);
    const auto valor = [](const std::string& s) { return Trim(s).empty() ? TValor() : TValor(s); };
    c.Campo("Pedido", TValor(pPedido)).Campo("CodTransp", valor(pAtual.CodTransp)).Campo("Placa", valor(pAtual.Placa));
    return c.Executar(pQuery, core::TSqlOperacao::UpdateOrInsert, "PEDI01TRANSP", "Pedido", false);
}

bool Pedi01Transp_Auditar(TIBCQuery& pQuery, const std::string& pPedido, const TPedi01TranspDados& pAtual,
                          const TPedi01TranspDados& pCarregado)
{
    const std::string chave = "Pedido=" + core::Sql_Texto(pPedido);
    if (TranspVazio(pAtual))
        return shell::Auditoria_Exclusao(pQuery, kTabela, chave, "null", "null", "null");
    // The current values are not blank at this point, so nothing loaded can only mean a new row.
    if (pCarregado.CodTransp.empty() && pCarregado.Placa.empty())
        return shell::Auditoria_Inclusao(pQuery, kTabela, chave);
    // Equal values write no row.
    const auto alteracao = [&](const char* campo, const std::string& novo, const std::string& antigo) {
        // The lambda takes new before old, the audit call old before new; keep the swap.
        return shell::Auditoria_Alteracao(pQuery, kTabela, chave, campo, ValorAuditoria(antigo), ValorAuditoria(novo));
    };
    return alteracao("CodTransp", pAtual.CodTransp, pCarregado.CodTransp) &&
           alteracao("Placa", pAtual.Placa, pCarregado.Placa);
}

bool Pedi01Transp_Salvar(TIBCTransaction& pTransacao, const std::string& pPedido, const TPedi01TranspDados& pAtual,
                         const TPedi01TranspDados& pCarregado)
{
    if (!Pedi01Transp_Mudou(pAtual, pCarregado))
        return true;
    core::TTransacaoEscopo t(pTransacao);
    if (!t.Iniciada())
        return false;
    // The order matters: no audit without a write, and no confirmation before both have succeeded.
    return Pedi01Transp_Gravar(t.Query(), pPedido, pAtual) &&
           Pedi01Transp_Auditar(t.Query(), pPedido, pAtual, pCarregado) && t.Confirmar();
}

} // namespace estoque
