// ServidorSmtpFalso.h - a small SMTP server on 127.0.0.1 for tests: in clear, with STARTTLS, or with TLS from the
// start (a self-signed certificate for 127.0.0.1); AUTH PLAIN and LOGIN against one account; recipients it
// refuses; every message it took kept with its envelope. One connection at a time, on a thread of its own until
// the object goes. Links OpenSSL::SSL.
#pragma once
#include "plataforma/web/CertificadoFalso.h"
#include "plataforma/web/ServidorHttpFalso.h"
#include <csignal>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <pthread.h>
#include <set>
#include <string>
#include <vector>

class ServidorSmtpFalso : private RespostasHttpFalsas {
public:
    enum class Modo { Claro, StartTls, TlsDireto };

    // What a client left with the server: one message, or a session that ended before one.
    struct Sessao {
        bool tls = false;                 // the message went encrypted
        std::string usuario, senha;       // as the client authenticated (empty: it did not)
        bool autenticado = false;
        std::string de;                   // MAIL FROM, without the brackets
        std::vector<std::string> para;    // RCPT TO accepted, in order
        std::string dados;                // after DATA, dots unstuffed, without the final "."
    };

    explicit ServidorSmtpFalso(Modo modo = Modo::Claro) : m_modo(modo)
    {
        Escutar();
        m_fio = std::thread([this] { Servir(); });
    }

    ~ServidorSmtpFalso()
    {
        PedirParada();
        m_fio.join();
        Fechar();
    }

    ServidorSmtpFalso(const ServidorSmtpFalso&) = delete;
    ServidorSmtpFalso& operator=(const ServidorSmtpFalso&) = delete;

    int Porta() const { return m_porta; }
    std::string Certificado() const { return m_certificado.Pem(); }
    // With an account the server offers AUTH and takes mail only after it.
    void Conta(const std::string& usuario, const std::string& senha)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_usuario = usuario;
        m_senha = senha;
    }
    void RecusarDestinatario(const std::string& email)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_recusados.insert(email);
    }
    // Messages taken, in order.
    std::vector<Sessao> Mensagens() const
    {
        std::lock_guard<std::mutex> l(m_trava);
        return m_mensagens;
    }
    // Every line the clients sent outside DATA, in order (to see that no secret went in clear).
    std::vector<std::string> Comandos() const
    {
        std::lock_guard<std::mutex> l(m_trava);
        return m_comandos;
    }

    // Base64 back to bytes.
    static std::string Decodificar(const std::string& b64)
    {
        std::string r(b64.size(), '\0');
        const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(r.data()),
                                      reinterpret_cast<const unsigned char*>(b64.data()), int(b64.size()));
        if (n < 0)
            return {};
        size_t tamanho = size_t(n);
        for (size_t i = b64.size(); i > 0 && b64[i - 1] == '=' && tamanho > 0; --i)
            --tamanho;
        r.resize(tamanho);
        return r;
    }

    // The decoded content of the first base64 MIME part, after the first place marca stands in dados.
    static std::string Parte(const std::string& dados, const std::string& marca)
    {
        const size_t i = dados.find(marca);
        if (i == std::string::npos)
            return "<sem parte " + marca + ">";
        size_t p = dados.find("\r\n\r\n", i) + 4;
        std::string b64;
        while (p < dados.size() && dados.compare(p, 2, "--") != 0) {
            const size_t fim = dados.find("\r\n", p);
            b64 += dados.substr(p, fim - p);
            p = fim + 2;
        }
        return Decodificar(b64);
    }

