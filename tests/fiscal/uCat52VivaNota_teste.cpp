/*
 * Tests the conversion of Cat52 files to the Viva Nota layout and the e-mailing of fiscal files.
 * The VivaNota tests build E records, convert them in memory, through files or through the dialog,
 * and check the R records, the signature line and where the source file goes. The EmailFiscal
 * tests store mail settings in the test database, send through a fake SMTP server, and check what
 * it received or which message box appeared. Both fixtures prepare shared settings in SetUp, and
 * the mail settings must be reloaded after each change.
 */
#include "fiscal/uCat52VivaNota.h"
#include "fiscal/EcfComBancoDeTeste.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uFrmConverterCat52.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/web/ServidorSmtpFalso.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include <QDir>
#include <QFile>
#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace uCat52VivaNota_teste {

using namespace fiscal;
using Linhas = std::vector<std::string>;

// A record with Windows code page texts at 1-based positions, blanks elsewhere.
std::string Registro(const std::string& tipo, const std::map<size_t, std::string>& campos, size_t largura = 300)
{
    // The width is the starting size: shorter records stay padded with blanks and a field past the
    // end makes the record grow. The text is converted before it is measured, so an accented
    // letter takes one column.
    std::string l(largura, ' ');
    l.replace(0, 3, tipo);
    for (const auto& [pos, utf8] : campos) {
        const std::string t = Utf8ParaCp1252(utf8);
        if (l.size() < pos - 1 + t.size())
            l.resize(pos - 1 + t.size(), ' ');
        l.replace(pos - 1, t.size(), t);
    }
    return l;
}

const std::string kSerie = "BE0909SC12345678901 ";
// The start date at 128 goes into the name of the converted file, and both dates end up in the
// R01. They lie in the same month, which gives the folder name 2026_03.
std::string E01() { return Registro("E01", {{4, kSerie}, {99, "11222333000181"}, {128, "20260301"}, {136, "20260331"}}, 150); }
// The 14 characters at 59 are copied into the R01 at position 113. An E02 must be present for a
// conversion to succeed.
std::string E02() { return Registro("E02", {{4, kSerie}, {59, "123456789     "}, {127, "LOJAS DEMONSTRAÇÃO"}}, 200); }

void Configurar(const std::string& nome, const std::string& valor)
{
    TRegistry reg;
    // The second argument creates the key if it doesn't exist. A failed ASSERT leaves only this
    // helper, so SetUp would carry on with the remaining values.
    ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
    reg.WriteString(nome, valor);
    reg.CloseKey();
}

class VivaNota : public EcfComBanco {
protected:
    void SetUp() override
    {
        EcfComBanco::SetUp();
        shell::vCfg_SAT = false;
        // The CNPJ is stored with punctuation on purpose for the field check: the R01 must hold
        // just its 14 digits.
        Configurar("SoftwareHouse_Cnpj", "98.765.432/0001-10");
        Configurar("SoftwareHouse_IE", "ISENTO");
        Configurar("SoftwareHouse_IM", "4455");
        Configurar("SoftwareHouse_RazaoSocial", "SOFTWARE SÃO JOÃO LTDA");
        vPafEcf_Nome = "CALDRIVO";
        vPafEcf_Versao = "1.2.3";
        // A recognisable filler of the 32 characters that the R01 field at 259 holds.
        MD5 = std::string(32, 'a');
        vPafEcf_VersaoER = "2223";
    }
    void Escrever(const std::string& arquivo, const Linhas& linhas)
    {
        // Creates the folder named by everything before the last backslash, so the path must
        // contain one.
        QDir().mkpath(QString::fromStdString(CaminhoReal(arquivo.substr(0, arquivo.rfind('\\')))));
        std::ofstream f(CaminhoReal(arquivo), std::ios::binary);
        for (const std::string& l : linhas)
            f << l << "\r\n";
    }
    static bool Existe(const std::string& a) { return QFile::exists(QString::fromStdString(CaminhoReal(a))); }
    static Linhas LerLinhas(const std::string& a)
    {
        std::ifstream f(CaminhoReal(a), std::ios::binary);
        Linhas r;
        for (std::string l; std::getline(f, l);) {
            // The files end their lines with \r\n and getline removes only the \n, so the \r is
            // dropped here to keep lengths such as 259 exact.
            if (!l.empty() && l.back() == '\r')
                l.pop_back();
            r.push_back(l);
        }
        return r;
    }
};

