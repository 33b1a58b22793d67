// EmuladorBalanca.h - a scale on a pseudo-terminal for tests: the component opens Porta() as its serial port and
// the emulator answers each request of the emulator's protocol (plataforma/dispositivos/Balanca.h) on a thread of
// its own, with the answer the test set. While it lives the emulator's driver serves its model.
#pragma once
#include "plataforma/dispositivos/Balanca.h"
#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>

class EmuladorBalanca {
public:
    explicit EmuladorBalanca(TACBrBALModelo pModelo = balUrano) : m_modelo(pModelo)
    {
        m_mestre = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        char nome[128] = {};
        if (m_mestre < 0 || ::grantpt(m_mestre) != 0 || ::unlockpt(m_mestre) != 0 ||
            ::ptsname_r(m_mestre, nome, sizeof nome) != 0)
            throw std::runtime_error("pseudo-terminal indisponível");
        m_porta = nome;
        // The emulator keeps the terminal side open too: the master never sees a hang-up between two uses,
        // and the line is raw (no echo of the answers) before the component first opens it.
        m_escravo = ::open(nome, O_RDWR | O_NOCTTY | O_CLOEXEC);
        termios t{};
        ::tcgetattr(m_escravo, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(m_escravo, TCSANOW, &t);
        if (::pipe2(m_parar, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe");
        m_driverAntes =
            TACBrBAL::DefinirDriver(m_modelo, [] { return std::make_unique<TBalancaDriverEmulador>(); });
        m_servico = std::thread([this] { Servir(); });
    }
    ~EmuladorBalanca()
    {
        const char c = 1;
        [[maybe_unused]] const ssize_t n = ::write(m_parar[1], &c, 1);
        m_servico.join();
        TACBrBAL::DefinirDriver(m_modelo, std::move(m_driverAntes));
        for (int fd : {m_mestre, m_escravo, m_parar[0], m_parar[1]})
            ::close(fd);
    }
    EmuladorBalanca(const EmuladorBalanca&) = delete;
    EmuladorBalanca& operator=(const EmuladorBalanca&) = delete;

    // The terminal the component opens ("/dev/pts/N").
    const std::string& Porta() const { return m_porta; }

    // A stable weight, as the scale writes it ("0.7325").
    void Peso(const std::string& pKg) { Responder("P" + pKg); }
    void Instavel() { Responder("I"); }
    void Negativo() { Responder("N"); }
    void Sobrepeso() { Responder("S"); }
    void ErroDeLeitura() { Responder("E"); }
    // Requests stay unanswered: the component's reading times out.
    void SemResposta()
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_resposta.reset();
    }
    // Any answer line (CR and LF are added).
    void Responder(const std::string& pLinha)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_resposta = pLinha;
    }
    // Requests received so far.
    int Pedidos() const { return m_pedidos; }

private:
    void Servir()
    {
        for (;;) {
            pollfd p[2] = {{m_mestre, POLLIN, 0}, {m_parar[0], POLLIN, 0}};
            if (::poll(p, 2, -1) < 0 || (p[1].revents & POLLIN))
                return;
            char lido[64];
            const ssize_t n = ::read(m_mestre, lido, sizeof lido);
            for (ssize_t i = 0; i < n; ++i) {
                if (lido[i] != TBalancaDriverEmulador::cPedido)
                    continue;
                std::optional<std::string> resposta;
                {
                    std::lock_guard<std::mutex> l(m_trava);
                    resposta = m_resposta;
                }
                ++m_pedidos;
                if (resposta) {
                    const std::string linha = *resposta + "\r\n";
                    [[maybe_unused]] const ssize_t e = ::write(m_mestre, linha.data(), linha.size());
                }
            }
        }
    }

    TACBrBALModelo m_modelo;
    TBalancaFabricaDriver m_driverAntes;
    int m_mestre = -1, m_escravo = -1;
    int m_parar[2] = {-1, -1};
    std::string m_porta;
    std::mutex m_trava;
    std::optional<std::string> m_resposta;
    std::atomic<int> m_pedidos{0};
    std::thread m_servico;
};
