// ServidorHttpFalso.h - a tiny HTTP/1.0 server on 127.0.0.1 for tests: fixed answers by path, one request
// per connection, served on a thread of its own until the object goes.
#pragma once
#include <arpa/inet.h>
#include <cctype>
#include <functional>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A socket listening on 127.0.0.1:pedida (0: a free port), or -1 when that port cannot be taken; porta gets the
// port taken.
inline int SocketEscutandoNaPorta(int pedida, int& porta)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    int um = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &um, sizeof um);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(pedida));
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(s, 8) != 0) {
        ::close(s);
        return -1;
    }
    socklen_t n = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    porta = ntohs(a.sin_port);
    return s;
}

// A listening socket on a free loopback port (written to porta), for the fake servers.
inline int SocketEscutandoNoLoopback(int& porta)
{
    return SocketEscutandoNaPorta(0, porta);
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

// One request as the fake server read it.
struct PedidoHttpFalso {
    std::string metodo, caminho;
    std::string cabecalhos;  // the header lines as sent, each ending in CRLF
    std::string corpo;
};

// What a fake web server answers, by path, and the paths asked for; shared by the HTTP and HTTPS fakes.
class RespostasHttpFalsas {
public:
    struct Resposta {
        int status = 200;
        std::string corpo;
        bool derrubar = false;  // close the connection without an answer
    };

    // The answer for a path ("/a/b.txt"); any other path gets 404.
    void Responder(const std::string& caminho, Resposta r)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_respostas[caminho] = std::move(r);
    }
    // Answers every request through f instead of the table by path (a service with state, a sequence).
    void ResponderCom(std::function<Resposta(const PedidoHttpFalso&)> f)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_funcao = std::move(f);
    }
    // Paths asked for, in order.
    std::vector<std::string> Pedidos() const
    {
        std::lock_guard<std::mutex> l(m_trava);
        return m_pedidos;
    }
    // The whole requests, in order.
    std::vector<PedidoHttpFalso> PedidosCompletos() const
    {
        std::lock_guard<std::mutex> l(m_trava);
        return m_completos;
    }

protected:
    // A listening socket on a free loopback port, and the pipe that stops the serving thread.
    // On 127.0.0.1:pedida (0: a free port); std::runtime_error when that port cannot be taken.
    void Escutar(int pedida = 0)
    {
        m_escuta = SocketEscutandoNaPorta(pedida, m_porta);
        if (m_escuta < 0)
            throw std::runtime_error("port " + std::to_string(pedida) + " of 127.0.0.1 cannot be taken");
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
        const size_t fimCabecalho = pedido.find("\r\n\r\n");
        PedidoHttpFalso p;
        p.metodo = pedido.substr(0, pedido.find(' '));
        const size_t i = pedido.find(' ') + 1;
        p.caminho = pedido.substr(i, pedido.find(' ', i) - i);
        const size_t linha1 = pedido.find("\r\n") + 2;
        p.cabecalhos = pedido.substr(linha1, fimCabecalho + 2 - linha1);
        size_t tamanho = 0;
        for (size_t a = 0; a < p.cabecalhos.size();) {
            const size_t b = p.cabecalhos.find("\r\n", a);
            std::string l = p.cabecalhos.substr(a, b - a);
            for (size_t k = 0; k < l.size() && l[k] != ':'; ++k)
                l[k] = char(std::tolower(static_cast<unsigned char>(l[k])));
            if (l.rfind("content-length:", 0) == 0)
                tamanho = std::stoul(l.substr(15));
            a = b + 2;
        }
        p.corpo = pedido.substr(fimCabecalho + 4);
        while (p.corpo.size() < tamanho) {
            const long n = ler(buf, sizeof buf);
            if (n <= 0)
                return;
            p.corpo.append(buf, size_t(n));
        }
        Resposta r{404, "nada aqui"};
        std::function<Resposta(const PedidoHttpFalso&)> funcao;
        {
            std::lock_guard<std::mutex> l(m_trava);
            m_pedidos.push_back(p.caminho);
            m_completos.push_back(p);
            funcao = m_funcao;
            if (auto it = m_respostas.find(p.caminho); it != m_respostas.end())
                r = it->second;
        }
        if (funcao)
            r = funcao(p);
        if (r.derrubar)
            return;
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
    std::vector<PedidoHttpFalso> m_completos;
    std::function<Resposta(const PedidoHttpFalso&)> m_funcao;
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
