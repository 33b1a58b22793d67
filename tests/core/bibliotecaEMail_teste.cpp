#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaEMail.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/LojaParametros.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/web/ServidorSmtpFalso.h"
#include "plataforma/windows/Pastas.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

using namespace core;

namespace {

std::string Tags(const std::string& s)
{
    std::string r = "<não mudou>";
    Email_SubstituiTags(s, r);
    return r;
}

TEST(Email_SubstituiTags, CadaTrocaNaOrdemDaTabela)
{
    const struct {
        const char* de;
        const char* para;
    } casos[] = {
        {"AÇÃO & <Cia>!", "ACAO &amp; &lt;Cia&gt;"},
        {"ÇÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÕÔÖÚÙÛÜ", "CAAAAAEEEEIIIIOOOOOUUUU"},
        {"çáàãâäéèêëíìîïóòõôöúùûü", "çáàãâäéèêëíìîïóòõôöúùûü"},  // small letters keep their accents
        {"#{}[]", ""},
        {"'\"", "&#39;&quot;"},
        {"¬|\\!º°ª@$%¨*_+=?", ""},
        {"a@b.com", "ab.com"},
        // "&" goes first and "#" is gone before "&#39;" is written: the entities come out whole
        {"&#39; já escrito", "&amp;39; já escrito"},
        {"O'Brien & Cia", "O&#39;Brien &amp; Cia"},
        {"<<>>", "&lt;&lt;&gt;&gt;"},
        {"", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.de);
        EXPECT_EQ(Tags(c.de), c.para);
    }
}

TEST(Email_PedeDestino, AparaEMinusculaPerguntaDeNovoSemArrobaECancelarMantem)
{
    ModalTeste::Escopo escopo;
    GravadorMensagens g;
    std::unique_ptr<TForm> form(new TForm(nullptr));
    ModalTeste::Registrar<TCaixaDeEntrada>([](TCaixaDeEntrada& c) {
        EXPECT_EQ(c.Caption(), "Email");
        EXPECT_EQ(c.lblPrompt->Caption(), "Digite o Email de destino:");
        EXPECT_EQ(c.edtValor->Text(), "antigo@loja.com");
        c.Responder("  Sem Arroba ");
    });
    ModalTeste::Registrar<TCaixaDeEntrada>([](TCaixaDeEntrada& c) {
        EXPECT_EQ(c.edtValor->Text(), "sem arroba");
        c.Responder("  Fulano@Exemplo.COM.br ");
    });
    std::string email = "antigo@loja.com";
    EXPECT_TRUE(Email_PedeDestino(form.get(), email));
    EXPECT_EQ(email, "fulano@exemplo.com.br");
    ASSERT_EQ(g.Caixas().size(), 1u);
    EXPECT_EQ(g.Ultima().tipo, cmtInformation);
    EXPECT_EQ(g.Ultima().texto, "O valor digitado não é um email!");
    EXPECT_EQ(g.Ultima().largura, 300);
    EXPECT_EQ(g.Ultima().altura, 220);

    ModalTeste::Registrar<TCaixaDeEntrada>([](TCaixaDeEntrada& c) { c.Cancelar(); });
    EXPECT_FALSE(Email_PedeDestino(form.get(), email));
    EXPECT_EQ(email, "fulano@exemplo.com.br");
}

class Email : public testing::Test {
protected:
    void SetUp() override
    {
        m_loja = estado::estacao.vCfg_LOJA;
        m_email = estado::loja.vLoja01_EMAIL[2];
        estado::estacao.vCfg_LOJA = "02";
        estado::loja.vLoja01_EMAIL[2] = "  contato@loja2.com.br ";
    }
    void TearDown() override
    {
        estado::estacao.vCfg_LOJA = m_loja;
        estado::loja.vLoja01_EMAIL[2] = m_email;
        Email_Libera(m_mail);
    }

    // The calls in the order of the fiscal-file screens.
    void Sequencia(const ServidorSmtpFalso& s, bool ssl, const std::string& destinos, int formato,
                   const std::string& anexo)
    {
        Email_Cria(m_mail);
        Email_Configura(*m_mail, s.Porta(), "127.0.0.1", ssl, "Pa$$-123", "fiscal@loja.com.br", "envio@loja.com.br");
        m_mail->CertificadosCA = s.Certificado();
        Email_AdicionaDestinatarios(*m_mail, 0, destinos);
        Email_DefineMensagem(*m_mail, "Arquivo fiscal", formato == 1 ? "<b>Segue</b>" : "Segue o arquivo", formato);
        Email_Prepara(*m_mail);
        if (!anexo.empty())
            Email_AdicionaAnexo(*m_mail, anexo);
        EXPECT_TRUE(Email_Envia(*m_mail));
        Email_Libera(m_mail);
    }

    static std::string Anexo(const std::string& conteudo)
    {
        const std::string windows = "C:\\Mervan\\Temp\\sped_0001.txt";
        const std::filesystem::path real = CaminhoReal(windows);
        std::filesystem::create_directories(real.parent_path());
        std::ofstream(real, std::ios::binary) << conteudo;
        return windows;
    }

