// ServidorHttpFalso.h - a tiny HTTP/1.0 server on 127.0.0.1 for tests: fixed answers by path, one request
// per connection, served on a thread of its own until the object goes.
#pragma once
#include <arpa/inet.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

class ServidorHttpFalso {
public:
    struct Resposta {
        int status = 200;
        std::string corpo;
    };

    ServidorHttpFalso()
    {
        m_escuta = ::socket(AF_INET, SOCK_STREAM, 0);
        int um = 1;
        ::setsockopt(m_escuta, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(m_escuta, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_escuta, 8);
        socklen_t n = sizeof a;
        ::getsockname(m_escuta, reinterpret_cast<sockaddr*>(&a), &n);
        m_porta = ntohs(a.sin_port);
        ::pipe(m_parar);
        m_fio = std::thread([this] { Servir(); });
    }

    ~ServidorHttpFalso()
    {
        const char c = 0;
        (void)!::write(m_parar[1], &c, 1);
        m_fio.join();
        ::close(m_escuta);
        ::close(m_parar[0]);
        ::close(m_parar[1]);
    }

    ServidorHttpFalso(const ServidorHttpFalso&) = delete;
    ServidorHttpFalso& operator=(const ServidorHttpFalso&) = delete;

    // The answer for a path ("/a/b.txt"); any other path gets 404.
    void Responder(const std::string& caminho, Resposta r)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_respostas[caminho] = std::move(r);
    }
    std::string Url(const std::string& caminho) const
    {
        return "http://127.0.0.1:" + std::to_string(m_porta) + caminho;
    }
    // Paths asked for, in order.
    std::vector<std::string> Pedidos() const
    {
        std::lock_guard<std::mutex> l(m_trava);
        return m_pedidos;
    }

private:
    void Servir()
    {
        for (;;) {
            pollfd p[2] = {{m_escuta, POLLIN, 0}, {m_parar[0], POLLIN, 0}};
            if (::poll(p, 2, -1) < 0 || (p[1].revents & POLLIN))
                return;
            const int c = ::accept(m_escuta, nullptr, nullptr);
            if (c < 0)
                continue;
            Atender(c);
            ::close(c);
        }
    }

    void Atender(int c)
    {
        std::string pedido;
        char buf[4096];
        while (pedido.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0)
                return;
            pedido.append(buf, size_t(n));
        }
        const size_t i = pedido.find(' ') + 1;
        const std::string caminho = pedido.substr(i, pedido.find(' ', i) - i);
        Resposta r{404, "nada aqui"};
        {
            std::lock_guard<std::mutex> l(m_trava);
            m_pedidos.push_back(caminho);
            if (auto it = m_respostas.find(caminho); it != m_respostas.end())
                r = it->second;
        }
        const std::string saida = "HTTP/1.0 " + std::to_string(r.status) + " X\r\nContent-Length: "
            + std::to_string(r.corpo.size()) + "\r\nConnection: close\r\n\r\n" + r.corpo;
        for (size_t feito = 0; feito < saida.size();) {
            const ssize_t n = ::send(c, saida.data() + feito, saida.size() - feito, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            feito += size_t(n);
        }
    }

    int m_escuta = -1;
    int m_parar[2] = {-1, -1};
    int m_porta = 0;
    mutable std::mutex m_trava;
    std::map<std::string, Resposta> m_respostas;
    std::vector<std::string> m_pedidos;
    std::thread m_fio;
};
