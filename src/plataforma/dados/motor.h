// motor.h - the one database engine under both component faces (ibc.h and fd.h), over the Firebird client.
// One connection belongs to one thread at a time; background jobs open their own connection.
#pragma once
#include "plataforma/dados/dataset.h"
#include <list>
#include <set>

namespace Firebird {
class IAttachment;
class ITransaction;
class IStatement;
class IMessageMetadata;
class IResultSet;
}

// Errors of the engine: what() is the server's own text, unchanged (callers match on it).
class EIBCError : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};
class EFDException : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};
// Engine errors of the second face carry the prefix "[FireDAC][Phys][FB]" before the server's text.
class EFDDBEngineException : public EFDException {
public:
    using EFDException::EFDException;
};

// What to do after a lost connection, answered by the connection's OnConnectionLost handler.
enum TRetryMode { rmRaise, rmReconnect, rmReconnectExecute };
enum TConnLostCause { clUnknown, clExecute, clOpen, clTransStart, clConnect };

enum TIBCIsolationLevel { iblReadCommitted, iblSnapshot, iblReadOnlyReadCommitted, iblTableStability };
enum TTransactionAction { taCommit, taRollback, taCommitRetaining, taRollbackRetaining };

// Database creation: "path" through the embedded engine, "host:path" or "host/port:path" on a server.
// Default character set WIN1252, dialect 3. Throws EIBCError with the server's text.
void CreateDatabase(const std::string& banco, const std::string& usuario, const std::string& senha,
                    int tamanhoPagina = 8192, const std::string& charsetPadrao = "WIN1252");
// Drops (deletes) a database file, embedded or on a server.
void DropDatabase(const std::string& banco, const std::string& usuario, const std::string& senha);

// The named parameters of an SQL text (":NAME", not inside literals, quoted names or comments), in order
// of appearance with repeats; the text comes back with "?" in their place.
std::string SQL_TraduzirParametros(const std::string& sql, std::vector<std::string>& nomes);

class MotorTransacao;
class MotorComando;
class TSQLDataSet;

class MotorConexao {
public:
    virtual ~MotorConexao();
    MotorConexao(const MotorConexao&) = delete;
    MotorConexao& operator=(const MotorConexao&) = delete;

    std::string Server() const { return m_servidor; }
    void Server(const std::string& s) { m_servidor = s; }
    std::string Database() const { return m_banco; }
    void Database(const std::string& d) { m_banco = d; }
    std::string Port() const { return m_porta; }
    void Port(const std::string& p) { m_porta = p; }
    std::string Username() const { return m_usuario; }
    void Username(const std::string& u) { m_usuario = u; }
    std::string Password() const { return m_senha; }
    void Password(const std::string& s) { m_senha = s; }
    std::string Role() const { return m_papel; }
    void Role(const std::string& r) { m_papel = r; }
    // Statements outside an explicit transaction commit at once.
    bool AutoCommit() const { return m_autoCommit; }
    void AutoCommit(bool a) { m_autoCommit = a; }
    // Kept for the callers that set them; the engine always talks dialect 3 in UTF-8.
    int SQLDialect() const { return m_dialeto; }
    void SQLDialect(int d) { m_dialeto = d; }
    bool LoginPrompt() const { return false; }
    void LoginPrompt(bool) {}
    std::string ClientLibrary() const { return m_biblioteca; }
    void ClientLibrary(const std::string& b) { m_biblioteca = b; }
    // Links to a server only: the authentication plug-ins offered ("Srp256,Srp") and the wire encryption
    // asked for ("Required", "Enabled", "Disabled"); empty keeps the client library's default.
    std::string AuthPlugins() const { return m_plugins; }
    void AuthPlugins(const std::string& p) { m_plugins = p; }
    std::string WireCrypt() const { return m_criptografia; }
    void WireCrypt(const std::string& c) { m_criptografia = c; }

    // The name the client library gets: "path", "host:path" or "host/port:path".
    std::string NomeCompleto() const;

    // False after a network failure until the next successful connect.
    bool Connected() const { return m_anexo != nullptr; }
    void Connected(bool c) { c ? Connect() : Disconnect(); }
    void Connect();
    // Ends open transactions by their default close action, then detaches.
    void Disconnect();

    std::function<void(MotorConexao&)> BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;
    // Told when a statement finds the connection lost; `modo` (rmRaise unless changed) says how to go on.
    std::function<void(MotorConexao&, TConnLostCause, TRetryMode& modo)> OnConnectionLost;

    // The transaction of statements that name none.
    MotorTransacao& TransacaoPadrao() { return *m_padrao; }
    // Read-only, read committed, kept open while connected: auto-committed SELECTs run in it, so a read
    // starts and commits nothing (such a transaction holds back no record versions).
    MotorTransacao& TransacaoLeitura() { return *m_leitura; }

    // A variable of the USER_SESSION context that every connection of the process carries (the session's
    // user): set after each attach and again whenever the source answers another value, before the next
    // statement, on the statement's own thread. An empty answer leaves it unset (or clears it).
    static void ContextoDaSessao(const std::string& variavel, std::function<std::string()> fonte);

