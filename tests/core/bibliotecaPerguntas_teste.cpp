#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaPerguntas.h"
#include "plataforma/vcl/ModalTeste.h"
#include <gtest/gtest.h>

using namespace core;

// The screen's answers are its boxes: same kind, text, size, default and answer as the routine each stands for.
TEST(Perguntas, CaixasDaTelaSaoAsCaixasDoSistema)
{
    ModalTeste::Escopo escopo;
    GravadorMensagens g;
    TForm dono(nullptr);
    TPerguntasCaixas p(&dono);

    p.Informacao("Venda gravada.", cCaixaMedia);
    p.Advertencia("Estoque insuficiente.", cCaixaPadrao);
    p.Erro("Falha ao gravar.", cCaixaPadrao);
    EXPECT_EQ(g.Caixas().at(0).tipo, cmtInformation);
    EXPECT_EQ(g.Caixas().at(0).largura, cCaixaMedia.Largura);
    EXPECT_EQ(g.Caixas().at(1).tipo, cmtWarning);
    EXPECT_EQ(g.Caixas().at(2).tipo, cmtError);

    g.Responder(tmbNao).Responder(tmbSim).Responder(tmbNao);
    EXPECT_FALSE(p.Confirmacao("Confirma a venda?", cCaixaMedia));
    EXPECT_TRUE(p.ConfirmacaoBase("Excluir o item?", true, false, cCaixaMedia));
    EXPECT_EQ(g.Caixas().at(4).tipo, cmtDeleteConfirmation);
    EXPECT_EQ(g.Caixas().at(4).padrao, tmbNao);
    EXPECT_FALSE(p.ConfirmacaoImpresso("Foi impresso comprovante?", cCaixaMedia));

    g.Responder(tmbAbort);
    EXPECT_EQ(p.Personalizada(cmtWarning, "Continuar?", tmbOk, {tmbOk, tmbAbort}, {"Sim", "Parar"}, cCaixaMedia),
              tmbAbort);
    EXPECT_EQ(g.Ultima().botoes, (std::vector<std::string>{"Sim", "Parar"}));
}
