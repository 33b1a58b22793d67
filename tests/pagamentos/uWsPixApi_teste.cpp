#include "pagamentos/uWsPixApi.h"
#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaDBMemoria.h"
#include "fakes/ServicoPixFalso.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Registro.h"
#include "shell/GanchosShell.h"
#include "shell/uDMMaster.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace pagamentos;

namespace {

Currency C(const char* t) { return Currency::Ler(t); }

constexpr const char* kSegredo = "segredo-teste-cliente-123";

class WsPixApi : public AmbienteWindows {
protected:
    WsPixApi() : relogio(EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 0)) {}

    void SetUp() override
    {
        Relogio::Definir(&relogio);
        shell::vLoja01_CIDADE[3] = "Anápolis";
        shell::vLoja01_CNPJ[3] = "12.345.678/0001-90";
        shell::vPar_NomeFantasia = "Padaria São João";
        shell::vLojaPar_ChavePIX = "chave@loja.com.br";
        api.vEndereco = servico.Endereco();
        api.vHttp.CertificadosCA = servico.Certificado();
        api.vHttp.ConexaoMs = 5000;
        api.vHttp.TotalMs = 10000;
        api.vTmpBanco = "001";
        api.vTmpWs_ClientId = "cliente-id";
        api.vTmpWs_ClientSecret = kSegredo;
        api.vTmpWs_KeyUser = "chave-app";
    }
    void TearDown() override { Relogio::Definir(nullptr); }

    static void Erro(const TWsPixResposta& r, const std::string& mensagem)
    {
        EXPECT_TRUE(r.Erro);
        EXPECT_EQ(r.Mensagem, mensagem);
        EXPECT_EQ(r.Status, PixPhpSts_Erro);
        EXPECT_EQ(r.QrCode + r.txID + r.endToEndId, "");
        EXPECT_EQ(r.Mensagem.find(kSegredo), std::string::npos);
    }

    RelogioDeTeste relogio;
    ServicoPixFalso servico;
    TWsPixApi api{nullptr, ""};
};

} // namespace

TEST_F(WsPixApi, CriacaoPedidoCompletoERespostaAtiva)
{
    servico.ProximoTxId("E1A2B3");
    const TWsPixResposta r = api.CriarSolicitacao(nullptr, "3", C("1234,5"), "12345678909", "José");
    ASSERT_FALSE(r.Erro) << r.Mensagem;
    EXPECT_EQ(r.Status, PixPhpSts_Ativa);
    EXPECT_EQ(r.txID, "E1A2B3");
    EXPECT_EQ(r.QrCode, "00020101021226PAYLOAD-E1A2B3-1234.50");
    EXPECT_EQ(r.endToEndId, "");
    EXPECT_EQ(api.vLoja, "3");
    EXPECT_EQ(api.vValor, C("1234,5"));

    const auto pedidos = servico.Pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].metodo, "POST");
    EXPECT_EQ(pedidos[0].caminho, "/pix/quintorra/index.php/api/Rest/pixbb");
    EXPECT_NE(pedidos[0].cabecalhos.find("Content-Type: application/json\r\n"), std::string::npos)
        << pedidos[0].cabecalhos;
    EXPECT_EQ(pedidos[0].corpo, "{\r\n"
                                "    \"cidade\": \"Anápolis\",\r\n"
                                "    \"fantasia\": \"Padaria Sao Joao\",\r\n"
                                "    \"cnpj\": \"12345678000190\",\r\n"
                                "    \"banco\": \"001\",\r\n"
                                "    \"chave\": \"chave@loja.com.br\",\r\n"
                                "    \"developer_application_key\": \"chave-app\",\r\n"
                                "    \"client_id\": \"cliente-id\",\r\n"
                                "    \"client_secret\": \"segredo-teste-cliente-123\",\r\n"
                                "    \"valor\": \"1234.50\",\r\n"
                                "    \"cpf\": \"12345678909\",\r\n"
                                "    \"nome\": \"José\"\r\n"
                                "}");
    EXPECT_EQ(relogio.Pausas(), 0);
}

