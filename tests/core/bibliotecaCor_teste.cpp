/*
 * Checks that Cor_Clareia adds and Cor_Escurece subtracts the amount on the three channels,
 * stopping at 0 and 255.
 */
#include "core/bibliotecaCor.h"
#include <gtest/gtest.h>

using namespace core;

namespace {

TEST(Cor, ClareiaEEscureceCadaCanalPeloModuloAteOsLimites)
{
    // 250 + 20 stops at 255 and 10 - 20 at 0. With 30, the channel 0x59 goes to 0x77 or 0x3B, and
    // 0x13 down to 0.
    const struct { TColor cor; int quantia; TColor clara, escura; const char* caso; } casos[] = {
        {RGB(250, 10, 0), -20, RGB(255, 30, 20), RGB(230, 0, 0), "the sign is ignored; 255 and 0 are the limits"},
        {RGB(250, 10, 0), 20, RGB(255, 30, 20), RGB(230, 0, 0), "a positive amount alike"},
        {TColor(0x955913), 30, TColor(0xB37731), TColor(0x773B00), "the frame colour, channels not swapped"},
        {clBtnFace, 0, ColorToRGB(clBtnFace), ColorToRGB(clBtnFace), "a system colour is turned into RGB first"},
        {clWindow, 50, RGB(255, 255, 255), RGB(205, 205, 205), "window white"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(Cor_Clareia(c.cor, c.quantia), c.clara);
        EXPECT_EQ(Cor_Escurece(c.cor, c.quantia), c.escura);
    }
}

} // namespace
