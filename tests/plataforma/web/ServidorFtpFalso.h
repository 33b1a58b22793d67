// ServidorFtpFalso.h - a tiny FTP server on 127.0.0.1 for tests: one account, the files of its home folder
// held in memory, passive transfers. Each control connection is served on a thread of its own until the
// object goes. It knows what the client of the web layer sends: USER, PASS, PWD, CWD, TYPE, EPSV, PASV,
// SIZE, RETR, LIST, QUIT.
#pragma once
#include "plataforma/web/ServidorHttpFalso.h"
#include <arpa/inet.h>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

class ServidorFtpFalso {
public:
    explicit ServidorFtpFalso(std::string usuario = "ftp", std::string senha = "segredo")
        : m_usuario(std::move(usuario)), m_senha(std::move(senha))
    {
        m_escuta = SocketEscutandoNoLoopback(m_porta);
        (void)!::pipe(m_parar);
        m_fio = std::thread([this] { Servir(); });
    }

    ~ServidorFtpFalso()
    {
        const char c = 0;
        (void)!::write(m_parar[1], &c, 1);
        m_fio.join();
        std::vector<std::thread> sessoes;
        {
            std::lock_guard<std::mutex> l(m_trava);
            sessoes.swap(m_sessoes);
        }
        for (auto& s : sessoes)
            s.join();
        ::close(m_escuta);
        ::close(m_parar[0]);
        ::close(m_parar[1]);
    }

    ServidorFtpFalso(const ServidorFtpFalso&) = delete;
    ServidorFtpFalso& operator=(const ServidorFtpFalso&) = delete;

    int Porta() const { return m_porta; }
    // "127.0.0.1:port", as the station setting names the server.
    std::string Endereco() const { return "127.0.0.1:" + std::to_string(m_porta); }

    // A file of the home folder; data is the date its listing shows ("MM-DD-YYYY").
    void Arquivo(const std::string& nome, const std::string& conteudo, const std::string& data = "03-15-2026")
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_arquivos[nome] = {conteudo, data};
    }
    // RETR of that name answers 550 although the file exists.
    void RecusarTransferencia(const std::string& nome)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_recusados.push_back(nome);
    }
    // Runs on the server's thread when a transfer of that name begins (what happens meanwhile).
    void AoTransferir(std::function<void(const std::string& nome)> acao)
    {
        std::lock_guard<std::mutex> l(m_trava);
        m_aoTransferir = std::move(acao);
    }

    // Every command line received, in order (without its line break).
    std::vector<std::string> Comandos() const
    {
        std::lock_guard<std::mutex> l(m_trava);
        return m_comandos;
    }
    // The file names sent by RETR.
    std::vector<std::string> Enviados() const
    {
        std::lock_guard<std::mutex> l(m_trava);
        return m_enviados;
    }
    int Logins() const
    {
        std::lock_guard<std::mutex> l(m_trava);
        return m_logins;
    }

