// BancoLocal.h - a fresh embedded database in a temporary folder, for the layer's own tests.
#pragma once
#include "plataforma/dados/ibc.h"
#include <QTemporaryDir>
#include <memory>
#include <string>

class BancoLocal {
public:
    explicit BancoLocal(const std::string& ddl = {}) : m_caminho(m_pasta.filePath("teste.fdb").toStdString())
    {
        CreateDatabase(m_caminho, "SYSDBA", "", 4096);
        if (!ddl.empty()) {
            auto c = Conectar();
            c->ExecSQL(ddl);
        }
    }
    const std::string& Caminho() const { return m_caminho; }
    std::unique_ptr<TIBCConnection> Conectar() const
    {
        auto c = std::make_unique<TIBCConnection>();
        c->Database(m_caminho);
        c->Username("SYSDBA");
        c->Connect();
        return c;
    }

private:
    QTemporaryDir m_pasta;
    std::string m_caminho;
};
