/*
 * Sends invoices by e-mail to a fake SMTP server and reads the received messages back: envelope,
 * headers, HTML body and attachments. The first fixture loads a signed and authorised document
 * into the component and sends from there; the second stores the same XML in the database and
 * sends by order and number, with the address typed in a dialog. Carregar must run before a test
 * relies on the key, and Conta must run again whenever the mail account changes. Outcomes are
 * judged by the returned value, vEmailEnviado and the message boxes recorded.
 */
#include "nfe/uFBibliotecaACBrNFe.h"
#include "core/bibliotecaContatos.h"
#include "cadastros/CadastroEstadualDeTeste.h"
#include "plataforma/dfe/NotasDeTeste.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/web/ServidorSmtpFalso.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uPastasSistema.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace nfe;

constexpr const char* cUsuario = "nfe@loja.com.br";
// A text found nowhere else, so that searching for it in a message box or an SMTP command proves
// whether the password leaked.
constexpr const char* cSenhaSmtp = "smtp-segredo-teste-S3nha!";

std::string LerArquivo(const std::string& arquivo)
{
    // Binary mode, because the result is compared with the bytes decoded from an attachment.
    std::ifstream f(arquivo, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Bytes as an SQL binary literal's digits.
std::string Hex(const std::string& bytes)
{
    // The high half of the byte comes first: the character with code 0x3C gives 3 and 12, hence
    // "3C". Unsigned char keeps the index from being negative.
    std::string hex;
    for (unsigned char c : bytes) {
        hex += "0123456789ABCDEF"[c >> 4];
        hex += "0123456789ABCDEF"[c & 15];
    }
    return hex;
}

// The Subject header as the reader sees it: its encoded words decoded and joined.
std::string Assunto(const std::string& dados)
{
    // The line break in front ties the match to the start of a header line. It counts in the 11
    // characters skipped below: 2 for the break and 9 for the name, colon and space.
    const size_t i = dados.find("\r\nSubject: ");
    if (i == std::string::npos)
        return "<sem assunto>";
    std::string valor;
    // A header may be folded over several lines, where a line that begins with a space continues
    // the one before. The loop collects lines until one begins with something else.
    for (size_t p = i + 11;;) {
        const size_t fim = dados.find("\r\n", p);
        valor += dados.substr(p, fim - p);
        p = fim + 2;
        if (dados[p] != ' ')
            break;
    }
    std::string r;
    for (size_t p = 0; p < valor.size();) {
        // The marker has 10 characters, so the base64 text starts at a + 10 and runs to the
        // closing mark, whose 2 characters are skipped afterwards. Once no marker is left, the
        // rest is copied as it is.
        const size_t a = valor.find("=?UTF-8?B?", p);
        if (a == std::string::npos) {
            r += valor.substr(p);
            break;
        }
        const size_t b = valor.find("?=", a + 10);
        r += ServidorSmtpFalso::Decodificar(valor.substr(a + 10, b - a - 10));
        p = b + 2;
        // Spaces between two encoded words only separate them and are not part of the text;
        // keeping them would put a gap into a long subject.
        while (p < valor.size() && valor[p] == ' ')
            ++p;
    }
    return r;
}

// Store 01 with its certificate and signature data (its name with HTML characters, two e-mail addresses), the
// company's account on a fake SMTP server with STARTTLS whose certificate the station trusts, and the NF-e PDF
// folder of the test. The document is NF-e 57 to a customer whose name carries HTML characters.
class EmailNFe : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        mestre->Escrever("insert into LOJA01 (CODLOJA, CNPJ, UF, NFECERT_ARQUIVO) values ('01', '12.345.678/0001-95', "
                         "'SP', x'" + Hex(CertificadoDeTeste().Bytes()) + "')");
        shell::vCfg_LOJA = "01";
        shell::vLoja01_CNPJ[1] = "12.345.678/0001-95";
        shell::vLoja01_UF[1] = "SP";
        // The ampersand and angle brackets must reach the HTML escaped, which the first test
        // checks.
        shell::vLoja01_RAZAO_SOCIAL[1] = "LOJA & CIA <LTDA>";
        shell::vLoja01_TELEFONE[1] = "1133334444";
        // Two addresses in one field, separated by a semicolon: the message must carry them as two
        // separate copies.
        shell::vLoja01_EMAIL[1] = "gerente@loja.com.br; fiscal@loja.com.br";
        shell::vLojaPar_NFeCert_Senha[1] = cSenhaDeTeste;
        shell::vCfg_NFeGeral_PathSalvar = Temporaria() + "/xml";
        shell::vPastaNFePdf = Temporaria() + "/pdf";
        servidor.Conta(cUsuario, cSenhaSmtp);
        // With "S" in the account the server's certificate is verified, so sends over TLS depend
        // on this setting; one case below empties it to make the send fail.
        CadastroEstadual_Configurar("Web_CertificadosCA", servidor.Certificado());
        // Quotes, angle brackets and an accented letter here, and an ampersand in the site's
        // address, exercise the escaping in attributes as well as in text.
        CadastroEstadual_Configurar("Email_RodapeTexto", "Suporte \"24h\" <já>");
        CadastroEstadual_Configurar("Email_RodapeImagem", "https://exemplo.com.br/logo.png");
        CadastroEstadual_Configurar("Site_Endereco", "https://exemplo.com.br/?a=1&b=2");
        Conta("127.0.0.1", servidor.Porta(), cSenhaSmtp, "S");
        nfeHost.reset(NovoForm<TFBibliotecaACBrNFe>(nullptr));
        FBibliotecaACBrNFe = nfeHost.get();
        holder = std::make_unique<TAcbr_NFe>(nullptr);
    }
    void TearDown() override
    {
        // The component goes before the host that configured it, and the base comes last, after
        // everything that was built on it.
        holder.reset();
        nfeHost.reset();
        ComOsMestres::TearDown();
    }

    // The company's account row and the parameter dataset read again.
    void Conta(const std::string& smtp, int porta, const std::string& senha, const std::string& ssl)
    {
        // Matching on ID keeps a single account row, so a second call replaces the account instead
        // of adding one. The parameter row written below carries the same number, 1, in NFE_EMAIL.
        mestre->Escrever("update or insert into CAD_EMAIL (ID, SMTP, PORTA, USUARIO, SENHA, SSL) values (1, '" + smtp +
                         "', " + std::to_string(porta) + ", '" + cUsuario + "', '" + senha + "', '" + ssl +
                         "') matching (ID)");
        mestre->Escrever("delete from PARAM01");
        mestre->Escrever("insert into PARAM01 (EMPRESA, NFE_EMAIL) values ('ACME', 1)");
        // The parameters are held in a dataset, so a row changed in the table is not seen until
        // the dataset is opened again.
        shell::DMMaster->AbrirCdsParam01();
    }

    static dfe::TNFe Nota(const std::string& email = "cliente@exemplo.com.br")
    {
        // The base document with its number, name and address replaced. Number 57 is what the
        // subject, the summary and the printed PDF are checked for.
        dfe::TNFe n = NotaDeTeste_NFe();
        n.ide.nNF = 57;
        n.dest.xNome = "CLIENTE & FILHOS <LTDA>";
        n.dest.email = email;
        return n;
    }

    // The document signed and authorised (nfeProc), loaded in the holder's component as a stored one is.
    std::string Carregar(const dfe::TNFe& n)
    {
        // Comes before the signing below, which needs the settings and certificate of store 01.
        EXPECT_TRUE(nfeHost->LerConfiguracao(*holder->fACBrNFe, "01", false, false, true, 3));
        auto& notas = holder->fACBrNFe->NotasFiscais;
        // Some tests call Carregar several times; without this, index 0 would still be the
        // document of the previous call.
        notas.Clear();
        notas.Add().NFe = n;
        notas.Assinar();
        // The signed XML is joined to a protocol with status 100 for the same key. It has to be
        // read before the list is cleared below.
        const std::string proc = dfe::NFe_ProcXml(
            notas[0].XMLAssinado, AutoridadeFiscalFalsa::ProtNFe(dfe::NFe_Chave(notas[0].NFe), 100, ""));
        notas.Clear();
        EXPECT_TRUE(notas.LoadFromString(proc));
        // Kept for the tests, which build the expected attachment names from it. It is read from
        // the reloaded document, the one that is sent.
        chave = dfe::NFe_Chave(notas[0].NFe);
        return proc;
    }

    // The first false chooses the invoice over its events; the test of events passes true in that
    // place.
    bool EnviarDocumento(const std::string& pTo, bool pCopiaParaLoja)
    {
        return nfeHost->EnviarEmail_NFeNFCe(nullptr, *holder->fACBrNFe, nullptr, "01", pTo, {}, false, pCopiaParaLoja);
    }

    ServidorSmtpFalso servidor{ServidorSmtpFalso::Modo::StartTls};
    std::unique_ptr<TFBibliotecaACBrNFe> nfeHost;
    std::unique_ptr<TAcbr_NFe> holder;
    std::string chave;
};

