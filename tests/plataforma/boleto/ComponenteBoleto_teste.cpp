#include "plataforma/boleto/ComponenteBoleto.h"
#include "fakes/BancoBoletoFalso.h"
#include "plataforma/boleto/LeitorCodigoBarras.h"
#include "plataforma/sistema/Base64.h"
#include "plataforma/windows/Pastas.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using namespace boleto;

void Bradesco(TACBrBoleto& b)
{
    b.Banco.TipoCobranca = cobBradesco;
    b.Cedente.Agencia = "1234";
    b.Cedente.Conta = "12345";
    b.Cedente.ContaDigito = "6";
    b.Cedente.Nome = "Farmácia São João";
    b.Cedente.CNPJCPF = "12345678000195";
}

TTitulo& Titulo(TACBrBoleto& b, const char* nn, int centavos)
{
    TTitulo& t = b.CriarTituloNaLista();
    t.Vencimento = EncodeDate(2026, 3, 14);
    t.DataDocumento = t.DataProcessamento = EncodeDate(2026, 2, 14);
    t.NumeroDocumento = t.SeuNumero = "0000012301";
    t.Carteira = "09";
    t.NossoNumero = nn;
    t.ValorDocumento = Currency::DeBruto(int64_t(centavos) * 100);
    t.Sacado.NomeSacado = "José Ação";
    t.Sacado.CNPJCPF = "12345678909";
    t.Mensagem = {"Referente a nota fiscal numero 123"};
    return t;
}

TEST(ComponenteBoleto, CodigoLidoDoPdfEhOdoTitulo)
{
    const std::string pasta = (std::filesystem::temp_directory_path() / ("boleto-pdf-" + std::to_string(::getpid())))
                                  .string();
    std::filesystem::create_directories(pasta);
    TACBrBoleto b;
    Bradesco(b);
    Titulo(b, "12", 15099);
    Titulo(b, "13", 100);
    b.Relatorio.NomeArquivo = pasta + "/boleto.pdf";
    b.GerarPDF();
    ASSERT_TRUE(std::filesystem::exists(b.Relatorio.NomeArquivo));
    for (int pagina : {1, 2}) {
        SCOPED_TRACE(pagina);
        const std::string esperado = b.CodigoBarras(b.ListadeBoletos[size_t(pagina - 1)]);
        EXPECT_EQ(LerI2of5DoPdf(b.Relatorio.NomeArquivo, pagina), std::vector<std::string>{esperado});
        EXPECT_EQ(esperado.substr(9, 10), pagina == 1 ? "0000015099" : "0000000100");
    }
    const TQRDocumento doc = b.Documento();
    EXPECT_NE(doc.TextoDaPagina(0).find(LinhaDigitavelFormatada(b.LinhaDigitavel(b.ListadeBoletos[0]))),
              std::string::npos);
    EXPECT_NE(doc.TextoDaPagina(0).find("09/00000000012-"), std::string::npos);
    std::filesystem::remove_all(pasta);
}

TEST(ComponenteBoleto, BancoSemLayoutNaoGeraPdf)
{
    const std::string arq = (std::filesystem::temp_directory_path() / ("boleto-recusado-" + std::to_string(::getpid()) + ".pdf")).string();
    TACBrBoleto b;
    b.Banco.TipoCobranca = cobBancoSafra;
    Titulo(b, "12", 100);
    b.Relatorio.NomeArquivo = arq;
    EXPECT_THROW(b.GerarPDF(), ELayoutBoleto);
    EXPECT_FALSE(std::filesystem::exists(arq));
}

class BoletoWeb : public testing::Test {
protected:
    BancoBoletoFalso banco;
    TACBrBoleto b;
    std::vector<std::string> log;

    void SetUp() override
    {
        Bradesco(b);
        b.Cedente.CedenteWS = {"cliente-1", "segredo-do-cliente", "chave-usuario", "boletos_inclusao", true};
        b.Configuracoes.Arquivos.LogNivel = logParanoico;
        b.Configuracoes.WebService.Endereco = banco.Url();
        b.Configuracoes.WebService.CertificadosCA = banco.Autoridade();
        b.Configuracoes.WebService.CertificadoPem = banco.CertificadoCliente();
        b.Configuracoes.WebService.ChavePem = banco.ChaveCliente();
        b.AoRegistrarLog = [this](const std::string& l) { log.push_back(l); };
        banco.Responder("/oauth/token", {200, R"({"access_token":"tok-secreto","token_type":"Bearer"})"});
    }
};