    web::TACBrMail* m_mail = nullptr;
    std::string m_loja, m_email;
};

TEST_F(Email, SequenciaEnviaComContaRespostaDaLojaDestinatariosEAnexo)
{
    ServidorSmtpFalso servidor;
    servidor.Conta("fiscal@loja.com.br", "Pa$$-123");
    const std::string conteudo = "|0000|017|0|01012026|\r\n|9999|2|\r\n";
    Sequencia(servidor, false, "a@cliente.com.br;b@cliente.com.br;", 0, Anexo(conteudo));

    const auto msgs = servidor.Mensagens();
    ASSERT_EQ(msgs.size(), 1u);
    const auto& s = msgs[0];
    EXPECT_TRUE(s.autenticado);
    EXPECT_EQ(s.usuario, "fiscal@loja.com.br");
    EXPECT_EQ(s.de, "envio@loja.com.br");
    EXPECT_EQ(s.para, (std::vector<std::string>{"a@cliente.com.br", "b@cliente.com.br"}));
    EXPECT_NE(s.dados.find("\r\nFrom: \"fiscal\" <envio@loja.com.br>\r\n"), std::string::npos) << s.dados;
    EXPECT_NE(s.dados.find("\r\nReply-To: contato@loja2.com.br\r\n"), std::string::npos) << s.dados;
    EXPECT_NE(s.dados.find("\r\nSubject: Arquivo fiscal\r\n"), std::string::npos);
    // Plain text: the body is its own alternative.
    EXPECT_NE(s.dados.find("multipart/alternative"), std::string::npos);
    const size_t primeira = s.dados.find("text/plain");
    EXPECT_EQ(ServidorSmtpFalso::Parte(s.dados, "text/plain"), "Segue o arquivo");
    EXPECT_EQ(ServidorSmtpFalso::Parte(s.dados.substr(primeira + 1), "text/plain"), "Segue o arquivo");
    EXPECT_NE(s.dados.find("Content-Disposition: inline; filename=\"sped_0001.txt\""), std::string::npos);
    EXPECT_NE(s.dados.find("Content-Description: C:\\Mervan\\Temp\\sped_0001.txt"), std::string::npos);
    EXPECT_EQ(ServidorSmtpFalso::Parte(s.dados, "application/octet-stream"), conteudo);
}

TEST_F(Email, TiposDeDestinatarioEHtmlSemAlternativoComSslTls)
{
    // The one flag on a port other than 465 (587 in the stores): STARTTLS.
    ServidorSmtpFalso servidor(ServidorSmtpFalso::Modo::StartTls);
    estado::loja.vLoja01_EMAIL[2] = " ";
    Email_Cria(m_mail);
    Email_Configura(*m_mail, servidor.Porta(), "127.0.0.1", true, "x", "", "envio@loja.com.br");
    EXPECT_TRUE(m_mail->SetSSL);
    EXPECT_TRUE(m_mail->SetTLS);
    EXPECT_EQ(m_mail->Port, std::to_string(servidor.Porta()));
    m_mail->CertificadosCA = servidor.Certificado();
    Email_AdicionaDestinatarios(*m_mail, 0, "para@x.com.br");
    Email_AdicionaDestinatarios(*m_mail, 1, "copia1@x.com.br;; copia2@x.com.br ; ");  // empty items skipped
    Email_AdicionaDestinatarios(*m_mail, 2, "oculta@x.com.br;");
    Email_AdicionaDestinatarios(*m_mail, 0, "");
    EXPECT_TRUE(Email_DefineMensagem(*m_mail, "Nota", "<b>Segue</b>", 1));
    EXPECT_TRUE(m_mail->AltBody.empty());
    EXPECT_TRUE(Email_Envia(*m_mail));

    const auto msgs = servidor.Mensagens();
    ASSERT_EQ(msgs.size(), 1u);
    const auto& s = msgs[0];
    EXPECT_TRUE(s.tls);
    EXPECT_EQ(s.para, (std::vector<std::string>{"para@x.com.br", "copia1@x.com.br", "copia2@x.com.br", "oculta@x.com.br"}));
    EXPECT_NE(s.dados.find("\r\nTo: para@x.com.br\r\n"), std::string::npos);
    EXPECT_NE(s.dados.find("\r\nCc: copia1@x.com.br,\r\n copia2@x.com.br\r\n"), std::string::npos);
    EXPECT_EQ(s.dados.find("oculta@"), std::string::npos);
    EXPECT_EQ(s.dados.find("Reply-To"), std::string::npos) << "a loja sem e-mail não dá endereço de resposta";
    EXPECT_EQ(s.dados.find("multipart"), std::string::npos);
    EXPECT_EQ(ServidorSmtpFalso::Parte(s.dados, "text/html"), "<b>Segue</b>");
}

TEST_F(Email, ErroDoServidorChegaAoChamadorSemASenha)
{
    ServidorSmtpFalso servidor;
    servidor.Conta("fiscal@loja.com.br", "outra");
    Email_Cria(m_mail);
    Email_Configura(*m_mail, servidor.Porta(), "127.0.0.1", false, "Pa$$-123", "fiscal@loja.com.br", "envio@loja.com.br");
    Email_AdicionaDestinatarios(*m_mail, 0, "a@cliente.com.br");
    Email_DefineMensagem(*m_mail, "Nota", "x", 0);
    try {
        Email_Envia(*m_mail);
        ADD_FAILURE() << "enviou";
    } catch (const web::EMailRecusado& e) {
        EXPECT_EQ(std::string(e.what()).find("Pa$$"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(servidor.Mensagens().empty());
}

} // namespace
