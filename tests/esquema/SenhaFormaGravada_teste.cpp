// The demo users' password is stored only by the routine the caller sets; this program sets none.
#include "apoio/BancoDeTeste.h"
#include "esquema/Esquema.h"
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace esquema;

namespace {

int UsuariosComSenha(TIBCConnection& c, const std::string& senha = {})
{
    TIBCQuery q(c);
    q.SQL(senha.empty() ? "select count(*) from USUARIO where coalesce(SENHA, '') <> ''"
                        : "select count(*) from USUARIO where SENHA = :SENHA");
    if (!senha.empty())
        q.ParamByName("SENHA").AsString(senha);
    q.Open();
    return q.Fields(0).AsInteger();
}

TEST(Esquema_SenhaFormaGravada, SemARotinaNenhumaSenhaEGravadaNemBancoDemoCriado)
{
    ASSERT_FALSE(Esquema_SenhaFormaGravada);
    auto banco = BancoDeTeste::NovoComDemo();
    EXPECT_TRUE(banco->SenhaDemo().empty());
    ASSERT_EQ(UsuariosComSenha(banco->Conexao()), 0);
    EXPECT_THROW(Demo_GravarSenha(banco->Conexao(), "ab2cd"), EEsquema);
    EXPECT_EQ(UsuariosComSenha(banco->Conexao()), 0);  // never in the clear

    QTemporaryDir tmp;
    const fs::path arquivo = fs::path(tmp.path().toStdString()) / "DEMO.FDB";
    EXPECT_THROW(Banco_Criar(arquivo.string(), {}, Pastas_De(Pastas_RaizDoFonte()), true), EEsquema);
    EXPECT_TRUE(fs::is_empty(tmp.path().toStdString()));  // no file, not even a half-made one

    // The routine draws a new salt every call: here a counter stands for it.
    int sal = 0;
    Esquema_SenhaFormaGravada = [&sal](const std::string& s) { return "forma" + std::to_string(++sal) + ":" + s; };
    const auto nomes = Demo_GravarSenha(banco->Conexao(), "ab2cd");
    Esquema_SenhaFormaGravada = nullptr;
    ASSERT_GT(nomes.size(), 1u);
    // Every user got a form of its own, none shared.
    EXPECT_EQ(sal, static_cast<int>(nomes.size()));
    for (int n = 1; n <= sal; ++n)
        EXPECT_EQ(UsuariosComSenha(banco->Conexao(), "forma" + std::to_string(n) + ":ab2cd"), 1) << n;
}

} // namespace
