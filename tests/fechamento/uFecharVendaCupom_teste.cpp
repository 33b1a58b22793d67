// The items' CFOP rule: the first matching row wins, the in-state code when both states are equal.
#include "fechamento/uFecharVendaCupom.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

namespace uFecharVendaCupom_teste {

TEST(Item_Cfop, PrimeiraRegraQueCasaPeloEstado)
{
    const struct { const char* area; const char* referencia; const char* codigo; const char* dentro; const char* fora; } casos[] = {
        {"999", "-", "0500", "5202", "6202"},  // the area before the tax code and the mark
        {"996", "", "000", "5917", "6917"},
        {"001", "-", "0500", "5405", "6404"},  // the tax code before the mark
        {"001", "-", "0102", "5102", "6102"},
        {"001", "-", "060", "5929", "6929"},   // the fiscal-printer mark
        {"001", "", "060", "5405", "6102"},
        {"001", "", "000", "5102", "6102"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.area) + " " + c.referencia + " " + c.codigo);
        EXPECT_EQ(fechamento::Item_Cfop(c.area, c.referencia, "SP", "SP", c.codigo), c.dentro);
        EXPECT_EQ(fechamento::Item_Cfop(c.area, c.referencia, "MG", "SP", c.codigo), c.fora);
    }
    shell::vPar_TpNegAutoEscola = true;  // put back by the test state
    EXPECT_EQ(fechamento::Item_Cfop("999", "", "SP", "MG", "0500"), "6933");
}

} // namespace uFecharVendaCupom_teste
