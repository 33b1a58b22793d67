#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "cadastros/WebServCep.h"
#include "cadastros/WebServCnpj.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/web/ServidorHttpFalso.h"
#include "plataforma/web/ServidorHttpsFalso.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Registro.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;

void Configurar(const std::string& nome, const std::string& valor)
{
    TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
    reg.WriteString(nome, valor);
    reg.CloseKey();
}

const char* const cEmpresaOk = R"({"status": "OK", "message": "", "tipo": "MATRIZ", "nome": "CASA DAS TINTAS LTDA",
    "fantasia": "CASA DAS TINTAS", "cnpj": "12.345.678/0001-95", "porte": "ME", "natureza_juridica": "206-2",
    "cep": "01.001-000", "logradouro": "PRACA DA SE", "numero": "10", "complemento": "SALA 2", "bairro": "SE",
    "municipio": "SAO PAULO", "uf": "SP", "email": "a@b.com", "telefone": "(11) 3333-4444/ (11) 9876-5432",
    "situacao": "ATIVA"})";

// A company register and a postcode service on loopback, named by the station's settings.
class ConsultasWeb : public AmbienteWindows {
protected:
    void SetUp() override
    {
        Configurar("WebServCnpj_Endereco", http.Url("/base"));
        Configurar("WebServCep_Endereco", http.Url("/correio"));
    }

    ServidorHttpFalso http;
    GravadorMensagens gravador;
    PrincipalDoPrograma principal;  // the wait window is never the main form
    ModalTeste::Escopo escopo;
};

TEST_F(ConsultasWeb, CnpjAtivoLimpoESoDigitosNoCaminho)
{
    http.Responder("/base/v1/cnpj/12345678000195", {200, cEmpresaOk});
    TConsultaCnpj consulta(nullptr);
    const TCnpj r = consulta.Search(nullptr, "12.345.678/0001-95");
    EXPECT_FALSE(r.Erro) << r.Mensagem;
    EXPECT_TRUE(r.Ativa);
    EXPECT_EQ(r.Nome, "CASA DAS TINTAS LTDA");
    EXPECT_EQ(r.Fantasia, "CASA DAS TINTAS");
    EXPECT_EQ(r.Tipo, "MATRIZ");
    EXPECT_EQ(r.NaturezaJuridica, "206-2");
    EXPECT_EQ(r.Cnpj, "12345678000195");
    EXPECT_EQ(r.Cep, "01001000");
    EXPECT_EQ(r.Logradouro, "PRACA DA SE");
    EXPECT_EQ(r.Complemento, "SALA 2");
    EXPECT_EQ(r.Municipio, "SAO PAULO");
    EXPECT_EQ(r.Telefone, "1133334444/1198765432") << "several phones stay apart";
    EXPECT_EQ(r.CapitalSocial, Currency());
    EXPECT_EQ(http.Pedidos(), (std::vector<std::string>{"/base/v1/cnpj/12345678000195"}));
}

TEST_F(ConsultasWeb, CnpjFalhasViramRegistroDeErro)
{
    http.Responder("/base/v1/cnpj/12345678000195",
                   {200, R"({"status": "ERROR", "message": "CNPJ rejeitado pela Receita Federal"})"});
    http.Responder("/base/v1/cnpj/11222333000181", {200, R"({"status": "OK", "situacao": "BAIXADA", "nome": "X"})"});
    http.Responder("/base/v1/cnpj/11444777000161", {200, "<html>manutencao</html>"});
    http.Responder("/base/v1/cnpj/04252011000110", {429, "{}"});
    TConsultaCnpj consulta(nullptr);
    TCnpj r = consulta.Search(nullptr, "12345678000195");
    EXPECT_TRUE(r.Erro);
    EXPECT_EQ(r.Mensagem, "CNPJ rejeitado pela Receita Federal");
    EXPECT_FALSE(r.Ativa);
    EXPECT_EQ(r.Nome, "");

    r = consulta.Search(nullptr, "11222333000181");
    EXPECT_FALSE(r.Erro);
    EXPECT_FALSE(r.Ativa) << "only ATIVA is active";

    r = consulta.Search(nullptr, "11444777000161");
    EXPECT_TRUE(r.Erro);
    EXPECT_EQ(r.Mensagem, "Consulta do CNPJ indisponível!");

    r = consulta.Search(nullptr, "55.555.555/0001-91");  // nothing at that path: 404
    EXPECT_TRUE(r.Erro);
    EXPECT_EQ(r.Mensagem, "Consulta não realizada(Cod.404),\r\nverifique o CNPJ.");

    http.Responder("/base/v1/cnpj/12345678000195", {404, "nada"});
    r = consulta.Search(nullptr, "12345678000195");
    EXPECT_EQ(r.Mensagem, "Consulta não realizada(Cod.404),\r\nverifique o CNPJ.");

    r = consulta.Search(nullptr, "04.252.011/0001-10");
    EXPECT_TRUE(r.Erro);
    EXPECT_NE(r.Mensagem.find("429"), std::string::npos) << r.Mensagem;
    EXPECT_TRUE(gravador.Caixas().empty()) << "the record carries the failure, no box";
}

