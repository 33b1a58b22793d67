// bibliotecaDB.h - the one road for SQL on the main database stack: creating queries, commands and
// transactions, opening and executing with one retry, log and message policy, and the SQL error log.
//
// Policy of every statement routine: a lost connection is retried after 5 s while retries are left (never
// inside an explicit transaction, whose earlier work the server has already rolled back: there the caller
// gets false, or with close-on-error its action is abandoned by EAbort, and ends the transaction itself);
// any other failure is logged, translated and shown. A lost connection never ends the program. Values go as
// bound parameters (the TSqlParametros overloads, or set on the query before the *Atual routines).
#pragma once
#include "plataforma/dados/ibc.h"
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace core {

// Unit state, shared by every caller (user-interface thread only).
extern std::string Sql_UltimoErro;     // last failure, translated once handled; cleared when a statement starts
extern bool Sql_ErroAutoRestaurar;     // every finished statement puts the options back to their defaults
extern bool Sql_ErroMensagens;         // show failures of reads, transaction starts and lost connections
extern int Sql_ErroTentativas;         // retries left after a lost connection
extern bool Sql_ChaveDuplicada;        // the last execution failed on a primary or unique key
extern TDateTime Sql_TempoAbertura;    // time the last Sql_Abrir took (days, as TDateTime counts)
constexpr int Sql_MsgLargura = 500;    // size of every error box of this unit
constexpr int Sql_MsgAltura = 260;

// The main data module's connection (IBServer), set by that module at its creation; unset or answering null
// (no module alive), the routines that would use it do without.
extern std::function<TIBCConnection*()> Db_ConexaoPrincipal;

// Named values for the ":NAME" parameters of a statement.
using TSqlParametros = std::vector<std::pair<std::string, TValor>>;

// Creation: the caller owns what comes back. With a transaction the query runs in it without auto-commit;
// without one it commits each statement by itself. Failures of the component library pass to the caller.
bool Sql_QueryCriar(TIBCConnection& conexao, std::unique_ptr<TIBCQuery>& query, TIBCTransaction* transacao = nullptr);
bool Sql_IbcSqlCriar(TIBCConnection& conexao, std::unique_ptr<TIBCSQL>& comando, TIBCTransaction* transacao = nullptr);
// Default close action: roll back with retention.
bool Sql_TransacaoCriar(TIBCConnection& conexao, std::unique_ptr<TIBCTransaction>& transacao);
// A second connection to the same database with the same account, connected (work that must not share
// the main connection: background jobs). The original may be of either stack.
bool Sql_ConexaoClonar(MotorConexao& conexao, std::unique_ptr<TIBCConnection>& clone);

// Connects unless connected; on failure the translated error is shown when asked, no log, no retry.
bool Sql_ConexaoAbrir(TIBCConnection& conexao, bool mostrarErro);
bool Sql_ConexaoFechar(TIBCConnection& conexao);

// Reconnects the transaction's connection when it is down, starts the transaction unless active.
bool Sql_TransacaoIniciar(TIBCTransaction& transacao);

// Runs a SELECT into the query; true when it opened, with or without rows.
bool Sql_Abrir(TIBCQuery& query, const std::string& sql, bool buscarTodos = false, bool semCursorEspera = false);
bool Sql_Abrir(TIBCQuery& query, const std::string& sql, const TSqlParametros& parametros, bool buscarTodos = false,
               bool semCursorEspera = false);
// The table exists in the connection's database (the name in any case); false too when the lookup failed
// (reported as Sql_Abrir reports it).
bool Sql_TabelaExiste(TIBCConnection& conexao, const std::string& tabela);

// Executions. fecharNoErro: a failure other than a lost connection or a duplicate key ends the program
// (after the message) and abandons the user's action with EAbort; a lost connection inside an explicit
// transaction abandons the action too, without ending the program.
bool Sql_Executar(TIBCQuery& query, const std::string& sql, bool semCursorEspera, bool fecharNoErro);
bool Sql_Executar(TIBCQuery& query, const std::string& sql, const TSqlParametros& parametros, bool semCursorEspera,
                  bool fecharNoErro);
// The text (and parameter values) already in the query.
bool Sql_ExecutarAtual(TIBCQuery& query, bool semCursorEspera, bool fecharNoErro);
bool Sql_ExecutarIbcSql(TIBCSQL& comando, const std::string& sql, bool semCursorEspera, bool fecharNoErro);
bool Sql_ExecutarIbcSql(TIBCSQL& comando, const std::string& sql, const TSqlParametros& parametros,
                        bool semCursorEspera, bool fecharNoErro);
bool Sql_ExecutarIbcSqlAtual(TIBCSQL& comando, bool semCursorEspera, bool fecharNoErro);
// The common body: a TIBCQuery or a TIBCSQL; any other dataset is refused with a message.
bool Sql_ExecutarComponente(TDataSet& componente, bool semCursorEspera, bool fecharNoErro);

// Error options: the default state (auto-restore, messages, 5 retries) and the silent one (none of them,
// until Sql_ErroModoPadrao).
void Sql_ErroModoPadrao(bool limparUltimoErro);
void Sql_ErroModoSilencioso();

// Writes one SQL error log file "C:\Mervan\Log\YYYY-MM\YYYY-MM-DD_HHMMSS_SQL.LOG" (a second one in the same
// second gets "_2" after the time, and so on) and gives its name. Secret values never reach the file.
void Sql_LogErro(const std::string& erro, const std::string& sql, std::string& arquivo);
// Where a program also shows the failing statements (the follow-up program's second memo): each text written to
// the SQL error log, secrets hidden as there; unset, only the log.
extern std::function<void(const std::string& texto)> Sql_ErroNoPrograma;
// The same for any database stack ("IbDac", "FireDAC"), with the statement's parameter values and texts
// that must not appear (the connection password).
void Sql_LogErroPilha(const std::string& pilha, const std::string& erro, const std::string& sql,
                      const TParams* parametros, const std::vector<std::string>& segredos, std::string& arquivo);

// The text with the values of password, secret and token columns (literals after such a name, values of
// INSERT lists, "[name|value]" settings) replaced by "***".
std::string Sql_OcultarSegredos(const std::string& texto);
// True for a column or parameter name that holds a secret (SENHA, CNH, PASSWORD, SECRET, TOKEN ...).
bool Sql_NomeSecreto(const std::string& nome);

// The engine's text says the link to the server is gone.
bool Sql_ErroConexaoPerdida(const std::string& mensagem);

// ---------------------------------------------------------------- the failure rule of both stacks

// One database stack's error options and its own texts; both stacks share the rule and the log writer.
struct TSqlPilha {
    const char* nome;             // first line of its log: "IbDac", "FireDAC"
    std::string& ultimoErro;
    bool& autoRestaurar;
    bool& mensagens;
    int& tentativas;
    const char* prefixoLeitura;   // removed from the engine's text of a failed read ("" for none)
    const char* textoChave;       // follows the translated text of a key violation ("" for none)
};

enum class TSqlSemantica { Leitura, Escrita, Transacao };

// This stack's options and texts, for work run under the rule with Sql_PilhaTentar.
const TSqlPilha& Sql_Pilha();

// Auto-restore and messages on, 5 retries; with the flag the stack's last error is cleared.
void Sql_PilhaModoPadrao(const TSqlPilha& pilha, bool limparUltimoErro);

// Runs a statement's work under the stack's rule, with the SQL-wait cursor unless told not to. Success
// restores the options and answers the work's result; a lost connection is run again (repetir, after 5 s)
// while retries are left and no earlier work of an explicit transaction is at stake; anything else is
// logged, translated and shown as the semantics say. A lost connection that leaves the outcome unknown (a
// commit whose answer never came: the engine marks the error) is never run again, so nothing saved runs
// twice; the work may also clear repetivel itself. Off the screen's thread the failure is logged and raised, with
// nothing shown and nothing run again.
bool Sql_PilhaTentar(const TSqlPilha& pilha, TSqlSemantica semantica, TSQLDataSet& ds, bool semCursorEspera,
                     bool fecharNoErro, const std::function<bool(bool& repetivel)>& trabalho,
                     const std::function<bool()>& repetir);

} // namespace core
