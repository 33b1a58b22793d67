#include "core/bibliotecaNumeros.h"
#include <gtest/gtest.h>

using namespace core;

TEST(StrParaInteiro, MilharForaEDecimaisCortados)
{
    const struct { const char* texto; int valor; } casos[] = {
        {"9.876,54", 9876},  // thousands dropped, cut at the decimal separator
        {"1.000", 1000},
        {"42", 42},
        {"-7", -7},
        {" 5 ", 5},
        {",9", 0},
        {"", 0},
        {"letras", 0},
        {"12a", 0},
        {"99999999999", 0},  // beyond an integer
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(StrParaInteiro(c.texto), c.valor);
    }
}

TEST(StrParaInteiroPadrao, TextoInteiroOuOPadrao)
{
    EXPECT_EQ(StrParaInteiroPadrao("12", -1), 12);
    EXPECT_EQ(StrParaInteiroPadrao("1.000", -1), -1);  // no separators here
    EXPECT_EQ(StrParaInteiroPadrao("", -1), -1);
    EXPECT_EQ(StrParaInteiroPadrao("x", 3), 3);
}

TEST(StrParaCurrency, MilharForaEZeroQuandoNaoLe)
{
    const struct { const char* texto; int64_t bruto; } casos[] = {
        {"9.876,54", 98765400},
        {"1.500", 15000000},
        {"0,0001", 1},
        {"-2,5", -25000},
        {"", 0},
        {"trinta", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(StrParaCurrency(c.texto), Currency::DeBruto(c.bruto));
    }
}
