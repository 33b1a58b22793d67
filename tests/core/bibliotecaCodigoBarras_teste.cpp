#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaCodigoBarras.h"
#include "estado/Parametros.h"
#include <gtest/gtest.h>

using namespace core;

namespace {

// The company switch as a test sets it, put back whatever happens.
struct ValidacaoDesligada {
    ValidacaoDesligada() { estado::parametros.vPar_DesabilitarValidacaoDeEAN = true; }
    ~ValidacaoDesligada() { estado::parametros.vPar_DesabilitarValidacaoDeEAN = false; }
};

} // namespace

TEST(CodigoBarrasEanValido, DigitosVerificadoresReais)
{
    const struct { const char* codigo; bool valido; } casos[] = {
        {"7891000315507", true},    // EAN-13 of a Brazilian product
        {"7891000315508", false},   // the same with the check digit changed
        {"7894900011517", true},
        {"4006381333931", true},
        {"4006381333932", false},
        {"9780306406157", true},    // ISBN as EAN-13
        {"96385074", true},         // EAN-8
        {"96385075", false},
        {"73513537", true},
        {"036000291452", true},     // UPC-A
        {"036000291453", false},
        {"042100005264", true},
        {"0000000000000", false},   // thirteen zeros, although the check digit computes to 0
        {"00000000", true},         // an EAN-8 of zeros stays valid
        {"000000000000", true},     // so does a UPC-A
        {"7891000315507 ", false},  // a blank is not a digit
        {"789100031550A", false},
        {"", false},
        {"7891000", false},         // lengths other than 8, 12 and 13
        {"789100031550", false},    // a 12-digit code is checked as UPC-A, not as a shortened EAN-13
        {"78910003155070", false},  // 14 digits are not an EAN
        {"-7891000315507", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(CodigoBarrasEanValido(c.codigo), c.valido);
    }
}

TEST(CodigoBarrasGtin14Valido, SoQuatorzeDigitosComDigitoCerto)
{
    const struct { const char* codigo; bool valido; } casos[] = {
        {"17891000315504", true},    // box of the EAN-13 7891000315507
        {"17891000315505", false},
        {"10012345678902", true},
        {"00012345678905", true},    // a GTIN-12 written in 14 digits
        {"40700719670720", true},
        {"178910003155040", false},  // one more digit
        {"1789100031550", false},    // one less
        {"7891000315507", false},    // an EAN-13 is not a GTIN-14
        {"00000000000000", false},   // fourteen zeros are no product
        {"1789100031550X", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(CodigoBarrasGtin14Valido(c.codigo), c.valido);
    }
}

TEST(CodigoBarrasValido, EanOuGtin14EMensagem)
{
    GravadorMensagens gravador;
    EXPECT_TRUE(CodigoBarrasValido("7891000315507", true, false));
    EXPECT_TRUE(CodigoBarrasValido("96385074", true, false));
    EXPECT_TRUE(CodigoBarrasValido("17891000315504", true, false));  // through the second test
    EXPECT_TRUE(gravador.Caixas().empty());

    EXPECT_FALSE(CodigoBarrasValido("178910003155040", false, false));
    EXPECT_FALSE(CodigoBarrasValido("7891000315508", false, true));
    EXPECT_TRUE(gravador.Caixas().empty());  // no message without the show flag

    EXPECT_FALSE(CodigoBarrasValido("789 1000315507", true, false));
    ASSERT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_EQ(gravador.Ultima().tipo, cmtError);
    EXPECT_EQ(gravador.Ultima().texto, "Esse código de barras não é válido!");
}

TEST(CodigoBarrasValido, ParametroDesligaSoSemForcar)
{
    GravadorMensagens gravador;
    ValidacaoDesligada desligada;
    EXPECT_TRUE(CodigoBarrasValido("789 ABC", true, false));  // no test at all, no message
    EXPECT_TRUE(CodigoBarrasValido("", true, false));
    EXPECT_TRUE(gravador.Caixas().empty());

    EXPECT_FALSE(CodigoBarrasValido("789 ABC", true, true));  // forced: tested and told
    EXPECT_EQ(gravador.Caixas().size(), 1u);
    EXPECT_TRUE(CodigoBarrasValido("7891000315507", true, true));
}

TEST(GtinValidoOuVazio, SempreTestaENuncaMostra)
{
    GravadorMensagens gravador;
    EXPECT_EQ(GtinValidoOuVazio("7891000315507"), "7891000315507");
    EXPECT_EQ(GtinValidoOuVazio("17891000315504"), "17891000315504");
    EXPECT_EQ(GtinValidoOuVazio("7891000315508"), "");
    {
        ValidacaoDesligada desligada;  // the fiscal documents never take an unchecked code
        EXPECT_EQ(GtinValidoOuVazio("7891000315508"), "");
        EXPECT_EQ(GtinValidoOuVazio("ABC"), "");
        EXPECT_EQ(GtinValidoOuVazio("96385074"), "96385074");
    }
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST(CodigoBarras13, ZerosAEsquerdaAte13)
{
    const struct { const char* codigo; const char* esperado; } casos[] = {
        {"96385074", "0000096385074"},           // EAN-8: five zeros in front
        {"036000291452", "0036000291452"},       // UPC-A: one
        {"7891000315507", "7891000315507"},
        {"17891000315504", "17891000315504"},    // GTIN-14 unchanged
        {"  96385074 ", "0000096385074"},        // trimmed first
        {"", ""},
        {"   ", ""},
        {"1", "0000000000001"},
        {"ABC", "0000000000ABC"},                // padding only, no check
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(CodigoBarras13(c.codigo), c.esperado);
    }
}

TEST(GtinPrefixoGS1, FaixasDaTabela)
{
    const struct { const char* codigo; bool valido; } casos[] = {
        {"7891000315507", true},    // GS1 Brasil
        {"7901234567890", true},    // the second Brazilian prefix
        {"2001234567893", true},    // restricted circulation counts
        {"0001234567895", true},    // first row's first prefix
        {"139", true},              // last prefix of GS1 US
        {"1401234567890", false},   // the reserved 140-189
        {"190", true},
        {"193", false},             // the gap between 192 and 194
        {"198", false},
        {"381", false},
        {"976", false},
        {"977", true},              // ISSN
        {"999", true},              // last prefix of the table
        {"440", true},
        {"441", false},
        {"616", true},
        {"617", true},
        {"78", false},              // fewer than three characters
        {"", false},
        {"78A", false},
        {" 789", false},            // the first three characters, as they are
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(GtinPrefixoGS1Valido(c.codigo), c.valido);
    }
}

TEST(GtinPrefixoGS1, TabelaDeFaixasOrdenadas)
{
    const TGtinPrefixosGS1 t = GtinPrefixoGS1Tabela();
    ASSERT_EQ(t.size(), 134u);
    int restritas = 0;
    for (const auto& linha : t) {
        SCOPED_TRACE(linha.PrefixoInicial);
        EXPECT_EQ(linha.PrefixoInicial.size(), 3u);
        EXPECT_LE(linha.PrefixoInicial, linha.PrefixoFinal);
        EXPECT_FALSE(linha.Descricao.empty());
        restritas += linha.CirculacaoRestrita;
    }
    EXPECT_EQ(restritas, 12);

    const TGtinPrefixoGS1* brasil = GtinPrefixoGS1Procura(t, "790");
    ASSERT_NE(brasil, nullptr);
    EXPECT_EQ(brasil->Descricao, "GS1 Brasil");
    EXPECT_EQ(brasil->PrefixoInicial, "789");
    const TGtinPrefixoGS1* isbn = GtinPrefixoGS1Procura(t, "9788535902778");
    ASSERT_NE(isbn, nullptr);
    EXPECT_TRUE(isbn->CirculacaoRestrita);
    EXPECT_EQ(isbn->Descricao, "Bookland (ISBN)");
}
