// The web library's failures as the user reads them: real transfers that fail on loopback, and the library's
// sentences that a test cannot make happen here (names not found, slow links, the store's certificate).
#include "core/bibliotecaErroTraduz.h"
#include "plataforma/web/Http.h"
#include "plataforma/web/ServidorHttpFalso.h"
#include "plataforma/web/ServidorHttpsFalso.h"
#include <gtest/gtest.h>
#include <regex>

using core::Erro_Traduzir;

namespace bibliotecaErroTraduzTransferencia_teste {

// What the web client raised for one request, empty when it answered.
std::string FalhaDe(const web::ClienteHttp& cliente, const std::string& endereco)
{
    try {
        cliente.Get(endereco);
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

// No word of the library's English is left in a translated text.
void SemIngles(const std::string& texto)
{
    static const std::regex ingles(
        "Failed|Could|Couldn|connect to|timed out|Operation|SSL|certificate|reply|Recv|Send|failure|after [0-9]+ ms");
    EXPECT_FALSE(std::regex_search(texto, ingles)) << texto;
}

} // namespace bibliotecaErroTraduzTransferencia_teste

using namespace bibliotecaErroTraduzTransferencia_teste;

TEST(Erro_TraduzirTransferencia, FalhasReaisNoLoopback)
{
    // A port that was free a moment ago refuses at once.
    int livre = 0;
    const int s = SocketEscutandoNoLoopback(livre);
    ::close(s);
    // A port that takes the connection and never answers.
    int mudo = 0;
    const int calado = SocketEscutandoNoLoopback(mudo);
    ServidorHttpsFalso https;
    https.Responder("/a", {200, "ok"});

    web::ClienteHttp cliente;
    cliente.ConexaoMs = 2000;
    cliente.TotalMs = 300;
    web::ClienteHttp semAutoridades = cliente;
    semAutoridades.CertificadosCA = "/nao/existe/autoridades.pem";
    const std::string recusado = "http://127.0.0.1:" + std::to_string(livre) + "/ws";
    const std::string silencioso = "http://127.0.0.1:" + std::to_string(mudo) + "/ws";
    const struct {
        const web::ClienteHttp& cliente;
        std::string endereco;
        std::string motivo;
    } casos[] = {
        {cliente, recusado,
         "o servidor 127.0.0.1 na porta " + std::to_string(livre) + " não aceitou a conexão (está fora do ar ou bloqueado)."},
        {cliente, silencioso, "o servidor não respondeu em 0,3 s."},
        {cliente, https.Url("/a"), "o certificado do servidor não é de uma autoridade confiável."},
        // The station's file of trusted authorities is not there.
        {semAutoridades, https.Url("/a"),
         "o arquivo das autoridades confiáveis (/nao/existe/autoridades.pem) não pôde ser lido."},
    };
    for (const auto& c : casos) {
        const std::string falha = FalhaDe(c.cliente, c.endereco);
        ASSERT_FALSE(falha.empty()) << c.endereco;
        const std::string t = Erro_Traduzir(falha);
        EXPECT_NE(t.find(c.endereco), std::string::npos) << t;
        EXPECT_NE(t.find(c.motivo), std::string::npos) << falha << "\n" << t;
        SemIngles(t);
        // Translated once or twice, the same text.
        EXPECT_EQ(Erro_Traduzir(t), t);
    }
    ::close(calado);
}

TEST(Erro_TraduzirTransferencia, FrasesDaBiblioteca)
{
    const std::string a = "Sem resposta de https://sefaz.exemplo/ws/NFeAutorizacao4.asmx: ";
    const struct {
        std::string ingles, portugues;
    } casos[] = {
        {a + "Could not resolve host: sefaz.exemplo",
         a + "o servidor sefaz.exemplo não foi encontrado (confira o endereço e a rede)."},
        {a + "Could not resolve proxy: proxy.loja", a + "o proxy proxy.loja não foi encontrado (confira o endereço e a rede)."},
        {a + "Failed to connect to 10.0.0.9 port 443 after 3001 ms: No route to host",
         a + "não há caminho na rede até o servidor 10.0.0.9 na porta 443 (confira a rede)."},
        {a + "Failed to connect to 10.0.0.9 port 443 after 30000 ms: Timeout was reached",
         a + "o servidor 10.0.0.9 na porta 443 não atendeu a conexão."},
        {a + "Connection timed out after 10001 milliseconds", a + "o servidor não atendeu a conexão em 10 s."},
        {a + "Operation timed out after 30000 milliseconds with 12 out of 900 bytes received",
         a + "o servidor não respondeu em 30 s."},
        {a + "Operation too slow. Less than 1 bytes/sec transferred the last 30 seconds",
         a + "a transferência parou: nada chegou em 30 s."},
        {a + "SSL certificate problem: certificate has expired", a + "o certificado do servidor está vencido."},
        {a + "SSL: no alternative certificate subject name matches target host name 'sefaz.exemplo'",
         a + "o certificado do servidor é de outro endereço."},
        {a + "could not load PEM client certificate from blob, OpenSSL error error:0480006C:PEM routines::no start line",
         a + "o certificado digital da loja não pôde ser usado na conexão (confira o arquivo e a senha)."},
        {a + "Empty reply from server", a + "o servidor fechou a conexão sem responder."},
        // The authority refused the store's certificate: the alert, or the link it cut, as the timing falls.
        {a + "OpenSSL SSL_read: error:0A00045C:SSL routines::tlsv13 alert certificate required, errno 0",
         a + "o servidor recusou o certificado digital da loja."},
        {a + "getpeername() failed with errno 107: Transport endpoint is not connected",
         a + "a conexão com o servidor caiu no meio da comunicação."},
        {a + "Recv failure: Connection reset by peer", a + "a conexão com o servidor caiu no meio da comunicação."},
        {a + "Callback aborted", a + "a comunicação foi interrompida pelo programa."},
        {a + "OpenSSL SSL_connect: SSL_ERROR_SYSCALL in connection to sefaz.exemplo:443",
         a + "a conexão segura com o servidor falhou."},
        // The service's own words in front, and a second line, stay as they were.
        {"Falha na comunicação com o serviço NFeStatusServico4: " + a + "Empty reply from server\r\nTente de novo.",
         "Falha na comunicação com o serviço NFeStatusServico4: " + a +
             "o servidor fechou a conexão sem responder.\r\nTente de novo."},
        {"Sem resposta do servidor de e-mail smtp.loja: Failed to connect to smtp.loja port 587 after 2 ms: "
         "Couldn't connect to server",
         "Sem resposta do servidor de e-mail smtp.loja: o servidor smtp.loja na porta 587 não aceitou a conexão (está "
         "fora do ar ou bloqueado)."},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Erro_Traduzir(c.ingles), c.portugues);
        SemIngles(Erro_Traduzir(c.ingles));
    }
    // A text of the system that only looks like one is left alone.
    EXPECT_EQ(Erro_Traduzir("Sem resposta de https://x/ws: o servidor não respondeu."),
              "Sem resposta de https://x/ws: o servidor não respondeu.");
}
