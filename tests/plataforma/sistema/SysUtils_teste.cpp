/*
 * Checks the text helpers for trimming, changing case and reading integers, where a bad number is
 * reported by a false result, a fallback value or an exception, depending on the function called.
 */
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include <gtest/gtest.h>

TEST(SysUtils, TrimTiraBrancosEControlesDasPontas)
{
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(TrimLeft("  x "), "x ");
    EXPECT_EQ(TrimRight("  x \n"), "  x");
    EXPECT_EQ(Trim("   "), "");
}

TEST(SysUtils, CaixaMudaSoAsLetrasSemAcento)
{
    EXPECT_EQ(UpperCase("ação x"), "AçãO X");
    EXPECT_EQ(LowerCase("AÇÃO X"), "aÇÃo x");
    EXPECT_TRUE(SameText("abc", "ABC"));
    // The comparison ignores case only for unaccented letters, in line with the conversions above.
    EXPECT_FALSE(SameText("ç", "Ç"));
}

TEST(SysUtils, InteirosDoTexto)
{
    struct Caso { const char* texto; bool ok; int64_t valor; } casos[] = {
        {"12", true, 12}, {" -7 ", true, -7}, {"+3", true, 3}, {"$1F", true, 31}, {"0x10", true, 16},
        {"", false, 0}, {"-", false, 0}, {"1a", false, 0}, {"1.5", false, 0},
        {"9223372036854775807", true, INT64_MAX}, {"-9223372036854775808", true, INT64_MIN},
        {"9223372036854775808", false, 0},
    };
    for (const auto& c : casos) {
        int64_t v = 0;
        EXPECT_EQ(TryStrToInt64(c.texto, v), c.ok) << c.texto;
        // The value is compared only on success; what a refused text leaves in v is not checked.
        if (c.ok) {
            EXPECT_EQ(v, c.valor) << c.texto;
        }
    }
    EXPECT_EQ(StrToIntDef("x", -1), -1);
    // 3000000000 is above the 32-bit maximum of 2147483647, so the fallback comes back instead of
    // a wrapped number.
    EXPECT_EQ(StrToIntDef("3000000000", -1), -1);
    EXPECT_THROW(StrToInt("abc"), EConvertError);
    EXPECT_EQ(IntToStr(-42), "-42");
}
