/*
 * Runs the Mercado Pago card terminal client against a local fake service and checks both sides:
 * the requests the service received and the state left in the client. Creating a payment intent
 * stores its id in the client, and querying and cancelling take the id from there, so they are
 * refused until one exists. Each call returns a bool and leaves error flag and message in Resp().
 * The clock, the working date and the token are globals that the fixture sets before building the
 * client. Later tests cover the retry, malformed answers, the daily log and the plain conversion
 * functions.
 */
#include "pagamentos/WebServ.MercadoPago.h"
#include "apoio/GravadorMensagens.h"
#include "fakes/MaquinaCartaoFalsa.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using namespace pagamentos;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the carriage returns the log checks rely on. A file that cannot be opened
// reads as empty text.
std::string Conteudo(const std::string& arquivo)
{
    std::ifstream f(CaminhoReal(arquivo), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

const char* const cLog = "C:\\Mervan\\Log\\2026-05\\2026-05-04_MercadoPagoApi.LOG";
// DeBruto takes ten-thousandths: 12345600 / 10000 = 1234.56.
const Currency c1234_56 = Currency::DeBruto(12345600);

// The client against the fake service, the clock at 4 May 2026 10:20:30, the working date that day.
class MercadoPagoApi : public AmbienteWindows {
protected:
    // The client is made last, so that clock, date, token and service address are in place
    // whenever it reads them.
    void SetUp() override
    {
        Relogio::Definir(&relogio);
        // Kept apart from the clock: this date names the log file, while the clock supplies the
        // time written in each entry.
        shell::vDataHoje = EncodeDate(2026, 5, 4);
        shell::vLojaPar_PosMP_AccessToken = MaquinaCartaoFalsa::cToken;
        servico.ConfigurarEstacao();
        api = std::make_unique<TWsMercadoPagoApi>(nullptr);
    }
    void TearDown() override
    {
        // The client goes first, while the clock and the service it uses still exist.
        api.reset();
        Relogio::Definir(nullptr);
    }

    // Creates an intent with values that are accepted by default, so a test names only what it
    // varies. The token argument is empty: the one from the station's parameters is used.
    bool Criar(Currency valor = c1234_56, int parcelas = 1, const std::string& nome = "MARIA DA SILVA",
               TMercadoPago_PosMP_VendaType tipo = MpTCred)
    {
        return api->PaymentIntents(nullptr, "", MaquinaCartaoFalsa::cDevice, nome, tipo, parcelas, valor);
    }

    RelogioDeTeste relogio{EncodeDate(2026, 5, 4) + EncodeTime(10, 20, 30)};
    MaquinaCartaoFalsa servico;
    std::unique_ptr<TWsMercadoPagoApi> api;
};

TEST_F(MercadoPagoApi, CriaConsultaECancelaComOsCaminhosCabecalhosECorpo)
{
    ASSERT_TRUE(Criar(c1234_56, 3)) << api->Resp().Mensagem;
    EXPECT_FALSE(api->Resp().Erro);
    EXPECT_EQ(api->Resp().Mensagem, "");
    const std::string id = api->RespPayment().id;
    EXPECT_FALSE(id.empty());
    // This copy of the id is what the query and cancel calls below put in their paths; neither
    // takes an id as an argument.
    EXPECT_EQ(api->vPosMP_IdVenda, id);
    // Derived from the clock as date, hyphen and time, which is why a fixed clock makes the whole
    // request body predictable.
    EXPECT_EQ(api->RespPayment().external_reference, "20260504-102030");

    ASSERT_TRUE(api->ConsultarIntents(nullptr, "", MaquinaCartaoFalsa::cDevice));
    EXPECT_EQ(api->RespConsultar().status, "OPEN");
    EXPECT_EQ(api->RespConsultar().id, id);
    EXPECT_EQ(api->RespConsultar().external_reference, "20260504-102030");
    ASSERT_TRUE(api->CancelarIntents(nullptr, "", MaquinaCartaoFalsa::cDevice)) << api->Resp().Mensagem;
    EXPECT_EQ(api->RespCancelar().id, id);
    EXPECT_EQ(servico.Canceladas(), std::vector<std::string>{id});

    const auto pedidos = servico.Pedidos();
    // An assertion, because the lines below index the list. Three calls make three requests, with
    // no retry among them.
    ASSERT_EQ(pedidos.size(), 3u);
    const std::string base = "/point/integration-api/";
    const std::string device = MaquinaCartaoFalsa::cDevice;
    EXPECT_EQ(pedidos[0].metodo, "POST");
    EXPECT_EQ(pedidos[0].caminho, base + "devices/" + device + "/payment-intents");
    // Members in this order, the amount in centavos as a number, true as a JSON value.
    EXPECT_EQ(pedidos[0].corpo,
              R"({"additional_info":{"external_reference":"20260504-102030","print_on_terminal":true},)"
              R"("amount":123456,"description":"MARIA DA SILVA",)"
              R"("payment":{"installments":3,"type":"credit_card","installments_cost":"seller"}})");
    EXPECT_EQ(pedidos[1].metodo, "GET");
    // A query addresses the intent directly, whereas creating and cancelling go through the
    // device's path.
    EXPECT_EQ(pedidos[1].caminho, base + "payment-intents/" + id);
    EXPECT_EQ(pedidos[2].metodo, "DELETE");
    EXPECT_EQ(pedidos[2].caminho, base + "devices/" + device + "/payment-intents/" + id);
    for (const auto& p : pedidos) {
        SCOPED_TRACE(p.metodo);
        EXPECT_EQ(MaquinaCartaoFalsa::Cabecalho(p, "Authorization"), std::string("Bearer ") + MaquinaCartaoFalsa::cToken);
        EXPECT_EQ(MaquinaCartaoFalsa::Cabecalho(p, "Content-Type"), "application/json");
        EXPECT_EQ(p.corpo.empty(), p.metodo != "POST");  // a body only when there is one
    }
}

// The amount is rounded to two decimals before it becomes an integer. Raw values have four: 105000
// is 10.50 and gives 1050, while 12344 is 1.2344 and drops to 1.23, giving 123.
TEST(MercadoPago_Centavos, ValorEmCentavosSemSeparadores)
{
    const struct { Currency valor; long long centavos; } casos[] = {
        {c1234_56, 123456},
        {Currency::DeBruto(105000), 1050},
        {Currency(), 0},
        {Currency(1000000), 100000000},        // never a thousands separator
        {Currency::DeBruto(50), 1},            // 0.005: written with two decimals, half away from zero
        {Currency::DeBruto(12344), 123},       // 1.2344
    };
    for (const auto& c : casos)
        EXPECT_EQ(MercadoPago_Centavos(c.valor), c.centavos) << c.valor.Formatar(4);
}

// Checks made before any connection is opened, so a refusal leaves neither a request nor a log
// file. A name made of blanks counts as empty, and the negative amount tried is a single centavo:
// -100 raw is -0.01.
TEST_F(MercadoPagoApi, RecusasNaoEnviamNemGravamLog)
{
    const struct {
        const char* nome;
        int parcelas;
        Currency valor;
        TMercadoPago_PosMP_VendaType tipo;
        const char* mensagem;
    } casos[] = {
        {"", 1, c1234_56, MpTCred, "\"Descrição da venda não está preenchido!\" não foi preenchido."},
        {"   ", 1, c1234_56, MpTCred, "\"Descrição da venda não está preenchido!\" não foi preenchido."},
        {"ANA", 2, c1234_56, MpTDeb, "Debito só pode ter 01 parcela."},
        {"ANA", 25, c1234_56, MpTCred, "Não é possível vender mais que 24 parcelas."},
        {"ANA", 1, Currency::DeBruto(-100), MpTCred, "Venda não pode ser negativa."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        EXPECT_FALSE(Criar(c.valor, c.parcelas, c.nome, c.tipo));
        EXPECT_TRUE(api->Resp().Erro);
        EXPECT_EQ(api->Resp().Mensagem, c.mensagem);
    }
    // All the attempts above were refused, so there is no stored id and the query stops on that
    // ground.
    EXPECT_FALSE(api->ConsultarIntents(nullptr, "", MaquinaCartaoFalsa::cDevice));
    EXPECT_EQ(api->Resp().Mensagem, "\"Id da venda\" não foi preenchido.");
    EXPECT_FALSE(api->CancelarIntents(nullptr, "", MaquinaCartaoFalsa::cDevice));
    EXPECT_EQ(api->Resp().Mensagem, "\"Id da venda\" não foi preenchido.");
    EXPECT_TRUE(servico.Pedidos().empty());
    EXPECT_FALSE(FileExists(cLog));
}

// The accepted side of the same limits. Raising the instalments to one happens before the debit
// rule: -3 becomes 1 and passes as a debit, where 2 is refused. 24 is the last accepted number and
// 25 the first refused.
TEST_F(MercadoPagoApi, LimitesAceitos)
{
    const struct { int parcelas; Currency valor; TMercadoPago_PosMP_VendaType tipo; int enviadas; const char* tipoTexto; } casos[] = {
        {24, c1234_56, MpTCred, 24, "credit_card"},
        {0, c1234_56, MpTCred, 1, "credit_card"},    // below one becomes one
        {-3, c1234_56, MpTDeb, 1, "debit_card"},     // and then a debit passes
        {1, Currency(), MpTCred, 1, "credit_card"},  // a zero amount passes
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.parcelas);
        ASSERT_TRUE(Criar(c.valor, c.parcelas, "ANA", c.tipo)) << api->Resp().Mensagem;
        // Taken from what the service received, so the corrected number of instalments is checked
        // as sent and not as asked for.
        const nlohmann::json enviado = servico.Intencoes().back();
        EXPECT_EQ(enviado["payment"]["installments"], c.enviadas);
        EXPECT_EQ(enviado["payment"]["type"], c.tipoTexto);
    }
}

TEST_F(MercadoPagoApi, ConsultaDepoisDeListarDispositivosNaoTemId)
{
    ASSERT_TRUE(Criar());
    TWsMercadoPagoResp_Devices lista;
    ASSERT_TRUE(api->ProcDevices(nullptr, "", lista)) << api->Resp().Mensagem;
    ASSERT_EQ(lista.Devices.size(), 1u);
    EXPECT_EQ(lista.Devices[0].Id, MaquinaCartaoFalsa::cDevice);
    EXPECT_EQ(lista.Devices[0].Pos_Id, 47792478);  // a number read as text
    EXPECT_EQ(lista.Devices[0].Store_Id, "47792476");
    EXPECT_EQ(lista.Devices[0].External_Pos_Id, "CAIXA01");
    EXPECT_EQ(lista.Devices[0].Operating_Mode, "PDV");
    // Listing the devices drops the id of the current intent. A caller that still needs to query
    // or cancel must do so before listing, or keep the id itself.
    EXPECT_EQ(api->vPosMP_IdVenda, "");
    EXPECT_FALSE(api->ConsultarIntents(nullptr, "", MaquinaCartaoFalsa::cDevice));
    EXPECT_EQ(api->Resp().Mensagem, "\"Id da venda\" não foi preenchido.");
}

// The mode goes to the service as text in a PATCH on the device itself, and the mode in the answer
// is kept in vCrmRespOperatingMode.
TEST_F(MercadoPagoApi, ModoDeOperacao)
{
    ASSERT_TRUE(api->DevicesOperatingMode(nullptr, "", MaquinaCartaoFalsa::cDevice, MpMode_StandAlone));
    EXPECT_EQ(api->vCrmRespOperatingMode.Operating_Mode, "STANDALONE");
    ASSERT_TRUE(api->DevicesOperatingMode(nullptr, "", MaquinaCartaoFalsa::cDevice, MpMode_Pdv));
    EXPECT_EQ(api->vCrmRespOperatingMode.Operating_Mode, "PDV");
    const auto pedidos = servico.Pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].metodo, "PATCH");
    EXPECT_EQ(pedidos[0].caminho, std::string("/point/integration-api/devices/") + MaquinaCartaoFalsa::cDevice);
    EXPECT_EQ(pedidos[0].corpo, R"({"operating_mode":"STANDALONE"})");
    EXPECT_EQ(pedidos[1].corpo, R"({"operating_mode":"PDV"})");
}

