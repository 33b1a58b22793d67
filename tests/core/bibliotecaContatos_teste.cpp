#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaContatos.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <gtest/gtest.h>

using namespace core;

TEST(FormataTelefone, AgrupaPeloTamanho)
{
    const struct { const char* telefone; bool parenteses; const char* esperado; } casos[] = {
        {"32123456", true, "3212 3456"},
        {"912345678", true, "91234 5678"},
        {"6232123456", true, "(62) 3212 3456"},
        {"(62) 3212-3456", true, "(62) 3212 3456"},      // cleaned first
        {"62991234567", true, "(62) 99123 4567"},
        {"08001234567", true, "0800 1234567"},           // 0800 has no area code
        {"6232123456", false, "62 3212 3456"},
        {"62991234567", false, "62 99123 4567"},
        {"123", true, "123"},                            // other lengths stay as cleaned
        {"", true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.telefone);
        EXPECT_EQ(FormataTelefoneOpcoes(c.telefone, c.parenteses, false), c.esperado);
    }
    EXPECT_EQ(FormataTelefone("62-3212-3456", false), "(62) 3212 3456");
}

TEST(LimpaTelefone, AvisaForaDe6A14MasDevolveOsDigitos)
{
    GravadorMensagens g;
    EXPECT_EQ(LimpaTelefone("(12) 345", false), "12345");
    EXPECT_TRUE(g.Caixas().empty());
    EXPECT_EQ(LimpaTelefone("12-345", true), "12345");
    ASSERT_EQ(g.Caixas().size(), 1u);
    EXPECT_EQ(g.Ultima().tipo, cmtError);
    EXPECT_EQ(g.Ultima().texto, "Telefone inválido, é necessário ter entre 6 á 14 números!");
    g.Esquecer();
    EXPECT_EQ(LimpaTelefone("", true), "");
    EXPECT_EQ(LimpaTelefone("123456", true), "123456");
    EXPECT_EQ(LimpaTelefone("12345678901234", true), "12345678901234");
    EXPECT_TRUE(g.Caixas().empty());
    LimpaTelefone("123456789012345", true);
    EXPECT_EQ(g.Caixas().size(), 1u);
}

TEST(FormataCep, PontoEHifen)
{
    EXPECT_EQ(FormataCep("74000000"), "74.000-000");
    EXPECT_EQ(FormataCep("74.000-000"), "74.000-000");
    EXPECT_EQ(FormataCep(" 74000 000"), "74.000-000");
    EXPECT_EQ(FormataCep(""), "");
    EXPECT_EQ(LimpaCep("74.000-000"), "74000000");
}
