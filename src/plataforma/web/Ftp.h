// Ftp.h - an FTP client over libcurl: one account, passive transfers, the logged-in connection kept between
// requests until Disconnect.
//
// The account's password goes to the library as an option, never inside an address, so no error text can
// carry it.
#pragma once
#include "plataforma/web/Http.h"
#include <memory>
#include <string>

namespace web {

// The server answered no (login refused, file missing, transfer refused): its reply code and text.
class EFtpResposta : public Exception {
public:
    EFtpResposta(long codigo, const std::string& texto);
    long Codigo() const { return m_codigo; }

private:
    long m_codigo;
};

class ClienteFtp {
public:
    ClienteFtp();
    ~ClienteFtp();
    ClienteFtp(const ClienteFtp&) = delete;
    ClienteFtp& operator=(const ClienteFtp&) = delete;

    std::string Host;
    std::string Username;
    std::string Password;
    int Port = 21;
    // Off: the server opens the data connections (active mode).
    bool Passive = true;
    // Limits in milliseconds: connecting and each server reply; a transfer that stalls (under 1 byte/s) for
    // SemProgressoMs ends too.
    int ConexaoMs = 15000;
    int RespostaMs = 30000;
    int SemProgressoMs = 60000;

    // Logs in with the account. Raises ESemResposta when the server cannot be reached, EFtpResposta when it
    // refuses the login; Connected is then false.
    void Connect();
    bool Connected() const { return m_conectado; }
    // Ends the session (QUIT); nothing happens when none is open.
    void Disconnect();

    // Downloads the file of that name in the session's current folder into arquivoLocal (a path of this
    // machine), overwriting it. The bytes go to a file beside it that takes the name only at the end: a failed
    // transfer leaves no file behind. A name with a folder separator or a line break is refused (EFtpResposta
    // 501). Raises as Connect, and when not connected.
    void Get(const std::string& nomeRemoto, const std::string& arquivoLocal);
    // The server's listing (LIST) of that name, as text. Raises as Get.
    std::string List(const std::string& nome);

private:
    struct Sessao;
    void* Preparar(const std::string& caminho);
    void Executar(void* h, const std::string& oQue);
    std::unique_ptr<Sessao> m_sessao;
    bool m_conectado = false;
};

} // namespace web
