/*
 * Sends mail through a fake SMTP server on the local machine and compares the message and envelope
 * it recorded with what was set on TACBrMail. The fixture gives each test a temporary folder for
 * attachments, and Conta fills in a complete account and message that a test then alters before
 * Send. EMailInvalido means the input was refused locally, EMailRecusado carries the server's
 * reply code, and ESemResposta means that no acceptable connection was made. Several tests also
 * look for the password in the error text, where it must not appear.
 */
#include "plataforma/web/Mail.h"
#include "plataforma/web/ServidorSmtpFalso.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using web::TACBrMail;

namespace {

// The header's value as sent (continuation lines joined), "" when absent.
std::string Cabecalho(const std::string& dados, const std::string& nome)
{
    // The line break put in front lets the first header match like the others, and the + 2 keeps
    // the one that ends the last header.
    const std::string cabecalhos = "\r\n" + dados.substr(0, dados.find("\r\n\r\n") + 2);
    // The search includes the preceding line break and the colon, so "To" does not match inside
    // "Reply-To".
    size_t i = cabecalhos.find("\r\n" + nome + ": ");
    if (i == std::string::npos)
        return "";
    i += 2;
    std::string v;
    size_t p = i + nome.size() + 2;
    for (;;) {
        const size_t fim = cabecalhos.find("\r\n", p);
        v += cabecalhos.substr(p, fim - p);
        p = fim + 2;
        // A line that starts with a space continues the header. The space stays in the value, so
        // "a,\r\n b" is returned as "a, b".
        if (p >= cabecalhos.size() || cabecalhos[p] != ' ')
            break;
    }
    return v;
}

class Mail : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's folder.
        m_pasta = std::filesystem::temp_directory_path() / ("mervan-mail-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_pasta);
    }
    void TearDown() override { std::filesystem::remove_all(m_pasta); }

    std::string Arquivo(const std::string& nome, const std::string& conteudo)
    {
        const auto p = m_pasta / nome;
        // Binary mode keeps the bytes as given, and the temporary stream closes at the end of this
        // statement, so the file is complete before its path is returned.
        std::ofstream(p, std::ios::binary) << conteudo;
        return p.string();
    }

    // Leaves the object ready to send with a login but with neither SetTLS nor SetSSL. Tests that
    // expect plain delivery without a login clear Username afterwards, so this must be called
    // before any change a test makes.
    static void Conta(TACBrMail& m, const ServidorSmtpFalso& s)
    {
        m.Host = "127.0.0.1";
        m.Port = std::to_string(s.Porta());
        m.From = "loja@exemplo.com.br";
        m.FromName = "loja";
        m.Username = "loja@exemplo.com.br";
        m.Password = "s3nh@-Secreta";
        m.CertificadosCA = s.Certificado();
        m.AddAddress("cliente@exemplo.com.br");
        m.Subject = "Arquivo";
        m.Body = "corpo";
    }

    std::filesystem::path m_pasta;
};

TEST_F(Mail, MensagemChegaComCabecalhosCorposEAnexoECopiaOcultaSoNoEnvelope)
{
    ServidorSmtpFalso servidor;
    TACBrMail m;
    m.Host = "127.0.0.1";
    m.Port = std::to_string(servidor.Porta());
    m.From = "loja@exemplo.com.br";
    m.FromName = "Loja Ação";
    m.AddAddress("a@exemplo.com.br");
    m.AddAddress("b@exemplo.com.br");
    m.AddCC("c@exemplo.com.br");
    m.AddBCC("oculto@exemplo.com.br");
    m.AddReplyTo("resposta@exemplo.com.br");
    m.Subject = "Relatório de março";
    m.Body = "<p>Olá</p>";
    m.AltBody = "Olá, texto";
    m.IsHTML = true;
    // These 14 bytes include a NUL, a byte above 127 and a dot alone on a line, which in SMTP
    // marks the end of the message. The length is explicit because of the NUL.
    std::string binario("PK\x03\x04\0\xff\r\n.\r\nfim", 14);
    // The second argument becomes the Content-Description, while the filename in the message is
    // notas.zip without the folder.
    m.AddAttachment(Arquivo("notas.zip", binario), "C:\\Mervan\\notas.zip", web::adInline);
    m.Send();

    const auto msgs = servidor.Mensagens();
    ASSERT_EQ(msgs.size(), 1u);
    const auto& s = msgs[0];
    EXPECT_FALSE(s.tls);
    EXPECT_EQ(s.de, "loja@exemplo.com.br");
    // The envelope lists the To, Cc and Bcc recipients in that order; the hidden one must appear
    // here and nowhere in the message data.
    EXPECT_EQ(s.para, (std::vector<std::string>{"a@exemplo.com.br", "b@exemplo.com.br", "c@exemplo.com.br",
                                                "oculto@exemplo.com.br"}));
    EXPECT_EQ(s.dados.find("oculto@"), std::string::npos) << "a cópia oculta não vai nos cabeçalhos";
    EXPECT_EQ(Cabecalho(s.dados, "To"), "a@exemplo.com.br, b@exemplo.com.br");
    EXPECT_EQ(Cabecalho(s.dados, "Cc"), "c@exemplo.com.br");
    EXPECT_EQ(Cabecalho(s.dados, "Reply-To"), "resposta@exemplo.com.br");
    // Text outside ASCII is sent as a Base64 encoded word, here "Loja Ação" in UTF-8, while the
    // address beside it stays plain.
    EXPECT_EQ(Cabecalho(s.dados, "From"), "=?UTF-8?B?TG9qYSBBw6fDo28=?= <loja@exemplo.com.br>");
    EXPECT_EQ(Cabecalho(s.dados, "Subject"), "=?UTF-8?B?UmVsYXTDs3JpbyBkZSBtYXLDp28=?=");
    EXPECT_EQ(Cabecalho(s.dados, "MIME-Version"), "1.0");
    EXPECT_EQ(ServidorSmtpFalso::Parte(s.dados, "text/plain"), "Olá, texto");
    EXPECT_EQ(ServidorSmtpFalso::Parte(s.dados, "text/html"), "<p>Olá</p>");
    EXPECT_NE(s.dados.find("Content-Disposition: inline; filename=\"notas.zip\""), std::string::npos);
    EXPECT_NE(s.dados.find("Content-Description: C:\\Mervan\\notas.zip"), std::string::npos);
    EXPECT_EQ(ServidorSmtpFalso::Parte(s.dados, "Content-Type: application/octet-stream"), binario);
}