    // Prepared statements kept for reuse, by their SQL text (the most recent first); at most this many.
    static constexpr size_t kComandosGuardados = 64;
    size_t ComandosGuardados() const { return m_ociosos.size(); }
    // The connection's own transaction, for work that names no other (both faces offer these).
    void Open() { Connect(); }
    void Close() { Disconnect(); }
    void StartTransaction();
    void Commit();
    void CommitRetaining();
    void Rollback();
    void RollbackRetaining();
    bool InTransaction() const;

    // Bumped at every connect and loss, so prepared statements of an older link are dropped.
    int Geracao() const { return m_geracao; }
    Firebird::IAttachment* Anexo() const { return m_anexo; }

    // Engine failure -> exception of this face; marks the connection lost when the text says so.
    [[noreturn]] void Falhar(const void* status);
    [[noreturn]] void FalharTexto(const std::string& texto);
    // After a lost connection: tells the handler and reconnects when asked; true to run the statement again.
    // A failed reconnect throws the connect error.
    bool TratarPerda(TConnLostCause causa, bool podeRepetir);

    void Registrar(MotorTransacao* t) { m_transacoes.insert(t); }
    void Desregistrar(MotorTransacao* t) { m_transacoes.erase(t); }
    void Registrar(TSQLDataSet* q) { m_clientes.insert(q); }
    void Desregistrar(TSQLDataSet* q) { m_clientes.erase(q); }

    // A kept statement of that text (taken out of the cache), or none; a statement given back is kept
    // while the link that prepared it lasts.
    std::unique_ptr<MotorComando> RetirarComando(const std::string& sql);
    void DevolverComando(std::unique_ptr<MotorComando> cmd);
    void LimparComandos();
    // Sets the session's context variable when this connection does not carry its current value.
    void AplicarContexto();

protected:
    explicit MotorConexao(bool faceFD);
    // After BeforeConnect, before attaching: a face copies its own settings in.
    virtual void AntesDeConectar() {}
    bool m_faceFD;

private:
    void Perder();

    std::string m_servidor, m_banco, m_porta = "3050", m_usuario = "SYSDBA", m_senha, m_papel, m_biblioteca;
    std::string m_plugins, m_criptografia;
    bool m_autoCommit = true;
    int m_dialeto = 3;
    Firebird::IAttachment* m_anexo = nullptr;
    int m_geracao = 0;
    std::unique_ptr<MotorTransacao> m_padrao;
    std::unique_ptr<MotorTransacao> m_leitura;
    std::list<std::unique_ptr<MotorComando>> m_ociosos;
    std::string m_contexto;  // the value this link carries ("": none)
    bool m_aplicandoContexto = false;
    std::set<MotorTransacao*> m_transacoes;
    std::set<TSQLDataSet*> m_clientes;  // queries on this connection: their statements go before it does
};

class MotorTransacao {
public:
    virtual ~MotorTransacao();
    MotorTransacao(const MotorTransacao&) = delete;
    MotorTransacao& operator=(const MotorTransacao&) = delete;

    MotorConexao* DefaultConnection() const { return m_conexao; }
    void DefaultConnection(MotorConexao* c);

    // Read committed, record versions, no wait unless a lock timeout is set.
    TIBCIsolationLevel IsolationLevel() const { return m_isolamento; }
    void IsolationLevel(TIBCIsolationLevel n) { m_isolamento = n; }
    // Seconds to wait for a locked record; 0 fails at once ("lock conflict on no wait transaction"), -1 waits.
    int LockTimeout() const { return m_espera; }
    void LockTimeout(int s) { m_espera = s; }
    bool ReadOnly() const { return m_somenteLeitura; }
    void ReadOnly(bool r) { m_somenteLeitura = r; }
    // How the transaction ends when its connection disconnects or it is destroyed while active; destroyed
    // while an exception unwinds the stack it rolls back, so an interrupted save never commits half its work.
    TTransactionAction DefaultCloseAction() const { return m_acao; }
    void DefaultCloseAction(TTransactionAction a) { m_acao = a; }

    // Active after a retaining end too: the work goes on in a fresh transaction started at the next use.
    bool Active() const { return m_tr != nullptr || m_retida; }
    void StartTransaction();
    void Commit();
    void CommitRetaining();
    void Rollback();
    void RollbackRetaining();

    // The engine's handle, started when needed (statements start their transaction as the components do).
    Firebird::ITransaction* Handle();
    // Forgets the handle without ending it (the link is gone).
    void Abandonar();
    // Ends by the default close action (disconnect, destruction).
    void Encerrar();
    void Registrar(TSQLDataSet* q) { m_clientes.insert(q); }
    void Desregistrar(TSQLDataSet* q) { m_clientes.erase(q); }

protected:
    explicit MotorTransacao(MotorConexao* c);
    friend class MotorConexao;
    friend class TSQLDataSet;

private:
    void Terminar(int como);
    void Iniciar();
    // Queries still fetching in this transaction: they fetch the rest before it ends, dropped when it is lost.
    void CursoresCompletar();
    void CursoresLargar();
    std::set<TSQLDataSet*> m_cursores;

