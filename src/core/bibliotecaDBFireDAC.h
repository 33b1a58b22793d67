// bibliotecaDBFireDAC.h - SQL on the second database stack: queries and transactions on a second-stack
// connection (as a rule DmMasterFireDAC->ConexaoPrincipal), opening and executing with the retry, log and
// message policy of the main stack, generators, and this stack's SQL error log.
//
// A read answers "has rows": an empty result and a handled failure both answer false (SqlFD_UltimoErro tells
// them apart). Values go as bound parameters (the TSqlParametros overloads, or set on the query before the
// *Atual routines).
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/fd.h"
#include <cstdint>
#include <memory>
#include <string>

namespace core {

// Unit state (user-interface thread only). The option switches are public: a caller that must stay silent
// sets SqlFD_ErroAutoRestaurar and SqlFD_ErroMensagens to false itself and puts them back afterwards.
extern std::string SqlFD_UltimoErro;
extern bool SqlFD_ErroAutoRestaurar;
extern bool SqlFD_ErroMensagens;
extern int SqlFD_ErroTentativas;

// Users of a connection: queries and transactions of this unit made on it and not yet released. The first
// user opens the connection, the release that brings its count to zero closes it.
int SqlFD_ConexaoUsuarios(const TFDConnection& conexao);
bool SqlFD_ConexaoUsar(TFDConnection& conexao);
bool SqlFD_ConexaoLiberar(TFDConnection& conexao);

// Creation and release, each counted as a user of the connection. Failures of the component library pass
// to the caller.
bool SqlFD_TransacaoCriar(TFDConnection& conexao, std::unique_ptr<TFDTransaction>& transacao);
bool SqlFD_TransacaoLiberar(TFDConnection& conexao, std::unique_ptr<TFDTransaction>& transacao);
bool SqlFD_QueryCriar(TFDConnection& conexao, std::unique_ptr<TFDQuery>& query, TFDTransaction* transacao = nullptr);
bool SqlFD_QueryLiberar(TFDConnection& conexao, std::unique_ptr<TFDQuery>& query);
// Starts the transaction unless active; no error handling.
bool SqlFD_TransacaoIniciar(TFDTransaction& transacao);

// A query (or transaction) of this unit for one scope: created and counted here, released at the end.
class TSqlFDQueryLocal {
public:
    explicit TSqlFDQueryLocal(TFDConnection& conexao, TFDTransaction* transacao = nullptr);
    ~TSqlFDQueryLocal();
    TSqlFDQueryLocal(const TSqlFDQueryLocal&) = delete;
    TSqlFDQueryLocal& operator=(const TSqlFDQueryLocal&) = delete;
    TFDQuery& operator*() { return *m_query; }
    TFDQuery* operator->() { return m_query.get(); }

private:
    TFDConnection& m_conexao;
    std::unique_ptr<TFDQuery> m_query;
};

class TSqlFDTransacaoLocal {
public:
    explicit TSqlFDTransacaoLocal(TFDConnection& conexao);
    ~TSqlFDTransacaoLocal();
    TSqlFDTransacaoLocal(const TSqlFDTransacaoLocal&) = delete;
    TSqlFDTransacaoLocal& operator=(const TSqlFDTransacaoLocal&) = delete;
    TFDTransaction& operator*() { return *m_transacao; }
    TFDTransaction* operator->() { return m_transacao.get(); }

private:
    TFDConnection& m_conexao;
    std::unique_ptr<TFDTransaction> m_transacao;
};

// Next value of a generator on the main second-stack connection or on the one given; a failed read is
// reported as every read is, then raises (there is no value to give).
int64_t SqlFD_Gerador(const std::string& gerador, int incremento);
int64_t SqlFD_GeradorConexao(TFDConnection& conexao, const std::string& gerador, int incremento);

// Reads: true when the opened query holds at least one row. fatal changes nothing.
bool SqlFD_Abrir(TFDQuery& query, const std::string& sql, bool buscarTodos = false, bool semCursorEspera = false,
                 bool fatal = false);
bool SqlFD_Abrir(TFDQuery& query, const std::string& sql, const TSqlParametros& parametros, bool buscarTodos = false,
                 bool semCursorEspera = false, bool fatal = false);
bool SqlFD_AbrirAtual(TFDQuery& query, bool buscarTodos = false, bool semCursorEspera = false, bool fatal = false);

// Executions: SqlFD_Executar runs with close-on-error (a failure other than a lost connection or a duplicate
// key ends the program after the message and abandons the user's action with EAbort); without fecharNoErro
// the failure answers false after its message.
bool SqlFD_Executar(TFDQuery& query, const std::string& sql, bool semCursorEspera = false);
bool SqlFD_Executar(TFDQuery& query, const std::string& sql, const TSqlParametros& parametros,
                    bool semCursorEspera = false, bool fecharNoErro = true);
bool SqlFD_ExecutarAtual(TFDQuery& query, bool semCursorEspera, bool fecharNoErro);
// With tamanhoArray above zero, once per parameter row (see FDArrayDML_ParamAtribuir), else once. Under
// auto-commit the rows go in one transaction: a lost connection runs the whole array again, unless it was
// lost while committing (the outcome is unknown: the failure is reported instead).
bool SqlFD_ExecutarArray(TFDQuery& query, int tamanhoArray, bool semCursorEspera, bool fecharNoErro);

// Auto-restore and messages on, 5 retries; with the flag, SqlFD_UltimoErro cleared.
void SqlFD_ErroModoPadrao(bool limparUltimoErro);
// This stack's options and texts, for a statement's work run under the rule with Sql_PilhaTentar.
const TSqlPilha& SqlFD_Pilha();
// The main connection of this stack (the second-stack data module's); raises Exception while SqlFD_Principal is
// unset or answers null.
TFDConnection& SqlFD_ConexaoPrincipal();
// Set by the second-stack data module at its creation; answers null while no such module is alive.
extern std::function<TFDConnection*()> SqlFD_Principal;

// This stack's SQL error log: the same file as Sql_LogErro, first line "FireDAC".
void SqlFD_LogErro(const std::string& erro, const std::string& sql, std::string& arquivo);

} // namespace core