TEST_F(EmailNFe, DocumentoComResumoAssinaturaCopiasXmlEPdfPorTls)
{
    const std::string proc = Carregar(Nota());
    // An empty address makes the host fall back on the one in the document.
    ASSERT_TRUE(EnviarDocumento("", true));
    EXPECT_TRUE(nfeHost->vEmailEnviado);
    EXPECT_EQ(nfeHost->vChaveNFe, chave);
    EXPECT_TRUE(gravador.Caixas().empty());

    const auto msgs = servidor.Mensagens();
    // Fatal, because the lines below index the first message.
    ASSERT_EQ(msgs.size(), 1u);
    const auto& s = msgs[0];
    EXPECT_TRUE(s.tls);
    EXPECT_TRUE(s.autenticado);
    EXPECT_EQ(s.de, cUsuario);
    // The document's recipient, then each of the store's addresses as a copy.
    EXPECT_EQ(s.para, (std::vector<std::string>{"cliente@exemplo.com.br", "gerente@loja.com.br", "fiscal@loja.com.br"}));
    // The list is folded after the comma, and the leading space marks the second line as a
    // continuation.
    EXPECT_NE(s.dados.find("\r\nCc: gerente@loja.com.br,\r\n fiscal@loja.com.br\r\n"), std::string::npos) << s.dados;
    EXPECT_NE(s.dados.find("\r\nFrom: \"nfe@loja.com.br\" <nfe@loja.com.br>\r\n"), std::string::npos);
    EXPECT_EQ(s.dados.find("Reply-To"), std::string::npos);
    // The subject is plain text, so the name appears here unescaped, unlike in the HTML below.
    EXPECT_EQ(Assunto(s.dados), "NFe de CLIENTE & FILHOS <LTDA> nº '57'");

    const std::string html = ServidorSmtpFalso::Parte(s.dados, "text/html");
    // The expected block in one piece, so that order and line ends are checked with the content.
    // The value, the key and the telephone are computed as the program formats them, while number
    // and date are written out.
    const std::string resumo =
        "  <body>\r\n"
        "CLIENTE &amp; FILHOS &lt;LTDA&gt;<br> <br>\r\n"
        "Você está recebendo em anexo o <b>XML</b> e <b>PDF</b>, relativos a NFe. <br> <br>\r\n"
        "Resumo da NFe<br> \r\n"
        "<table>\r\n"
        "  <tr>\r\n    <td>Numero</td>\r\n    <td> <b>57</b> </td>\r\n  </tr>\r\n\r\n"
        "  <tr>\r\n    <td>Data</td>\r\n    <td> <b>17/12/2026</b> </td>\r\n  </tr>\r\n\r\n"
        "  <tr>\r\n    <td>Valor</td>\r\n    <td> <b>" + Nota().total.ICMSTot.vNF.Formatar(2) + "</b> </td>\r\n  </tr>\r\n\r\n"
        "  <tr>\r\n    <td>Chave eletronica</td>\r\n    <td> <b>" + chave + "</b> </td>\r\n  </tr>\r\n\r\n"
        "</table>\r\n"
        "<br> <br>\r\n"
        "Atenciosamente,<br>\r\n"
        "    <span>LOJA &amp; CIA &lt;LTDA&gt;</span> <br />\r\n"
        "    <span>12.345.678/0001-95</span> <br />\r\n"
        "    <span>" + core::FormataTelefone("1133334444", false) + "</span>\r\n"
        "    <hr>\r\n"
        "    <table>\r\n";
    // A backward search from position 0 succeeds only if the text begins with this.
    EXPECT_EQ(html.rfind("<html>\r\n  <heade>\r\n    <Title>Mervan–Envio de email</Title>\r\n  </heade>\r\n"
                         "  <header>\r\n\r\n  </header>\r\n", 0), 0u) << html;
    EXPECT_NE(html.find(resumo), std::string::npos) << html;
    // The footer's settings, the site's address for the image's link and the link.
    EXPECT_NE(html.find("        <td><a href=\"https://exemplo.com.br/?a=1&amp;b=2\"><img "
                        "src=\"https://exemplo.com.br/logo.png\" alt=\"Suporte &quot;24h&quot; &lt;já&gt;\"></a></td>\r\n"
                        "        <td style=\"padding-left: 10px;\"><b>Suporte &quot;24h&quot; &lt;já&gt;</b><br><a "
                        "href=\"https://exemplo.com.br/?a=1&amp;b=2\">https://exemplo.com.br/?a=1&amp;b=2</a></td>\r\n"),
              std::string::npos) << html;
    EXPECT_NE(html.find("    </table>\r\n  </body>\r\n  <footer>\r\n\r\n  </footer>\r\n</html>"), std::string::npos);
    // The raw forms must be absent from the whole body, not merely escaped in the places compared
    // above.
    EXPECT_EQ(html.find("<LTDA>"), std::string::npos);
    EXPECT_EQ(html.find("<já>"), std::string::npos);

    // The authorised XML and the DANFE's PDF, which stays in the NF-e PDF folder.
    EXPECT_EQ(ServidorSmtpFalso::Parte(s.dados, "filename=\"" + chave + "-nfe.xml\""), proc);
    const std::string arquivoPdf = shell::vPastaNFePdf + "/" + chave + "-nfe.pdf";
    const std::string pdf = ServidorSmtpFalso::Parte(s.dados, "filename=\"" + chave + "-nfe.pdf\"");
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    ASSERT_TRUE(std::filesystem::exists(arquivoPdf));
    // The file left in the folder and the attachment are the same bytes, so reading the file below
    // also checks what was sent.
    EXPECT_EQ(LerArquivo(arquivoPdf), pdf);
    LeitorPdf leitor(arquivoPdf);
    // Number 57 as printed: filled to nine digits in groups of three.
    EXPECT_NE(leitor.Texto().find("000.000.057"), std::string::npos);

    // The password went only inside TLS, never in a command in clear.
    for (const std::string& c : servidor.Comandos())
        EXPECT_EQ(c.find(cSenhaSmtp), std::string::npos);
}