TEST_F(MercadoPagoApi, SegundaTentativaDepoisDeUmSegundo)
{
    // Drops the connection of the first attempt. The service then counts two requests but one
    // intent, as the dropped one created nothing, and the single pause between them is the 1000 ms
    // on the clock.
    servico.Antes({{.derrubar = true}});
    ASSERT_TRUE(Criar()) << api->Resp().Mensagem;
    EXPECT_EQ(relogio.Dormido(), 1000);
    EXPECT_EQ(servico.Pedidos().size(), 2u);
    EXPECT_EQ(servico.Intencoes().size(), 1u);
}

// After a second failure the call gives up, and the message tells of the last attempt: 500
// followed by 503 shows the text of the 503. When the body has no message, as with "{}", the
// status code appears in its place.
TEST_F(MercadoPagoApi, DuasFalhasDaoMensagemSemToken)
{
    const struct { std::vector<RespostasHttpFalsas::Resposta> respostas; const char* trecho; } casos[] = {
        {{{.derrubar = true}, {.derrubar = true}}, "Sem resposta"},
        {{{500, "erro interno"}, {503, "{\"message\": \"servico em manutencao\"}"}}, "servico em manutencao"},
        {{{.derrubar = true}, {404, "{}"}}, "404"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.trecho);
        const long long antes = relogio.Dormido();
        servico.Antes(c.respostas);
        EXPECT_FALSE(Criar());
        EXPECT_TRUE(api->Resp().Erro);
        // rfind with position 0 matches at the start only, so this checks that the message begins
        // with the fixed sentence; the detail follows it.
        EXPECT_EQ(api->Resp().Mensagem.rfind("Não foi possível acessar o Mercado Pago!\r\n\r\n", 0), 0u)
            << api->Resp().Mensagem;
        EXPECT_NE(api->Resp().Mensagem.find(c.trecho), std::string::npos) << api->Resp().Mensagem;
        EXPECT_EQ(relogio.Dormido() - antes, 1000);  // one pause, between the two attempts
        EXPECT_EQ(api->vPosMP_IdVenda, "");
    }
    // A token the service refuses: its answer, never the token.
    api->vPosMP_AccessToken.clear();
    // The client's own token was cleared just above, so the one passed in is used. This call still
    // fails earlier, for want of an id, and sends nothing; the next one reaches the service.
    EXPECT_FALSE(api->ConsultarIntents(nullptr, "TOKEN-ERRADO-999", MaquinaCartaoFalsa::cDevice));
    EXPECT_EQ(api->Resp().Mensagem, "\"Id da venda\" não foi preenchido.");
    EXPECT_FALSE(api->PaymentIntents(nullptr, "TOKEN-ERRADO-999", MaquinaCartaoFalsa::cDevice, "ANA", MpTCred, 1,
                                     c1234_56));
    EXPECT_NE(api->Resp().Mensagem.find("invalid token"), std::string::npos) << api->Resp().Mensagem;
    EXPECT_EQ(api->Resp().Mensagem.find("TOKEN-ERRADO"), std::string::npos);
    const std::string log = Conteudo(cLog);
    // The log does record the failed requests with address and body, but the authorization header
    // must stay out of it.
    EXPECT_EQ(log.find("TOKEN-ERRADO"), std::string::npos);
    EXPECT_EQ(log.find(MaquinaCartaoFalsa::cToken), std::string::npos);
    EXPECT_EQ(log.find("Retorno: "), std::string::npos);  // no answer was read
}

