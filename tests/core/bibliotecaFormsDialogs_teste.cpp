#include "core/bibliotecaFormsDialogs.h"
#include "apoio/PrincipalDeTeste.h"
#include "plataforma/vcl/StdCtrls.h"
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace core;

namespace {

class Aguarde : public testing::Test {
protected:
    PrincipalDoPrograma principal;
    void TearDown() override { Aguarde_Exibir(false); }
};

} // namespace

TEST_F(Aguarde, AnimacaoOuBarraDeProgressoConformeAPosicao)
{
    Aguarde_Mensagem("Carregando produtos...", 5, 10);
    ASSERT_NE(frmAguarde, nullptr);
    EXPECT_TRUE(frmAguarde->Showing());
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    EXPECT_EQ(frmAguarde->Notebook1->ActivePage(), "BarraDeProgresso");
    EXPECT_EQ(frmAguarde->Gauge1->Progress(), 5);
    EXPECT_EQ(frmAguarde->Gauge1->MaxValue(), 10);
    EXPECT_FALSE(frmAguarde->Animate1->Active());
    EXPECT_EQ(frmAguarde->LblMensagem->Caption(), "Carregando produtos...");

    Aguarde_Mensagem("Enviando nota...", -1);  // back to the animation
    EXPECT_EQ(frmAguarde->Notebook1->ActivePage(), "Principal");
    EXPECT_TRUE(frmAguarde->Animate1->Active());
    EXPECT_EQ(frmAguarde->LblMensagem->Caption(), "Enviando nota...");

    TfrmAguarde* const mesmo = frmAguarde;
    Aguarde_Exibir(false);
    EXPECT_FALSE(frmAguarde->Showing());
    EXPECT_FALSE(frmAguarde->Animate1->Active());
    EXPECT_EQ(Screen->Cursor(), crDefault);
    Aguarde_Exibir(false);  // already closed: no harm, cursor still restored
    EXPECT_EQ(Screen->Cursor(), crDefault);
    Aguarde_Mensagem("de novo", 0, 3);
    EXPECT_EQ(frmAguarde, mesmo);  // one panel for the whole run
    EXPECT_EQ(frmAguarde->Gauge1->Progress(), 0);
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(Aguarde, CadaAtualizacaoProcessaOsEventosPendentes)
{
    int rodou = 0;
    QTimer::singleShot(0, [&] { ++rodou; });
    Aguarde_Mensagem("Processando", 1, 100);
    EXPECT_EQ(rodou, 1);
    QTimer::singleShot(0, [&] { ++rodou; });
    Aguarde_Mensagem("Processando", 2, 100);
    EXPECT_EQ(rodou, 2);
}

TEST_F(Aguarde, LookDoPainelSemBorda)
{
    Aguarde_Mensagem("x");
    EXPECT_EQ(frmAguarde->BorderStyle(), bsNone);
    EXPECT_EQ(frmAguarde->Caption(), "Informação");
    EXPECT_EQ(frmAguarde->LblAgruardeProcessando->Caption(), "Aguarde. Processando...");
    EXPECT_EQ(frmAguarde->pnlMSG->Color(), clWhite);
    EXPECT_EQ(frmAguarde->pnlMSG->BevelOuter(), bvNone);
}

// The panel takes the keyboard; when it goes, the screen that had it gets it back on the same control (not when
// that screen was closed or disabled meanwhile).
TEST_F(Aguarde, FecharDevolveOTecladoATelaEAoControle)
{
    TForm tela(nullptr);
    auto* primeiro = new TEdit(&tela);
    auto* segundo = new TEdit(&tela);
    primeiro->SetBounds(10, 10, 100, 24);
    segundo->SetBounds(10, 40, 100, 24);
    tela.Show();
    tela.SetFocus();
    segundo->SetFocus();
    ASSERT_EQ(Screen->ActiveForm(), &tela);

    Aguarde_Mensagem("Pesquisando...");
    EXPECT_EQ(Screen->ActiveForm(), frmAguarde);
    Aguarde_Exibir(false);
    EXPECT_EQ(Screen->ActiveForm(), &tela);
    EXPECT_TRUE(segundo->Focused());

    Aguarde_Mensagem("Pesquisando...");
    tela.Enabled(false);
    Aguarde_Exibir(false);  // nothing to hand back to a disabled screen, and no failure
    EXPECT_NE(Screen->ActiveForm(), &tela);
    tela.Enabled(true);
}

namespace {

class Faixa : public testing::Test {
protected:
    void SetUp() override
    {
        tela = std::make_unique<TForm>(nullptr);
        tela->BorderStyle(bsNone);
        tela->SetBounds(0, 0, 400, 300);
    }
    std::unique_ptr<TForm> tela;
};

} // namespace

TEST_F(Faixa, AlturaPelasQuebrasDeLinhaECorPeloTipo)
{
    auto* msg = new TMsgScreenDialogs(tela.get(), MsgDlgATop);
    EXPECT_FALSE(msg->pnlMsgScreen->Visible());
    EXPECT_EQ(msg->pnlMsgScreen->Align(), alTop);

    const struct { TMsgScreenDialogsDlgType tipo; const char* texto; int rotulo; int faixa; TColor cor; } casos[] = {
        {msddtError, "uma linha", 13, 25, clRed},
        {msddtWarning, "um\r\ndois\r\ntrês", 39, 51, clGreen},
        // Breaks counted as the label draws them: a lone "\n" breaks too, and "\n\r" twice.
        {msddtInformation, "só \n também", 26, 38, clBlue},
        {msddtError, "filtro,\n\rverifique!", 39, 51, clRed},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        msg->Show(c.tipo, c.texto);
        EXPECT_TRUE(msg->pnlMsgScreen->Visible());
        EXPECT_EQ(msg->lbllMsgScreen->Caption(), c.texto);
        EXPECT_EQ(msg->lbllMsgScreen->Height(), c.rotulo);
        EXPECT_EQ(msg->pnlMsgScreen->Height(), c.faixa);
        EXPECT_EQ(msg->pnlMsgScreen_Shape->Height(), c.faixa - 4);
        EXPECT_EQ(msg->pnlMsgScreen_Shape->Brush().Color(), TColor(0xB3FFFF));
        EXPECT_EQ(msg->pnlMsgScreen_Shape->Pen().Color(), c.cor);
        EXPECT_EQ(msg->lbllMsgScreen->Font().Color(), c.cor);
        EXPECT_EQ(msg->btnMsgScreenClose->Font().Color(), c.cor);
    }
    EXPECT_EQ(msg->pnlMsgScreen_Shape->Left(), 2);
    EXPECT_EQ(msg->pnlMsgScreen_Shape->Width(), 396);
    EXPECT_EQ(msg->lbllMsgScreen->Width(), 386);
    EXPECT_EQ(msg->lbllMsgScreen->Left(), 8);
    EXPECT_EQ(msg->btnMsgScreenClose->Left() + msg->btnMsgScreenClose->Width(), 398);
    EXPECT_EQ(msg->btnMsgScreenClose->Caption(), "X");
}

TEST_F(Faixa, FecharEsconde)
{
    auto* msg = new TMsgScreenDialogs(tela.get(), MsgDlgABottom);
    EXPECT_EQ(msg->pnlMsgScreen->Align(), alBottom);
    msg->Close();  // hidden already: nothing changes
    EXPECT_FALSE(msg->pnlMsgScreen->Visible());

    msg->Show(msddtInformation, "Cliente com débito");
    msg->Close();
    EXPECT_FALSE(msg->pnlMsgScreen->Visible());
    EXPECT_EQ(msg->lbllMsgScreen->Caption(), "");

    msg->Show(msddtError, "Estoque insuficiente");
    msg->btnMsgScreenClose->Click();  // the user's X
    EXPECT_FALSE(msg->pnlMsgScreen->Visible());
    EXPECT_EQ(msg->lbllMsgScreen->Caption(), "");
}

TEST_F(Faixa, LiberadaComODonoOuSozinha)
{
    auto* sozinha = new TMsgScreenDialogs(tela.get(), MsgDlgATop);
    sozinha->Show(msddtWarning, "a");
    const int antes = tela->ControlCount();
    delete sozinha;  // takes its strip with it
    EXPECT_EQ(tela->ControlCount(), antes - 1);

    (new TMsgScreenDialogs(tela.get(), MsgDlgATop))->Show(msddtWarning, "b");
    tela.reset();  // the owner frees it (the sanitizer sees any double free)
}
