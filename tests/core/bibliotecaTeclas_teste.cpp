#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include <gtest/gtest.h>

using namespace core;

TEST(TeclaSomenteNumeros, DigitosTeclasDeEdicaoESeparador)
{
    const Char sep = Char(SeparadorDecimal());
    const struct { Char tecla; bool edicao, decimais; Char esperada; } casos[] = {
        {u'0', false, false, u'0'},
        {u'9', false, false, u'9'},
        {TECLA_BACKSPACE, false, false, TECLA_NULA},
        {TECLA_BACKSPACE, true, false, TECLA_BACKSPACE},
        {TECLA_ENTER, true, false, TECLA_ENTER},
        {u',', true, false, TECLA_NULA},
        {u'.', true, false, TECLA_NULA},
        {u',', false, true, sep},            // either key becomes the station's separator
        {u'.', false, true, sep},
        {u'a', true, true, TECLA_NULA},
        {u'-', true, true, TECLA_NULA},
        {u' ', true, true, TECLA_NULA},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.tecla));
        EXPECT_EQ(TeclaSomenteNumeros(c.tecla, c.edicao, c.decimais), c.esperada);
    }
}

TEST(TeclaNumericaValida, TrocaOSeparadorNaVariavel)
{
    Char t = SeparadorDecimal() == ',' ? u'.' : u',';
    EXPECT_TRUE(TeclaNumericaValida(t, false, true));
    EXPECT_EQ(t, Char(SeparadorDecimal()));
    t = u'x';
    EXPECT_FALSE(TeclaNumericaValida(t, true, true));
    EXPECT_EQ(t, u'x');
}