TEST_F(Mail, SemCorpoAlternativoUmaParteSo)
{
    ServidorSmtpFalso servidor;
    TACBrMail m;
    Conta(m, servidor);
    m.Username.clear();
    // The lone dot in the middle must be escaped on the way, or the server would take the message
    // as finished after "linha 1".
    m.Body = "linha 1\r\n.\r\nlinha 3";
    m.Send();
    const auto msgs = servidor.Mensagens();
    ASSERT_EQ(msgs.size(), 1u);
    // With no AltBody and no attachment there is nothing to combine, so the message is a single
    // text/plain part.
    EXPECT_EQ(msgs[0].dados.find("multipart"), std::string::npos);
    EXPECT_EQ(ServidorSmtpFalso::Parte(msgs[0].dados, "text/plain"), "linha 1\r\n.\r\nlinha 3");
}

TEST_F(Mail, ContaAutenticaPorStartTlsOuTlsDireto)
{
    for (auto modo : {ServidorSmtpFalso::Modo::StartTls, ServidorSmtpFalso::Modo::TlsDireto}) {
        SCOPED_TRACE(int(modo));
        ServidorSmtpFalso servidor(modo);
        servidor.Conta("loja@exemplo.com.br", "s3nh@-Secreta");
        TACBrMail m;
        Conta(m, servidor);
        // Exactly one option is on in each round: SetTLS starts in plain text and upgrades with
        // STARTTLS, SetSSL uses TLS from the first byte.
        m.SetTLS = modo == ServidorSmtpFalso::Modo::StartTls;
        m.SetSSL = modo == ServidorSmtpFalso::Modo::TlsDireto;
        m.Send();
        const auto msgs = servidor.Mensagens();
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_TRUE(msgs[0].tls);
        EXPECT_TRUE(msgs[0].autenticado);
        // The recorded password must equal the original, which shows that its symbols survive the
        // login encoding.
        EXPECT_EQ(msgs[0].senha, "s3nh@-Secreta");
    }
}

// The decision is read from TlsDesdeOInicio without a server. With both options on, the port
// decides: 465 or empty gives direct TLS, 587 and 25 give STARTTLS. With one option on, the port
// is ignored, so SSL alone on 587 is still direct.
TEST(MailTls, AmbasAsOpcoesSoComecamEmTlsNaPorta465)
{
    const struct {
        bool ssl, tls;
        const char* porta;
        bool direto;
    } casos[] = {
        {true, true, "465", true},
        {true, true, "", true},      // the default port with SSL is 465
        {true, true, "587", false},  // a submission server only answers STARTTLS
        {true, true, "25", false},
        {true, false, "587", true},  // SSL alone: as asked
        {false, true, "465", false},
        {false, false, "", false},
    };
    for (const auto& c : casos) {
        // Flags and port are joined into one label: both options on port 587 show as "11587".
        SCOPED_TRACE(std::to_string(c.ssl) + std::to_string(c.tls) + c.porta);
        TACBrMail m;
        m.SetSSL = c.ssl;
        m.SetTLS = c.tls;
        m.Port = c.porta;
        EXPECT_EQ(m.TlsDesdeOInicio(), c.direto);
    }
}

