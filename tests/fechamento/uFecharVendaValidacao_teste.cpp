#include "fechamento/uFecharVendaValidacao.h"
#include "VendaDeTeste.h"
#include <gtest/gtest.h>
#include <string>

using namespace fechamento;
using VendaDeTeste::M;

namespace {

TEST(TaxaEntrega_Calcular, TaxaPorKmVezesKmAoCentavo)
{
    const struct { const char* taxa; const char* km; const char* valor; } casos[] = {
        {"2,5", "4", "10"},
        {"0,33", "1,5", "0,5"},  // 0,495: no fraction of a cent is kept
        {"3", "0", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.taxa) + " x " + c.km);
        EXPECT_EQ(TaxaEntrega_Calcular(M(c.taxa), M(c.km)), M(c.valor));
    }
}

} // namespace