private:
    struct Conteudo {
        std::string bytes, data;
    };

    void Servir()
    {
        for (int c; (c = ConexaoOuParada(m_escuta, m_parar[0])) >= 0;) {
            std::lock_guard<std::mutex> l(m_trava);
            m_sessoes.emplace_back([this, c] {
                Sessao(c);
                ::close(c);
            });
        }
    }

    static bool Enviar(int s, const std::string& texto)
    {
        for (size_t feito = 0; feito < texto.size();) {
            const long n = ::send(s, texto.data() + feito, texto.size() - feito, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            feito += size_t(n);
        }
        return true;
    }

    // The next command line, or false when the client went or the server stops.
    bool Linha(int c, std::string& buffer, std::string& linha)
    {
        for (;;) {
            const size_t fim = buffer.find("\r\n");
            if (fim != std::string::npos) {
                linha = buffer.substr(0, fim);
                buffer.erase(0, fim + 2);
                return true;
            }
            pollfd p[2] = {{c, POLLIN, 0}, {m_parar[0], POLLIN, 0}};
            if (::poll(p, 2, -1) < 0 || (p[1].revents & POLLIN))
                return false;
            char b[1024];
            const long n = ::recv(c, b, sizeof b, 0);
            if (n <= 0)
                return false;
            buffer.append(b, size_t(n));
        }
    }

    // Sends bytes over the passive data connection between 150 and 226.
    bool Transferir(int c, int& passiva, const std::string& bytes)
    {
        if (passiva < 0)
            return Enviar(c, "425 Use PASV or EPSV first\r\n");
        Enviar(c, "150 Opening data connection\r\n");
        const int d = ConexaoOuParada(passiva, m_parar[0]);
        ::close(passiva);
        passiva = -1;
        if (d < 0)
            return false;
        Enviar(d, bytes);
        ::shutdown(d, SHUT_WR);
        ::close(d);
        return Enviar(c, "226 Transfer complete\r\n");
    }

    void Sessao(int c)
    {
        Enviar(c, "220 Servidor de teste\r\n");
        std::string buffer, linha, usuario;
        bool logado = false;
        int passiva = -1;
        while (Linha(c, buffer, linha)) {
            const size_t esp = linha.find(' ');
            std::string cmd = linha.substr(0, esp);
            const std::string arg = esp == std::string::npos ? "" : linha.substr(esp + 1);
            for (char& ch : cmd)
                ch = char(toupper(static_cast<unsigned char>(ch)));
            {
                std::lock_guard<std::mutex> l(m_trava);
                m_comandos.push_back(linha);
            }
            if (cmd == "USER") {
                usuario = arg;
                Enviar(c, "331 Password required\r\n");
            } else if (cmd == "PASS") {
                logado = usuario == m_usuario && arg == m_senha;
                if (logado) {
                    std::lock_guard<std::mutex> l(m_trava);
                    ++m_logins;
                }
                Enviar(c, logado ? "230 Logged in\r\n" : "530 Login incorrect\r\n");
            } else if (cmd == "QUIT") {
                Enviar(c, "221 Bye\r\n");
                break;
            } else if (!logado) {
                Enviar(c, "530 Please login with USER and PASS\r\n");
            } else if (cmd == "PWD") {
                Enviar(c, "257 \"/\" is the current directory\r\n");
            } else if (cmd == "CWD") {
                Enviar(c, arg == "/" ? "250 OK\r\n" : "550 No such directory\r\n");
            } else if (cmd == "TYPE") {
                Enviar(c, "200 Type set\r\n");
            } else if (cmd == "EPSV" || cmd == "PASV") {
                if (passiva >= 0)
                    ::close(passiva);
                int porta = 0;
                passiva = SocketEscutandoNoLoopback(porta);
                Enviar(c, cmd == "EPSV" ? "229 Entering Extended Passive Mode (|||" + std::to_string(porta) + "|)\r\n"
                                        : "227 Entering Passive Mode (127,0,0,1," + std::to_string(porta / 256) + ","
                                              + std::to_string(porta % 256) + ")\r\n");
            } else if (cmd == "SIZE") {
                Conteudo a;
                Enviar(c, Achar(arg, a) ? "213 " + std::to_string(a.bytes.size()) + "\r\n" : "550 Not found\r\n");
            } else if (cmd == "RETR") {
                Conteudo a;
                if (!Achar(arg, a) || Recusado(arg)) {
                    Enviar(c, "550 Not available\r\n");
                    continue;
                }
                Avisar(arg);
                {
                    std::lock_guard<std::mutex> l(m_trava);
                    m_enviados.push_back(arg);
                }
                Transferir(c, passiva, a.bytes);
            } else if (cmd == "LIST") {
                std::string lista;
                {
                    std::lock_guard<std::mutex> l(m_trava);
                    for (const auto& [nome, a] : m_arquivos)
                        if (arg.empty() || arg == nome)
                            lista += a.data + "  10:30AM  " + std::to_string(a.bytes.size()) + " " + nome + "\r\n";
                }
                Transferir(c, passiva, lista);
            } else {
                Enviar(c, "502 Command not implemented\r\n");
            }
        }
        if (passiva >= 0)
            ::close(passiva);
    }

    bool Achar(const std::string& nome, Conteudo& a) const
    {
        std::lock_guard<std::mutex> l(m_trava);
        auto it = m_arquivos.find(nome);
        if (it == m_arquivos.end())
            return false;
        a = it->second;
        return true;
    }
    bool Recusado(const std::string& nome) const
    {
        std::lock_guard<std::mutex> l(m_trava);
        for (const auto& r : m_recusados)
            if (r == nome)
                return true;
        return false;
    }
    void Avisar(const std::string& nome)
    {
        std::function<void(const std::string&)> acao;
        {
            std::lock_guard<std::mutex> l(m_trava);
            acao = m_aoTransferir;
        }
        if (acao)
            acao(nome);
    }

    std::string m_usuario, m_senha;
    int m_escuta = -1, m_porta = 0;
    int m_parar[2] = {-1, -1};
    std::thread m_fio;
    mutable std::mutex m_trava;
    std::vector<std::thread> m_sessoes;
    std::map<std::string, Conteudo> m_arquivos;
    std::vector<std::string> m_recusados;
    std::function<void(const std::string&)> m_aoTransferir;
    std::vector<std::string> m_comandos, m_enviados;
    int m_logins = 0;
};