TEST_F(MercadoPagoApi, RespostasDeSucessoForaDoEsperado)
{
    // A success status other than 200 and 201: true, Erro, no message.
    servico.Antes({{202, ""}});
    // The return value alone is not enough for a caller: with status 202 it is true while Erro is
    // set and the id is empty.
    EXPECT_TRUE(Criar());
    EXPECT_TRUE(api->Resp().Erro);
    EXPECT_EQ(api->Resp().Mensagem, "");
    EXPECT_EQ(api->RespPayment().id, "");

    // A 200 or 201 that is not the object expected: false, Erro with the reason.
    const struct { int status; const char* corpo; const char* mensagem; } casos[] = {
        {201, "<html>manutencao</html>", "Retorno do Mercado Pago inválido:\r\nnão é um objeto JSON."},
        {200, "[{\"id\": \"x\"}]", "Retorno do Mercado Pago inválido:\r\nnão é um objeto JSON."},
        {201, "{\"device_id\": \"x\"}", "Retorno do Mercado Pago inválido:\r\nnão foi informado \"id\"."},
        {201, "{\"id\": null}", "Retorno do Mercado Pago inválido:\r\nnão foi informado \"id\"."},
        {201, "{\"id\": \"\"}", "Retorno do Mercado Pago inválido:\r\nnão foi informado \"id\"."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.corpo);
        servico.Antes({{c.status, c.corpo}});
        // A body that is no JSON object, or an id that is missing, null or empty, counts as
        // failure in spite of the success status, because without an id the intent could not be
        // followed.
        EXPECT_FALSE(Criar());
        EXPECT_TRUE(api->Resp().Erro);
        EXPECT_EQ(api->Resp().Mensagem, c.mensagem);
        EXPECT_EQ(api->vPosMP_IdVenda, "");  // nothing to query or cancel
    }

    ASSERT_TRUE(Criar());
    const std::string id = api->vPosMP_IdVenda;
    servico.Antes({{200, "{\"id\": \"" + id + "\", \"status\": \"OPEN\"}"}});
    // The service names this field state, and the client exposes it as status. The planted answer
    // has a status member instead, which does not count.
    EXPECT_FALSE(api->ConsultarIntents(nullptr, "", MaquinaCartaoFalsa::cDevice));
    EXPECT_EQ(api->Resp().Mensagem, "Retorno do Mercado Pago inválido:\r\nnão foi informado \"state\".");
    EXPECT_EQ(api->RespConsultar().status, "");  // not the state of an earlier query
    servico.Antes({{200, "{}"}});
    EXPECT_FALSE(api->CancelarIntents(nullptr, "", MaquinaCartaoFalsa::cDevice));
    EXPECT_EQ(api->vPosMP_IdVenda, id);  // a query or cancel keeps the intent
    servico.Antes({{200, "{\"paging\": {}}"}});
    TWsMercadoPagoResp_Devices lista;
    lista.Devices.resize(2);
    // The list is filled beforehand so that the last line of the test can show that a failed read
    // leaves the caller's data as it was.
    EXPECT_FALSE(api->ProcDevices(nullptr, "", lista));
    EXPECT_EQ(api->Resp().Mensagem, "Retorno do Mercado Pago inválido:\r\nnão foi informado \"devices\".");
    EXPECT_EQ(lista.Devices.size(), 2u);
}

