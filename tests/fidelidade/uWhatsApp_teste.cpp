/*
 * Checks the sending of WhatsApp notices through a fake gateway that records each path and body
 * and gives the answers a test chooses. WhatsApp_Iniciar makes one shared client and starts its
 * session, so the start is request 0 and the first send is request 1. The send functions go
 * through that client and leave the outcome in its vResp, where the tests read it. The return
 * value and vResp.Erro are separate answers and can both be true. The last two tests need no
 * gateway: they cover the text helpers.
 */
#include "fidelidade/uWhatsApp.h"
#include "fakes/GatewayWhatsAppFalso.h"
#include "fidelidade/WebServWhatsAppFreePhp.h"
#include "plataforma/sistema/Relogio.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fidelidade;

namespace uWhatsApp_teste {

// The station's store 1 with its gateway at the fake, the clock that does not wait.
class WhatsApp : public ::testing::Test {
protected:
    GatewayWhatsAppFalso zap;
    RelogioDeTeste relogio{EncodeDate(2026, 3, 2)};
    TForm principal{nullptr};

    void SetUp() override
    {
        // The clock is set before any client is made, so waits are counted by relogio and take no
        // real time.
        Relogio::Definir(&relogio);
        shell::vCfg_LOJA = "01";
        // The CNPJ of store 1 becomes the session name, and the gateway's address is read per
        // store too. Both must be set before WhatsApp_Iniciar.
        shell::vLoja01_CNPJ[1] = "11222333000181";
        shell::vLojaPar_WhatsAppFreePhp_Servidor[1] = zap.Endereco();
        vWhatsAppAtivo = true;
    }
    void TearDown() override
    {
        // The client is ended first, while the test clock and the fake gateway still exist. Then
        // the clock is taken out, as it dies with the fixture.
        WhatsApp_Finalizar(&principal);
        Relogio::Definir(nullptr);
    }
    // The gateway client made at start-up; its session start answered by the fake.
    TWhatsAppFreePhp& Iniciar()
    {
        WhatsApp_Iniciar(&principal);
        return *WhatsApp_Cliente();
    }
};

TEST_F(WhatsApp, DesligadoOuSemTelefoneNadaEnvia)
{
    // Switched off, no client is made, yet both sends return true: the callers are not to take
    // this for a failure.
    vWhatsAppAtivo = false;
    WhatsApp_Iniciar(&principal);
    EXPECT_EQ(WhatsApp_Cliente(), nullptr);
    EXPECT_TRUE(WhatsApp_EnviarMensagem(&principal, "13 98888-7777", "Olá"));
    EXPECT_TRUE(WhatsApp_EnviarMsgComArquivo(&principal, "13 98888-7777", "Olá", "/x.pdf"));
    EXPECT_TRUE(zap.Caminhos().empty());

    vWhatsAppAtivo = true;
    Iniciar();
    // This one request is the baseline: the count must stay at 1 after the sends with a blank
    // phone or text.
    ASSERT_EQ(zap.Caminhos().size(), 1u);  // the session's start
    EXPECT_TRUE(WhatsApp_EnviarMensagem(&principal, "  ", "Olá"));
    EXPECT_TRUE(WhatsApp_EnviarMensagem(&principal, "13 98888-7777", "  "));
    EXPECT_TRUE(WhatsApp_EnviarMsgComArquivo(&principal, "", "Olá", "/x.pdf"));
    EXPECT_EQ(zap.Caminhos().size(), 1u);
}

TEST_F(WhatsApp, InicioDaSessaoPelaLojaDaEstacao)
{
    // With 1 here the session name gets the suffix "Homolog"; the other tests leave it unset and
    // see the bare CNPJ.
    shell::vCfg_NFeWebServ_TpAmb = 1;
    zap.EstadoInicio = "QRCODE";
    TWhatsAppFreePhp& c = Iniciar();
    EXPECT_EQ(c.vSessionName, "11222333000181Homolog");
    // A start answered QRCODE asks the code 5 seconds later.
    EXPECT_EQ(zap.Caminhos(), (std::vector<std::string>{"start?sessionName=11222333000181Homolog",
                                                        "qrcode?sessionName=11222333000181Homolog"}));
    EXPECT_EQ(c.vResp.Status, ZapStQrCodeGerado);
    EXPECT_EQ(c.vResp.QrCode, zap.QrCode);
    // Milliseconds slept on the test clock, which shows the wait took place between the two
    // requests.
    EXPECT_EQ(relogio.Dormido(), 5000);
    // A session request takes no phone.
    EXPECT_FALSE(c.Executa(&principal, ZapStart, "1399", "", "", 3));
    EXPECT_EQ(c.vResp.Mensagem, "Parâmetros inválidos para essa função!");
    EXPECT_EQ(zap.Caminhos().size(), 2u);
}

TEST_F(WhatsApp, RespostasDoEnvioDeTexto)
{
    using R = GatewayWhatsAppFalso::Resposta;
    // resultado is what the caller gets, erro and enviado what vResp says. A phone the gateway
    // rejects, or HTTP 404, returns true with Erro set, while HTTP 500 or an answer lacking "erro"
    // returns false. Code that wants to know whether the message went out must therefore look at
    // ZapEviado.
    struct Caso {
        R resposta;
        bool resultado, erro, enviado;
        const char* mensagem;
    } casos[] = {
        {{200, R"([{"result":"success","erro":"false"}])"}, true, false, true, "Mensagem enviada"},
        {{200, R"({"result":"error","erro":"true","status":"404"})"}, true, true, false, "Telefone incorreto"},
        {{200, R"({"result":"fail","erro":"true","status":"500"})"}, true, true, false, "Erro, mensagem não enviada"},
        {{404, "nada"}, true, true, false, "Erro 404"},
        {{500, "quebrou"}, false, true, false, "Mensagem não foi enviada"},
        {{200, "[]"}, true, true, false, "Não foi possível recuperar resposta do WhatsApp."},
        {{200, R"({"result":"success"})"}, false, true, false, "Erro ao ler retorno"},
        {{200, "", true}, false, true, false, "Mensagem não foi enviada"},
    };
    // A reference to the shared client, so its vResp shows the result of each send in the loop.
    TWhatsAppFreePhp& c = Iniciar();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensagem);
        zap.RespostaEnvio = k.resposta;
        const size_t antes = zap.Caminhos().size();
        EXPECT_EQ(WhatsApp_EnviarMensagem(&principal, "(13) 98888-7777", "Sua compra: R$ 10,00"), k.resultado);
        EXPECT_EQ(c.vResp.Mensagem, k.mensagem);
        EXPECT_EQ(c.vResp.ZapEviado, k.enviado);
        EXPECT_EQ(c.vResp.Status, ZapStOutros);
        EXPECT_EQ(c.vResp.Erro, k.erro);
        // A send is never repeated.
        EXPECT_EQ(zap.Caminhos().size(), antes + 1);
    }
    // Index 0 is the session's start, so 1 is the loop's first send. The phone "(13) 98888-7777"
    // goes out as digits only, with 55 in front.
    const auto corpo = zap.Corpo(1);
    EXPECT_EQ(zap.Caminhos().at(1), "sendText");
    EXPECT_EQ(corpo["number"], "5513988887777");
    EXPECT_EQ(corpo["text"], "Sua compra: R$ 10,00");
    EXPECT_EQ(corpo["sessionName"], "11222333000181");
}

