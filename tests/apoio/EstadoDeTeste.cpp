#include "EstadoDeTeste.h"
#include <cstdio>
#include <exception>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Around each suite (its SetUpTestSuite and TearDownTestSuite inside) and each test (fixture made and gone
// inside): what was saved at the start goes back at the end.
class OuvinteDeEstado : public testing::EmptyTestEventListener {
public:
    void OnTestSuiteStart(const testing::TestSuite&) override { m_pilha.push_back(EstadoDeTeste_Salvar()); }
    void OnTestStart(const testing::TestInfo&) override { m_pilha.push_back(EstadoDeTeste_Salvar()); }
    void OnTestEnd(const testing::TestInfo&) override { Restaurar(); }
    void OnTestSuiteEnd(const testing::TestSuite&) override { Restaurar(); }

private:
    void Restaurar()
    {
        if (m_pilha.empty())
            return;
        auto restaurar = std::move(m_pilha.back());
        m_pilha.pop_back();
        restaurar();
    }
    std::vector<std::function<void()>> m_pilha;
};

} // namespace

bool EstadoDeTeste_Guardar(const std::string& nome, TGuardaDeEstado guarda)
{
    return EstadoRegistrado_Adicionar(nome, "", "", std::move(guarda));
}

std::vector<std::string> EstadoDeTeste_Partes()
{
    std::vector<std::string> r;
    for (const auto& p : EstadoRegistrado_Partes())
        r.push_back(p.nome);
    return r;
}

std::function<void()> EstadoDeTeste_Salvar()
{
    std::vector<std::pair<std::string, std::function<void()>>> salvos;
    for (const auto& p : EstadoRegistrado_Partes())
        if (auto restaurar = p.guarda())
            salvos.emplace_back(p.nome, std::move(restaurar));
    return [salvos = std::move(salvos)] {
        for (auto it = salvos.rbegin(); it != salvos.rend(); ++it) {
            try {
                it->second();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "estado de teste: %s não voltou: %s\n", it->first.c_str(), e.what());
            }
        }
    };
}

void EstadoDeTeste_Instalar()
{
    testing::UnitTest::GetInstance()->listeners().Append(new OuvinteDeEstado);
}
