// ConexoesDeTeste.h - connections of a test's own to a test database, on either stack.
#pragma once
#include "apoio/BancoDeTeste.h"
#include "core/bibliotecaDB.h"
#include "plataforma/dados/fd.h"
#include "plataforma/dados/ibc.h"
#include <initializer_list>
#include <memory>
#include <string>

// To modelo's database, not connected.
inline void Apontar(TIBCConnection& c, const TIBCConnection& modelo)
{
    c.Server(modelo.Server());
    c.Port(modelo.Port());
    c.Database(modelo.Database());
    c.Username(modelo.Username());
    c.Password(modelo.Password());
}

inline void Apontar(TFDConnection& c, const TIBCConnection& modelo)
{
    c.Params().Values("Server", modelo.Server());
    c.Params().Values("Port", modelo.Port());
    c.Params().Database(modelo.Database());
    c.Params().UserName(modelo.Username());
    c.Params().Password(modelo.Password());
}

// To a port where nothing listens: every statement finds no server; its password no log may hold.
inline void SemServidor(TIBCConnection& c)
{
    c.Server("127.0.0.1/1");
    c.Database("/nada/MERVAN.GDB");
    c.Password("segredo-teste-conexao");
}

inline void SemServidor(TFDConnection& c)
{
    c.Params().Values("Server", "127.0.0.1");
    c.Params().Values("Port", "1");
    c.Params().Database("/nada/MERVAN.GDB");
    c.Params().Password("segredo-teste-conexao");
}

// Connected to b's database apart from b's own connection: one for each thread that reads.
inline std::unique_ptr<TIBCConnection> ConexaoPropria(BancoDeTeste& b)
{
    auto c = std::make_unique<TIBCConnection>();
    Apontar(*c, b.Conexao());
    c->Connect();
    return c;
}

// The first column of the first row of sql, as others see it: committed work only.
inline int Consultar(BancoDeTeste& b, const std::string& sql, const core::TSqlParametros& parametros = {})
{
    auto c = ConexaoPropria(b);
    TIBCQuery q(*c);
    q.SQL(sql);
    for (const auto& [nome, valor] : parametros)
        q.ParamByName(nome).Value(valor);
    q.Open();
    return q.Fields(0).AsInteger();
}

// A database of its own on the test server (scripts/fb-server), after the statements given; none when no
// server is set (the caller's test skips).
inline std::unique_ptr<BancoDeTeste> BancoNoServidor(std::initializer_list<const char*> comandos)
{
    auto b = BancoDeTeste::NoServidor();
    for (const char* sql : comandos)
        if (b)
            b->Conexao().ExecSQL(sql);
    return b;
}