TEST_F(WsPixApi, ConsultaPorEstado)
{
    const struct {
        const char* status;
        std::vector<std::string> pix;
        TPixPhp_Status esperado;
        const char* endToEnd;
    } casos[] = {
        {"ATIVA", {}, PixPhpSts_Ativa, ""},
        {"EM_PROCESSAMENTO", {}, PixPhpSts_EmProcessamento, ""},
        {"CONCLUIDA", {"E2E-PRIMEIRO", "E2E-SEGUNDO"}, PixPhpSts_Concluida, "E2E-PRIMEIRO"},
        {"CONCLUIDO", {"E2E-UM"}, PixPhpSts_Concluida, "E2E-UM"},
        {"concluida", {"E2E-X"}, PixPhpSts_Erro, ""},  // compared exactly
        {"REMOVIDA_PELO_PSP", {}, PixPhpSts_Erro, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.status);
        servico.Definir("TX9", {c.status, "00020101QR", c.pix});
        const TWsPixResposta r = api.ConsultarSolicitacao(nullptr, "3", " TX9 ", C("10"));
        EXPECT_FALSE(r.Erro) << r.Mensagem;
        EXPECT_EQ(r.Status, c.esperado);
        EXPECT_EQ(r.txID, "TX9");
        EXPECT_EQ(r.QrCode, "");  // only a creation reads the payload
        EXPECT_EQ(r.endToEndId, c.endToEnd);
    }
    const auto ultimo = servico.Pedidos().back();
    EXPECT_EQ(ultimo.caminho, "/pix/quintorra/index.php/api/Rest/pixbbConsultar");
    const nlohmann::json corpo = servico.Corpo(servico.Pedidos().size() - 1);
    EXPECT_EQ(corpo["txID"], "TX9");
    EXPECT_EQ(corpo["valor"], "10.00");
    EXPECT_EQ(corpo["cpf"], "");
    EXPECT_EQ(corpo["nome"], "");
}

TEST_F(WsPixApi, EntradaRecusadaSemNadaEnviado)
{
    Erro(api.CriarSolicitacao(nullptr, " ", C("1"), "", ""), "Código da loja não foi preenchido");
    Erro(api.ConsultarSolicitacao(nullptr, "3", "  ", C("1")), "O \"pTxID\" não foi preenchido");
    Erro(api.CriarSolicitacao(nullptr, "3", Currency(), "", ""),
         "Deve-se preencher o valor da operação com um valor positivo!");
    Erro(api.CriarSolicitacao(nullptr, "3", C("-1"), "", ""),
         "Deve-se preencher o valor da operação com um valor positivo!");
    // The credentials go over HTTPS only.
    api.vEndereco = "http://127.0.0.1:1/pix/";
    Erro(api.CriarSolicitacao(nullptr, "3", C("1"), "", ""),
         "O endereço do serviço do PIX deve começar com \"https://\": http://127.0.0.1:1/pix/");
    api.vEndereco = "";
    Erro(api.CriarSolicitacao(nullptr, "3", C("1"), "", ""),
         "O endereço do serviço do PIX não foi configurado (PixApi_Endereco).");
    EXPECT_TRUE(servico.Pedidos().empty());
    // Without a CPF no name goes.
    api.vEndereco = servico.Endereco();
    EXPECT_FALSE(api.CriarSolicitacao(nullptr, "3", C("1"), "", "Maria").Erro);
    EXPECT_EQ(servico.Corpo(0)["nome"], "");
}

TEST_F(WsPixApi, SegundaTentativaDepoisDeUmSegundo)
{
    servico.ProximaResposta({0, "", true});
    const TWsPixResposta r = api.CriarSolicitacao(nullptr, "3", C("5"), "", "");
    EXPECT_FALSE(r.Erro) << r.Mensagem;
    EXPECT_EQ(servico.Pedidos().size(), 2u);
    EXPECT_EQ(relogio.Dormido(), 1000);

    // A status outside 2xx is a failure too.
    servico.ProximaResposta({503, "fora"});
    EXPECT_FALSE(api.CriarSolicitacao(nullptr, "3", C("5"), "", "").Erro);
    EXPECT_EQ(servico.Pedidos().size(), 4u);
    EXPECT_EQ(relogio.Dormido(), 2000);
}

