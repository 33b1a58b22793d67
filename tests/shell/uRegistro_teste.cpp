/*
 * Checks a registry that stores callbacks and start-up steps by name, one namespace for each kind
 * of entry. A test registers lambdas that record their calls, asks for them by name and compares
 * what was recorded. The rules pinned here are that a missing name throws ERegistro naming kind
 * and name, that a second registration replaces the first, and that Limpar empties the registry.
 */
#include "shell/uRegistro.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using shell::ERegistro;
using shell::TRegistro;

TEST(Registro, CadaTipoRespondeOQueFoiRegistradoComOTextoDoChamador)
{
    TRegistro r;
    std::vector<std::string> feito;
    r.Acao("TelaComTipo", [&](TForm*, const std::string& t) { feito.push_back("tipo " + t); });
    r.Acao("TelaSimples", [&](TForm*) { feito.push_back("simples"); });
    r.Verificacao("Nega", [](TForm*) { return false; });
    r.Verificacao("SoS", [](TForm*, const std::string& t) { return t == "S"; });
    r.Texto("Eco", [](const std::string& t) { return "<" + t + ">"; });
    r.Residente("Modulo", [&] { feito.push_back("criado"); });

    r.Executar("TelaComTipo", nullptr, "Encomenda");
    // The callback registered under this name takes only the form, so the text passed here is
    // dropped.
    r.Executar("TelaSimples", nullptr, "ignorado");
    r.ResidenteCriar("Modulo");
    EXPECT_EQ(feito, (std::vector<std::string>{"tipo Encomenda", "simples", "criado"}));
    EXPECT_FALSE(r.Verificar("Nega", nullptr));
    EXPECT_TRUE(r.Verificar("SoS", nullptr, "S"));
    // With the text left out the callback sees something other than "S" and answers false.
    EXPECT_FALSE(r.Verificar("SoS", nullptr));
    EXPECT_EQ(r.TextoDe("Eco", "x"), "<x>");
    EXPECT_TRUE(r.TemAcao("TelaSimples"));
    EXPECT_FALSE(r.TemAcao("Modulo"));  // each kind has its own names
}

TEST(Registro, NomeNaoRegistradoEErroQueONomeia)
{
    TRegistro r;
    // The only entry. "MenuVale" misses it by one letter, and asking for "MenuVales" as a check
    // must fail too, because it exists only as an action.
    r.Acao("MenuVales", [](TForm*) {});
    const struct {
        const char* caso;
        std::function<void()> pedir;
        const char* mensagem;
    } casos[] = {
        {"ação", [&] { r.Executar("MenuVale", nullptr); }, "Sem registro: ação \"MenuVale\""},
        {"verificação", [&] { r.Verificar("MenuVales", nullptr); }, "Sem registro: verificação \"MenuVales\""},
        {"texto", [&] { r.TextoDe("PafEcf"); }, "Sem registro: texto \"PafEcf\""},
        {"residente", [&] { r.ResidenteCriar("DmNota"); }, "Sem registro: residente \"DmNota\""},
        {"passo", [&] { r.Passo("If"); }, "Sem registro: passo de início \"If\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        try {
            c.pedir();
            ADD_FAILURE() << "no error";
        } catch (const ERegistro& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
    }
}

TEST(Registro, RegistrarDeNovoTrocaAEntradaELimparEsqueceTudo)
{
    TRegistro r;
    int vez = 0;
    r.Acao("A", [&](TForm*) { vez = 1; });
    r.Acao("A", [&](TForm*) { vez = 2; });
    r.PassoDeInicio({"P", "um", "", {}, {}});
    r.PassoDeInicio({"P", "dois", "", {}, {}});
    r.Executar("A", nullptr);
    EXPECT_EQ(vez, 2);
    // Both steps share the key "P"; reading "dois" shows that the later one won.
    EXPECT_EQ(r.Passo("P").Splash, "dois");
    r.Limpar();
    EXPECT_FALSE(r.TemAcao("A"));
    EXPECT_THROW(r.Passo("P"), ERegistro);
}

} // namespace
