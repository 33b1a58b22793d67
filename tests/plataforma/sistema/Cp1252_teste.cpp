/*
 * Checks the conversions between UTF-8 and code page 1252 in both directions, along with the cases
 * that have no plain counterpart: characters the page lacks, input that is not UTF-8 and the
 * page's undefined bytes.
 */
#include "plataforma/sistema/Cp1252.h"
#include <gtest/gtest.h>

namespace {

struct Caso {
    std::string utf8, cp1252;
};

TEST(Cp1252, IdaEVoltaDosCaracteresDaPaginaDeCodigo)
{
    const Caso casos[] = {
        {"", ""},
        {"abc 123\r\n", "abc 123\r\n"},
        {"ação É ü", "a\xE7\xE3o \xC9 \xFC"},
        {"€ ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ Ž", "\x80 \x82 \x83 \x84 \x85 \x86 \x87 \x88 \x89 \x8A \x8B \x8C \x8E"},
        {"‘ ’ “ ” • – — ˜ ™ š › œ ž Ÿ", "\x91 \x92 \x93 \x94 \x95 \x96 \x97 \x98 \x99 \x9A \x9B \x9C \x9E \x9F"},
        {"\u00A0°ºª¿ÿ", "\xA0\xB0\xBA\xAA\xBF\xFF"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Utf8ParaCp1252(c.utf8), c.cp1252) << c.utf8;
        EXPECT_EQ(Cp1252ParaUtf8(c.cp1252), c.utf8) << c.utf8;
    }
}

TEST(Cp1252, CaractereForaDaPaginaViraInterrogacao)
{
    // One question mark replaces a whole character, not each of its bytes: the emoji takes four
    // bytes in UTF-8 and gives one.
    EXPECT_EQ(Utf8ParaCp1252("a→b 日 😀"), "a?b ? ?");
}

TEST(Cp1252, TextoQueJaEstaNaPaginaPassaIgual)
{
    // Invalid UTF-8 bytes are taken as code-page bytes.
    EXPECT_EQ(Utf8ParaCp1252("a\xE7\xE3o"), "a\xE7\xE3o");
    // The five undefined bytes go and come back as themselves.
    const std::string indefinidos = "\x81\x8D\x8F\x90\x9D";
    EXPECT_EQ(Utf8ParaCp1252(Cp1252ParaUtf8(indefinidos)), indefinidos);
}

TEST(Cp1252, Utf8Valido)
{
    EXPECT_TRUE(Utf8Valido(""));
    EXPECT_TRUE(Utf8Valido("ação €"));
    // E7 opens a three-byte sequence, but the E3 after it is not a continuation byte.
    EXPECT_FALSE(Utf8Valido("a\xE7\xE3o"));
    EXPECT_FALSE(Utf8Valido("\xC0\x80"));      // overlong
    EXPECT_FALSE(Utf8Valido("\xED\xA0\x80"));  // surrogate
    EXPECT_FALSE(Utf8Valido("\xE2\x82"));      // cut short
}

} // namespace
