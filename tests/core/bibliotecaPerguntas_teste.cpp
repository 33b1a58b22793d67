#include "apoio/GravadorMensagens.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaPerguntas.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/StdCtrls.h"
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

// With an owner, information, warning and error are the owner's boxes: the form is disabled while the box is up,
// then enabled with the keyboard back in its field, as with Msg_InformacaoForm and its kin.
TEST(Perguntas, CaixasComDonoDesabilitamODono)
{
    const struct {
        const char* nome;
        void (TPerguntas::*chamar)(const std::string&, TCaixa);
        TDovrMsgDlgType tipo;
    } casos[] = {
        {"informação", &TPerguntas::Informacao, cmtInformation},
        {"advertência", &TPerguntas::Advertencia, cmtWarning},
        {"erro", &TPerguntas::Erro, cmtError},
    };
    ModalTeste::Escopo escopo;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TForm dono(nullptr);
        dono.Name("frmDono");
        dono.Show();
        new TEdit(&dono);
        auto* campo = new TEdit(&dono);
        campo->SetFocus();
        dono.Enabled(false);
        TPerguntasCaixas p(&dono);
        GravadorMensagens g;
        bool habilitadoDurante = true;
        g.AoExibir([&](const GravadorMensagens::Caixa&) { habilitadoDurante = dono.Enabled(); });
        (p.*c.chamar)("Texto.", cCaixaMedia);
        ASSERT_EQ(g.Caixas().size(), 1u);
        EXPECT_EQ(g.Ultima().tipo, c.tipo);
        EXPECT_FALSE(habilitadoDurante);
        EXPECT_TRUE(dono.Enabled());
        EXPECT_TRUE(campo->Focused());
    }
}
