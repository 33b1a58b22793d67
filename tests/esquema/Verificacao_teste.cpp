// The engine's validation of a database file, sound and damaged.
#include "esquema/Verificacao.h"
#include "apoio/BancoDeTeste.h"
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace fs = std::filesystem;
using namespace esquema;

namespace {

constexpr size_t kPagina = 8192;  // CreateDatabase's page size
constexpr unsigned char kPaginaDeDados = 5;

// Points the first row slot of every data page of the relation past the page's end.
int EstragarLinhas(const fs::path& arquivo, int relacao)
{
    std::fstream f(arquivo, std::ios::in | std::ios::out | std::ios::binary);
    std::vector<char> pagina(kPagina);
    int estragadas = 0;
    for (size_t n = 0; f.seekg(static_cast<std::streamoff>(n * kPagina)) && f.read(pagina.data(), kPagina); ++n) {
        uint16_t rel = 0;
        std::memcpy(&rel, pagina.data() + 20, 2);  // after the page header and the sequence
        if (static_cast<unsigned char>(pagina[0]) != kPaginaDeDados || rel != relacao)
            continue;
        const uint16_t slot[2] = {static_cast<uint16_t>(kPagina - 10), 300};  // offset, length
        f.seekp(static_cast<std::streamoff>(n * kPagina + 24));
        f.write(reinterpret_cast<const char*>(slot), sizeof slot);
        ++estragadas;
    }
    return estragadas;
}

} // namespace

TEST(Banco_Verificar, ArquivoSaoPassaEEstragadoDizOQueAchou)
{
    QTemporaryDir tmp;
    const std::string banco = tmp.filePath("V.FDB").toStdString();
    CreateDatabase(banco, "SYSDBA", "");
    int relacao = 0;
    {
        TIBCConnection c;
        Banco_Conectar(c, banco, {});
        c.ExecSQL("create table T (ID INTEGER NOT NULL primary key, NOME VARCHAR(40))");
        c.ExecSQL("insert into T values (1, 'UM')");
        TIBCQuery q(c);
        q.SQL("select RDB$RELATION_ID from RDB$RELATIONS where RDB$RELATION_NAME = 'T'");
        q.Open();
        relacao = q.Fields(0).AsInteger();
        q.Close();
        c.Disconnect();
    }
    const auto sao = Banco_Verificar(banco, {});
    EXPECT_TRUE(sao.integro) << sao.relato;

    ASSERT_GT(EstragarLinhas(banco, relacao), 0);
    const auto estragado = Banco_Verificar(banco, {});
    EXPECT_FALSE(estragado.integro);
    EXPECT_NE(estragado.relato.find("validation errors"), std::string::npos) << estragado.relato;

    // A file that is not there cannot be sound either.
    const auto ausente = Banco_Verificar(tmp.filePath("NADA.FDB").toStdString(), {});
    EXPECT_FALSE(ausente.integro);
    EXPECT_FALSE(ausente.relato.empty());
}

TEST(Banco_Verificar, NoServidorPeloGerenteDeServicos)
{
    auto b = BancoDeTeste::NoServidor();
    if (!b)
        GTEST_SKIP() << "MERVAN_FB_SERVIDOR not set";
    b->Conexao().Disconnect();  // the validation wants the database to itself
    const Credenciais cred{b->Usuario(), b->Senha()};
    const auto v = Banco_Verificar(b->Caminho(), cred);
    EXPECT_TRUE(v.integro) << v.relato;
    const auto recusada = Banco_Verificar(b->Caminho(), {cred.usuario, cred.senha + "x"});
    EXPECT_FALSE(recusada.integro);
    EXPECT_FALSE(recusada.relato.empty());
}
