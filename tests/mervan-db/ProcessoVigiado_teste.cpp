// Work in a watched child: a child that works, by processor or by reads, is never cut; one that does nothing
// is killed at the limit; one that falls is told apart from both.
#include "ProcessoVigiado.h"
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

using Cronometro = std::chrono::steady_clock;

} // namespace

TEST(ProcessoVigiado, SoOQueNaoAvancaPeloLimiteEMorto)
{
    QTemporaryDir tmp;
    const std::string arquivo = tmp.filePath("dados").toStdString();
    std::ofstream(arquivo) << std::string(1 << 16, 'x');
    const auto ate = [](int segundos) { return Cronometro::now() + std::chrono::seconds(segundos); };
    const struct {
        const char* nome;
        std::function<std::string()> trabalho;
        ResultadoVigiado::Estado estado;
        std::string saida;
        int codigo, sinal;
    } casos[] = {
        // three times the limit of processor work
        {"calcula", [&] {
             volatile unsigned long long n = 0;
             for (const auto fim = ate(3); Cronometro::now() < fim;)
                 n = n + 1;
             return std::string("calculou");
         },
         ResultadoVigiado::Terminou, "calculou", -1, 0},
        // three times the limit of small reads with pauses between them: next to no processor time
        {"le devagar", [&] {
             const int fd = ::open(arquivo.c_str(), O_RDONLY);
             char bloco[4096];
             for (const auto fim = ate(3); Cronometro::now() < fim;) {
                 [[maybe_unused]] const auto n = ::pread(fd, bloco, sizeof bloco, 0);
                 std::this_thread::sleep_for(std::chrono::milliseconds(100));
             }
             ::close(fd);
             return std::string("leu");
         },
         ResultadoVigiado::Terminou, "leu", -1, 0},
        // an answer far larger than a pipe holds
        {"resposta grande", [] { return std::string(3 << 20, 'r') + std::string(1, '\0') + "fim"; },
         ResultadoVigiado::Terminou, std::string(3 << 20, 'r') + std::string(1, '\0') + "fim", -1, 0},
        {"dorme", [] {
             std::this_thread::sleep_for(std::chrono::seconds(600));
             return std::string("acordou");
         },
         ResultadoVigiado::Parado, "", -1, 0},
        // it waits without ever taking the end request
        {"ignora SIGTERM", [] {
             std::signal(SIGTERM, SIG_IGN);
             ::pause();
             return std::string("voltou");
         },
         ResultadoVigiado::Parado, "", -1, 0},
        {"sai sem resposta", []() -> std::string { std::_Exit(3); }, ResultadoVigiado::Caiu, "", 3, 0},
        {"morre", []() -> std::string {
             ::raise(SIGKILL);
             return "";
         },
         ResultadoVigiado::Caiu, "", -1, SIGKILL},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto inicio = Cronometro::now();
        const auto r = ProcessoVigiado_Executar(c.trabalho, 1);
        EXPECT_EQ(r.estado, c.estado);
        EXPECT_TRUE(r.saida == c.saida) << r.saida.size() << " bytes";
        EXPECT_EQ(r.codigo, c.codigo);
        EXPECT_EQ(r.sinal, c.sinal);
        // a child that stalls is ended in a bounded time, not at its own end
        if (c.estado == ResultadoVigiado::Parado) {
            EXPECT_LT(Cronometro::now() - inicio, std::chrono::seconds(60));
        }
    }
}
