// ProxyDeTeste.h - a TCP relay on 127.0.0.1 in front of the test server, for the lost-connection paths: it can
// let a commit reach the server and then cut the link before the client hears the answer.
#pragma once
#include "plataforma/web/ServidorHttpFalso.h"  // the fakes' listening socket and accept-or-stop routine
#include <arpa/inet.h>
#include <atomic>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

class ProxyDeTeste {
public:
    // In front of the loopback server named as connections name it ("127.0.0.1/3050", "127.0.0.1"); listens
    // on a free loopback port.
    explicit ProxyDeTeste(const std::string& servidor)
        : m_destino(servidor.find('/') == std::string::npos ? 3050 : std::stoi(servidor.substr(servidor.find('/') + 1)))
    {
        m_escuta = SocketEscutandoNoLoopback(m_porta);
        (void)!::pipe(m_parar);
        m_aceitar = std::thread([this] { Aceitar(); });
    }
    ~ProxyDeTeste()
    {
        (void)!::write(m_parar[1], "x", 1);
        m_aceitar.join();
        std::vector<std::thread> ligacoes;
        {
            std::lock_guard<std::mutex> l(m_trava);
            ligacoes.swap(m_ligacoes);
        }
        for (auto& t : ligacoes)
            t.join();
        ::close(m_escuta);
        ::close(m_parar[0]);
        ::close(m_parar[1]);
    }
    ProxyDeTeste(const ProxyDeTeste&) = delete;
    ProxyDeTeste& operator=(const ProxyDeTeste&) = delete;

    int Porta() const { return m_porta; }
    // The server name for a connection through the relay ("127.0.0.1/port").
    std::string Servidor() const { return "127.0.0.1/" + std::to_string(m_porta); }

    // From now on each request of a client reaches the server and, once its answer is there, salvo is asked
    // (on the relay's thread) whether the work is saved; the first time it says so, that answer is dropped and
    // the link closed on both sides: the commit's answer never comes. (The wire is encrypted: the relay
    // cannot read the requests, so it asks the database.)
    void CortarQuandoSalvo(std::function<bool()> salvo)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_salvo = std::move(salvo);
        m_armado = true;
    }
    // Links cut so far.
    int Cortes() const { return m_cortes; }

private:
    void Aceitar()
    {
        for (;;) {
            const int cliente = ConexaoOuParada(m_escuta, m_parar[0]);
            if (cliente < 0)
                return;
            const int servidor = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(uint16_t(m_destino));
            if (::connect(servidor, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                ::close(servidor);
                ::close(cliente);
                continue;
            }
            std::lock_guard<std::mutex> l(m_trava);
            m_ligacoes.emplace_back([this, cliente, servidor] { Repassar(cliente, servidor); });
        }
    }

    static bool EscreverTudo(int s, const char* p, ssize_t n)
    {
        while (n > 0) {
            const ssize_t w = ::send(s, p, size_t(n), MSG_NOSIGNAL);
            if (w <= 0)
                return false;
            p += w;
            n -= w;
        }
        return true;
    }

    void Repassar(int cliente, int servidor)
    {
        char buf[65536];
        for (;;) {
            pollfd p[3] = {{cliente, POLLIN, 0}, {servidor, POLLIN, 0}, {m_parar[0], POLLIN, 0}};
            if (::poll(p, 3, -1) < 0 || (p[2].revents & POLLIN))
                break;
            if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::recv(cliente, buf, sizeof buf, 0);
                if (n <= 0 || !EscreverTudo(servidor, buf, n))
                    break;
                if (m_armado) {
                    pollfd r{servidor, POLLIN, 0};
                    if (::poll(&r, 1, 10000) <= 0)
                        continue;
                    const ssize_t m = ::recv(servidor, buf, sizeof buf, 0);
                    if (m <= 0)
                        break;
                    std::function<bool()> salvo;
                    {
                        std::lock_guard<std::mutex> l(m_trava);
                        salvo = m_salvo;
                    }
                    if (m_armado && salvo && salvo()) {
                        m_armado = false;
                        ++m_cortes;
                        break;
                    }
                    if (!EscreverTudo(cliente, buf, m))
                        break;
                }
            }
            if (p[1].revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::recv(servidor, buf, sizeof buf, 0);
                if (n <= 0 || !EscreverTudo(cliente, buf, n))
                    break;
            }
        }
        ::shutdown(cliente, SHUT_RDWR);
        ::shutdown(servidor, SHUT_RDWR);
        ::close(cliente);
        ::close(servidor);
    }

    int m_destino;
    int m_escuta = -1;
    int m_porta = 0;
    int m_parar[2] = {-1, -1};
    std::atomic<bool> m_armado{false};
    std::function<bool()> m_salvo;
    std::atomic<int> m_cortes{0};
    std::mutex m_trava;
    std::vector<std::thread> m_ligacoes;
    std::thread m_aceitar;
};
