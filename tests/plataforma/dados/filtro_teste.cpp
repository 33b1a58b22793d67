#include "plataforma/dados/memoria.h"
#include <gtest/gtest.h>
#include <string>

namespace {

// The names kept by the rows whose NOME passes the filter, joined by "|".
std::string Passam(const std::string& filtro)
{
    TVirtualTable t;
    t.AddField("NOME", ftString, 40);
    t.Open();
    for (const char* nome : {"D'ÁVILA", "DAVILA", "100% ALGODÃO", "100X ALGODÃO", "A*B", "AXB", "JOÃO_SILVA",
                             "JOÃOXSILVA", "ÁGUA"}) {
        t.Append();
        t.FieldByName("NOME").AsString(nome);
        t.Post();
    }
    t.Filter(filtro);
    t.Filtered(true);
    std::string r;
    for (t.First(); !t.Eof(); t.Next())
        r += (r.empty() ? "" : "|") + t.FieldByName("NOME").AsString();
    return r;
}

TEST(FiltroComo, AsteriscoCuringaEEscapeLiteral)
{
    const struct { const char* filtro; const char* passam; } casos[] = {
        // "*" is any run, as "%" is, at either end and inside.
        {"NOME like '*ALGOD*'", "100% ALGODÃO|100X ALGODÃO"},
        {"NOME like '%ALGOD%'", "100% ALGODÃO|100X ALGODÃO"},
        {"NOME like 'A*'", "A*B|AXB"},
        {"NOME like '**ÁGUA**'", "ÁGUA"},
        {"NOME like 'D*%A'", "D'ÁVILA|DAVILA"},
        // A quote doubled inside the text is one quote; accented letters are one character each.
        {"NOME like '*D''Á*'", "D'ÁVILA"},
        {"NOME like '_GUA'", "ÁGUA"},
        // Escaped, each wildcard stands for itself.
        {"NOME like '*100\\%*' escape '\\'", "100% ALGODÃO"},
        {"NOME like '*A\\*B*' escape '\\'", "A*B"},
        {"NOME like '*JOÃO\\_*' escape '\\'", "JOÃO_SILVA"},
        {"NOME like '*\\\\*' escape '\\'", ""},
        {"NOME like '*JOÃO!_*' escape '!'", "JOÃO_SILVA"},
        {"not NOME like '*A*' escape '\\'", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.filtro);
        EXPECT_EQ(Passam(c.filtro), c.passam);
    }
}

TEST(FiltroComo, EscapeSemUmCaractereRecusado)
{
    TVirtualTable t;
    t.AddField("NOME", ftString, 40);
    t.Open();
    for (const char* filtro : {"NOME like 'A*' escape", "NOME like 'A*' escape ''", "NOME like 'A*' escape 'ab'",
                               "NOME like 'A*' escape 1"}) {
        SCOPED_TRACE(filtro);
        EXPECT_THROW(t.Filter(filtro), EDatabaseError);
    }
}

} // namespace
