#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/Mask.h"
#include <gtest/gtest.h>
#include <functional>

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

TEST(TeclaNumericaControles, TabelaDeTeclasEmCadaTipoDeCampo)
{
    // The system separator is ","; the other key stands for the one typed on the numeric keypad.
    ASSERT_EQ(SeparadorDecimal(), ',');
    TDBEdit dbEdit(nullptr);
    TDBComboBox dbCombo(nullptr);
    TEdit edit(nullptr);
    TCurrencyEdit moeda(nullptr);
    const std::function<Char(const std::string&, Char, bool)> filtros[] = {
        [&](const std::string& t, Char k, bool d) { dbEdit.Text(t); return TeclaNumericaTDBEdit(&dbEdit, k, d); },
        [&](const std::string& t, Char k, bool d) { dbCombo.Text(t); return TeclaNumericaTDBComboBox(&dbCombo, k, d); },
        [&](const std::string& t, Char k, bool d) { edit.Text(t); return TeclaNumericaTEdit(&edit, k, d); },
        [&](const std::string& t, Char k, bool d) { moeda.Text(t); return TeclaNumericaTCurrencyEdit(&moeda, k, d); },
    };
    const struct { const char* texto; Char tecla; bool decimais; Char esperada; } casos[] = {
        {"12", u'7', false, u'7'},
        {"12", TECLA_BACKSPACE, false, TECLA_BACKSPACE},  // editing keys always pass
        {"12", TECLA_ENTER, false, TECLA_ENTER},
        {"12", u',', false, TECLA_NULA},                  // no decimals: no separator
        {"12", u'.', false, TECLA_NULA},
        {"12", u',', true, u','},
        {"12", u'.', true, u','},                         // the keypad's "." becomes the separator
        {"", u'.', true, u','},
        {"12,5", u',', true, TECLA_NULA},                 // one separator only, dropped without a message
        {"12,5", u'.', true, TECLA_NULA},
        {"12,5", u'3', true, u'3'},
        {"12", u'a', true, TECLA_NULA},
        {"12", u'-', true, TECLA_NULA},
        {"12", u' ', true, TECLA_NULA},
    };
    GravadorMensagens gravador;
    for (size_t f = 0; f < std::size(filtros); ++f)
        for (const auto& c : casos) {
            SCOPED_TRACE(std::to_string(f) + " \"" + c.texto + "\" " + std::to_string(int(c.tecla)));
            EXPECT_EQ(filtros[f](c.texto, c.tecla, c.decimais), c.esperada);
        }
    EXPECT_TRUE(gravador.Caixas().empty());
    EXPECT_EQ(TeclaNumericaTEdit(nullptr, u'.', true), u',');
}
