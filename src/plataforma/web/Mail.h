// Mail.h - the mail component: one message (sender, recipients, subject, bodies, attachments) sent by SMTP over
// libcurl, in clear, with STARTTLS or with TLS from the connection's start.
#pragma once
#include "plataforma/web/Http.h"
#include <string>
#include <vector>

namespace web {

// The server answered no: authentication refused, a recipient or the message refused. Code is the SMTP
// reply code when one came (535, 550 ...), 0 otherwise.
class EMailRecusado : public Exception {
public:
    EMailRecusado(long codigo, const std::string& texto) : Exception(texto), m_codigo(codigo) {}
    long Codigo() const { return m_codigo; }

private:
    long m_codigo;
};

// The message cannot be made: an address that is no address, an attachment that cannot be read.
class EMailInvalido : public Exception {
public:
    using Exception::Exception;
};

enum TMailAttachmentDisposition { adAttachment, adInline };

class TACBrMail {
public:
    // Sender address and the name shown with it.
    std::string From;
    std::string FromName;
    std::string Host;
    // Decimal text; empty: 465 with SSL, else 25.
    std::string Port;
    std::string Username;
    std::string Password;
    // SSL alone: TLS from the connection's start. TLS alone: STARTTLS, required. Both on: TLS from the start on
    // port 465, STARTTLS on any other (587, 25).
    bool SetSSL = false;
    bool SetTLS = false;
    std::string Subject;
    std::string Body;
    // The plain-text alternative of the body; empty: the body alone.
    std::string AltBody;
    bool IsHTML = false;
    // PEM file of the authorities trusted for TLS; empty: the system's.
    std::string CertificadosCA;
    int ConexaoMs = 15000;
    int TotalMs = 120000;

    void AddAddress(const std::string& email, const std::string& nome = "");
    void AddCC(const std::string& email, const std::string& nome = "");
    void AddBCC(const std::string& email);
    void AddReplyTo(const std::string& email, const std::string& nome = "");
    // The file is read when the message is sent; description goes with it.
    void AddAttachment(const std::string& arquivo, const std::string& descricao,
                       TMailAttachmentDisposition disposicao = adAttachment);
    // An attachment made in memory (a document's XML): its bytes go under the file name given.
    void AnexarConteudo(const std::string& conteudo, const std::string& nomeArquivo, const std::string& descricao,
                        TMailAttachmentDisposition disposicao = adAttachment);
    // Recipients, reply-to, subject, bodies and attachments cleared; the account stays.
    void Clear();

    // The message as it goes after DATA (headers and MIME parts; blind copies are not in it).
    std::string MontarMensagem() const;
    // The port used: Port, or its default.
    std::string PortaUsada() const;
    // True when the connection starts in TLS, false when it is in clear or asks for STARTTLS.
    bool TlsDesdeOInicio() const;
    // Every address of the envelope: to, copies and blind copies.
    std::vector<std::string> Envelope() const;
    // Sends the message. Raises ESemResposta (no connection, TLS failure, time limit), EMailRecusado (the
    // server refused) or EMailInvalido. No error text carries the password.
    void Send();

private:
    struct Endereco {
        std::string email, nome;
    };
    struct Anexo {
        std::string arquivo, descricao;
        TMailAttachmentDisposition disposicao;
        bool emMemoria = false;
        std::string conteudo;
    };
    std::vector<Endereco> m_para, m_copias, m_ocultas, m_responder;
    std::vector<Anexo> m_anexos;
};

} // namespace web
