#include "fidelidade/WebServFidelidade.h"
#include "fakes/ServicoFidelidadeFalso.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "plataforma/windows/Registro.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>
#include <memory>

using namespace fidelidade;
using Json = nlohmann::ordered_json;

namespace WebServFidelidade_teste {

TEST(WsConv, DatasNumerosETextos)
{
    const struct {
        const char* texto;
        TDateTime data;
    } datas[] = {
        {"05/Mar/2024", EncodeDate(2024, 3, 5)},
        {"05/03/2024", EncodeDate(2024, 3, 5)},
        {"05/mar/2024", EncodeDate(2024, 3, 5)},     // any case
        {"31/12/1999", EncodeDate(1999, 12, 31)},
    };
    for (const auto& d : datas) {
        SCOPED_TRACE(d.texto);
        EXPECT_EQ(WsConv_StrToData(d.texto), d.data);
    }
    // An unknown month name is refused rather than taken for January.
    for (const char* ruim : {"05/Xyz/2024", "xx/03/2024", "31/02/2024", "05/03/20ab", ""}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(WsConv_StrToData(ruim), EConvertError);
    }
    EXPECT_TRUE(WsConv_TemValor("05/03/2024"));
    EXPECT_FALSE(WsConv_TemValor("null"));
    EXPECT_FALSE(WsConv_TemValor(""));
    EXPECT_EQ(WsConv_DataToStr(EncodeDate(2024, 3, 5)), "05.03.2024");
    // Sent numbers always with a point, whatever the station's separator.
    EXPECT_EQ(WsConv_FloatToStr(Currency::Ler("12,5")), "12.5");
    EXPECT_EQ(WsConv_FloatToStr(Currency(1500)), "1500");
    // Money goes out to the cent, never as a binary fraction's digits or a fourth decimal.
    const struct { Currency valor; const char* texto; } centavos[] = {
        {Currency::Ler("0,1") + Currency::Ler("0,2"), "0.3"},
        {Currency::Ler("1234,56"), "1234.56"},
        {Currency::Ler("10,005"), "10.01"},
        {Currency::Ler("-0,01"), "-0.01"},
        {Currency(), "0"},
        {Currency::Ler("100,10"), "100.1"},
    };
    for (const auto& c : centavos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(WsConv_FloatToStr(c.valor), c.texto);
    }
    // Received numbers with the station's separator; another separator is refused, never read as thousands.
    EXPECT_EQ(WsConv_StrToCurr("12,5"), Currency::Ler("12,5"));
    EXPECT_EQ(WsConv_StrToCurr("-3"), Currency(-3));
    EXPECT_EQ(WsConv_StrToCurr(" 4000,00 "), Currency(4000));
    for (const char* ruim : {"12.5", "1.234,50", "12,5,0", "abc", "", "null"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(WsConv_StrToCurr(ruim), EConvertError);
    }
}

class WebServFidelidade : public AmbienteWindows {
protected:
    void SetUp() override
    {
        shell::vCfg_LOJA = "03";
        shell::vLoja01_CNPJ[3] = "12.345.678/0001-90";
        shell::vPar_Fidelidade_BonusPorProduto = false;
        ws = std::make_unique<TWebServFidelidade>(nullptr);
        ws->vEndereco = servico.Endereco();
        ws->vClient.CertificadosCA = servico.Certificado();
        ws->vClient.ConexaoMs = 5000;
        ws->vClient.TotalMs = 10000;
    }
    bool Consultar(const std::string& cpf = "12345678909")
    {
        return ws->consultarFidelidadeCliente(cpf, EncodeDate(2025, 9, 14));
    }
    static Json Consumo() { return Json::array({{{"PEDIDO", "0100001"}, {"PARCELA", "001"}, {"DEVI_REAL", "4000"}}}); }

    ServicoFidelidadeFalso servico;
    std::unique_ptr<TWebServFidelidade> ws;
};

TEST_F(WebServFidelidade, ConsultaEnviaOsCamposELeAsParcelas)
{
    servico.Definir("12345678909", {{"0100001", "001", "05/03/2026", "null", "4000,00", "0", 4000},
                                    {"0100002", "001", "10/Mar/2026", "", "600,00", "0", 600},
                                    {"0100003", "001", "11/03/2026", "", "100,00", "100,00", 0}});
    for (const bool porProduto : {false, true}) {
        SCOPED_TRACE(porProduto);
        shell::vPar_Fidelidade_BonusPorProduto = porProduto;
        ASSERT_TRUE(Consultar()) << ws->pMsgErro;
        EXPECT_EQ(ws->pMsgErro, "");
        ASSERT_EQ(ws->pRetorno.size(), 2u);
        EXPECT_EQ(ws->pRetorno[0]["BONUS"], "4000,0");
        const auto corpo = servico.Corpo(servico.Pedidos().size() - 1);
        EXPECT_EQ(servico.Pedidos().back().caminho, std::string(ServicoFidelidadeFalso::kBase) +
                                                         "/consultarFidelidadeCliente");
        EXPECT_EQ(corpo.dump(), nlohmann::json({{"CNPJLOJA", "12.345.678/0001-90"},
                                                {"CPFCLIENTE", "12345678909"},
                                                {"DATA", "14.09.2025"},
                                                {"ENTRAVENDADODIA", porProduto ? "N" : "S"}})
                                    .dump());
        EXPECT_NE(servico.Pedidos().back().cabecalhos.find("application/json"), std::string::npos);
    }
}

TEST_F(WebServFidelidade, FalhasDaConsulta)
{
    const std::string naoDisponivel = "Serviço web 'consultarFidelidadeCliente' não disponível!";
    const struct {
        ServicoFidelidadeFalso::Resposta resposta;
        bool ok;
        const char* mensagem;  // nullptr: the transport's own message, not empty
    } casos[] = {
        {{200, "[]"}, false, naoDisponivel.c_str()},                  // no purchases in the window
        {{200, "  [ \"\" ] "}, false, naoDisponivel.c_str()},
        {{404, "pedido inexistente"}, false, naoDisponivel.c_str()},  // the status says not found
        {{200, "<html><a href='login.htm'>entrar</a></html>"}, false, naoDisponivel.c_str()},
        {{200, "{\"PEDIDO\": \"1\"}"}, false, naoDisponivel.c_str()},  // not an array
        {{500, "erro interno"}, false, nullptr},
        {{200, "", true}, false, nullptr},                             // connection dropped
        // An order number holding 404 is an answer like any other.
        {{200, R"([{"PEDIDO":"0404000001","PARCELA":"404","BONUS":"404,00"}])"}, true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta.corpo + " " + std::to_string(c.resposta.status));
        servico.ProximaResposta(c.resposta);
        EXPECT_EQ(Consultar(), c.ok);
        if (c.mensagem)
            EXPECT_EQ(ws->pMsgErro, c.mensagem);
        else {
            EXPECT_NE(ws->pMsgErro, "");
            EXPECT_NE(ws->pMsgErro, naoDisponivel);
        }
    }
}

TEST_F(WebServFidelidade, ValidacoesSemPedido)
{
    EXPECT_FALSE(Consultar("   "));
    EXPECT_EQ(ws->pMsgErro, "CPF/CNPJ do cliente não está preenchido");
    EXPECT_FALSE(ws->salvarFidelidadeCliente(Json::array()));
    EXPECT_EQ(ws->pMsgErro, "Não foi informada uma lista de contas a receber a ser baixada!");
    // Plain HTTP would send the customer's CPF in clear.
    ws->vEndereco = "http://127.0.0.1:1/quintorra/index.php/api/Rest";
    EXPECT_FALSE(Consultar());
    EXPECT_NE(ws->pMsgErro.find("https://"), std::string::npos);
    EXPECT_TRUE(servico.Pedidos().empty());
}

TEST_F(WebServFidelidade, SoServicoComCertificadoConfiavel)
{
    ws->vClient.CertificadosCA.clear();  // the system's authorities do not know the test's certificate
    EXPECT_FALSE(Consultar());
    EXPECT_NE(ws->pMsgErro, "");
    EXPECT_TRUE(servico.Pedidos().empty());
}

TEST_F(WebServFidelidade, SalvarEnviaOConsumo)
{
    ASSERT_TRUE(ws->salvarFidelidadeCliente(Consumo())) << ws->pMsgErro;
    EXPECT_EQ(servico.Gravado("0100001", "001"), "4000");
    EXPECT_EQ(servico.Corpo(0).dump(), nlohmann::json({{"CNPJLOJA", "12.345.678/0001-90"},
                                                       {"RECE01", Consumo()}})
                                           .dump());
    const struct {
        const char* corpo;
        const char* mensagem;
    } recusas[] = {
        {R"([{"RETORNO":"false"}])", "Não foi possível atualisar o resgate da atualisação"},
        {R"([{"RETORNO":"TRUE"}])", "Não foi possível atualisar o resgate da atualisação"},  // exact text
        {R"(["true"])", "Não foi possível atualisar o resgate da atualisação"},
        {"[]", "Serviço web 'salvarFidelidadeCliente' não disponível!"},
    };
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.corpo);
        servico.ProximaResposta({200, r.corpo});
        EXPECT_FALSE(ws->salvarFidelidadeCliente(Consumo()));
        EXPECT_EQ(ws->pMsgErro, r.mensagem);
    }
}

TEST_F(WebServFidelidade, EnderecoDaInstalacao)
{
    {
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
        reg.WriteString(kFidelidadeWs_Endereco, servico.Endereco() + "/");
        reg.WriteString(kFidelidadeWs_CertificadosCA, servico.Certificado());
    }
    TWebServFidelidade lido(nullptr);
    EXPECT_EQ(lido.vEndereco, servico.Endereco() + "/");
    EXPECT_EQ(lido.vClient.CertificadosCA, servico.Certificado());
    ASSERT_TRUE(lido.salvarFidelidadeCliente(Consumo())) << lido.pMsgErro;
    // One slash between the base address and the operation.
    EXPECT_EQ(servico.Pedidos().back().caminho,
              std::string(ServicoFidelidadeFalso::kBase) + "/salvarFidelidadeCliente");
}

} // namespace WebServFidelidade_teste