// The id comes from outside and becomes part of an address, so it has to remain one path segment.
// Slashes turn into %2F. An id of just ".." has no slash but would mean the parent folder, so its
// dots are encoded too, to %2E%2E; in the longer id they can stay.
TEST_F(MercadoPagoApi, IdDoServicoNaoMudaOCaminho)
{
    servico.Antes({{201, R"({"id": "../../devices/X"})"}, {200, R"({"id": "x", "state": "OPEN"})"}});
    ASSERT_TRUE(Criar());
    ASSERT_TRUE(api->ConsultarIntents(nullptr, "", MaquinaCartaoFalsa::cDevice));
    EXPECT_EQ(servico.Pedidos().back().caminho, "/point/integration-api/payment-intents/..%2F..%2Fdevices%2FX");
    servico.Antes({{201, R"({"id": ".."})"}, {200, R"({"id": "x"})"}});
    ASSERT_TRUE(Criar());
    ASSERT_TRUE(api->CancelarIntents(nullptr, "", MaquinaCartaoFalsa::cDevice));
    EXPECT_EQ(servico.Pedidos().back().caminho,
              std::string("/point/integration-api/devices/") + MaquinaCartaoFalsa::cDevice + "/payment-intents/%2E%2E");
}

TEST_F(MercadoPagoApi, EnderecoSoHttps)
{
    const struct { const char* endereco; const char* mensagem; } casos[] = {
        {"", "O endereço do Mercado Pago não foi configurado!"},
        {"http://127.0.0.1:1", "O endereço do Mercado Pago precisa ser \"https\"!"},
    };
    for (const auto& c : casos) {
        // Changed on the existing client and effective at the next call. Both addresses are turned
        // down before anything is sent.
        api->Endereco = c.endereco;
        EXPECT_FALSE(Criar());
        EXPECT_EQ(api->Resp().Mensagem, c.mensagem);
    }
    EXPECT_TRUE(servico.Pedidos().empty());
    // The certificate is verified: without trusting the test authority nothing goes.
    MaquinaCartaoFalsa::ConfigurarEstacao(servico.Endereco(), "");
    // A second client, made after the station's settings were changed. Its connection fails on the
    // certificate, so the check is that the service holds no intent.
    TWsMercadoPagoApi outro(nullptr);
    EXPECT_FALSE(outro.PaymentIntents(nullptr, "", MaquinaCartaoFalsa::cDevice, "ANA", MpTCred, 1, c1234_56));
    EXPECT_TRUE(servico.Intencoes().empty());
}

