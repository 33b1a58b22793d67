#include "fidelidade/WebServMobileAvaliador.h"
#include "fakes/ServicoHttpFalso.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include <gtest/gtest.h>

using namespace fidelidade;

namespace WebServMobileAvaliador_teste {

// The rating app of the cash desk: answers the status the test gives.
class AvaliadorFalso : public ServicoHttpFalso {
public:
    AvaliadorFalso() : ServicoHttpFalso("/") {}
    Resposta Proxima{200, R"({"status":"deu certo"})"};

private:
    Resposta Atender(const PedidoHttpFalso&) override { return Proxima; }
};

class Avaliador : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_Caixa_Num = 2;
        vMobileAvaliador_Ativar = true;
        // The fake listens on a free port of 127.0.0.1 ("http://127.0.0.1:N/").
        const std::string endereco = dispositivo.Endereco();
        vMobileAvaliador_Porta = std::stoi(endereco.substr(17, endereco.size() - 18));
        // Another cash desk's device first: each station reaches its own.
        mestre->Escrever("insert into CELULAR (UUID, IP, LOJA, CAIXA) values ('A', '10.0.0.9', '01', 1)");
        mestre->Escrever("insert into CELULAR (UUID, IP, LOJA, CAIXA) values ('B', '127.0.0.1', '01', 2)");
    }
    void TearDown() override
    {
        MobileAvaliador_Finalizar();
        ComOsMestres::TearDown();
    }
    AvaliadorFalso dispositivo;
    TForm tela{nullptr};
    core::TPerguntasCaixas perguntas{&tela};
};

TEST_F(Avaliador, VendaEnviadaAoDispositivoDoCaixa)
{
    using R = AvaliadorFalso::Resposta;
    const struct {
        R resposta;
        bool resultado, erro;
    } casos[] = {
        {{200, R"({"status":"deu certo"})"}, true, false},
        {{200, R"([{"status":"ocupado"}])"}, true, true},   // reached: still true
        {{200, R"({"outro":"x"})"}, true, true},
        {{404, "x"}, true, true},
        {{200, "nada"}, false, true},                       // unreadable three times over
    };
    MobileAvaliador_Iniciar(perguntas);
    for (const auto& c : casos) {
        dispositivo.Proxima = c.resposta;
        EXPECT_EQ(MobileAvaliador_AvaliarVenda(perguntas, "0100001", "JOÃO D'ÁVILA", Currency::Ler("10,5"), "ANA"), c.resultado)
            << testing::PrintToString(gravador.Textos());
    }
    const auto corpo = dispositivo.Corpo(0);
    EXPECT_EQ(corpo["pedidoVenda"], "0100001");
    EXPECT_EQ(corpo["nomeCliente"], "JOÃO D'ÁVILA");
    EXPECT_EQ(corpo["nomeVendedor"], "ANA");
    EXPECT_EQ(corpo["valorVenda"], "10.5");
    EXPECT_EQ(corpo["status"], "avaliar");
    // 1 + 1 + 1 + 1 + (1 + 3 repeats)
    EXPECT_EQ(dispositivo.Pedidos().size(), 8u);
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(Avaliador, DesligadoOuSemDispositivo)
{
    vMobileAvaliador_Ativar = false;
    MobileAvaliador_Iniciar(perguntas);
    EXPECT_TRUE(MobileAvaliador_AvaliarVenda(perguntas, "0100001", "ANA", Currency(10), "BIA"));

    vMobileAvaliador_Ativar = true;
    shell::vCfg_Caixa_Num = 5;
    MobileAvaliador_Iniciar(perguntas);
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_NE(gravador.Caixas()[0].texto.find("é necessário registrar um dispositivo!"), std::string::npos);
    EXPECT_FALSE(MobileAvaliador_AvaliarVenda(perguntas, "0100001", "ANA", Currency(10), "BIA"));
    EXPECT_TRUE(dispositivo.Pedidos().empty());
}

// The closing screens' step: the client lives for one request, a device not reached is told once.
TEST_F(Avaliador, EnvioDoFechamento)
{
    EXPECT_TRUE(MobileAvaliador_EnviarVenda(perguntas, "0100002", "ANA", Currency::Ler("99,9"), "BIA"));
    EXPECT_EQ(dispositivo.Corpo(0)["valorVenda"], "99.9");
    EXPECT_TRUE(gravador.Caixas().empty());

    dispositivo.Proxima = {200, "", true};  // connection dropped
    EXPECT_FALSE(MobileAvaliador_EnviarVenda(perguntas, "0100003", "ANA", Currency(1), "BIA"));
    EXPECT_EQ(gravador.Textos().back(), "Não foi possível comunicar com o dispositivo Mobile!");
    EXPECT_EQ(dispositivo.Pedidos().size(), 2u);

    vMobileAvaliador_Ativar = false;
    EXPECT_TRUE(MobileAvaliador_EnviarVenda(perguntas, "0100004", "ANA", Currency(1), "BIA"));
    EXPECT_EQ(dispositivo.Pedidos().size(), 2u);
}

} // namespace WebServMobileAvaliador_teste
