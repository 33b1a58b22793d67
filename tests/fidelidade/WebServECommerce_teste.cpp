/*
 * Checks how the stock of an order's published products is sent to the rules server, and how the
 * client reports its failures. ECommerce_AtualizarEstoqueDoPedido takes the products from the
 * order, sends one request for each and repeats the pass when one fails, while TWSECommerce makes
 * single requests and leaves the outcome in vSmsResp. A fake server gives the same answer until a
 * test changes it, and the fixture's globals hold the address and connection id that the requests
 * use.
 */
#include "fidelidade/WebServECommerce.h"
#include "fakes/ServicoHttpFalso.h"
#include "shell/MestreDeTeste.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

namespace {

using namespace fidelidade;
using Nomes = std::vector<std::string>;

// The rules server: every request answered with Proxima.
class RegrasFalso : public ServicoHttpFalso {
public:
    // The paths that the tests compare come without this prefix.
    RegrasFalso() : ServicoHttpFalso("/regras/") {}
    // An empty "Error" means success, so the fake accepts requests unless a test says otherwise.
    Resposta Proxima{200, R"({"Error":""})"};

private:
    Resposta Atender(const PedidoHttpFalso&) override { return Proxima; }
};

// Order P1 sells products 00001 (twice), 00002 and 00003; the online shop publishes 00001 and 00003.
class ECommerce : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        // Product 00003 is inserted before 00001, and 00001 stands on two lines. A result of
        // 00001, 00003 therefore shows both the sorting and the removal of duplicates, while 00002
        // drops out for having no row in ECOMMERCE_PROD01.
        for (const char* sql : {
                 "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA) values ('P1', '1', '14.03.2026', '01')",
                 "insert into MOVI01 (PEDIDO, LOJA, CODPROD, NUMERO, TIPO, QTDADE) values ('P1', '01', '00003', '001', '1', 1)",
                 "insert into MOVI01 (PEDIDO, LOJA, CODPROD, NUMERO, TIPO, QTDADE) values ('P1', '01', '00001', '001', '1', 1)",
                 "insert into MOVI01 (PEDIDO, LOJA, CODPROD, NUMERO, TIPO, QTDADE) values ('P1', '01', '00001', '002', '1', 2)",
                 "insert into MOVI01 (PEDIDO, LOJA, CODPROD, NUMERO, TIPO, QTDADE) values ('P1', '01', '00002', '001', '1', 1)",
                 "insert into ECOMMERCE_PROD01 (CODPROD) values ('00001')",
                 "insert into ECOMMERCE_PROD01 (CODPROD) values ('00003')",
             })
            mestre->Escrever(sql);
        shell::vPar_ECommerce = true;
        shell::vPar_servidor_http = regras.Endereco();
        shell::vPar_idConexao = "LJ-77";
    }
    RegrasFalso regras;
    core::TPerguntasCaixas perguntas;
};

TEST_F(ECommerce, ProdutosPublicadosDoPedidoUmaVezCada)
{
    EXPECT_EQ(ECommerce_ProdutosDoPedido("P1"), (Nomes{"00001", "00003"}));
    EXPECT_TRUE(ECommerce_ProdutosDoPedido("P2").empty());
}