TEST_F(VivaNota, RegistrosConvertidosEIdentificacaoCampoACampo)
{
    // X and Y sit at positions 265 and 266, on either side of the place where the conversion
    // inserts a T. The inserted letter makes the record one character longer, 281 instead of 280.
    const std::string e15 = Registro("E15", {{4, kSerie}, {265, "X"}, {266, "Y"}}, 280);
    const std::string e13 = Registro("E13", {{4, kSerie}, {30, "TOTAIS"}});
    // Twelve records go in and six come out. The E02 gets no line of its own but feeds the R01,
    // the E12 becomes the R02 and the E13 the R03. E03, E11, E20 and the unknown X99 are left out.
    const Linhas entrada = {E01(), E02(), Registro("E12", {{4, kSerie}}), e13, Registro("E14", {{4, kSerie}}), e15,
                            Registro("E16", {{4, kSerie}}), Registro("E21", {{4, kSerie}}), Registro("E03", {}),
                            Registro("E11", {}), Registro("E20", {}), Registro("X99", {})};
    std::string texto, nome, mes;
    ASSERT_TRUE(Cat52_VivaNotaTexto(entrada, texto, nome, mes));
    EXPECT_EQ(nome, "11222333000181_BE0909SC12345678901_20260301.TXT");
    EXPECT_EQ(mes, "2026_03");
    Linhas saida;
    // The loop runs up to and including the end of the text, so a final \r\n would add an empty
    // entry. The count of six below therefore also shows that the text doesn't end with a line
    // break.
    for (size_t p = 0; p <= texto.size();) {
        const size_t f = texto.find("\r\n", p);
        saida.push_back(texto.substr(p, f == std::string::npos ? std::string::npos : f - p));
        if (f == std::string::npos)
            break;
        p = f + 2;
    }
    ASSERT_EQ(saida.size(), 6u);
    std::vector<std::string> codigos;
    for (const std::string& l : saida)
        codigos.push_back(l.substr(0, 3));
    EXPECT_EQ(codigos, Linhas({"R01", "R02", "R03", "R04", "R05", "R07"}));
    EXPECT_EQ(saida[2], "R03" + e13.substr(3)) << "only the code changes";
    EXPECT_EQ(saida[4].substr(264, 3), "XTY") << "a T between positions 265 and 266";
    EXPECT_EQ(saida[4].size(), e15.size() + 1);

    const std::string r01 = Cp1252ParaUtf8(saida[0]);
    const std::string id = saida[0];
    struct Campo {
        size_t pos, largura;
        std::string esperado;
    } campos[] = {
        {1, 3, "R01"},
        {4, 20, kSerie},
        {99, 14, "11222333000181"},
        {113, 14, "123456789     "},
        {127, 14, "98765432000110"},
        {141, 14, "ISENTO        "},
        {155, 14, "4455          "},
        {169, 40, Utf8ParaCp1252("SOFTWARE SÃO JOÃO LTDA") + std::string(18, ' ')},
        {209, 40, "CALDRIVO" + std::string(32, ' ')},
        {249, 10, "1.2.3     "},
        {259, 32, std::string(32, 'a')},
        {291, 4, "2223"},
        {295, 8, "20260301"},
        {303, 8, "20260331"},
    };
    EXPECT_EQ(id.size(), 310u);
    for (const Campo& c : campos)
        EXPECT_EQ(id.substr(c.pos - 1, c.largura), c.esperado) << "position " << c.pos;
}

TEST_F(VivaNota, SemE02NaoGrava)
{
    const std::string origem = "C:\\Mervan\\Cat52\\A.txt";
    Escrever(origem, {E01(), Registro("E12", {{4, kSerie}})});
    std::string texto, nome, mes;
    EXPECT_FALSE(Cat52_VivaNotaTexto({E01()}, texto, nome, mes));
    // The output folder is given without a final backslash here and with one in the next test;
    // both must lead to the same path. The message names the intended file even though it isn't
    // written.
    EXPECT_FALSE(Cat52_ParaVivaNota(origem, "C:\\Mervan\\Dief", true));
    const std::string saida = "C:\\Mervan\\Dief\\11222333000181_BE0909SC12345678901_20260301.TXT";
    EXPECT_EQ(vCat52_ConversaoMsg, "Arquivo não gravado: \r\n" + saida);
    EXPECT_FALSE(Existe(saida));
    EXPECT_TRUE(Existe(origem)) << "the source stays to be converted";
}