// Each attempt shows its number after the splash's step as it was before the first.
TEST_F(WsPixApi, TentativasNoSplash)
{
    std::string passo = "Conectando";
    std::vector<std::string> mostrados;
    shell::vSplashGanchos.Texto = [&] { return passo; };
    shell::vSplashGanchos.Mostrar = [&](const std::string& t) {
        mostrados.push_back(t);
        passo = t;
    };
    servico.ProximaResposta({0, "", true});
    EXPECT_FALSE(api.CriarSolicitacao(nullptr, "3", C("5"), "", "").Erro);
    EXPECT_EQ(mostrados, (std::vector<std::string>{"Conectando 1ª tentativa", "Conectando 2ª tentativa"}));
}

TEST_F(WsPixApi, DuasFalhasDaoErroComOTextoDaUltima)
{
    servico.ProximaResposta({0, "", true});
    servico.ProximaResposta({500, "erro interno"});
    const TWsPixResposta r = api.CriarSolicitacao(nullptr, "3", C("5"), "", "");
    Erro(r, "HTTP 500 em " + servico.Endereco() + "quintorra/index.php/api/Rest/pixbb");
    EXPECT_EQ(servico.Pedidos().size(), 2u);
    EXPECT_EQ(relogio.Pausas(), 1);

    servico.ProximaResposta({0, "", true});
    servico.ProximaResposta({0, "", true});
    const TWsPixResposta d = api.ConsultarSolicitacao(nullptr, "3", "TX", C("5"));
    EXPECT_TRUE(d.Erro);
    EXPECT_NE(d.Mensagem.find("Sem resposta de"), std::string::npos) << d.Mensagem;
    EXPECT_EQ(d.Mensagem.find(kSegredo), std::string::npos);
}

TEST_F(WsPixApi, CertificadoNaoConfiavelNaoRecebeNada)
{
    api.vHttp.CertificadosCA.clear();  // the system's authorities do not know the fake's certificate
    const TWsPixResposta r = api.CriarSolicitacao(nullptr, "3", C("5"), "", "");
    EXPECT_TRUE(r.Erro);
    EXPECT_NE(r.Mensagem.find("Sem resposta de"), std::string::npos) << r.Mensagem;
    EXPECT_TRUE(servico.Pedidos().empty());  // the handshake failed before any byte of the body
}

TEST_F(WsPixApi, RecusaEOutrosSucessos)
{
    servico.ProximaResposta({200, ServicoPixFalso::Recusa("{\"codigo\": \"4769\", \"mensagem\": \"Chave invalida\"}")});
    Erro(api.CriarSolicitacao(nullptr, "3", C("5"), "", ""), "codigo: 4769\r\nmensagem: Chave invalida");
    servico.ProximaResposta({200, "{\"IsOK\": false, \"Mensagem\": {\"erro\": \"sem saldo\"}}"});
    Erro(api.CriarSolicitacao(nullptr, "3", C("5"), "", ""), "erro:sem saldo");
    servico.ProximaResposta({201, "{}"});
    Erro(api.CriarSolicitacao(nullptr, "3", C("5"), "", ""), "");
    EXPECT_EQ(relogio.Pausas(), 0);
}

