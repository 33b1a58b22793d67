// ibc.h - connection, transaction, query, command, stored procedure and generators of the main database stack.
// One connection per thread: a connection and everything on it is used by one thread at a time.
//
// A statement starts its transaction when it is not active; with auto-commit on the query and on the
// connection, a statement that started it commits it (or rolls it back on failure). Values travel as bound
// parameters (":NAME" in the text). Failures raise EIBCError with the server's own text; a lost connection
// also tells OnConnectionLost, whose answer may reconnect and run the statement again when that is safe
// (a read, or a statement in a transaction of its own whose commit was not sent: once a commit may have
// reached the server the error is marked ResultadoIncerto and nothing runs again). An auto-committed SELECT
// runs in the connection's read-only transaction. Queries fetch all rows at Open (or, FetchAll off, the rest
// before their transaction ends), so they stay readable after commits.
#pragma once
#include "plataforma/dados/motor.h"

class TIBCTransaction;

// Settings the set-up code gives; the engine keeps them but neither pools nor works disconnected, and it
// always reports lost connections through OnConnectionLost.
struct TIBCConnectionOptions {
    bool LocalFailover = false;
    bool DisconnectedMode = false;
};
struct TIBCPoolingOptions {
    int MaxPoolSize = 100;
    int MinPoolSize = 0;
    bool Validate = false;
};

class TIBCConnection : public MotorConexao {
public:
    TIBCConnection() : MotorConexao(false) {}
    TIBCConnectionOptions& Options() { return m_opcoes; }
    bool Pooling() const { return m_pool; }
    void Pooling(bool p) { m_pool = p; }
    TIBCPoolingOptions& PoolingOptions() { return m_opcoesPool; }

    // Runs one statement without a result (auto-commit rules as a query's).
    int64_t ExecSQL(const std::string& sql);

private:
    TIBCConnectionOptions m_opcoes;
    TIBCPoolingOptions m_opcoesPool;
    bool m_pool = false;
};

class TIBCTransaction : public MotorTransacao {
public:
    TIBCTransaction() : MotorTransacao(nullptr) {}
    explicit TIBCTransaction(TIBCConnection& c) : MotorTransacao(&c) {}
    TIBCConnection* DefaultConnection() const { return static_cast<TIBCConnection*>(MotorTransacao::DefaultConnection()); }
    void DefaultConnection(TIBCConnection* c) { MotorTransacao::DefaultConnection(c); }
};

class TIBCQuery : public TSQLDataSet {
public:
    TIBCQuery() : TSQLDataSet(false) {}
    explicit TIBCQuery(TIBCConnection& c) : TSQLDataSet(false) { Conexao(&c); }
    // On the transaction's connection, in that transaction, without auto-commit.
    explicit TIBCQuery(TIBCTransaction& t);
    TIBCQuery(TIBCConnection& c, TIBCTransaction& t);

    TIBCConnection* Connection() const { return static_cast<TIBCConnection*>(Conexao()); }
    void Connection(TIBCConnection* c) { Conexao(c); }
    TIBCTransaction* Transaction() const { return static_cast<TIBCTransaction*>(Transacao()); }
    void Transaction(TIBCTransaction* t) { Transacao(t); }
    // On (the default) Open fetches every row; off, the first rows and the rest as they are read or shown (a
    // search that can return a store's whole history).
    bool FetchAll() const { return m_buscarTudo; }
    void FetchAll(bool f) { m_buscarTudo = f; }
};

// A statement without a result set (outputs of EXECUTE PROCEDURE or RETURNING answer through Params).
class TIBCSQL : public TSQLDataSet {
public:
    TIBCSQL() : TSQLDataSet(false) {}
    explicit TIBCSQL(TIBCConnection& c) : TSQLDataSet(false) { Conexao(&c); }
    explicit TIBCSQL(TIBCTransaction& t);
    TIBCConnection* Connection() const { return static_cast<TIBCConnection*>(Conexao()); }
    void Connection(TIBCConnection* c) { Conexao(c); }
    TIBCTransaction* Transaction() const { return static_cast<TIBCTransaction*>(Transacao()); }
    void Transaction(TIBCTransaction* t) { Transacao(t); }
    void Execute() { ExecSQL(); }
};

// A stored procedure by name: input parameters from the catalogue, outputs through Params after ExecProc.
class TIBCStoredProc : public TSQLDataSet {
public:
    TIBCStoredProc() : TSQLDataSet(false) {}
    explicit TIBCStoredProc(TIBCConnection& c) : TSQLDataSet(false) { Conexao(&c); }
    explicit TIBCStoredProc(TIBCTransaction& t);
    TIBCConnection* Connection() const { return static_cast<TIBCConnection*>(Conexao()); }
    void Connection(TIBCConnection* c) { Conexao(c); }
    TIBCTransaction* Transaction() const { return static_cast<TIBCTransaction*>(Transacao()); }
    void Transaction(TIBCTransaction* t) { Transacao(t); }

    std::string StoredProcName() const { return m_nome; }
    // Only an identifier is accepted; reads the input parameters from the database.
    void StoredProcName(const std::string& nome);
    void PrepareSQL();
    void ExecProc();

private:
    std::string m_nome;
};

// The generator's value after adding the increment (0 reads it). The name must be an identifier.
int64_t GeneratorValue(TIBCConnection& c, const std::string& gerador, int64_t incremento = 1);
int64_t GeneratorValue(TIBCTransaction& t, const std::string& gerador, int64_t incremento = 1);