TEST_F(MercadoPagoApi, LogDoDiaSoDoDonoEDuasEntradasPorPedido)
{
    ASSERT_TRUE(Criar(c1234_56, 1, "ANA"));
    const std::string id = api->vPosMP_IdVenda;
    // Five seconds between the calls give the entries different times, :30 and :35, so the text
    // searched for below can belong to one entry only.
    relogio.Avancar(EncodeTime(0, 0, 5));
    ASSERT_TRUE(api->ConsultarIntents(nullptr, "", MaquinaCartaoFalsa::cDevice));
    const std::string url = servico.Endereco() + "/point/integration-api/";
    const std::string esperado =
        "--------------------\r\nData/Hora 04/05/2026 10:20:30\r\nURL: " + url + "devices/" +
        MaquinaCartaoFalsa::cDevice + "/payment-intents\r\nBody: " + servico.Pedidos()[0].corpo +
        "\r\n\r\nRetorno: {";
    const std::string log = Conteudo(cLog);
    // The log must start with this text, so the test also fails if anything is written before the
    // first entry. The answer is compared by its opening brace alone.
    EXPECT_EQ(log.rfind(esperado, 0), 0u) << log;
    EXPECT_NE(log.find("}}\r\n\r\n--------------------\r\n--------------------\r\nData/Hora 04/05/2026 10:20:35"),
              std::string::npos) << log;
    // A query has no body, yet its Body line is still written, with nothing after the colon.
    const std::string consulta = "--------------------\r\nData/Hora 04/05/2026 10:20:35\r\nURL: " + url +
                                 "payment-intents/" + id + "\r\nBody: \r\n\r\nRetorno: {\"additional_info\"";
    EXPECT_NE(log.find(consulta), std::string::npos) << log;
    // The last 26 characters: two line ends (4), the rule of 20 hyphens and a final line end (2).
    EXPECT_EQ(log.substr(log.size() - 26), "\r\n\r\n--------------------\r\n");
    size_t entradas = 0;
    // Each hit moves the start forward by one, so the search finds the next occurrence and ends
    // when there is none.
    for (size_t p = 0; (p = log.find("Retorno: ", p)) != std::string::npos; ++p)
        ++entradas;
    EXPECT_EQ(entradas, 2u);
    EXPECT_EQ(log.find(MaquinaCartaoFalsa::cToken), std::string::npos);
    // The entries repeat the request bodies, with customer name and amount, so only the owner may
    // read the file.
    EXPECT_EQ(unsigned(fs::status(CaminhoReal(cLog)).permissions() & fs::perms::mask), 0600u);

    // The file is appended to, never rewritten; the working date names it.
    shell::vDataHoje = EncodeDate(2026, 4, 30);
    ASSERT_TRUE(api->ConsultarIntents(nullptr, "", MaquinaCartaoFalsa::cDevice));
    // The query was logged under the other working date, in another month's folder, and the first
    // file is unchanged.
    EXPECT_EQ(Conteudo(cLog), log);
    EXPECT_TRUE(FileExists("C:\\Mervan\\Log\\2026-04\\2026-04-30_MercadoPagoApi.LOG"));
    shell::vDataHoje = 0;
    // With the working date at zero the clock names the file. One unit of TDateTime is a day, so
    // the expected name moves on by one.
    relogio.Avancar(1);
    ASSERT_TRUE(api->ConsultarIntents(nullptr, "", MaquinaCartaoFalsa::cDevice));
    EXPECT_TRUE(FileExists("C:\\Mervan\\Log\\2026-05\\2026-05-05_MercadoPagoApi.LOG"));
}

