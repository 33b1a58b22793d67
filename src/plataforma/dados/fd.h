// fd.h - the second database stack: connection with named parameters, transaction, query, memory table.
// Same engine as ibc.h; engine errors come as EFDDBEngineException with the "[FireDAC][Phys][FB]" prefix.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/dados/motor.h"
#include <map>

// Connection parameters by name ("Database", "Server", "Port", "User_Name", "Password", "CharacterSet" ...).
class TFDConnectionParams {
public:
    std::string Values(const std::string& nome) const;
    void Values(const std::string& nome, const std::string& valor);
    std::string Database() const { return Values("Database"); }
    void Database(const std::string& v) { Values("Database", v); }
    std::string UserName() const { return Values("User_Name"); }
    void UserName(const std::string& v) { Values("User_Name", v); }
    std::string Password() const { return Values("Password"); }
    void Password(const std::string& v) { Values("Password", v); }
    std::string DriverID() const { return Values("DriverID"); }
    void DriverID(const std::string& v) { Values("DriverID", v); }
    void Clear() { m_valores.clear(); }

private:
    std::map<std::string, std::string> m_valores;  // upper-cased names
};

class TFDTxOptions {
public:
    bool AutoCommit() const { return m_auto; }
    void AutoCommit(bool a) { m_auto = a; }

private:
    bool m_auto = true;
};

// The wait cursor of the second stack; the SQL routines show their own cursor, so it keeps its provider only.
class TFDGUIxWaitCursor {
public:
    std::string Provider() const { return m_provider; }
    void Provider(const std::string& p) { m_provider = p; }

private:
    std::string m_provider = "Forms";
};

class TFDConnection : public MotorConexao {
public:
    TFDConnection() : MotorConexao(true) {}
    TFDConnectionParams& Params() { return m_params; }
    TFDTxOptions& TxOptions() { return m_tx; }

    int64_t ExecSQL(const std::string& sql);
    // First column of the first row; null when no row.
    TValor ExecSQLScalar(const std::string& sql);

protected:
    void AntesDeConectar() override;

private:
    TFDConnectionParams m_params;
    TFDTxOptions m_tx;
};

class TFDTransaction : public MotorTransacao {
public:
    TFDTransaction() : MotorTransacao(nullptr) {}
    explicit TFDTransaction(TFDConnection& c) : MotorTransacao(&c) {}
    TFDConnection* Connection() const { return static_cast<TFDConnection*>(DefaultConnection()); }
    void Connection(TFDConnection* c) { DefaultConnection(c); }
};

class TFDQuery : public TSQLDataSet {
public:
    TFDQuery() : TSQLDataSet(true) {}
    explicit TFDQuery(TFDConnection& c) : TSQLDataSet(true) { Conexao(&c); }
    TFDQuery(TFDConnection& c, TFDTransaction& t) : TSQLDataSet(true)
    {
        Conexao(&c);
        Transacao(&t);
    }
    TFDConnection* Connection() const { return static_cast<TFDConnection*>(Conexao()); }
    void Connection(TFDConnection* c) { Conexao(c); }
    TFDTransaction* Transaction() const { return static_cast<TFDTransaction*>(Transacao()); }
    void Transaction(TFDTransaction* t) { Transacao(t); }
    // Opens a statement that returns rows, executes any other.
    void OpenOrExecute();
};
