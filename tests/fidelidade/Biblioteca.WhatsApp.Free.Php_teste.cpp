#include "fidelidade/Biblioteca.WhatsApp.Free.Php.h"
#include "fakes/GatewayWhatsAppFalso.h"
#include "fidelidade/WebServ.WhatsApp.Free.Php.h"
#include "apoio/GravadorMensagens.h"
#include "fidelidade/uFrmWhatsAppFreePhp_Teste.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/StdCtrls.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace fidelidade;

namespace Biblioteca_WhatsApp_teste {

// The station's store 1 with its gateway at the fake, the clock that does not wait.
class WhatsApp : public ::testing::Test {
protected:
    GatewayWhatsAppFalso zap;
    RelogioDeTeste relogio{EncodeDate(2026, 3, 2)};
    TForm principal{nullptr};

    void SetUp() override
    {
        Relogio::Definir(&relogio);
        shell::vCfg_LOJA = "01";
        shell::vLoja01_CNPJ[1] = "11222333000181";
        shell::vLojaPar_WhatsAppFreePhp_Servidor[1] = zap.Endereco();
        vWhatsAppAtivo = true;
    }
    void TearDown() override
    {
        WhatsApp_Finalizar();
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
    vWhatsAppAtivo = false;
    WhatsApp_Iniciar(&principal);
    EXPECT_EQ(WhatsApp_Cliente(), nullptr);
    EXPECT_EQ(WhatsApp_Painel().Icone, nullptr);
    EXPECT_EQ(WhatsApp_Painel().Timer, nullptr);
    EXPECT_EQ(principal.ComponentCount(), 0);
    EXPECT_TRUE(WhatsApp_EnviarMensagem("13 98888-7777", "Olá"));
    EXPECT_TRUE(WhatsApp_EnviarMsgComArquivo("13 98888-7777", "Olá", "/x.pdf"));
    EXPECT_TRUE(zap.Caminhos().empty());

    vWhatsAppAtivo = true;
    Iniciar();
    ASSERT_EQ(zap.Caminhos().size(), 1u);  // the session's start
    EXPECT_TRUE(WhatsApp_EnviarMensagem("  ", "Olá"));
    EXPECT_TRUE(WhatsApp_EnviarMensagem("13 98888-7777", "  "));
    EXPECT_TRUE(WhatsApp_EnviarMsgComArquivo("", "Olá", "/x.pdf"));
    EXPECT_EQ(zap.Caminhos().size(), 1u);
}

TEST_F(WhatsApp, InicioDaSessaoPelaLojaDaEstacao)
{
    shell::vCfg_NFeWebServ_TpAmb = 1;
    zap.EstadoInicio = "QRCODE";
    TWhatsAppFreePhp& c = Iniciar();
    EXPECT_EQ(c.vSessionName, "11222333000181Homolog");
    // A start answered QRCODE asks the code 5 seconds later.
    EXPECT_EQ(zap.Caminhos(), (std::vector<std::string>{"start?sessionName=11222333000181Homolog",
                                                        "qrcode?sessionName=11222333000181Homolog"}));
    EXPECT_EQ(c.vResp.Status, ZapStQrCodeGerado);
    EXPECT_EQ(c.vResp.QrCode, zap.QrCode);
    EXPECT_EQ(relogio.Dormido(), 5000);
    // A session request takes no phone.
    EXPECT_FALSE(c.Executa(ZapStart, "1399", "", "", 3));
    EXPECT_EQ(c.vResp.Mensagem, "Parâmetros inválidos para essa função!");
    EXPECT_EQ(zap.Caminhos().size(), 2u);
}

TEST_F(WhatsApp, RespostasDoEnvioDeTexto)
{
    using R = GatewayWhatsAppFalso::Resposta;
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
    TWhatsAppFreePhp& c = Iniciar();
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.mensagem);
        zap.RespostaEnvio = k.resposta;
        const size_t antes = zap.Caminhos().size();
        EXPECT_EQ(WhatsApp_EnviarMensagem("(13) 98888-7777", "Sua compra: R$ 10,00"), k.resultado);
        EXPECT_EQ(c.vResp.Mensagem, k.mensagem);
        EXPECT_EQ(c.vResp.ZapEviado, k.enviado);
        EXPECT_EQ(c.vResp.Status, ZapStOutros);
        EXPECT_EQ(c.vResp.Erro, k.erro);
        // A send is never repeated.
        EXPECT_EQ(zap.Caminhos().size(), antes + 1);
    }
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
        QFile f(QString::fromStdString(pdf));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4");
    }
    TWhatsAppFreePhp& c = Iniciar();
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
        EXPECT_EQ(WhatsApp_EnviarMsgComArquivo("13 98888 7777", k.texto, k.arquivo), k.resultado);
        EXPECT_EQ(c.vResp.Mensagem, k.mensagem);
    }
    // Only the first went out.
    ASSERT_EQ(zap.Caminhos(), (std::vector<std::string>{"start?sessionName=11222333000181", "sendArquivosBase64"}));
    const auto corpo = zap.Corpo(1);
    EXPECT_EQ(corpo["fileName"], "DANFE 123.pdf");
    EXPECT_EQ(corpo["base64Data"], "data:application/pdf;base64,JVBERi0xLjQ=");
    EXPECT_EQ(corpo["number"], "5513988887777");
}