TEST_F(EmailNFe, SemServidorOuSemDestinatarioNadaVaiETrue)
{
    // The first case has addresses but no server; the second has a server, but an empty address in
    // the document and only spaces from the caller.
    const struct {
        const char* caso;
        const char* smtp;
        const char* emailDaNota;
        const char* para;
    } casos[] = {
        {"sem servidor", "", "cliente@exemplo.com.br", "outro@exemplo.com.br"},
        {"sem destinatário", "127.0.0.1", "", "   "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Conta(c.smtp, servidor.Porta(), cSenhaSmtp, "S");
        Carregar(Nota(c.emailDaNota));
        // True here means that nothing failed; vEmailEnviado is what tells whether a message
        // really went out.
        EXPECT_TRUE(EnviarDocumento(c.para, true));
        EXPECT_FALSE(nfeHost->vEmailEnviado);
    }
    EXPECT_TRUE(servidor.Mensagens().empty());
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(EmailNFe, EnderecoDadoEmClaroSemCopiasEOPdfSempreAnexado)
{
    Conta("127.0.0.1", servidor.Porta(), cSenhaSmtp, "N");
    Carregar(Nota());
    // The caller's address before the recipient's; without "S" in clear; the PDF although the caller said no.
    ASSERT_TRUE(EnviarDocumento("  outro@exemplo.com.br ", false));
    // Called directly, with server, account, subject and body given as arguments instead of read
    // from the account row or built from the document.
    ASSERT_TRUE(nfeHost->EnviarEmail(nullptr, *holder->fACBrNFe, holder->fACBrMail, "01", "127.0.0.1",
                                     servidor.Porta(), cUsuario, cSenhaSmtp, " terceiro@exemplo.com.br", "Assunto",
                                     "<p>corpo</p>", false, {}, false, false, ""));
    const auto msgs = servidor.Mensagens();
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_FALSE(msgs[0].tls);
    EXPECT_EQ(msgs[0].para, std::vector<std::string>{"outro@exemplo.com.br"});
    EXPECT_EQ(msgs[0].dados.find("\r\nCc: "), std::string::npos);
    EXPECT_EQ(msgs[1].para, std::vector<std::string>{"terceiro@exemplo.com.br"});
    // The caller's body is HTML already and goes in unescaped, between the frame's opening and its
    // closing breaks.
    EXPECT_NE(ServidorSmtpFalso::Parte(msgs[1].dados, "text/html").find("<body>\r\n<p>corpo</p>\r\n<br> <br>\r\n"),
              std::string::npos);
    EXPECT_EQ(ServidorSmtpFalso::Parte(msgs[1].dados, "-nfe.pdf\"").rfind("%PDF", 0), 0u);
    EXPECT_NE(msgs[1].dados.find("-nfe.xml\""), std::string::npos);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(EmailNFe, FalhaDoServidorMostradaSemASenhaEFalse)
{
    Carregar(Nota());
    // The server refuses this one address; the other cases use it nowhere, so they fail for their
    // own reason.
    servidor.RecusarDestinatario("recusado@exemplo.com.br");
    // Each case spoils a single thing and keeps the rest right, so the text expected in the box
    // points to that cause.
    const struct {
        const char* caso;
        const char* senha;
        const char* para;
        std::string ca;
        const char* trecho;
    } casos[] = {
        {"senha errada", "errada-segredo-teste-1", "cliente@exemplo.com.br", servidor.Certificado(), "recusou o usuário"},
        {"destinatário recusado", cSenhaSmtp, "recusado@exemplo.com.br", servidor.Certificado(), "recusou a mensagem"},
        // "S" verifies the server's certificate: one that no trusted authority signed stops the send.
        {"certificado do servidor", cSenhaSmtp, "cliente@exemplo.com.br", "", "Sem resposta do servidor de e-mail"},
        {"endereço inválido", cSenhaSmtp, "cliente@exemplo<com>", servidor.Certificado(), "Endereço de e-mail inválido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Account and trusted certificate are set again for each case, since the previous one may
        // have left a wrong password or an empty certificate behind.
        Conta("127.0.0.1", servidor.Porta(), c.senha, "S");
        CadastroEstadual_Configurar("Web_CertificadosCA", c.ca);
        // A recorder of its own for each case, so that the count of one box below does not include
        // earlier ones.
        GravadorMensagens g;
        EXPECT_FALSE(EnviarDocumento(c.para, false));
        EXPECT_FALSE(nfeHost->vEmailEnviado);
        ASSERT_EQ(g.Caixas().size(), 1u);
        EXPECT_EQ(g.Ultima().tipo, core::cmtInformation);
        EXPECT_NE(g.Ultima().texto.find(c.trecho), std::string::npos) << g.Ultima().texto;
        // Looks for the password used in this case, so the mistyped one must not be shown either.
        EXPECT_EQ(g.Ultima().texto.find(c.senha), std::string::npos);
        EXPECT_EQ(g.Ultima().largura, 500);
        EXPECT_EQ(g.Ultima().altura, 220);
    }
    EXPECT_TRUE(servidor.Mensagens().empty());
}

TEST_F(EmailNFe, EventosComAnexosExtrasSemPdf)
{
    Carregar(Nota());
    // Far from a complete event, but the test only compares it with the attachment, so its content
    // does not matter.
    const std::string evento = "<evento versao=\"1.00\"><infEvento><tpEvento>110110</tpEvento></infEvento></evento>";
    dfe::TInfEvento& e = holder->fACBrNFe->EventoNFe.Add();
    // Type, key and sequence form the attachment's name, the sequence with two digits: 110110,
    // then the 44 digits, then "02" for 2.
    e.chNFe = chave;
    e.tpEvento = 110110;
    e.nSeqEvento = 2;
    e.XMLAssinado = evento;
    holder->fACBrNFe->EventoNFe.Add();  // not signed: nothing to attach
    const std::string extra = Temporaria() + "/carta.txt";
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // send reads it.
    std::ofstream(extra, std::ios::binary) << "texto da carta";
    ASSERT_TRUE(nfeHost->EnviarEmail_NFeNFCe(nullptr, *holder->fACBrNFe, nullptr, "01", "", {extra}, true, false));
    const auto msgs = servidor.Mensagens();
    ASSERT_EQ(msgs.size(), 1u);
    const std::string& d = msgs[0].dados;
    EXPECT_NE(ServidorSmtpFalso::Parte(d, "text/html").find("o <b>Evento(s)</b>, relativos a NFe. "), std::string::npos);
    EXPECT_EQ(ServidorSmtpFalso::Parte(d, "filename=\"110110" + chave + "02-evento.xml\""), evento);
    EXPECT_EQ(ServidorSmtpFalso::Parte(d, "filename=\"carta.txt\""), "texto da carta");
    // When events are sent, neither the invoice's PDF nor its XML goes along.
    EXPECT_EQ(d.find("-nfe.pdf"), std::string::npos);
    EXPECT_EQ(d.find("-nfe.xml"), std::string::npos);
    size_t anexos = 0;
    for (size_t i = d.find("Content-Disposition: attachment"); i != std::string::npos;
         i = d.find("Content-Disposition: attachment", i + 1))
        ++anexos;
    // The signed event and the extra file; the event without signed XML added none.
    EXPECT_EQ(anexos, 2u);
}

// The stored document of order 0000000123, number 000057, e-mailed from the document administration.
class EmailNFeDoPedido : public EmailNFe {
protected:
    void SetUp() override
    {
        EmailNFe::SetUp();
        // Besides returning the XML to store, Carregar sets the key that the tests use for the
        // attachment name.
        const std::string hex = Hex(Carregar(Nota()));
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, PEDIDOIMP) values ('0000000123', 'V', '01', '55')");
        // The same authorised XML fills both columns. One case below empties XMLDEST alone to
        // imitate a document without authorisation.
        mestre->Escrever("insert into NOTA01 (PEDIDO, NUMERO, MODELO, XML, XMLDEST) values ('0000000123', '000057', "
                         "'55', x'" + hex + "', x'" + hex + "')");
    }
    // The default is the stored number; a different one makes the lookup find nothing.
    bool Enviar(const std::string& numero = "000057")
    {
        TIBCQuery q(shell::DMMaster->IBServer);
        return nfeHost->NFeEnviarEmail_NFeNFCe(nullptr, q, "01", "0000000123", numero, "", NFePrintA4);
    }
    void Responder(const std::string& email)
    {
        // The handler runs later, when the dialog opens during Enviar, so it captures the address
        // by value: the parameter is gone by then.
        ModalTeste::Registrar<TCaixaDeEntrada>([email](TCaixaDeEntrada& c) {
            EXPECT_EQ(c.lblPrompt->Caption(), "Digite o Email de destino:");
            c.Responder(email);
        });
    }
    ModalTeste::Escopo modais;
};

TEST_F(EmailNFeDoPedido, EnviadoAoEnderecoDigitadoSoEntaoAvisa)
{
    // Typed with spaces and capitals; the message goes to the trimmed, lower case form.
    Responder(" Outro@Exemplo.com.br ");
    EXPECT_TRUE(Enviar());
    const auto msgs = servidor.Mensagens();
    ASSERT_EQ(msgs.size(), 1u);
    // To the address typed, no copy to the store.
    EXPECT_EQ(msgs[0].para, std::vector<std::string>{"outro@exemplo.com.br"});
    EXPECT_EQ(Assunto(msgs[0].dados), "NFe de CLIENTE & FILHOS <LTDA> nº '57'");
    EXPECT_NE(msgs[0].dados.find("filename=\"" + chave + "-nfe.pdf\""), std::string::npos);
    // The confirmation is the only box, and it is shown for a message that the server did receive.
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().texto, "Foi enviado um email!");
    EXPECT_EQ(gravador.Ultima().largura, 300);
    EXPECT_EQ(gravador.Ultima().altura, 220);
}

TEST_F(EmailNFeDoPedido, SemEnvioNuncaAvisaQueFoiEnviado)
{
    // preparar changes the state, pergunta tells whether the address is asked, and caixas lists a
    // fragment of each expected box, in order.
    const struct {
        const char* caso;
        std::function<void()> preparar;
        bool pergunta;
        std::vector<std::string> caixas;
    } casos[] = {
        {"falha do servidor", [&] { Conta("127.0.0.1", servidor.Porta(), "errada-segredo-teste-2", "S"); }, true, {"recusou"}},
        {"sem servidor", [&] { Conta("", 0, cSenhaSmtp, "S"); }, true,
         {"Email não foi enviado,\r\nservidor de email não configurado."}},
        {"pendente", [&] { mestre->Escrever("update NOTA01 set XMLDEST = null"); }, true,
         {"Não foi possível encontrar o XML dessa nota!"}},
        {"cancelada", [&] { mestre->Escrever("update NOTA01 set MOTIVO = 'CANCELADA'"); }, false,
         {"Nota não encontrada ou já foi cancelada!", "Email não foi enviado,\r\nnão é possível gerar PDF."}},
    };
    // The changes add up from case to case, so their order matters. The pending document still
    // runs without a server, yet the box speaks of the missing XML, which shows that the XML is
    // looked for before the server.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.preparar();
        // The cancelled document is refused before the question, so no answer is prepared for it.
        if (c.pergunta)
            Responder("cliente@exemplo.com.br");
        GravadorMensagens g;
        EXPECT_FALSE(Enviar());
        // Fatal, because the loop below indexes the boxes by the expected count.
        ASSERT_EQ(g.Caixas().size(), c.caixas.size());
        for (size_t i = 0; i < c.caixas.size(); ++i)
            EXPECT_NE(g.Caixas()[i].texto.find(c.caixas[i]), std::string::npos) << g.Caixas()[i].texto;
    }
    // Another number, and a question left without an address: nothing.
    mestre->Escrever("update NOTA01 set MOTIVO = null");
    // The working account is put back, so that the unknown number alone stops the next send.
    Conta("127.0.0.1", servidor.Porta(), cSenhaSmtp, "S");
    {
        GravadorMensagens g;
        EXPECT_FALSE(Enviar("000058"));
        EXPECT_EQ(g.Caixas().size(), 2u);
    }
    // The dialog is cancelled instead of answered, which must end the send with false.
    ModalTeste::Registrar<TCaixaDeEntrada>([](TCaixaDeEntrada& c) { c.Cancelar(); });
    EXPECT_FALSE(Enviar());
    // Covers the whole test: none of the attempts above left a message on the server.
    EXPECT_TRUE(servidor.Mensagens().empty());
}

} // namespace