TEST_F(WhatsApp, EnvioComArquivo)
{
    QTemporaryDir dir;
    const std::string pdf = QDir(dir.path()).filePath("DANFE 123.pdf").toStdString();
    {
        // The inner block closes the file, so its content is on disk before the client reads it.
        QFile f(QString::fromStdString(pdf));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4");
    }
    TWhatsAppFreePhp& c = Iniciar();
    // With a file, a blank text returns false and a message, unlike the plain text send, which
    // returns true for it. The last row names a path that does not exist.
    struct Caso {
        std::string texto, arquivo;
        bool resultado;
        const char* mensagem;
    } casos[] = {
        {"Segue a nota", pdf, true, "Mensagem enviada"},
        {" ", pdf, false, "Mensagem não foi informada"},
        {"Segue a nota", "", false, "Arquivo não foi informado"},
        {"Segue a nota", pdf + ".falta.pdf", false, "Não foi possível converter arquivo"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensagem);
        EXPECT_EQ(WhatsApp_EnviarMsgComArquivo(&principal, "13 98888 7777", k.texto, k.arquivo), k.resultado);
        EXPECT_EQ(c.vResp.Mensagem, k.mensagem);
    }
    // Only the first went out.
    ASSERT_EQ(zap.Caminhos(), (std::vector<std::string>{"start?sessionName=11222333000181", "sendArquivosBase64"}));
    const auto corpo = zap.Corpo(1);
    EXPECT_EQ(corpo["fileName"], "DANFE 123.pdf");
    // A data URI: the MIME type, then the eight bytes "%PDF-1.4" in base64. The name sent above is
    // without the folder and keeps its blank.
    EXPECT_EQ(corpo["base64Data"], "data:application/pdf;base64,JVBERi0xLjQ=");
    EXPECT_EQ(corpo["number"], "5513988887777");
}

TEST(WhatsApp_Texto, CabecalhoENegrito)
{
    // The assistant's label in bold, the robot, and the notice starts two lines below.
    const std::string c = WhatsApp_Cabecalho();
    EXPECT_EQ(c.front(), '*');
    const std::string fim = "* \xF0\x9F\xA4\x96\r\n\r\n";
    // Needed before the substr below, whose start would wrap around if the text were shorter than
    // its ending.
    ASSERT_GE(c.size(), fim.size());
    EXPECT_EQ(c.substr(c.size() - fim.size()), fim);
    EXPECT_EQ(WhatsApp_Negrito(false, "Venda 123"), "*Venda 123*");
    // True means plain: the text comes back without the asterisks.
    EXPECT_EQ(WhatsApp_Negrito(true, "Venda 123"), "Venda 123");
}

TEST(WhatsApp_Texto, ListaDosGerentes)
{
    using L = std::vector<std::string>;
    EXPECT_EQ(WhatsApp_GerentesSeparar(""), L{});
    // Blanks around a number are trimmed, and entries that are blank or empty, as after the last
    // semicolon, are dropped.
    EXPECT_EQ(WhatsApp_GerentesSeparar(" 61999990001 ; ;61999990002;"), (L{"61999990001", "61999990002"}));
    EXPECT_EQ(WhatsApp_GerentesSeparar("61999990001"), L{"61999990001"});
}

} // namespace uWhatsApp_teste
