#include "esquema/SenhaDemo.h"
#include <gtest/gtest.h>
#include <set>

using namespace esquema;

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