TEST_F(ConsultasWeb, CnpjEmBrancoOuInvalidoLevantaSemPedido)
{
    TConsultaCnpj consulta(nullptr);
    for (const auto& [cnpj, mensagem] : std::vector<std::pair<std::string, std::string>>{
             {"  ", "CNPJ não está preenchido!"},
             {"12.345.678/0001-00", "CNPJ geral não pode ser consultado!"},
             {"12345678000195/../../x", "CNPJ geral não pode ser consultado!"}}) {
        SCOPED_TRACE(cnpj);
        try {
            consulta.Search(nullptr, cnpj);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), mensagem);
        }
    }
    EXPECT_TRUE(http.Pedidos().empty());
}

TEST_F(ConsultasWeb, HttpsVerificaOServidor)
{
    ServidorHttpsFalso https;
    https.Responder("/v1/cnpj/12345678000195", {200, cEmpresaOk});
    Configurar("WebServCnpj_Endereco", https.Url(""));
    TCnpj r = TConsultaCnpj(nullptr).Search(nullptr, "12345678000195");
    EXPECT_TRUE(r.Erro) << "an untrusted certificate is refused";
    EXPECT_TRUE(https.Pedidos().empty());

    Configurar("Web_CertificadosCA", https.Certificado());
    r = TConsultaCnpj(nullptr).Search(nullptr, "12345678000195");
    EXPECT_FALSE(r.Erro) << r.Mensagem;
    EXPECT_EQ(r.Nome, "CASA DAS TINTAS LTDA");
}

TEST_F(ConsultasWeb, CepDoServico)
{
    http.Responder("/correio/ws/01001000/xml",
                   {200, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xmlcep><cep>01001-000</cep>"
                         "<logradouro>Praça da Sé</logradouro><complemento>lado ímpar</complemento><bairro>Sé</bairro>"
                         "<cidade>São Paulo</cidade><uf>SP</uf><ibge>3550308</ibge></xmlcep>"});
    TConsultaCep consulta(nullptr, "");
    const TCep r = consulta.Search(nullptr, "01.001-000", true);
    EXPECT_FALSE(r.Erro);
    EXPECT_EQ(r.Cep, "01001-000");
    EXPECT_EQ(r.Logradouro, "Praça da Sé");
    EXPECT_EQ(r.Bairro, "Sé");
    EXPECT_EQ(r.Cidade, "São Paulo");
    EXPECT_EQ(r.Uf, "SP");
    EXPECT_EQ(r.IbgeCidade, 3550308);
    EXPECT_EQ(r.IbgeUf, 35);
    EXPECT_EQ(http.Pedidos(), (std::vector<std::string>{"/correio/ws/01001000/xml"}));
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(ConsultasWeb, CepGeralSemPedidoEFalhasComMensagem)
{
    TConsultaCep consulta(nullptr, "chave");
    EXPECT_EQ(consulta.Chave(), "chave");
    TCep r = consulta.Search(nullptr, "74.000-000", true);
    EXPECT_FALSE(r.Erro) << "a city-wide CEP is complete and ends nothing";
    EXPECT_EQ(r.Cidade, "Goiânia");
    EXPECT_EQ(r.Uf, "GO");
    EXPECT_EQ(r.IbgeCidade, 5208707);
    EXPECT_EQ(r.IbgeUf, 52);
    EXPECT_EQ(r.Logradouro, "");
    EXPECT_TRUE(http.Pedidos().empty());

    http.Responder("/correio/ws/99999999/xml", {200, "<xmlcep><erro>true</erro></xmlcep>"});
    http.Responder("/correio/ws/12345678/xml", {200, "<html>fora do ar</html>"});
    const struct { const char* cep; const char* mensagem; } casos[] = {
        {"", "CEP não está preenchido!"},
        {"99999-999", "Não foi possível encontrar o CEP!"},
        {"12345-678", "Consulta do CEP está indisponível!"},
        {"../../x", "Não foi possível encontrar o CEP!"},  // no digits: nothing to ask
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cep);
        r = consulta.Search(nullptr, c.cep, false);
        EXPECT_TRUE(r.Erro);
        EXPECT_EQ(gravador.Ultima().texto, c.mensagem);
        EXPECT_EQ(gravador.Ultima().largura, 350);
        EXPECT_THROW(consulta.Search(nullptr, c.cep, true), EAbort);
    }
    EXPECT_EQ(http.Pedidos(), (std::vector<std::string>{"/correio/ws/99999999/xml", "/correio/ws/99999999/xml",
                                                        "/correio/ws/12345678/xml", "/correio/ws/12345678/xml"}));
    // Without an answer the failure reaches the caller.
    EXPECT_THROW(consulta.Search(nullptr, "11111-111", false), web::EHttpStatus);
    Configurar("WebServCep_Endereco", "http://127.0.0.1:1");
    EXPECT_THROW(TConsultaCep(nullptr, "").Search(nullptr, "11111-111", false), web::ESemResposta);
}

} // namespace
