// AmbienteTeste.h - a temporary work root and station file for the tests of this folder.
#pragma once
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>

// Sets (or with nullptr unsets) an environment variable and puts the old value back at the end.
class VariavelTemporaria {
public:
    VariavelTemporaria(const char* nome, const char* valor) : m_nome(nome)
    {
        if (const char* antes = std::getenv(nome))
            m_antes = antes;
        if (valor)
            setenv(nome, valor, 1);
        else
            unsetenv(nome);
    }
    ~VariavelTemporaria()
    {
        if (m_antes)
            setenv(m_nome.c_str(), m_antes->c_str(), 1);
        else
            unsetenv(m_nome.c_str());
    }
    VariavelTemporaria(const VariavelTemporaria&) = delete;
    VariavelTemporaria& operator=(const VariavelTemporaria&) = delete;

private:
    std::string m_nome;
    std::optional<std::string> m_antes;
};

// Every test gets its own root (MERVAN_HOME) and station file (MERVAN_CONFIG), never the user's.
class AmbienteWindows : public testing::Test {
protected:
    std::string Raiz() const { return m_pasta.path().toStdString() + "/raiz"; }
    std::string Configuracao() const { return m_pasta.path().toStdString() + "/config/Mervan.conf"; }
    std::string Temporaria() const { return m_pasta.path().toStdString(); }

private:
    QTemporaryDir m_pasta;
    VariavelTemporaria m_home{"MERVAN_HOME", Raiz().c_str()};
    VariavelTemporaria m_config{"MERVAN_CONFIG", Configuracao().c_str()};
};