TEST_F(WhatsApp, PainelNoPrincipalComUmTimer)
{
    auto* forma = new TShape(&principal);
    forma->Name("Shape2");
    forma->SetBounds(100, 0, 40, 10);
    forma->Visible(true);
    TWhatsAppFreePhp& c = Iniciar();
    const TWhatsAppPainel& p = WhatsApp_Painel();
    ASSERT_TRUE(p.Icone && p.Estado && p.QrCode && p.QrCodeTexto && p.Retorno && p.Timer);
    // Beside the shape: 100 + 40 + 10.
    EXPECT_EQ(p.Icone->Left(), 150 + 23);
    EXPECT_EQ(p.Icone->Top(), 49);
    EXPECT_EQ(p.Estado->Left(), 150 + 54);
    EXPECT_EQ(p.QrCode->Left(), 150 + 22);
    EXPECT_EQ(p.QrCode->Top(), 80);
    EXPECT_EQ(p.QrCodeTexto->Top(), 80 + 224 + 20);
    EXPECT_FALSE(p.QrCodeTexto->Visible());
    EXPECT_FALSE(p.Retorno->Visible());
    EXPECT_EQ(c.vMenssage, p.Estado);
    EXPECT_EQ(c.vImgQrCode, p.QrCode);
    EXPECT_EQ(c.vJsonRetorno, p.Retorno);
    EXPECT_EQ(p.Estado->Caption(), "WhatsApp Conectado");
    // One status timer on the main form, every 5 seconds, enabled again after the start.
    int timers = 0;
    for (int i = 0; i < principal.ComponentCount(); ++i)
        timers += dynamic_cast<TTimer*>(principal.Components(i)) != nullptr;
    EXPECT_EQ(timers, 1);
    EXPECT_EQ(p.Timer->Interval(), 5000);
    EXPECT_TRUE(p.Timer->Enabled());

    // A tick only acts on a closed session or a QR code waiting to be read.
    const auto tique = [&] { p.Timer->OnTimer(p.Timer); };
    tique();
    EXPECT_EQ(zap.Caminhos().size(), 1u);
    ASSERT_TRUE(WhatsApp_Desconectar());
    EXPECT_EQ(p.Estado->Caption(), "WhatsApp desconectado");
    tique();
    EXPECT_EQ(zap.Caminhos().back(), "start?sessionName=11222333000181");
    EXPECT_EQ(zap.Caminhos().size(), 3u);
}

