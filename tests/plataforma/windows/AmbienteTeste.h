// AmbienteTeste.h - a temporary work root and station file for the tests of this folder.
#pragma once
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <unistd.h>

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
public:
    ~AmbienteWindows() override { GuardarLogs(); }

protected:
    std::string Raiz() const { return m_pasta.path().toStdString() + "/raiz"; }
    std::string Configuracao() const { return m_pasta.path().toStdString() + "/config/Mervan.conf"; }
    std::string Temporaria() const { return m_pasta.path().toStdString(); }

private:
    // The root goes with the test: its logs are kept first under MERVAN_LOGS_TESTES (when set), so that a search
    // after the whole run sees them.
    void GuardarLogs() const
    {
        namespace fs = std::filesystem;
        const char* destino = std::getenv("MERVAN_LOGS_TESTES");
        if (!destino || !*destino || !m_pasta.isValid())
            return;
        static std::atomic<int> g_numero{0};
        const fs::path raiz = m_pasta.path().toStdString();
        const fs::path alvo = fs::path(destino) / (std::to_string(::getpid()) + "-" + std::to_string(++g_numero));
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(raiz, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file(ec))
                continue;
            const fs::path relativo = it->path().lexically_relative(raiz);
            bool log = QString::fromStdString(it->path().extension().string()).compare(".log", Qt::CaseInsensitive) == 0;
            for (const fs::path& parte : relativo.parent_path())
                log = log || QString::fromStdString(parte.string()).compare("Log", Qt::CaseInsensitive) == 0;
            if (!log)
                continue;
            std::error_code ec2;
            fs::create_directories((alvo / relativo).parent_path(), ec2);
            fs::copy_file(it->path(), alvo / relativo, fs::copy_options::overwrite_existing, ec2);
        }
    }

    QTemporaryDir m_pasta;
    VariavelTemporaria m_home{"MERVAN_HOME", Raiz().c_str()};
    VariavelTemporaria m_config{"MERVAN_CONFIG", Configuracao().c_str()};
};