TEST_F(VivaNota, GravaAssinadoMoveAOrigemEUmaSegundaConversaoSubstitui)
{
    const std::string origem = "C:\\Mervan\\Cat52\\A.txt";
    const std::string saida = "C:\\Mervan\\Dief\\11222333000181_BE0909SC12345678901_20260301.TXT";
    // The second round finds the output file and the moved source already in place and must
    // replace the output, not add to it: there are still three lines, now with the new text.
    for (int vez = 0; vez < 2; ++vez) {
        Escrever(origem, {E01(), E02(), Registro("E12", {{4, kSerie}, {30, vez ? "SEGUNDA" : "PRIMEIRA"}})});
        ASSERT_TRUE(Cat52_ParaVivaNota(origem, "C:\\Mervan\\Dief\\", true)) << vCat52_ConversaoMsg;
        EXPECT_EQ(vCat52_ConversaoMsg, "Arquivo gravado: \r\n" + saida);
        EXPECT_FALSE(Existe(origem));
        EXPECT_TRUE(Existe("C:\\Mervan\\Cat52\\2026_03\\A.txt"));
        const Linhas l = LerLinhas(saida);
        ASSERT_EQ(l.size(), 3u);
        // Offset 29 is position 30, where the E12 text was put. SEGUNDA has seven letters, so the
        // eighth character is the record's own blank.
        EXPECT_EQ(l[1].substr(29, 8), vez ? "SEGUNDA " : "PRIMEIRA");
        EXPECT_EQ(l[2].rfind("EAD", 0), 0u) << "signed";
        // The signature line is the three letters EAD followed by 256 characters.
        EXPECT_EQ(l[2].size(), 259u);
    }
}

TEST_F(VivaNota, DialogoConvertePastaComLogEEstadoOcioso)
{
    // The first file can be converted; the second lacks the E02 and must fail. Both have the same
    // E01, so the log shows the same output path for each.
    Escrever("C:\\Mervan\\Cat52\\1.txt", {E01(), E02()});
    Escrever("C:\\Mervan\\Cat52\\2.txt", {E01()});
    std::unique_ptr<TFrmConverterCat52> f(NovoForm<TFrmConverterCat52>(nullptr));
    f->FormCreate(nullptr);
    EXPECT_EQ(f->FileListBox1->Items().Count(), 2);
    EXPECT_FALSE(f->pnlProgresso->Visible());
    f->btnOKClick(nullptr);
    const std::string hora = "[09:05:07] - ";
    // Each log entry starts with the time, but the path after the line break inside a message does
    // not.
    EXPECT_EQ(f->Memo1->Lines().Text(),
              hora + "Preparando para converter\r\n" + hora + "Arquivo gravado: \r\n" +
                  "C:\\Mervan\\Dief\\11222333000181_BE0909SC12345678901_20260301.TXT\r\n" + hora +
                  "Arquivo não gravado: \r\nC:\\Mervan\\Dief\\11222333000181_BE0909SC12345678901_20260301.TXT\r\n");
    EXPECT_EQ(f->FileListBox1->Items().Count(), 1) << "the converted file left the list";
    EXPECT_FALSE(f->pnlProgresso->Visible());
    EXPECT_TRUE(f->btnOK->Enabled());
    EXPECT_EQ(f->Gauge1->MaxValue(), 6);
    // Only 2.txt is left and it fails again, so it stays in the folder until it is removed below.
    // The third click then finds nothing to convert.
    f->btnOKClick(nullptr);
    Escrever("C:\\Mervan\\Cat52\\2.txt", {});
    QFile::remove(QString::fromStdString(CaminhoReal("C:\\Mervan\\Cat52\\2.txt")));
    f->btnOKClick(nullptr);
    EXPECT_EQ(f->Memo1->Lines()[f->Memo1->Lines().Count() - 1], hora + "não foi encontrado arquivos para converter");
    EXPECT_TRUE(f->btnOK->Enabled());
}

