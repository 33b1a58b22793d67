#include "apoio/BancoDeTeste.h"
#include "shell/uEmpresaPerfil.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(Empresa_CodigosDe, CodigoDoPerfilPeloNomeDaEmpresa)
{
    const struct { const char* nome; const char* ini; const char* complemento; } casos[] = {
        {"ZUFEL MODAS LTDA", "ZUFEL", ""},
        {"QAVO COMERCIO", "QAVO", ""},
        {"JUX CALCADOS", "-JX", ""},      // a profile "JUX" never matches
        {"QAZ DISTRIBUIDORA", "KZQ", ""},
        {"QKW ATACADO", "KZQ", ""},
        {"ABC FARMA", "ABC", ""},
        {"AB", "AB", ""},                 // shorter than the prefix
        {"", "", ""},
        {"QOJ ZELVIA CENTRO", "QOJ", "QOJ ZELVIA"},
        {"QOJ YIQ", "QOJ", "QOJ YIQ"},
        {"zufel modas", "zuf", ""},       // exact case
        {"ÁGUA VIVA", "ÁGU", ""},         // characters, not bytes
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        std::string ini = "x", complemento = "x";
        shell::Empresa_CodigosDe(c.nome, ini, complemento);
        EXPECT_EQ(ini, c.ini);
        EXPECT_EQ(complemento, c.complemento);
    }
}

class EmpresaPerfilBanco : public testing::Test {
protected:
    static void SetUpTestSuite() { banco = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { banco.reset(); }
    static void Executar(const std::string& sql)
    {
        TIBCQuery q(banco->Conexao());
        q.SQL(sql);
        q.ExecSQL();
    }
    static inline std::unique_ptr<BancoDeTeste> banco;
};

TEST_F(EmpresaPerfilBanco, AreaEOPrimeiroCodigoEmOrdem)
{
    TIBCQuery q(banco->Conexao());
    std::string area = "x";
    ASSERT_TRUE(shell::Area_Primeira(q, area));
    EXPECT_EQ(area, "");  // none registered
    // Inserted out of order; the engine's natural order follows the insertion.
    Executar("insert into AREA01 (CODAREA, LOCAL) values ('020', 'FUNDOS')");
    Executar("insert into AREA01 (CODAREA, LOCAL) values ('003', 'FRENTE')");
    Executar("insert into AREA01 (CODAREA, LOCAL) values ('010', 'MEIO')");
    ASSERT_TRUE(shell::Area_Primeira(q, area));
    EXPECT_EQ(area, "003");
    EXPECT_FALSE(q.Active());
}

} // namespace
