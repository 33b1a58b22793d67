#include "programa/uInicio.h"
#include "plataforma/sistema/Excecoes.h"
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using shell::TPassoDeInicio;

// What the steps left, in order: "splash:" texts, "log:" lines, "run:" steps and the "fim" of the start-up.
class Inicio : public testing::Test {
protected:
    TPassoDeInicio Passo(const char* nome, std::optional<std::string> splash, const char* registro,
                         bool resposta = true)
    {
        return {nome, std::move(splash), registro, {}, [this, nome, resposta](TForm*) {
                    feito.push_back(std::string("run:") + nome);
                    return resposta;
                }};
    }
    bool Executar(const std::vector<TPassoDeInicio>& passos)
    {
        const shell::TInicioSaidas saidas{[this](const std::string& t) { feito.push_back("splash:" + t); },
                                          [this](const std::string& l) { feito.push_back("log:" + l); }};
        return shell::Inicio_Executar(passos, nullptr, saidas, [this] { feito.push_back("fim"); });
    }
    std::vector<std::string> feito;
};

TEST_F(Inicio, SplashAntesDoPassoELinhaDepoisNaOrdemDaTabela)
{
    TPassoDeInicio soSeLigado = Passo("If", "Verifica se o cupom está aberto...", "If");
    soSeLigado.Quando = [] { return false; };
    EXPECT_TRUE(Executar({Passo("MervanConfig", {}, "MervanConfig"), Passo("Loja", "Carregando dados da loja.", "Loja"),
                          {"Vazio", "", "", {}, {}}, soSeLigado, Passo("Pronto", {}, "")}));
    EXPECT_EQ(feito, (std::vector<std::string>{"run:MervanConfig", "log:MervanConfig",
                                               "splash:Carregando dados da loja.", "run:Loja", "log:Loja", "splash:",
                                               "run:Pronto", "fim"}));
}

TEST_F(Inicio, PassoQueNegaOuAbortaParaSemALinhaDeleEOFimRodaUmaVez)
{
    const struct {
        const char* caso;
        std::function<bool(TForm*)> falha;
    } casos[] = {
        {"false", [](TForm*) { return false; }},
        {"EAbort", [](TForm*) -> bool { Abort(); }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        feito.clear();
        EXPECT_FALSE(Executar({Passo("Tela", {}, "Tela"), {"Login", "Carregando Login.", "Login", {}, c.falha},
                               Passo("Depois", "nunca", "nunca")}));
        EXPECT_EQ(feito, (std::vector<std::string>{"run:Tela", "log:Tela", "splash:Carregando Login.", "fim"}));
    }
}

TEST_F(Inicio, OutroErroPassaAdianteDepoisDoFim)
{
    EXPECT_THROW(Executar({{"Banco", {}, "Banco", {}, [](TForm*) -> bool { throw std::runtime_error("caiu"); }},
                           Passo("Depois", {}, "")}),
                 std::runtime_error);
    EXPECT_EQ(feito, std::vector<std::string>{"fim"});
}

TEST(Inicio_Montar, PassoSoComNomeVemDoRegistroNoSeuLugar)
{
    shell::TRegistro r;
    r.PassoDeInicio({"Trib.Aprox.", "Carregando tributos aproximados.", "Trib.Aprox.", {}, {}});
    const std::vector<TPassoDeInicio> tabela = {{"Loja", "Carregando dados da loja.", "Loja", {}, {}},
                                                {"Trib.Aprox.", {}, "", {}, {}},
                                                {"Pronto", {}, "", {}, [](TForm*) { return true; }}};
    const auto montados = shell::Inicio_Montar(tabela, r);
    ASSERT_EQ(montados.size(), 3u);
    EXPECT_EQ(montados[0].Nome, "Loja");
    EXPECT_EQ(montados[1].Splash, "Carregando tributos aproximados.");
    EXPECT_EQ(montados[1].Registro, "Trib.Aprox.");
    EXPECT_EQ(montados[2].Nome, "Pronto");
    // A step the table names and nobody registered: the table is not made.
    EXPECT_THROW(shell::Inicio_Montar({{"If", {}, "", {}, {}}}, r), shell::ERegistro);
}

} // namespace