TEST_F(ECommerce, DesligadoSemPedidoOuSemProdutoPublicadoNadaAEnviar)
{
    // The three calls each have one reason to send nothing: the feature switched off, an empty
    // order, and an order without published products. The flag goes back on after the first so
    // that it cannot account for the other two. Having nothing to send counts as success.
    shell::vPar_ECommerce = false;
    EXPECT_TRUE(ECommerce_AtualizarEstoqueDoPedido(perguntas, "P1", 3));
    shell::vPar_ECommerce = true;
    EXPECT_TRUE(ECommerce_AtualizarEstoqueDoPedido(perguntas, "", 3));
    EXPECT_TRUE(ECommerce_AtualizarEstoqueDoPedido(perguntas, "P2", 3));
    EXPECT_TRUE(regras.Pedidos().empty());
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(ECommerce, EstoqueDeCadaProdutoPublicadoEnviado)
{
    regras.Proxima = {200, R"({"Error":"   "})"};  // blanks only: success
    EXPECT_TRUE(ECommerce_AtualizarEstoqueDoPedido(perguntas, "P1", 3));
    EXPECT_EQ(regras.Caminhos(), (Nomes{"atualizarEstoqueEcommerce", "atualizarEstoqueEcommerce"}));
    // Comparing the whole object also shows that the body has no further members.
    EXPECT_EQ(regras.Corpo(0), (nlohmann::json{{"idConexao", "LJ-77"}, {"tipo_ecommerce", "1"}, {"codprod", "00001"}}));
    EXPECT_EQ(regras.Corpo(1)["codprod"], "00003");
    EXPECT_TRUE(gravador.Caixas().empty());
}

// A failing server: four passes over the order, each ending at its first product, then one message.
TEST_F(ECommerce, FalhaRepeteOPedidoEMostraUmaMensagem)
{
    using R = RegrasFalso::Resposta;
    // Each case pairs an answer with the start of the message it must lead to. A dropped
    // connection and a 500 share one text, even when the 500 carries a readable "Error", while a
    // 404 is told by its code.
    const struct {
        R resposta;
        const char* mensagem;
    } casos[] = {
        {{200, "", true}, "Não foi possível comunicar com o serviço de Internet:"},  // connection dropped
        {{500, R"({"Error":"x"})"}, "Não foi possível comunicar com o serviço de Internet:"},
        {{200, R"({"Error":" Produto sem estoque "})"}, "Produto sem estoque"},
        {{404, R"({"Error":"nada"})"},
         "Não foi possível utilizar as funções para servidor de regras,\r\nocorreu erro de código '404' "},
        {{200, "<html>"}, "Não foi possível recuperar a\r\nresposta do servidor de regras."},
    };
    // The fake's list of requests grows over the cases, so each one counts from where the last
    // ended.
    size_t antes = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        regras.Proxima = c.resposta;
        gravador.Esquecer();
        // The 3 is the number of repeats after the first pass: 1 + 3 = 4 requests. All four are
        // for 00001, since a pass stops at its first failure and does not reach 00003.
        EXPECT_FALSE(ECommerce_AtualizarEstoqueDoPedido(perguntas, "P1", 3));
        const auto pedidos = regras.Pedidos();
        ASSERT_EQ(pedidos.size() - antes, 4u);
        for (size_t i = antes; i < pedidos.size(); ++i)
            EXPECT_EQ(regras.Corpo(i)["codprod"], "00001");
        antes = pedidos.size();
        ASSERT_EQ(gravador.Caixas().size(), 1u);
        EXPECT_EQ(gravador.Caixas()[0].texto.rfind(c.mensagem, 0), 0u) << gravador.Caixas()[0].texto;
    }
    // No repeats left: one pass.
    gravador.Esquecer();
    EXPECT_FALSE(ECommerce_AtualizarEstoqueDoPedido(perguntas, "P1", 0));
    EXPECT_EQ(regras.Pedidos().size() - antes, 1u);
}

TEST_F(ECommerce, PedidosDoClienteEConferencias)
{
    TWSECommerce ws(nullptr);
    // A new client starts with Erro set, so a response not yet filled in cannot be taken for a
    // success.
    EXPECT_TRUE(ws.vSmsResp.Erro);
    regras.Proxima = {200, R"({"Error":"","idConexao":"LJ-77-OK"})"};
    EXPECT_TRUE(ws.Teste("2"));
    EXPECT_FALSE(ws.vSmsResp.Erro);
    EXPECT_EQ(ws.vSmsResp.IdConexao, "LJ-77-OK");
    EXPECT_TRUE(ws.InserirItemEcommerceNovo("2", 42));
    EXPECT_TRUE(ws.InserirItemEcommerce("2", "00009"));
    EXPECT_EQ(regras.Caminhos(), (Nomes{"teste", "inserirItemEcommerceNovo", "inserirItemEcommerce"}));
    EXPECT_EQ(regras.Corpo(0), (nlohmann::json{{"idConexao", "LJ-77"}, {"tipo_ecommerce", "2"}}));
    // The id is passed as a number but goes out as text.
    EXPECT_EQ(regras.Corpo(1)["idProdutoPai"], "42");
    EXPECT_EQ(regras.Corpo(2)["codprod"], "00009");

    // Refused before sending.
    const struct {
        // Each case spoils one value and keeps the other three usable, so the message can be tied
        // to that value. A connection id of blanks counts as missing.
        std::string servidor, id, tipo, codProd, mensagem;
    } casos[] = {
        {"", "LJ-77", "1", "00001", "\"URL do site regras\""},
        {regras.Endereco(), " ", "1", "00001", "\"Id Conexão\""},
        {regras.Endereco(), "LJ-77", "", "00001", "È necessario informar o tipo de E-commerce a ser enviado!"},
        {regras.Endereco(), "LJ-77", "1", "", "código do produto"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // The settings change after ws was built, and the calls still notice, so the client must
        // read them on each call and not keep those from its construction.
        shell::vPar_servidor_http = c.servidor;
        shell::vPar_idConexao = c.id;
        EXPECT_FALSE(ws.AtualizarEstoqueEcommerce(c.tipo, c.codProd));
        EXPECT_TRUE(ws.vSmsResp.Erro);
        EXPECT_NE(ws.vSmsResp.Mensagem.find(c.mensagem), std::string::npos) << ws.vSmsResp.Mensagem;
    }
    // The three requests are those accepted above; none of the four refused calls reached the
    // server.
    EXPECT_EQ(regras.Pedidos().size(), 3u);
}

} // namespace
