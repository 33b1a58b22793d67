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

    Esquema_SenhaFormaGravada = [](const std::string& s) { return "forma:" + s; };
    const auto nomes = Demo_GravarSenha(banco->Conexao(), "ab2cd");
    Esquema_SenhaFormaGravada = nullptr;
    EXPECT_FALSE(nomes.empty());
    EXPECT_EQ(UsuariosComSenha(banco->Conexao(), "forma:ab2cd"), static_cast<int>(nomes.size()));
}

} // namespace
