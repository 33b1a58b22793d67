#include "esquema/SenhaDemo.h"
#include <gtest/gtest.h>
#include <set>

using namespace esquema;

TEST(SenhaDemo_FormaGravada, Md5DaFormaAntiga)
{
    // Digests from an outside MD5 tool over "X" + the password right-aligned in 10.
    const struct { std::string senha; const char* md5; } casos[] = {
        {"abc", "b99e861bbb41cd26ff5514bd87c2f80b"},          // padded with seven blanks
        {"12345", "c1a7f66192e245099d2524b32098e3f6"},        // the login field's full length
        {"1234567890", "083e3a30e498f702e50740c3d2408e97"},   // exactly 10: no blank
        {"abcdefghijk", "56f052430b3b1d0c9ac0bf48c4311266"},  // longer: taken whole, not cut
        {"", "5b6d53b22682d5e9169b0d721e4a5455"},             // ten blanks
        {"\xe7\xe3o1", "e6ee915227040e36bcfd23003df8b40b"},   // code-page bytes taken as they are
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.senha);
        EXPECT_EQ(SenhaDemo_FormaGravada(c.senha), c.md5);
    }
}

TEST(SenhaDemo_Gerar, CincoCaracteresSemRepetirEntreBancos)
{
    std::set<std::string> vistas;
    for (int i = 0; i < 50; ++i) {
        const auto s = SenhaDemo_Gerar();
        ASSERT_EQ(s.size(), 5u);
        for (char c : s)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << s;
        vistas.insert(s);
    }
    // A built-in or badly seeded password would repeat; 50 draws from 31^5 practically never do.
    EXPECT_GE(vistas.size(), 49u);
}
