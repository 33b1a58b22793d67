#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/Cp1252.h"
#include <gtest/gtest.h>

using namespace core;

TEST(CaractereParaCp1252, OsDoCodigo128a159TomamSeuCodigoOsDemaisOProprio)
{
    const struct { char32_t c; uint16_t codigo; } casos[] = {
        {U'€', 0x80}, {U'‚', 0x82}, {U'…', 0x85}, {U'Š', 0x8A}, {U'Œ', 0x8C}, {U'Ž', 0x8E},
        {U'‘', 0x91}, {U'”', 0x94}, {U'™', 0x99}, {U'ž', 0x9E}, {U'Ÿ', 0x9F},
        {U'A', 0x41}, {U'ç', 0xE7}, {U'ÿ', 0xFF},
        {U'ā', 0x101},   // outside the code page: its own code
        {U'\x81', 0x81}, // unassigned in the code page: itself
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.c));
        EXPECT_EQ(CaractereParaCp1252(c.c), c.codigo);
    }
}

TEST(EmbaralhaTexto, CadaCaractereInvertidoDepoisDeTirarAChaveESomarAPosicao)
{
    std::string r;
    // 'A' (65) - 0 + 0 = 65, inverted 0xBE; the second adds its position: 66, inverted 0xBD.
    EmbaralhaTexto("AA", 0, r);
    EXPECT_EQ(r, "¾½");
    // 'a' (97) - 100 = -3, inverted 2: a control character of one byte.
    EmbaralhaTexto("a", 100, r);
    EXPECT_EQ(r, "\x02");
    // '~' (126) - 1 = 125 -> 0x82, a byte that Windows-1252 reads as the low quote.
    EmbaralhaTexto("~", 1, r);
    EXPECT_EQ(r, "‚");
    EmbaralhaTexto("", 44, r);
    EXPECT_EQ(r, "");
    // Bytes that start no valid sequence stand for themselves, one character each.
    EmbaralhaTexto("\xF8\x80\x80", 0, r);
    EXPECT_EQ(r, Cp1252ParaUtf8("\x07\x7E\x7D"));
}

TEST(EmbaralhaTexto, DuasVezesComAMesmaChaveDevolveOTexto)
{
    const struct { const char* texto; uint16_t chave; } casos[] = {
        {"segredo", 44},
        {"Pão de açúcar €12,50 – “ok”", 37},  // code-page characters above 127
        {"p@lmgrove", 0},
        {"x", 65535},
        {"0123456789abcdefghijklmnopqrstuvwxyz", 300},  // positions past a byte
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        std::string embaralhado, claro;
        EmbaralhaTexto(c.texto, c.chave, embaralhado);
        EXPECT_NE(embaralhado, c.texto);
        EXPECT_EQ(TextoTamanho(embaralhado), TextoTamanho(c.texto));
        EmbaralhaTexto(embaralhado, c.chave, claro);
        EXPECT_EQ(claro, c.texto);
    }
}
