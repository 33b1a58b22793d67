#include "fidelidade/bibliotecaFidelidade.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

using namespace fidelidade;

namespace bibliotecaFidelidade_teste {

TEST(Fidelidade_CalculaBonus, ParteQueNaoConta)
{
    const auto M = [](const char* t) { return Currency::Ler(t); };
    const struct {
        bool ligado, porProduto, funcionarios;
        const char *nome, *funcionario, *bonus, *valor;
        bool ganha;
        const char* resultado;
    } casos[] = {
        {false, true, true, "ANA", "", "5", "50", false, "50"},                  // program off: nothing counts
        {true, true, false, "ANA", "", "5", "50", true, "45"},                   // per product: the bonus part
        {true, true, false, "ANA", "", "80", "50", true, "0"},                   // ... at most the value
        {true, true, false, "ANA", "", "0", "50", false, "50"},
        {true, true, false, "ANA", "Funcionário", "5", "50", false, "50"},       // employees earn nothing
        {true, true, true, "ANA", "Funcionário", "5", "50", true, "45"},         // ... unless allowed
        {true, false, false, "CONSUMIDOR FINAL", "", "5", "50", false, "0"},     // by value: always 0
        {true, false, false, "ANA", "Funcionário", "5", "50", false, "0"},
        {true, false, true, "ANA", "Funcionário", "5", "50", true, "0"},
        {true, false, false, "ANA", "", "5", "50", true, "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + " " + c.bonus + " " + c.funcionario);
        shell::vPar_Fidelidade = c.ligado;
        shell::vPar_Fidelidade_BonusPorProduto = c.porProduto;
        shell::vPar_Fidelidade_Funcionario = c.funcionarios;
        bool ganha = !c.ganha;
        EXPECT_EQ(Fidelidade_CalculaBonus(ganha, c.nome, c.funcionario, M(c.bonus), M(c.valor)), M(c.resultado));
        EXPECT_EQ(ganha, c.ganha);
    }
}

} // namespace bibliotecaFidelidade_teste
