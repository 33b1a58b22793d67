/*
 * Checks by a table of names which ones Clie01_EhConsumidorFinal takes for the anonymous final
 * consumer.
 */
#include "cadastros/Biblioteca.Classes.Clie01.h"
#include <gtest/gtest.h>

namespace {

TEST(Clie01_EhConsumidorFinal, SoAsMaiusculasDoInicioContam)
{
    // The near misses mark the limits: "CONS. FINA" is one letter short, and "JOSE CONSUMIDOR" has
    // the word but not at the start.
    const struct {
        const char* nome;
        bool consumidor;
    } casos[] = {
        {"CONSUMIDOR", true},
        {"CONSUMIDORXYZ", true},  // only the first ten characters count
        {"CONSUMIDOR FINAL", true},
        {"  CONS. FINAL", true},  // blanks trimmed first
        {"CONS.FINAL", true},
        {"CONS FINAL", false},
        {"CONS. FINA", false},
        {"Consumidor Final", false},  // the name is not upper-cased
        {"consumidor", false},
        {"CONSUMIDO", false},
        {"JOSE CONSUMIDOR", false},
        {"", false},
        {"   ", false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(cadastros::Clie01_EhConsumidorFinal(c.nome), c.consumidor) << '"' << c.nome << '"';
}

} // namespace
