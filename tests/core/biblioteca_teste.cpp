#include "core/biblioteca.h"
#include <gtest/gtest.h>

using namespace core;

TEST(Pedido_ChaveDoDia, LojaDigitoDoAnoEDiaEmTresDigitos)
{
    const struct { const char* loja; TDateTime dia; const char* chave; } casos[] = {
        {"1", EncodeDate(2026, 2, 5), "16036"},
        {"12", EncodeDate(2024, 12, 31), "124366"},  // day 366 of a leap year
        {"3", EncodeDate(2025, 1, 1), "35001"},      // first day padded
        {"3", EncodeDate(2030, 3, 1), "30060"},      // year digit 0, after February
        {"7", EncodeDate(2025, 12, 31), "75365"},    // last day of a common year
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        EXPECT_EQ(Pedido_ChaveDoDia(c.loja, c.dia), c.chave);
    }
}