    MotorConexao* m_conexao = nullptr;
    Firebird::ITransaction* m_tr = nullptr;
    TIBCIsolationLevel m_isolamento = iblReadCommitted;
    int m_espera = 0;
    bool m_somenteLeitura = false;
    TTransactionAction m_acao = taCommit;
    bool m_trLeitura = false;  // the running transaction was started read-only
    // A retaining commit or rollback ended the engine's transaction; the next use starts another with the same
    // settings. The engine's own retaining keeps the first snapshot for the transaction's whole life, which
    // holds back the garbage collection of every row changed since (a till's sale transaction lives all day).
    bool m_retida = false;
    int m_excecoesAoCriar = 0;
    std::set<TSQLDataSet*> m_clientes;
};

// A statement with named parameters whose result rows fill the dataset; base of the query classes.
class TSQLDataSet : public TDataSet {
public:
    ~TSQLDataSet() override;

    MotorConexao* Conexao() const { return m_conexao; }
    void Conexao(MotorConexao* c);
    // The transaction to run in; none: the connection's default transaction. Both must outlive their use
    // here; a query whose transaction was destroyed refuses to run until it gets another.
    MotorTransacao* Transacao() const { return m_transacao; }
    void Transacao(MotorTransacao* t);
    // With auto-commit (here and on the connection) a statement that starts its transaction commits it.
    bool AutoCommit() const { return m_autoCommit; }
    void AutoCommit(bool a) { m_autoCommit = a; }
    // Off: ":" is left to the server (PSQL bodies with :variables).
    bool ParamCheck() const { return m_checarParametros; }
    void ParamCheck(bool c);

    std::string SQL() const { return m_sql; }
    void SQL(const std::string& texto);
    void SQLAdd(const std::string& linha);
    void SQLClear() { SQL(std::string()); }

    TParams& Params() { return m_params; }
    TParam& ParamByName(const std::string& nome) { return m_params.ParamByName(nome); }
    TParam* FindParam(const std::string& nome) { return m_params.FindParam(nome); }
    int ParamCount() const { return const_cast<TParams&>(m_params).Count(); }

    // Prepares now (the statement is kept until the SQL or the connection changes).
    void Prepare();
    void UnPrepare();
    bool Prepared() const;
    // Runs the statement; a SELECT (or a procedure with outputs) also fills the dataset: with every row, or
    // with its first rows and the rest as they are read when the face fetches so (TIBCQuery::FetchAll).
    void Open() override;
    void Close() override;
    // Runs the query again and goes back to the same record number.
    void Refresh() override;
    void ExecSQL();
    // Runs the statement once per parameter row (Params().ArraySize() rows when n is 0); under auto-commit
    // the rows share one transaction, so they are saved all or none.
    void Execute(int vezes = 0, int inicio = 0);
    // Rows the last statement changed (or fetched); asked of the server only when read.
    int64_t RowsAffected() const;

protected:
    explicit TSQLDataSet(bool faceFD);
    bool Editavel() const override { return m_editavelLocal; }
    void BuscarLinhas(int n) override;
    // Off: Open fetches the first rows only; the rest come as the rows are read, and all of them before the
    // transaction ends, so the rows stay readable after commits.
    bool m_buscarTudo = true;
    // Local edits of the fetched rows (in-memory copies of a result); off for queries.
    bool m_editavelLocal = false;

private:
    // The transaction a statement runs in, the connection up; a query without either is refused.
    MotorTransacao& TransacaoDeTrabalho();
    void Executar(bool abrir, int linhaArray);
    void Preparar(MotorTransacao& tr);
    // The prepared statement goes back to the connection's cache.
    void LiberarComando();
    void PrepararTexto();
    struct Cursor;
    std::unique_ptr<Cursor> m_cursor;  // the result still being fetched
    void FecharCursor();

    friend class MotorConexao;
    friend class MotorTransacao;
    bool m_faceFD;
    MotorConexao* m_conexao = nullptr;
    MotorTransacao* m_transacao = nullptr;
    bool m_transacaoDestruida = false;  // never fall back to auto-commit behind the caller's back
    bool m_tratarPerda = true;          // off: a lost connection goes to the caller untold (the engine's own)
    bool m_autoCommit = true;
    bool m_checarParametros = true;
    std::string m_sql, m_sqlMotor;
    std::vector<std::string> m_posicoes;  // parameter name of each "?"
    TParams m_params;
    std::unique_ptr<MotorComando> m_cmd;
    mutable int64_t m_afetados = 0;
    mutable bool m_afetadosPendente = false;
};

// Identifiers picked by code (generators, procedures): only letters, digits, "_" and "$"; anything else throws.
std::string SQL_Identificador(const std::string& nome);