// Letter case is ignored but blanks are not: " OPEN" is not recognised. APPROVED and FINISHED
// share one status, so converting back to text cannot tell them apart, and an unknown text gives a
// status shown as empty.
TEST(MercadoPago_StrToStatus, TextosDoServicoEmQualquerCaixa)
{
    const struct { const char* texto; TWebServMercadoPago_Status status; const char* mostrado; } casos[] = {
        {"OPEN", MpSOpen, "Aberto"},
        {"on_terminal", MpSOnTerminal, "No terminal"},
        {"Processing", MpSProcessing, "Processando"},
        {"ERROR", MpSErro, "Erro"},
        {"CANCELED", MpSCanceled, "Cancelado"},
        {"APPROVED", MpSAprovado, "Aprovado"},
        {"finished", MpSAprovado, "Aprovado"},
        {"ABANDONED", MpSNaoReconhecido, ""},
        {"", MpSNaoReconhecido, ""},
        {" OPEN", MpSNaoReconhecido, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(MercadoPago_StrToStatus(c.texto), c.status);
        EXPECT_EQ(MercadoPago_StatusToStr(c.status), c.mostrado);
    }
}

// The reader returns the reason for a failure, or empty text on success. A pos_id that is not a
// number becomes -1 and does not spoil the list, "12" in quotes is read as 12, a numeric store_id
// becomes text, and null or missing texts become empty.
TEST(MercadoPagoResp_Ler, DispositivosComPosIdQueNaoENumero)
{
    TWsMercadoPagoResp_Devices r;
    EXPECT_EQ(MercadoPagoResp_Ler(R"({"devices": [{"id": "A", "pos_id": "x"}, {"id": "B", "pos_id": "12",
        "store_id": 9, "external_pos_id": null}]})", r), "");
    ASSERT_EQ(r.Devices.size(), 2u);
    EXPECT_EQ(r.Devices[0].Pos_Id, -1);
    EXPECT_EQ(r.Devices[0].Store_Id, "");
    EXPECT_EQ(r.Devices[1].Pos_Id, 12);
    EXPECT_EQ(r.Devices[1].Store_Id, "9");
    EXPECT_EQ(r.Devices[1].External_Pos_Id, "");
    // A single bad element rejects the whole answer. The two devices read before are still there
    // at the end, so the output is replaced only by a complete reading.
    EXPECT_EQ(MercadoPagoResp_Ler(R"({"devices": [1]})", r),
              "Retorno do Mercado Pago inválido:\r\n\"devices\" não é uma lista de objetos.");
    EXPECT_EQ(MercadoPagoResp_Ler(R"({"devices": [{"pos_id": 1}]})", r),
              "Retorno do Mercado Pago inválido:\r\nnão foi informado \"id\".");
    EXPECT_EQ(r.Devices.size(), 2u);  // left as it was
}

} // namespace