// The company's account on a fake SMTP server on loopback, store 01 with its accountant.
class EmailFiscal : public EcfComBanco {
protected:
    void SetUp() override
    {
        EcfComBanco::SetUp();
        servidor.Conta(kUsuario, kSenha);
        // The blanks around the address are deliberate: the message must reach the accountant at
        // the trimmed address.
        mestre->Escrever("insert into LOJA01_CONTADOR (CONTADOR_ID, NOME, EMAIL) values (1, 'CONTADOR', "
                         "' contador@escritorio.com.br ')");
        mestre->Escrever("update or insert into LOJA01 (CODLOJA, DESCLOJA, RAZAO_SOCIAL, CNPJ, EMAIL, CONTADOR_ID) "
                         "values ('01', 'LOJA 01', 'LOJAS AÇÃO LTDA', '11222333000181', 'loja@loja.com.br', 1) "
                         "matching (CODLOJA)");
        // The port is taken from the running server. The settings must be in place before a test
        // sends anything.
        Conta(servidor.Porta(), "127.0.0.1", kUsuario, kSenha);
        arquivo = Temporaria() + "/Cat52_Marco.rar";
        std::ofstream(arquivo, std::ios::binary) << "conteudo";
    }
    // Replaces the single mail account, links it to the company through NFE_EMAIL = 1, and then
    // reopens the parameter data set so that the program works with the new row. Tests call it
    // again to swap in faulty settings.
    void Conta(int porta, const std::string& smtp, const std::string& usuario, const std::string& senha)
    {
        mestre->Escrever("update or insert into CAD_EMAIL (ID, SMTP, PORTA, USUARIO, SENHA, SSL) values (1, '" + smtp +
                         "', " + std::to_string(porta) + ", '" + usuario + "', '" + senha + "', 'N') matching (ID)");
        mestre->Escrever("delete from PARAM01");
        mestre->Escrever("insert into PARAM01 (EMPRESA, NFE_EMAIL) values ('ACME', 1)");
        shell::DMMaster->AbrirCdsParam01();
    }
    static constexpr const char* kUsuario = "fiscal@loja.com.br";
    // One test looks for this text in the message boxes, so it must be something that no message
    // would contain by itself.
    static constexpr const char* kSenha = "smtp-segredo-fiscal-9!";
    ServidorSmtpFalso servidor;
    std::string arquivo;
};

TEST_F(EmailFiscal, ContadorELojaRecebemCorpoEAnexo)
{
    TIBCQuery q(shell::DMMaster->IBServer);
    // One message goes to two recipients, the accountant first and then the store. The body shows
    // the file name without its folder, and the store's CNPJ, stored as digits, appears with
    // punctuation.
    ASSERT_TRUE(ArquivoFiscal_EnviarEmailContador(nullptr, q, "Cat52", arquivo, true, "Arquivos do mês"));
    const auto msgs = servidor.Mensagens();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].de, kUsuario);
    EXPECT_EQ(msgs[0].para, Linhas({"contador@escritorio.com.br", "loja@loja.com.br"}));
    const std::string html = ServidorSmtpFalso::Parte(msgs[0].dados, "text/html");
    EXPECT_NE(html.find("Arquivos do mês<br>Segue arquivo em anexo \"<b>Cat52_Marco.rar</b>\"<br><br><br><br>"
                        "Atenciosamente,<br>LOJAS AÇÃO LTDA<br>11.222.333/0001-81<br><br>Enviado em 14/03/2026 - 09:05:07"),
              std::string::npos)
        << html;
    EXPECT_EQ(ServidorSmtpFalso::Parte(msgs[0].dados, "filename=\"Cat52_Marco.rar"), "conteudo");
}

