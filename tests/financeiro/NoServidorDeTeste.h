// NoServidorDeTeste.h - the fixture of the lost-commit tests: a test database on the Firebird server named by
// MERVAN_FB_SERVIDOR (the test is skipped without one), the audit host, the message recorder and a read of one
// value on the database's own connection. A test puts a relay (ProxyDeTeste) between its connection and the server.
#pragma once
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/vcl/Forms.h"
#include "shell/uFBibliotecaAuditoria.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

class FinanceiroNoServidor : public testing::Test {
protected:
    // A derived SetUp calls this first and returns when IsSkipped().
    void SetUp() override
    {
        banco = BancoDeTeste::NoServidor();
        if (!banco)
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
        host.reset(NovoForm<shell::TFBibliotecaAuditoria>(nullptr));
        shell::FBibliotecaAuditoria = host.get();
    }
    void TearDown() override
    {
        shell::FBibliotecaAuditoria = nullptr;
        host.reset();
    }
    // The first field of the first row, committed work only.
    std::string Ler(const std::string& sql)
    {
        TIBCQuery q(banco->Conexao());
        q.SQL(sql);
        q.Open();
        return q.Fields(0).AsString();
    }
    std::unique_ptr<BancoDeTeste> banco;
    std::unique_ptr<shell::TFBibliotecaAuditoria> host;
    GravadorMensagens gravador;
};