TEST_F(WhatsApp, QrCodeDesenhadoDaMemoria)
{
    zap.EstadoInicio = "QRCODE";
    // The timer rests while a request runs, also in its pauses.
    bool timerLigadoNaPausa = false;
    relogio.AoDormir = [&](int) { timerLigadoNaPausa |= WhatsApp_Painel().Timer->Enabled(); };
    TWhatsAppFreePhp& c = Iniciar();
    const TWhatsAppPainel& p = WhatsApp_Painel();
    EXPECT_FALSE(timerLigadoNaPausa);
    EXPECT_TRUE(p.Timer->Enabled());
    EXPECT_EQ(p.Estado->Caption(), "Leia o QrCode");
    EXPECT_EQ(c.vResp.Status, ZapStQrCodeGerado);
    ASSERT_EQ(p.QrCode->Picture().Width(), 8);
    EXPECT_EQ(p.QrCode->Picture().Graphic().pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_TRUE(p.QrCode->Visible());
    EXPECT_EQ(Trim(p.QrCodeTexto->Lines().Text()), zap.QrCode);
    // The next tick asks a fresh code; a paired phone clears it.
    p.Timer->OnTimer(p.Timer);
    EXPECT_EQ(zap.Caminhos().back(), "qrcode?sessionName=11222333000181");
    zap.Estado("start", "CONNECTED");
    ASSERT_TRUE(WhatsApp_Conectar());
    EXPECT_TRUE(p.QrCode->Picture().Empty());
    EXPECT_EQ(p.Estado->Caption(), "WhatsApp Conectado");
    // A code that is no picture leaves the picture empty and shown.
    zap.Proxima("qrcode", {200, R"({"result":"success","message":"QRCODE","qrcode":"data:image/png;base64,bmFvZQ=="})"});
    ASSERT_TRUE(WhatsApp_GerarQrCode());
    EXPECT_TRUE(p.QrCode->Picture().Empty());
    EXPECT_TRUE(p.QrCode->Visible());
}

TEST_F(WhatsApp, RespostasDaSessao)
{
    using R = GatewayWhatsAppFalso::Resposta;
    TWhatsAppFreePhp& c = Iniciar();
    const struct {
        std::vector<std::string> estados;  // the start's answers, in order
        std::vector<R> respostas;          // or whole answers
        bool resultado;
        TWhatsAppFreePhp_Status status;
        std::vector<std::string> caminhos;
        long long dormido;
    } casos[] = {
        // STARTING three times with 3 attempts: two more starts, 5 seconds apart
        {{"STARTING", "STARTING", "STARTING"}, {}, true, ZapStStarting, {"start", "start", "start"}, 10000},
        {{"STARTING", "CONNECTED"}, {}, true, ZapStConnected, {"start", "start"}, 5000},
        {{"CLOSED"}, {}, true, ZapStClosed, {"start"}, 0},
        // a gateway that keeps pairing: each close-and-start takes an attempt, the restarts end
        {{"PAIRING", "PAIRING", "PAIRING", "PAIRING"}, {}, false, ZapStPairing,
         {"start", "close", "start", "close", "start", "close", "start"}, 12000},
        {{"PAIRING", "CONNECTED"}, {}, true, ZapStConnected, {"start", "close", "start"}, 4000},
        {{}, {R{404, "nada"}}, true, ZapStOutros, {"start"}, 0},
        {{}, {R{500, "quebrou"}}, false, ZapStOutros, {"start"}, 0},
        {{}, {R{200, "[]"}}, true, ZapStOutros, {"start"}, 0},
        // an unreadable answer starts again with the attempts left
        {{}, {R{200, "{}"}, R{200, "{}"}, R{200, "{}"}, R{200, "{}"}}, false, ZapStOutros,
         {"start", "start", "start", "start"}, 6000},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caminhos.size());
        for (const std::string& e : k.estados)
            zap.Estado("start", e);
        for (const R& r : k.respostas)
            zap.Proxima("start", r);
        const size_t antes = zap.Caminhos().size();
        const long long dormido = relogio.Dormido();
        EXPECT_EQ(c.Executa(ZapStart, "", "", "", 3), k.resultado);
        EXPECT_EQ(c.vResp.Status, k.status);
        std::vector<std::string> caminhos;
        for (size_t i = antes; i < zap.Caminhos().size(); ++i)
            caminhos.push_back(zap.Caminhos()[i].substr(0, zap.Caminhos()[i].find('?')));
        EXPECT_EQ(caminhos, k.caminhos);
        EXPECT_EQ(relogio.Dormido() - dormido, k.dormido);
        zap.EstadoInicio = "CONNECTED";
    }
    EXPECT_EQ(WhatsApp_Painel().Estado->Caption(), "Erro ao ler retorno");
}

