#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaMensagens.h"
#include <gtest/gtest.h>

using namespace core;

TEST(Msg_Informacao, GravadaComTipoTextoETamanho)
{
    GravadorMensagens g;
    Msg_Informacao("Gravado com sucesso.", 400, 220);
    ASSERT_EQ(g.Caixas().size(), 1u);
    EXPECT_EQ(g.Ultima().tipo, cmtInformation);
    EXPECT_EQ(g.Ultima().texto, "Gravado com sucesso.");
    EXPECT_EQ(g.Ultima().largura, 400);
    EXPECT_EQ(g.Ultima().altura, 220);
    EXPECT_EQ(g.Ultima().botoes, std::vector<std::string>{"&OK"});
}