TEST_F(Mail, FalhasDoServidorChegamAoChamadorSemASenha)
{
    {
        SCOPED_TRACE("senha errada");
        ServidorSmtpFalso servidor(ServidorSmtpFalso::Modo::StartTls);
        // The account expects another password than the one Conta sets, so the login is refused
        // with 535.
        servidor.Conta("loja@exemplo.com.br", "outra");
        TACBrMail m;
        Conta(m, servidor);
        m.SetTLS = true;
        try {
            m.Send();
            ADD_FAILURE() << "enviou";
        } catch (const web::EMailRecusado& e) {
            EXPECT_EQ(e.Codigo(), 535);
            EXPECT_NE(std::string(e.what()).find("recusou o usuário \"loja@exemplo.com.br\""), std::string::npos) << e.what();
            // Looking for just the start of the password also catches a message that quotes it cut
            // short.
            EXPECT_EQ(std::string(e.what()).find("s3nh@"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(servidor.Mensagens().empty());
    }
    {
        SCOPED_TRACE("destinatário recusado");
        ServidorSmtpFalso servidor;
        servidor.RecusarDestinatario("cliente@exemplo.com.br");
        TACBrMail m;
        Conta(m, servidor);
        m.Username.clear();
        try {
            m.Send();
            ADD_FAILURE() << "enviou";
        } catch (const web::EMailRecusado& e) {
            EXPECT_EQ(e.Codigo(), 550) << e.what();
        }
        // The refused address is the sole recipient, so no message may be recorded.
        EXPECT_TRUE(servidor.Mensagens().empty());
    }
    {
        SCOPED_TRACE("servidor sem STARTTLS e o TLS pedido");
        // This server does not offer STARTTLS. Send must then fail instead of going on in plain
        // text, which would expose login and message.
        ServidorSmtpFalso servidor;
        TACBrMail m;
        Conta(m, servidor);
        m.SetTLS = true;
        EXPECT_THROW(m.Send(), web::ESemResposta);
        EXPECT_TRUE(servidor.Mensagens().empty());
    }
    {
        SCOPED_TRACE("certificado em que não se confia");
        ServidorSmtpFalso servidor(ServidorSmtpFalso::Modo::TlsDireto);
        TACBrMail m;
        Conta(m, servidor);
        // An empty authority file replaces the one Conta took from the server, so this line must
        // come after that call.
        m.CertificadosCA = Arquivo("outra.pem", "");
        m.SetSSL = true;
        EXPECT_THROW(m.Send(), web::ESemResposta);
        EXPECT_TRUE(servidor.Mensagens().empty());
    }
    {
        SCOPED_TRACE("ninguém na porta");
        int porta;
        {
            ServidorSmtpFalso servidor;
            // The port is kept and the server destroyed at the end of the block, leaving nobody to
            // answer.
            porta = servidor.Porta();
        }
        TACBrMail m;
        m.Host = "127.0.0.1";
        m.Port = std::to_string(porta);
        m.Password = "s3nh@-Secreta";
        m.AddAddress("a@exemplo.com.br");
        try {
            m.Send();
            ADD_FAILURE() << "enviou";
        } catch (const web::ESemResposta& e) {
            EXPECT_EQ(std::string(e.what()).find("s3nh@"), std::string::npos) << e.what();
        }
    }
}

TEST_F(Mail, EntradaQueMudariaOsComandosOuCabecalhosERecusada)
{
    TACBrMail m;
    // The first address would add a second RCPT command and the next would close the angle bracket
    // early; the others have no at sign, nothing at all, or a space. AddAddress refuses them on
    // the spot, and the same object is still used to send below.
    for (const char* ruim : {"a@b.com\r\nRCPT TO:<x@y.com>", "a@b.com>", "sem-arroba", "", "a b@c.com"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(m.AddAddress(ruim), web::EMailInvalido);
    }
    // The host is a plain field, so it is checked in Send and not when assigned. A path, a user
    // part, a port or an empty name is refused.
    for (const char* host : {"smtp.exemplo.com/x", "a@b", "127.0.0.1:25", ""}) {
        SCOPED_TRACE(host);
        TACBrMail n;
        n.Host = host;
        n.AddAddress("a@b.com");
        EXPECT_THROW(n.Send(), web::EMailInvalido);
    }

    ServidorSmtpFalso servidor;
    Conta(m, servidor);
    m.Username.clear();
    m.Subject = "Nota\r\nBcc: intruso@exemplo.com";
    m.Send();
    const auto msgs = servidor.Mensagens();
    ASSERT_EQ(msgs.size(), 1u);
    // The CR and the LF each become a space, hence the two spaces: the text stays within the
    // subject and no Bcc header appears.
    EXPECT_EQ(Cabecalho(msgs[0].dados, "Subject"), "Nota  Bcc: intruso@exemplo.com");
    EXPECT_EQ(Cabecalho(msgs[0].dados, "Bcc"), "");
}

TEST_F(Mail, AnexoQueNaoSeLeNaoEnviaNada)
{
    ServidorSmtpFalso servidor;
    TACBrMail m;
    Conta(m, servidor);
    m.Username.clear();
    // Adding a missing file is accepted; the error comes from Send.
    m.AddAttachment((m_pasta / "nao-existe.xml").string(), "x");
    EXPECT_THROW(m.Send(), web::EMailInvalido);
    // The attachment must be read before the SMTP dialogue begins, since the server has not
    // recorded a single command.
    EXPECT_TRUE(servidor.Comandos().empty());
}

} // namespace
