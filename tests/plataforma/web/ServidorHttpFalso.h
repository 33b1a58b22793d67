// ServidorHttpFalso.h - a tiny HTTP/1.0 server on 127.0.0.1 for tests: fixed answers by path, one request
// per connection, served on a thread of its own until the object goes.
#pragma once
#include <arpa/inet.h>
#include <functional>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A listening socket on a free loopback port (written to porta), for the fake servers.
inline int SocketEscutandoNoLoopback(int& porta)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    int um = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(s, 8);
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    porta = ntohs(a.sin_port);
    return s;
}

// The next connection on s, or -1 once something is written to the pipe end parar.
inline int ConexaoOuParada(int s, int parar)
{
    for (;;) {
        pollfd p[2] = {{s, POLLIN, 0}, {parar, POLLIN, 0}};
        if (::poll(p, 2, -1) < 0 || (p[1].revents & POLLIN))
            return -1;
        const int c = ::accept(s, nullptr, nullptr);
        if (c >= 0)
            return c;
    }
}

// What a fake web server answers, by path, and the paths asked for; shared by the HTTP and HTTPS fakes.
class RespostasHttpFalsas {
public:
    struct Resposta {
        int status = 200;
        std::string corpo;
    };

    // The answer for a path ("/a/b.txt"); any other path gets 404.
    void Responder(const std::string& caminho, Resposta r)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_respostas[caminho] = std::move(r);
    }
    // Paths asked for, in order.
    std::vector<std::string> Pedidos() const
    {
        std::lock_guard<std::mutex> l(m_trava);
        return m_pedidos;
    }

protected:
    // A listening socket on a free loopback port, and the pipe that stops the serving thread.
    void Escutar()
    {
        m_escuta = SocketEscutandoNoLoopback(m_porta);
        (void)!::pipe(m_parar);
    }
    void Fechar()
    {
        ::close(m_escuta);
        ::close(m_parar[0]);
        ::close(m_parar[1]);
    }
    void PedirParada()
    {
        const char c = 0;
        (void)!::write(m_parar[1], &c, 1);
    }
    // The next connection, or -1 once asked to stop.
    int Aceitar() { return ConexaoOuParada(m_escuta, m_parar[0]); }
    // Reads a request with ler (bytes read, 0 or less at the end) and writes the answer with escrever.
    void Atender(const std::function<long(char*, size_t)>& ler, const std::function<long(const char*, size_t)>& escrever)
    {
        std::string pedido;
        char buf[4096];
        while (pedido.find("\r\n\r\n") == std::string::npos) {
            const long n = ler(buf, sizeof buf);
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
            const long n = escrever(saida.data() + feito, saida.size() - feito);
            if (n <= 0)
                return;
            feito += size_t(n);
        }
    }

    int m_porta = 0;

private:
    int m_escuta = -1;
    int m_parar[2] = {-1, -1};
    mutable std::mutex m_trava;
    std::map<std::string, Resposta> m_respostas;
    std::vector<std::string> m_pedidos;
};

class ServidorHttpFalso : public RespostasHttpFalsas {
public:
    ServidorHttpFalso()
    {
        Escutar();
        m_fio = std::thread([this] { Servir(); });
    }

    ~ServidorHttpFalso()
    {
        PedirParada();
        m_fio.join();
        Fechar();
    }

    ServidorHttpFalso(const ServidorHttpFalso&) = delete;
    ServidorHttpFalso& operator=(const ServidorHttpFalso&) = delete;

    std::string Url(const std::string& caminho) const
    {
        return "http://127.0.0.1:" + std::to_string(m_porta) + caminho;
    }

private:
    void Servir()
    {
        for (int c; (c = Aceitar()) >= 0;) {
            Atender([c](char* b, size_t n) { return long(::recv(c, b, n, 0)); },
                    [c](const char* b, size_t n) { return long(::send(c, b, n, MSG_NOSIGNAL)); });
            ::close(c);
        }
    }

    std::thread m_fio;
};
