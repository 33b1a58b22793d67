#include "plataforma/boleto/Febraban.h"
#include <gtest/gtest.h>

namespace {

using namespace boleto;

TEST(Febraban, FatorDeVencimentoRecomecaEm1000)
{
    const struct {
        int ano, mes, dia, fator;
    } casos[] = {
        {2000, 7, 3, 1000},   // first day of the four-digit factor
        {2025, 2, 21, 9999},  // last day before the restart
        {2025, 2, 22, 1000},  // restart
        {2026, 3, 14, 1385},
        {2049, 10, 13, 9999}, // the second cycle's end
        {2049, 10, 14, 1000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.ano) + "-" + std::to_string(c.mes) + "-" + std::to_string(c.dia));
        EXPECT_EQ(FatorVencimento(EncodeDate(c.ano, c.mes, c.dia)), c.fator);
    }
    EXPECT_EQ(FatorVencimento(0), 0);
    EXPECT_THROW(FatorVencimento(EncodeDate(2000, 7, 2)), ELayoutBoleto);
}

TEST(Febraban, Modulo10DaLinha)
{
    EXPECT_EQ(Modulo10("001900000"), 9);  // the products' digits are summed: 9*1 and 1*2
    EXPECT_EQ(Modulo10("0000000000"), 0);
    EXPECT_EQ(Modulo10("19"), 0);         // a sum of 10 leaves 0, not 10
}

TEST(Febraban, DigitoGeralZeroDezEOnzeViram1)
{
    // The digit is never 0: every value whose remainder gives 0, 10 or 11 carries 1.
    for (int v = 0; v < 400; ++v) {
        const std::string cb = CodigoBarras("237", 1385, v, std::string(25, '0'));
        const int dv = cb[4] - '0';
        EXPECT_NE(dv, 0) << cb;
        EXPECT_TRUE(CodigoBarrasConfere(cb)) << cb;
    }
}

TEST(Febraban, LinhaECodigoLevamOsMesmosCampos)
{
    const std::string livre = "1234567890123456789012345";
    const std::string cb = CodigoBarras("341", FatorVencimento(EncodeDate(2026, 3, 14)), 123456, livre);
    ASSERT_EQ(cb.size(), 44u);
    EXPECT_EQ(cb.substr(0, 4), "3419");
    EXPECT_EQ(cb.substr(5, 4), "1385");
    EXPECT_EQ(cb.substr(9, 10), "0000123456");
    EXPECT_EQ(cb.substr(19), livre);
    const std::string linha = LinhaDigitavel(cb);
    ASSERT_EQ(linha.size(), 47u);
    EXPECT_EQ(linha.substr(0, 9), "341912345");
    EXPECT_EQ(linha.substr(10, 10), livre.substr(5, 10));
    EXPECT_EQ(linha.substr(21, 10), livre.substr(15, 10));
    EXPECT_EQ(linha.substr(32, 1), cb.substr(4, 1));
    EXPECT_EQ(linha.substr(33), "13850000123456");
    for (int campo : {0, 1, 2}) {
        const size_t ini[] = {0, 10, 21}, tam[] = {9, 10, 10};
        EXPECT_EQ(linha[ini[campo] + tam[campo]] - '0', Modulo10(linha.substr(ini[campo], tam[campo])));
    }
    EXPECT_EQ(CodigoBarrasDaLinha(linha), cb);
    EXPECT_EQ(LinhaDigitavelFormatada(linha),
              linha.substr(0, 5) + "." + linha.substr(5, 5) + " " + linha.substr(10, 5) + "." + linha.substr(15, 6) +
                  " " + linha.substr(21, 5) + "." + linha.substr(26, 6) + " " + linha.substr(32, 1) + " " +
                  linha.substr(33));
}

TEST(Febraban, DigitoErradoNaLinhaNaoDaCodigo)
{
    const std::string cb = CodigoBarras("001", 1000, 100, "0000001234567000000000117");
    const std::string linha = LinhaDigitavel(cb);
    for (size_t i = 0; i < linha.size(); ++i) {
        std::string errada = linha;
        errada[i] = char('0' + (linha[i] - '0' + 3) % 10);
        EXPECT_NE(CodigoBarrasDaLinha(errada), cb) << "position " << i;
    }
}

TEST(Febraban, CamposQueNaoCabemSaoRecusados)
{
    const std::string livre(25, '1');
    EXPECT_THROW(CodigoBarras("237", 1000, 10000000000LL, livre), ELayoutBoleto);  // over 99.999.999,99
    EXPECT_THROW(CodigoBarras("237", 1000, -1, livre), ELayoutBoleto);
    EXPECT_THROW(CodigoBarras("237", 1000, 1, std::string(24, '1')), ELayoutBoleto);
    EXPECT_THROW(CodigoBarras("23", 1000, 1, livre), ELayoutBoleto);
    EXPECT_THROW(CodigoBarras("2a7", 1000, 1, livre), ELayoutBoleto);
    EXPECT_THROW(LinhaDigitavel("2379" + std::string(40, '0')), ELayoutBoleto);  // general digit does not match
    EXPECT_NO_THROW(CodigoBarras("237", 1000, 9999999999LL, livre));
}

} // namespace