TEST_F(BoletoWeb, InclusaoGuardaUmaRespostaPorTitulo)
{
    Titulo(b, "12", 15099);
    Titulo(b, "13", 100).SeuNumero = "0000012302";
    banco.ResponderCom([](const PedidoHttpFalso& p) -> RespostasHttpFalsas::Resposta {
        if (p.caminho == "/oauth/token")
            return {200, R"({"access_token":"tok-secreto"})"};
        const auto j = nlohmann::json::parse(p.corpo);
        if (j["seuNumero"] == "0000012302")
            return {422, R"({"message":"Título recusado","erros":[{"codigo":"E12","mensagem":"CEP inválido"}]})"};
        return {201, R"({"nossoNumero":"00000000777","seuNumero":"0000012301","codigoBarras":"237","linhaDigitavel":"237L","pix":{"emv":"000201PIX"}})"};
    });
    EXPECT_FALSE(b.Enviar());
    ASSERT_EQ(b.ListaRetornoWeb.size(), 2u);
    EXPECT_EQ(b.ListaRetornoWeb[0].HTTPResultCode, 201);
    EXPECT_EQ(b.ListaRetornoWeb[0].DadosRet.NossoNumero, "00000000777");
    EXPECT_EQ(b.ListaRetornoWeb[0].DadosRet.EMV, "000201PIX");
    EXPECT_EQ(b.ListaRetornoWeb[1].HTTPResultCode, 422);
    ASSERT_EQ(b.ListaRetornoWeb[1].ListaRejeicao.size(), 1u);
    EXPECT_EQ(b.ListaRetornoWeb[1].ListaRejeicao[0].Codigo, "E12");
    EXPECT_TRUE(b.ListaRetornoWeb[1].DadosRet.NossoNumero.empty());

    const auto pedidos = banco.PedidosCompletos();
    ASSERT_EQ(pedidos.size(), 3u);
    EXPECT_EQ(pedidos[0].corpo, "grant_type=client_credentials&scope=boletos_inclusao");
    EXPECT_NE(pedidos[0].cabecalhos.find("Basic " + Base64Codificar("cliente-1:segredo-do-cliente")), std::string::npos);
    EXPECT_NE(pedidos[1].cabecalhos.find("Bearer tok-secreto"), std::string::npos);
    // The log keeps status codes, never a secret.
    for (const std::string& l : log)
        for (const char* segredo : {"segredo-do-cliente", "tok-secreto", "chave-usuario", "cliente-1"})
            EXPECT_EQ(l.find(segredo), std::string::npos) << l;
    EXPECT_FALSE(log.empty());
}

TEST_F(BoletoWeb, BaixaVaiAoNossoNumero)
{
    Titulo(b, "777", 100);
    b.Configuracoes.WebService.Operacao = tpBaixa;
    banco.Responder("/boletos/777/baixar", {200, R"({"nossoNumero":"777"})"});
    EXPECT_TRUE(b.Enviar());
    ASSERT_EQ(b.ListaRetornoWeb.size(), 1u);
    EXPECT_EQ(b.ListaRetornoWeb[0].HTTPResultCode, 200);
}

TEST_F(BoletoWeb, SemCertificadoDaAutoridadeNaoHaConexao)
{
    const struct {
        const char* caso;
        std::string cert, chave;
    } casos[] = {
        {"no client certificate", "", ""},
        {"another authority's", banco.CertificadoEstranho(), banco.ChaveEstranha()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        b.ListadeBoletos.clear();
        Titulo(b, "12", 100);
        b.Configuracoes.WebService.CertificadoPem = c.cert;
        b.Configuracoes.WebService.ChavePem = c.chave;
        EXPECT_FALSE(b.Enviar());
        ASSERT_EQ(b.ListaRetornoWeb.size(), 1u);
        EXPECT_EQ(b.ListaRetornoWeb[0].HTTPResultCode, 0);
        EXPECT_TRUE(b.ListaRetornoWeb[0].DadosRet.NossoNumero.empty());
    }
    EXPECT_TRUE(banco.Pedidos().empty());
}

TEST_F(BoletoWeb, ServidorDeOutraAutoridadeEhRecusado)
{
    // Peer verification is on: without the bank's authority trusted the client does not talk.
    Titulo(b, "12", 100);
    b.Configuracoes.WebService.CertificadosCA = "";
    EXPECT_FALSE(b.Enviar());
    EXPECT_TRUE(banco.Pedidos().empty());
}

TEST_F(BoletoWeb, AutenticacaoRecusadaChegaATodosOsTitulos)
{
    Titulo(b, "12", 100);
    Titulo(b, "13", 100);
    banco.Responder("/oauth/token", {401, R"({"error":"invalid_client"})"});
    EXPECT_FALSE(b.Enviar());
    ASSERT_EQ(b.ListaRetornoWeb.size(), 2u);
    for (const auto& r : b.ListaRetornoWeb) {
        EXPECT_EQ(r.HTTPResultCode, 401);
        EXPECT_EQ(nlohmann::json::parse(r.JSON)["message"], "Autenticação recusada pelo banco (HTTP 401)");
    }
}

} // namespace
