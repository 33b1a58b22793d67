// RegrasApoio.h - small statement helpers for the tests of the database rules.
#pragma once
#include "apoio/BancoDeTeste.h"
#include "plataforma/dados/ibc.h"
#include <chrono>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>

namespace regras {

using Parametros = std::initializer_list<std::pair<const char*, TValor>>;

inline void Ligar(TSQLDataSet& q, const std::string& sql, Parametros params)
{
    q.SQL(sql);
    for (const auto& [nome, valor] : params)
        q.ParamByName(nome).Value(valor);
}

// Runs one statement inside tr; answers the rows it touched.
inline int64_t Executar(TIBCTransaction& tr, const std::string& sql, Parametros params = {})
{
    TIBCSQL q(tr);
    Ligar(q, sql, params);
    q.ExecSQL();
    return q.RowsAffected();
}

// First column of the first row; null when there is no row.
inline TValor Valor(TIBCTransaction& tr, const std::string& sql, Parametros params = {})
{
    TIBCQuery q(tr);
    Ligar(q, sql, params);
    q.Open();
    if (q.Eof())
        return TValor();
    return q.Fields(0).Value();
}

inline std::string Texto(TIBCTransaction& tr, const std::string& sql, Parametros params = {})
{
    return Valor(tr, sql, params).AsString();
}

inline double Numero(TIBCTransaction& tr, const std::string& sql, Parametros params = {})
{
    return Valor(tr, sql, params).AsFloat();
}

// The text of the database error that f raises; empty when it raises none.
inline std::string Erro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EDatabaseError& e) {
        return e.what();
    }
    return {};
}

// The program's user code on the connection, as the login sets it (empty text: not set).
inline void Usuario(TIBCTransaction& tr, const std::string& codigo)
{
    Valor(tr, "select rdb$set_context('USER_SESSION', 'COD_USR', :COD) from rdb$database",
          {{"COD", codigo.empty() ? TValor() : TValor(codigo)}});
}

// Another attachment to the database of the fixture (another station).
inline void Conectar(TIBCConnection& c, const BancoDeTeste& banco)
{
    c.Database(banco.Caminho());
    c.Username(banco.Usuario());
    c.Password(banco.Senha());
    c.Connect();
}

// The attachment id of c, as the monitoring tables name it.
inline int64_t Anexo(TIBCTransaction& tr)
{
    return Valor(tr, "select current_connection from rdb$database").AsLargeInt();
}

// Waits until a statement of attachment `anexo` is running (held on a locked row, when the test
// arranged one), looking from a connection of its own; gives up after a few seconds.
inline void EsperarComandoAtivo(const BancoDeTeste& banco, int64_t anexo)
{
    TIBCConnection monitor;
    Conectar(monitor, banco);
    for (int i = 0; i < 500; ++i) {
        TIBCTransaction olhar(monitor);
        const auto ativos = Valor(olhar,
                                  "select count(*) from MON$STATEMENTS s"
                                  " where s.MON$ATTACHMENT_ID = :A and s.MON$STATE = 1",
                                  {{"A", TValor((long long)anexo)}})
                                .AsLargeInt();
        olhar.Rollback();
        if (ativos > 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace regras
