// Four tills of one store selling at once on the server database.
#include "CaixasDeTeste.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>

using namespace CaixasDeTeste;

namespace caixas_teste {

// Holds the store the tills sell in. loja stays null when no server is configured, and the skip
// raised in SetUp keeps the test body from running, so the body uses loja without a null check.
class Caixas : public testing::Test {
protected:
    void SetUp() override
    {
        loja = Loja::NoServidor();
        if (!loja)
            GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set: no server to test against";
    }
    std::unique_ptr<Loja> loja;
};

// 50 sales on each of four tills at once: every sale saved whole and once, issued, the numbers unique, the
// stock right; the figures of the run printed.
TEST_F(Caixas, QuatroCaixasAoMesmoTempo)
{
    std::vector<Caixa> caixas;
    for (int e = 1; e <= 4; ++e)
        caixas.push_back(loja->Preparar(e, Vendas(e)));
    const auto inicio = std::chrono::steady_clock::now();
    // Each till is started before any is waited for, so that their sales overlap.
    for (Caixa& c : caixas)
        ASSERT_NO_FATAL_FAILURE(loja->Iniciar(c));
    // These pointers lead into caixas, so they are taken only once the vector has stopped growing:
    // a later push_back could move the tills and leave them dangling.
    std::vector<Caixa*> todos;
    for (Caixa& c : caixas)
        todos.push_back(&c);
    ASSERT_TRUE(loja->Esperar(todos, 240));
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    long maisLonga = 0, maiorEspera = 0, tentativasAMais = 0, conflitos = 0, vendas = 0;
    for (const Caixa& c : caixas) {
        SCOPED_TRACE("till " + std::to_string(c.Estacao));
        // WEXITSTATUS means something only after a normal exit, so WIFEXITED comes first; a till
        // killed by a signal fails here too.
        EXPECT_TRUE(WIFEXITED(c.Status) && WEXITSTATUS(c.Status) == 0) << "status " << c.Status;
        EXPECT_EQ(c.Lida.Fim, 50);
        EXPECT_EQ(c.Lida.Desistencias, std::vector<std::string>{});
        EXPECT_EQ(c.Lida.Notas.size(), 50u);
        for (const auto& [id, n] : c.Lida.Notas)
            EXPECT_EQ(n.Status, "100") << id;
        for (const auto& [id, g] : c.Lida.Gravadas) {
            maisLonga = std::max(maisLonga, g.Ms);
            maiorEspera = std::max(maiorEspera, g.Espera);
            // Tentativas includes the first OK: a sale saved at once adds 0, one saved on the
            // third press adds 2.
            tentativasAMais += g.Tentativas - 1;
        }
        vendas += long(c.Lida.Gravadas.size());
        // A negative count is taken as 0, so it cannot lower the sum of the other tills: -1, 3, 0
        // and 2 give 5.
        conflitos += std::max(0L, c.Lida.Conflitos);
    }
    loja->Conferir(todos);
    std::printf("four tills: %ld sales in %.1f s (%.1f sales/s), longest save %ld ms, longest wait from the first OK "
                "%ld ms, OK pressed again %ld times, held rows retried %ld\n",
                vendas, segundos, double(vendas) / segundos, maisLonga, maiorEspera, tentativasAMais, conflitos);
}

} // namespace caixas_teste
