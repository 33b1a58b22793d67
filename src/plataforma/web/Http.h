// Http.h - HTTP(S) requests over libcurl, each with a time limit.
#pragma once
#include "plataforma/sistema/Excecoes.h"
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace web {

// The service did not answer: refused, unknown host, TLS failure, time limit.
class ESemResposta : public Exception {
public:
    using Exception::Exception;
};

// The service answered with a status other than 2xx.
class EHttpStatus : public Exception {
public:
    EHttpStatus(long status, const std::string& texto);
    long Status() const { return m_status; }

private:
    long m_status;
};

// The body grew past the client's LimiteBytes; the transfer was ended there.
class ELimiteExcedido : public Exception {
public:
    using Exception::Exception;
};

// The library's one global set-up, before the first transfer of any client.
void IniciarCurl();

struct RespostaHttp {
    long status = 0;
    std::string linhaDeStatus;  // the last status line as the server wrote it ("HTTP/1.1 404 Not Found")
    std::string corpo;
};

// A client certificate for HTTPS: a PKCS#12 file, or its bytes in memory (never written to a file), and its
// password. The password is a secret: it goes to the TLS library only, never into a message or a log.
struct CertificadoCliente {
    std::string Arquivo;
    std::string Senha;
    std::string Dados;  // the PKCS#12 bytes; when set, Arquivo is not read
    // A PEM certificate and its PEM private key instead (files, or their bytes in memory), as banks hand them.
    std::string ArquivoPem, ArquivoChavePem;
    std::string Pem, ChavePem;
};

class ClienteHttp {
public:
    // Limits in milliseconds: connecting, and a whole request (0: none, for long downloads); a transfer that
    // stalls (under 1 byte/s) for SemProgressoMs ends too.
    int ConexaoMs = 15000;
    int TotalMs = 0;
    int SemProgressoMs = 60000;
    // Largest body taken, in bytes (0: any); a larger one raises ELimiteExcedido.
    std::size_t LimiteBytes = 0;
    // A PEM file of the authorities trusted for HTTPS; empty: the system's.
    std::string CertificadosCA;
    // Presented to the server when it asks for one (empty Arquivo and Dados: none).
    CertificadoCliente Certificado;
    // Lowest TLS version taken for https: 12 for 1.2, 13 for 1.3; 0: the library's default.
    int TlsMinimo = 0;
    // An HTTP proxy ("host:port"; empty: none) and its user; the password is a secret like the certificate's.
    std::string Proxy, ProxyUsuario, ProxySenha;
    // Further request headers, whole lines ("Authorization: Bearer ..."); they may hold secrets: sent only,
    // never put into a message or a log.
    std::vector<std::string> Cabecalhos;
    // Called while a transfer runs (a window may repaint there); returning false ends it as ESemResposta.
    std::function<bool()> AoProgredir;

    // GET of the address; whatever status the server answered. Raises ESemResposta when none came.
    RespostaHttp Get(const std::string& endereco) const;
    // GET that also raises EHttpStatus when the status is not 2xx; the body.
    std::string Baixar(const std::string& endereco) const;
    // POST of corpo as tipoConteudo (the whole Content-Type value); whatever status the server answered.
    RespostaHttp Post(const std::string& endereco, const std::string& corpo, const std::string& tipoConteudo) const;

    // Any method ("PUT", "DELETE", "PATCH" ...), with a body when corpo is set; whatever status the server
    // answered. Only GET follows redirects.
    RespostaHttp Requisitar(const std::string& metodo, const std::string& endereco, const std::string* corpo = nullptr,
                            const std::string& tipoConteudo = "application/json") const;
};

} // namespace web