TEST_F(WsPixApi, RespostaQueNaoEOObjetoEsperadoEErro)
{
    const std::string invalida = "A resposta do serviço do PIX não é válida: ";
    const struct { const char* corpo; bool criar; const char* falta; } casos[] = {
        {"<html>manutencao</html>", true, "não é um objeto JSON."},
        {"[1, 2]", true, "não é um objeto JSON."},
        {"", true, "não é um objeto JSON."},
        {"{\"Dados\": {}}", true, "falta \"IsOK\"."},
        {"{\"IsOK\": \"true\"}", true, "falta \"Dados\"."},
        {"{\"IsOK\": \"true\", \"Dados\": \"x\"}", true, "falta \"Dados\"."},
        {"{\"IsOK\": \"true\", \"Dados\": {\"txid\": \"T\"}}", true, "falta \"Dados\".\"status\"."},
        {"{\"IsOK\": \"true\", \"Dados\": {\"status\": \"ATIVA\", \"qrcode\": \"Q\"}}", true,
         "falta \"Dados\".\"txid\"."},
        {"{\"IsOK\": \"true\", \"Dados\": {\"status\": \"ATIVA\", \"txid\": \"T\"}}", true,
         "falta \"Dados\".\"qrcode\"."},
        {"{\"IsOK\": \"true\", \"Dados\": {\"status\": \"CONCLUIDA\", \"txid\": \"T\"}}", false,
         "falta \"Dados\".\"pix\"[0].\"endToEndId\"."},
        {"{\"IsOK\": \"true\", \"Dados\": {\"status\": \"CONCLUIDA\", \"txid\": \"T\", \"pix\": []}}", false,
         "falta \"Dados\".\"pix\"[0].\"endToEndId\"."},
        {"{\"IsOK\": \"true\", \"Dados\": {\"status\": \"CONCLUIDO\", \"txid\": \"T\", \"pix\": [{}]}}", false,
         "falta \"Dados\".\"pix\"[0].\"endToEndId\"."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.corpo);
        servico.ProximaResposta({200, c.corpo});
        Erro(c.criar ? api.CriarSolicitacao(nullptr, "3", C("5"), "", "")
                     : api.ConsultarSolicitacao(nullptr, "3", "T", C("5")),
             invalida + c.falta);
    }
    // A query of an open charge needs no payload.
    servico.ProximaResposta({200, "{\"IsOK\": \"true\", \"Dados\": {\"status\": \"ATIVA\", \"txid\": \"T\"}}"});
    EXPECT_FALSE(api.ConsultarSolicitacao(nullptr, "3", "T", C("5")).Erro);
}

TEST_F(WsPixApi, EnderecoEContaDaLojaVemDasConfiguracoes)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
        reg.WriteString(kPixApi_Endereco, "https://pix.exemplo/base/");
        reg.WriteString(kPixApi_CertificadosCA, "/etc/ca-pix.pem");
    }
    std::unique_ptr<shell::TDMMaster> dm(NovoForm<shell::TDMMaster>(nullptr));
    shell::TDMMaster* antes = shell::DMMaster;
    shell::DMMaster = dm.get();
    struct Volta {
        shell::TDMMaster* antes;
        ~Volta() { shell::DMMaster = antes; }
    } volta{antes};
    core::Vt_Abrir(dm->CdsLoja01Cc, true);
    for (int id : {4, 7}) {
        dm->CdsLoja01Cc.Append();
        dm->CdsLoja01Cc.FieldByName("Id").AsInteger(id);
        dm->CdsLoja01Cc.FieldByName("Banco").AsString(id == 7 ? "756" : "001");
        dm->CdsLoja01Cc.FieldByName("CedenteWs_ClientId").AsString("id-" + std::to_string(id));
        dm->CdsLoja01Cc.FieldByName("CedenteWs_ClientSecret").AsString("segredo-teste-" + std::to_string(id));
        dm->CdsLoja01Cc.FieldByName("CedenteWs_KeyUser").AsString("app-" + std::to_string(id));
        dm->CdsLoja01Cc.Post();
    }
    shell::vLojaPar_PixApiCC = "7";
    TWsPixApi a(nullptr, "nao usada");
    EXPECT_EQ(a.vEndereco, "https://pix.exemplo/base/");
    EXPECT_EQ(a.vHttp.CertificadosCA, "/etc/ca-pix.pem");
    EXPECT_EQ(a.vTmpBanco, "756");
    EXPECT_EQ(a.vTmpWs_ClientId, "id-7");
    EXPECT_EQ(a.vTmpWs_ClientSecret, "segredo-teste-7");
    EXPECT_EQ(a.vTmpWs_KeyUser, "app-7");
    shell::vLojaPar_PixApiCC = "9";
    TWsPixApi b(nullptr, "");
    EXPECT_EQ(b.vTmpBanco + b.vTmpWs_ClientId + b.vTmpWs_ClientSecret + b.vTmpWs_KeyUser, "");
}

TEST(WsPix_MensagemRecusa, ChavesAspasEVirgulas)
{
    EXPECT_EQ(WsPix_MensagemRecusa("{\"a\": \"1\", \"b\": {\"c\": \"2\"}}"), "a: 1\r\nb: c: 2");
    EXPECT_EQ(WsPix_MensagemRecusa("Saldo insuficiente,tente depois"), "Saldo insuficiente,tente depois");
}