TEST_F(EmailFiscal, SemHtmlQuebrasSaoRetornosSimples)
{
    TIBCQuery q(shell::DMMaster->IBServer);
    // With no file the sentence about the attachment is left out, and each <br> of the HTML body
    // becomes a single \r. The address is trimmed here too.
    ASSERT_TRUE(ArquivoFiscal_EnviarEmail(nullptr, q, " terceiro@exemplo.com.br ", "", false, "Texto", "Assunto"));
    const auto msgs = servidor.Mensagens();
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].para, Linhas({"terceiro@exemplo.com.br"}));
    const std::string corpo = ServidorSmtpFalso::Parte(msgs[0].dados, "text/plain");
    // Searching backwards from position 0 finds the text only at the very start, so this checks a
    // prefix and leaves out the time at the end.
    EXPECT_EQ(corpo.rfind("Texto\r\r\r\rAtenciosamente,\rLOJAS AÇÃO LTDA\r11.222.333/0001-81\r\rEnviado em ", 0), 0u)
        << msgs[0].dados;
}

// No address to send to is no success: nothing goes out and the failure is told, file or not.
TEST_F(EmailFiscal, SemEnderecoNadaEnviadoEFalsoComAviso)
{
    // A blank store address together with no accountant leaves no recipient at all; either one
    // alone would still give the message somewhere to go.
    mestre->Escrever("update LOJA01 set EMAIL = '  ', CONTADOR_ID = null");
    const struct { bool contador; std::string arquivo, mensagem; } casos[] = {
        {true, arquivo, "Não foi possível enviar o arquivo \"Cat52_Marco.rar\" para o email do contador!"},
        {true, "", "Não foi possível enviar o email para o contador!"},
        {false, arquivo, "Não foi possível enviar o arquivo \"Cat52_Marco.rar\" para o email!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // A new recorder for each case keeps the count of one box free of the earlier cases.
        GravadorMensagens g;
        TIBCQuery q(shell::DMMaster->IBServer);
        EXPECT_FALSE(c.contador ? ArquivoFiscal_EnviarEmailContador(nullptr, q, "Cat52", c.arquivo, false, "")
                                : ArquivoFiscal_EnviarEmail(nullptr, q, "   ", c.arquivo, false, "", "Cat52"));
        ASSERT_EQ(g.Caixas().size(), 1u);
        EXPECT_EQ(g.Caixas()[0].texto, c.mensagem);
    }
    EXPECT_TRUE(servidor.Mensagens().empty());
}

TEST_F(EmailFiscal, ConfiguracaoFaltandoOuEnvioRecusadoAvisaEFalso)
{
    struct Caso {
        int porta;
        std::string smtp, usuario, senha, mensagem;
    } casos[] = {
        {0, "127.0.0.1", kUsuario, kSenha, "\"Porta\" não foi preenchida com valor válido!"},
        {25, "", kUsuario, kSenha, "\"SMTP\" não foi preenchido!"},
        {25, "127.0.0.1", "", kSenha, "\"Email / Usuario\" não foi preenchido!"},
        {25, "127.0.0.1", kUsuario, "", "\"Senha\" não foi preenchida!"},
        {servidor.Porta(), "127.0.0.1", kUsuario, "senha-errada",
         "Não foi possível enviar o arquivo \"Cat52_Marco.rar\" para o email do contador!"},
    };
    for (const Caso& c : casos) {
        Conta(c.porta, c.smtp, c.usuario, c.senha);
        GravadorMensagens g;
        TIBCQuery q(shell::DMMaster->IBServer);
        EXPECT_FALSE(ArquivoFiscal_EnviarEmailContador(nullptr, q, "Cat52", arquivo, false, "")) << c.mensagem;
        ASSERT_EQ(g.Caixas().size(), 1u) << c.mensagem;
        EXPECT_EQ(g.Caixas()[0].texto, c.mensagem);
        EXPECT_EQ(g.Caixas()[0].texto.find(kSenha), std::string::npos);
    }
    // The same refusal when sending directly and without a file: the text mentions neither a file
    // nor the accountant.
    Conta(servidor.Porta(), "127.0.0.1", kUsuario, "senha-errada");
    GravadorMensagens g;
    TIBCQuery q(shell::DMMaster->IBServer);
    EXPECT_FALSE(ArquivoFiscal_EnviarEmail(nullptr, q, "a@b.com.br", "", false, "", "x"));
    ASSERT_EQ(g.Caixas().size(), 1u);
    EXPECT_EQ(g.Caixas()[0].texto, "Não foi possível enviar o email!");
    EXPECT_TRUE(servidor.Mensagens().empty());
}

} // namespace uCat52VivaNota_teste
