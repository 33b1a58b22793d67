/*
 * Checks the closing's messages by recording the boxes they open: one box of the right kind, text
 * and width, or none when there is nothing to say.
 */
#include "fechamento/uFecharVendaAvisos.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/vcl/ModalTeste.h"
#include <gtest/gtest.h>

using namespace fechamento;

// An answer's message is one box of its kind, with its size; an answer without text shows none.
TEST(FecharVendaAvisos, AvisoMostradoNaCaixaDoSeuTipo)
{
    ModalTeste::Escopo escopo;
    core::TPerguntasCaixas perguntas;
    const struct {
        TFecharVendaAviso aviso;
        // No value means that no box is expected.
        std::optional<core::TDovrMsgDlgType> tipo;
    } casos[] = {
        {Aviso("Campo muito grande para ser um CPF!", {500, 220}, fcNenhum, true), core::cmtError},
        {Aviso("Cliente não encontrado!", {350, 220}, fcCliente), core::cmtInformation},
        {Aviso("", {350, 220}, fcCliente, true), std::nullopt},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.aviso.Texto);
        GravadorMensagens g;
        Aviso_Mostrar(perguntas, c.aviso);
        // Stops the test on a wrong count, before the last box is read.
        ASSERT_EQ(g.Caixas().size(), c.tipo ? 1u : 0u);
        if (c.tipo) {
            EXPECT_EQ(g.Ultima().tipo, *c.tipo);
            EXPECT_EQ(g.Ultima().texto, c.aviso.Texto);
            EXPECT_EQ(g.Ultima().largura, c.aviso.Caixa.Largura);
        }
    }
}

TEST(FecharVendaAvisos, FidelidadeSoComCliente)
{
    ModalTeste::Escopo escopo;
    core::TPerguntasCaixas perguntas;
    GravadorMensagens g;
    EXPECT_TRUE(Fidelidade_ClienteInformado("000123", perguntas));
    EXPECT_TRUE(g.Caixas().empty());
    EXPECT_FALSE(Fidelidade_ClienteInformado("   ", perguntas));
    // One recorder spans both calls, so a count of one belongs to the blank code alone.
    ASSERT_EQ(g.Caixas().size(), 1u);
    EXPECT_EQ(g.Ultima().texto, "Cliente não foi informado, verifique!");
}