TEST_F(WhatsApp, TelaDeTesteEnviaEDevolveAsRespostas)
{
    ModalTeste::Escopo modal;
    GravadorMensagens gravador;
    Iniciar();
    const TWhatsAppPainel& p = WhatsApp_Painel();
    ModalTeste::Registrar<TFrmWhatsAppFreePhp_Teste>([&](TFrmWhatsAppFreePhp_Teste& t) {
        EXPECT_EQ(t.Caption(), "Teste do WhatsApp");
        EXPECT_FALSE(t.pnlNomeArq->Enabled());
        EXPECT_FALSE(t.btnAbrirArquivoLimpar->Enabled());
        EXPECT_EQ(WhatsApp_Cliente()->vJsonRetorno, t.edtJsonRetorno);
        EXPECT_NE(t.edtJsonRetorno->Lines().Text().find("CONNECTED"), std::string::npos);  // the start's answer
        // Nothing typed: said, and the field takes the focus.
        t.SpeedButton3Click(&t);
        t.edtTelefone->Text("(61) 99999-8888");
        t.SpeedButton3Click(&t);
        t.edtMensagem->Text("Ação O'Brien @ ;:!");
        t.SpeedButton3Click(&t);
        EXPECT_EQ(Trim(t.edtJsonRetorno->Lines().Text()), "{result:success,erro:false}");
        t.SbSairClick(&t);
    });
    p.Icone->OnClick(p.Icone);
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Telefone não foi informado", "Mensagem não foi informada"}));
    EXPECT_EQ(FrmWhatsAppFreePhp_Teste, nullptr);
    EXPECT_EQ(WhatsApp_Cliente()->vJsonRetorno, p.Retorno);
    EXPECT_EQ(Trim(p.Retorno->Lines().Text()), "{result:success,erro:false}");
    ASSERT_EQ(zap.Caminhos().back(), "sendText");
    EXPECT_EQ(zap.Corpo(zap.Caminhos().size() - 1)["number"], "5561999998888");
    EXPECT_EQ(zap.Corpo(zap.Caminhos().size() - 1)["text"], "Ação O'Brien @ ;:!");
}

TEST(WhatsApp_Texto, CabecalhoENegrito)
{
    // The assistant's label in bold, the robot, and the notice starts two lines below.
    const std::string c = WhatsApp_Cabecalho();
    EXPECT_EQ(c.front(), '*');
    const std::string fim = "* \xF0\x9F\xA4\x96\r\n\r\n";
    ASSERT_GE(c.size(), fim.size());
    EXPECT_EQ(c.substr(c.size() - fim.size()), fim);
    EXPECT_EQ(WhatsApp_Negrito(false, "Venda 123"), "*Venda 123*");
    EXPECT_EQ(WhatsApp_Negrito(true, "Venda 123"), "Venda 123");
}

TEST(WhatsApp_Texto, ListaDosGerentes)
{
    using L = std::vector<std::string>;
    EXPECT_EQ(WhatsApp_GerentesSeparar(""), L{});
    EXPECT_EQ(WhatsApp_GerentesSeparar(" 61999990001 ; ;61999990002;"), (L{"61999990001", "61999990002"}));
    EXPECT_EQ(WhatsApp_GerentesSeparar("61999990001"), L{"61999990001"});
}

} // namespace Biblioteca_WhatsApp_teste
