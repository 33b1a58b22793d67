/*
 * Checks the authorisation codes of both kinds: their format, the salted digest that is kept in
 * place of the code, and the choice between the default and the configured one.
 * CodigoAutorizacao_Resumo makes the digest and CodigoAutorizacao_Confere compares a typed code
 * with it, ignoring case but not blanks.
 */
#include "nfeadm/uCodigoAutorizacao.h"
#include "shell/uConfiguracaoEstacao.h"
#include <gtest/gtest.h>

namespace uCodigoAutorizacao_teste {

using namespace nfeadm;
using enum TTipoCodigoAutorizacao;

TEST(CodigoAutorizacao, FormatoDeCadaTipo)
{
    // Adm takes four letters and three digits, Padrao three letters and eight digits. "ABC1234"
    // has the right length, 7, but a digit in the fourth place; "ABC1234567 " reaches 11 with a
    // blank, which is no digit.
    const struct {
        TTipoCodigoAutorizacao tipo;
        const char* codigo;
        bool valido;
    } casos[] = {
        {Adm, "ABCD123", true},   {Adm, "abcd123", true},   {Adm, "ABC1234", false},
        {Adm, "ABCD12", false},   {Adm, "ABCD1234", false}, {Adm, "ÁBCD123", false},
        {Padrao, "ABC12345678", true}, {Padrao, "AB123456789", false}, {Padrao, "ABC1234567", false},
        {Padrao, "ABC1234567 ", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(CodigoAutorizacao_FormatoValido(c.tipo, c.codigo), c.valido);
    }
    EXPECT_TRUE(CodigoAutorizacao_FormatoValido(Adm, cCodigoAutorizacaoAdmPadrao));
    EXPECT_TRUE(CodigoAutorizacao_FormatoValido(Padrao, cCodigoAutorizacaoPadraoPadrao));
}

TEST(CodigoAutorizacao, SoOResumoSalgadoEGuardadoEConfereSemCortarBrancos)
{
    const std::string resumo = CodigoAutorizacao_Resumo("qwer123");
    EXPECT_EQ(resumo.find("QWER123"), std::string::npos);
    EXPECT_EQ(resumo.find("qwer123"), std::string::npos);
    // Two digests of one code differ, so they cannot be compared as text; Confere has to do it.
    EXPECT_NE(resumo, CodigoAutorizacao_Resumo("qwer123"));  // salted
    // The length goes along with the digest, which does not reveal it.
    const TCodigoAutorizacao codigo{resumo, 7};
    const struct {
        const char* digitado;
        bool confere;
    } casos[] = {
        {"QWER123", true}, {"qwer123", true},
        {"QWER123 ", false}, {" QWER123", false}, {"QWER124", false}, {"", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        EXPECT_EQ(CodigoAutorizacao_Confere(codigo, c.digitado), c.confere);
    }
    // A setting written in clear by hand is no code.
    EXPECT_FALSE(CodigoAutorizacao_Confere({"QWER123", 7}, "QWER123"));
}

TEST(CodigoAutorizacao, PadraoAteAConfiguracaoTerOutro)
{
    shell::vCfg_CodigoAutorizacaoAdm.clear();
    EXPECT_EQ(CodigoAutorizacaoAdm().Tamanho, 7);
    EXPECT_EQ(CodigoAutorizacaoPadrao().Tamanho, 11);
    EXPECT_TRUE(CodigoAutorizacao_Confere(CodigoAutorizacaoAdm(), cCodigoAutorizacaoAdmPadrao));
    EXPECT_TRUE(CodigoAutorizacao_Confere(CodigoAutorizacaoPadrao(), cCodigoAutorizacaoPadraoPadrao));
    EXPECT_FALSE(CodigoAutorizacao_Confere(CodigoAutorizacaoAdm(), cCodigoAutorizacaoPadraoPadrao));

    shell::vCfg_CodigoAutorizacaoAdm = CodigoAutorizacao_Resumo("LOJA777");
    EXPECT_TRUE(CodigoAutorizacao_Confere(CodigoAutorizacaoAdm(), "loja777"));
    EXPECT_FALSE(CodigoAutorizacao_Confere(CodigoAutorizacaoAdm(), cCodigoAutorizacaoAdmPadrao));
    // The setting is a global that outlives the test, so it goes back to empty, which means the
    // default code.
    shell::vCfg_CodigoAutorizacaoAdm.clear();
}

} // namespace uCodigoAutorizacao_teste
