/*
 * Checks the array helpers that split text, find strings and integers, and append one element. The
 * split and both index searches answer with a bool and write their result through an output
 * argument. The tests therefore start that output with old values, to show when it must be
 * replaced and when it must stay.
 */
#include "core/bibliotecaArray.h"
#include <gtest/gtest.h>

using namespace core;

TEST(ArraySeparaTexto, PedacosEntreSeparadores)
{
    const struct { const char* texto; const char* sep; TDynamicStringArray pedacos; } casos[] = {
        {"a;b;c", ";", {"a", "b", "c"}},
        {"a;b;", ";", {"a", "b"}},            // no empty last piece
        {";a", ";", {"", "a"}},               // empty first piece kept
        {"a;", ";", {"a"}},
        {"a;;b", ";", {"a", "", "b"}},
        {"abc", ";", {"abc"}},
        {"Cx=3", "=", {"Cx", "3"}},
        {"um<>dois<>três", "<>", {"um", "dois", "três"}},  // separator longer than one character
        {"aXbxc", "x", {"aXb", "c"}},         // separator compared case-sensitively
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        // Four old elements are more than any row yields, so a split that appended to them or
        // overwrote only the front would fail the comparison.
        TDynamicStringArray a{"velho", "conteúdo", "de", "antes"};
        EXPECT_TRUE(ArraySeparaTexto(a, c.sep, c.texto));
        EXPECT_EQ(a, c.pedacos);
    }
}

TEST(ArraySeparaTexto, TextoVazioMantemOConteudo)
{
    TDynamicStringArray a{"x", "y"};
    EXPECT_FALSE(ArraySeparaTexto(a, ";", ""));
    EXPECT_EQ(a, (TDynamicStringArray{"x", "y"}));
}

TEST(ArrayIndiceString, SemDiferencaDeCaixa)
{
    TDynamicStringArray a;
    ArrayAdicionaString(a, "LOJA");
    ArrayAdicionaString(a, "AÇÃO");
    ArrayAdicionaString(a, "loja");
    int i = 99;
    EXPECT_TRUE(ArrayIndiceString(a, "loja", i));
    EXPECT_EQ(i, 0);  // the first equal element
    EXPECT_TRUE(ArrayIndiceString(a, "ação", i));
    EXPECT_EQ(i, 1);
    EXPECT_TRUE(ArrayContemString(a, "Loja"));
    // "loj" begins "loja" but is not equal to it: whole elements are compared. The index still
    // holds 1 here, so -1 has to be written by the failed search.
    EXPECT_FALSE(ArrayIndiceString(a, "loj", i));
    EXPECT_EQ(i, -1);
    EXPECT_FALSE(ArrayContemString({}, ""));
}

TEST(ArrayIndiceInteiro, PrimeiroIgualOuMenosUm)
{
    TDynamicIntArray a;
    int i = 5;
    // The 5 must become -1 even when there is nothing to search.
    EXPECT_FALSE(ArrayIndiceInteiro(a, 0, i));
    EXPECT_EQ(i, -1);
    for (int v : {7, -3, 7})
        ArrayAdicionaInteiro(a, v);
    EXPECT_TRUE(ArrayIndiceInteiro(a, 7, i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(ArrayIndiceInteiro(a, -3, i));
    EXPECT_EQ(i, 1);
}

TEST(ArrayAdiciona, CresceUmENovoUltimo)
{
    TDynamicCurArray cur{Currency::Ler("1,00")};
    ArrayAdicionaCurrency(cur, Currency::Ler("2,50"));
    ASSERT_EQ(cur.size(), 2u);
    EXPECT_EQ(cur.back(), Currency::Ler("2,50"));
    TDynamicDbFieldTypeArray tipos;
    ArrayAdicionaTipoCampo(tipos, ftDate);
    EXPECT_EQ(tipos, (TDynamicDbFieldTypeArray{ftDate}));
    TDynamicBolArray b;
    ArrayAdicionaBoolean(b, true);
    ArrayAdicionaBoolean(b, false);
    EXPECT_EQ(b, (TDynamicBolArray{true, false}));
}