private:
    struct Canal {
        int fd = -1;
        SSL* ssl = nullptr;
        std::string buffer;

        bool Escrever(const std::string& s)
        {
            for (size_t feito = 0; feito < s.size();) {
                const long n = ssl ? SSL_write(ssl, s.data() + feito, int(s.size() - feito))
                                   : long(::send(fd, s.data() + feito, s.size() - feito, MSG_NOSIGNAL));
                if (n <= 0)
                    return false;
                feito += size_t(n);
            }
            return true;
        }
        // A line without its CRLF; false once the client is gone.
        bool Linha(std::string& linha)
        {
            for (;;) {
                if (const size_t i = buffer.find("\r\n"); i != std::string::npos) {
                    linha = buffer.substr(0, i);
                    buffer.erase(0, i + 2);
                    return true;
                }
                char b[4096];
                const long n = ssl ? SSL_read(ssl, b, sizeof b) : long(::recv(fd, b, sizeof b, 0));
                if (n <= 0)
                    return false;
                buffer.append(b, size_t(n));
            }
        }
        bool Cifrar(SSL_CTX* ctx)
        {
            ssl = SSL_new(ctx);
            SSL_set_fd(ssl, fd);
            if (SSL_accept(ssl) == 1)
                return true;
            ERR_clear_error();
            return false;
        }
    };

    static std::string Maiusculas(std::string s)
    {
        for (char& c : s)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }

    static std::string EntreColchetes(const std::string& s)
    {
        const size_t a = s.find('<'), b = s.rfind('>');
        return a == std::string::npos || b == std::string::npos || b < a ? s : s.substr(a + 1, b - a - 1);
    }

    void Servir()
    {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        for (int c; (c = Aceitar()) >= 0;) {
            Canal canal;
            canal.fd = c;
            if (m_modo != Modo::TlsDireto || canal.Cifrar(m_certificado.Contexto()))
                Atender(canal);
            if (canal.ssl) {
                SSL_shutdown(canal.ssl);
                SSL_free(canal.ssl);
            }
            ::close(c);
        }
    }

    bool Credenciais(const std::string& usuario, const std::string& senha, Sessao& s)
    {
        std::lock_guard<std::mutex> l(m_trava);
        s.usuario = usuario;
        s.senha = senha;
        s.autenticado = !m_usuario.empty() && usuario == m_usuario && senha == m_senha;
        return s.autenticado;
    }

    void Atender(Canal& canal)
    {
        Sessao s;
        s.tls = canal.ssl != nullptr;
        std::string linha;
        if (!canal.Escrever("220 127.0.0.1 ESMTP falso\r\n"))
            return;
        while (canal.Linha(linha)) {
            bool comConta;
            {
                std::lock_guard<std::mutex> l(m_trava);
                m_comandos.push_back(linha);
                comConta = !m_usuario.empty();
            }
            const std::string cmd = Maiusculas(linha.substr(0, linha.find(' ')));
            const std::string resto = linha.find(' ') == std::string::npos ? "" : linha.substr(linha.find(' ') + 1);
            std::string r;
            if (cmd == "EHLO") {
                r = "250-127.0.0.1\r\n";
                if (m_modo == Modo::StartTls && !canal.ssl)
                    r += "250-STARTTLS\r\n";
                if (comConta)
                    r += "250-AUTH PLAIN LOGIN\r\n";
                r += "250 8BITMIME\r\n";
            } else if (cmd == "HELO" || cmd == "NOOP" || cmd == "RSET") {
                r = "250 OK\r\n";
            } else if (cmd == "STARTTLS" && m_modo == Modo::StartTls && !canal.ssl) {
                if (!canal.Escrever("220 pronto\r\n") || !canal.Cifrar(m_certificado.Contexto()))
                    return;
                s = Sessao{};
                s.tls = true;
                continue;
            } else if (cmd == "AUTH" && comConta) {
                const std::string mecanismo = Maiusculas(resto.substr(0, resto.find(' ')));
                std::string inicial = resto.find(' ') == std::string::npos ? "" : resto.substr(resto.find(' ') + 1);
                bool ok = false;
                if (mecanismo == "PLAIN") {
                    if (inicial.empty() && !(canal.Escrever("334 \r\n") && canal.Linha(inicial)))
                        return;
                    const std::string d = Decodificar(inicial);
                    const size_t a = d.find('\0'), b = a == std::string::npos ? a : d.find('\0', a + 1);
                    if (b != std::string::npos)
                        ok = Credenciais(d.substr(a + 1, b - a - 1), d.substr(b + 1), s);
                } else if (mecanismo == "LOGIN") {
                    std::string u = inicial, p;
                    if (u.empty() && !(canal.Escrever("334 VXNlcm5hbWU6\r\n") && canal.Linha(u)))
                        return;
                    if (!(canal.Escrever("334 UGFzc3dvcmQ6\r\n") && canal.Linha(p)))
                        return;
                    ok = Credenciais(Decodificar(u), Decodificar(p), s);
                }
                r = ok ? "235 2.7.0 Authentication successful\r\n" : "535 5.7.8 Authentication credentials invalid\r\n";
            } else if (cmd == "MAIL") {
                if (comConta && !s.autenticado) {
                    r = "530 5.7.0 Authentication required\r\n";
                } else {
                    s.de = EntreColchetes(resto);
                    s.para.clear();
                    r = "250 OK\r\n";
                }
            } else if (cmd == "RCPT") {
                const std::string para = EntreColchetes(resto);
                std::lock_guard<std::mutex> l(m_trava);
                if (m_recusados.count(para)) {
                    r = "550 5.1.1 No such user\r\n";
                } else {
                    s.para.push_back(para);
                    r = "250 OK\r\n";
                }
            } else if (cmd == "DATA") {
                if (s.para.empty()) {
                    r = "554 No valid recipients\r\n";
                } else {
                    if (!canal.Escrever("354 Go ahead\r\n"))
                        return;
                    std::string dados;
                    for (;;) {
                        if (!canal.Linha(linha))
                            return;
                        if (linha == ".")
                            break;
                        dados += (linha.rfind("..", 0) == 0 ? linha.substr(1) : linha) + "\r\n";
                    }
                    s.dados = dados;
                    {
                        std::lock_guard<std::mutex> l(m_trava);
                        m_mensagens.push_back(s);
                    }
                    s.para.clear();
                    r = "250 OK queued\r\n";
                }
            } else if (cmd == "QUIT") {
                canal.Escrever("221 Bye\r\n");
                return;
            } else {
                r = "502 Command not implemented\r\n";
            }
            if (!canal.Escrever(r))
                return;
        }
    }

    Modo m_modo;
    CertificadoFalso m_certificado{"mervan-smtp"};
    mutable std::mutex m_trava;
    std::string m_usuario, m_senha;
    std::set<std::string> m_recusados;
    std::vector<Sessao> m_mensagens;
    std::vector<std::string> m_comandos;
    std::thread m_fio;
};
