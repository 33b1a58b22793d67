#include "pagamentos/ufrmMensagemTEF.h"
#include "apoio/PrincipalDeTeste.h"
#include "pagamentos/bibliotecaTEF.h"
#include "plataforma/vcl/ModalTeste.h"
#include <gtest/gtest.h>

using namespace pagamentos;

namespace {

class MensagemTEF : public testing::Test {
protected:
    MensagemTEF() : ganchos(TefGanchos()) { TefGanchos() = {}; }
    ~MensagemTEF() override
    {
        delete frmMensagemTEF;
        TefGanchos() = ganchos;
    }
    void ComFecharVenda(bool pPaginaPagamentos)
    {
        fechar.SetBounds(100, 50, 800, 600);
        fechar.Show();
        TefGanchos().FecharVendaTela = [this, pPaginaPagamentos](TTefFecharVendaTela& t) {
            if (!aberto)
                return false;
            t.Tela = &fechar;
            t.PaginaPagamentos = pPaginaPagamentos;
            t.MensagemTop = 300;
            t.MensagemLeft = 40;
            return true;
        };
    }

    TTefGanchos ganchos;
    PrincipalDoPrograma principal;
    TForm fechar{nullptr};
    bool aberto = true;
};

TEST_F(MensagemTEF, DesabilitaOFechamentoAteOCliqueNaJanela)
{
    ComFecharVenda(true);
    MensagemTEF_Exibir(&principal.principal, "Retire o cartão");
    ASSERT_NE(frmMensagemTEF, nullptr);
    TfrmMensagemTEF& f = *frmMensagemTEF;
    EXPECT_TRUE(f.Showing());
    EXPECT_FALSE(f.Modal());
    EXPECT_EQ(f.LblMSG->Caption(), "Retire o cartão");
    EXPECT_EQ(f.Left(), 100 + 40 + 20);  // over the message panel
    EXPECT_EQ(f.Top(), 50 + 200);
    EXPECT_EQ(f.ClientWidth(), 384);
    EXPECT_FALSE(fechar.Enabled());

    ModalTeste::Clicar(*f.LblMSG);
    EXPECT_FALSE(f.Showing());
    EXPECT_TRUE(fechar.Enabled());

    // The same window again, not a second one.
    MensagemTEF_Exibir(nullptr, "Aguarde");
    EXPECT_EQ(frmMensagemTEF, &f);
    EXPECT_FALSE(fechar.Enabled());
    // Hidden by an empty text: the closing screen is not left disabled.
    MensagemTEF_Exibir(nullptr, "");
    EXPECT_FALSE(f.Showing());
    EXPECT_TRUE(fechar.Enabled());
}

TEST_F(MensagemTEF, SemFechamentoCentralizaSobreOChamador)
{
    TForm chamador(nullptr);
    chamador.SetBounds(200, 100, 600, 400);
    chamador.Show();
    MensagemTEF_Exibir(&chamador, "Transação aprovada");
    TfrmMensagemTEF& f = *frmMensagemTEF;
    EXPECT_TRUE(f.Showing());
    EXPECT_EQ(f.Left() + f.Width() / 2, 200 + 600 / 2);
    EXPECT_EQ(f.Top() + f.Height() / 2, 100 + 400 / 2);
    MensagemTEF_Exibir(&chamador, "");
    EXPECT_FALSE(f.Showing());
}

TEST_F(MensagemTEF, FechamentoEmOutraPaginaCentralizaEDesabilita)
{
    ComFecharVenda(false);
    TForm chamador(nullptr);
    chamador.SetBounds(0, 0, 400, 300);
    MensagemTEF_Exibir(&chamador, "Digite a senha");
    TfrmMensagemTEF& f = *frmMensagemTEF;
    EXPECT_EQ(f.Left() + f.Width() / 2, 200);
    EXPECT_EQ(f.Top(), 50 + 200);
    EXPECT_FALSE(fechar.Enabled());
    // The closing screen went meanwhile: nothing is enabled through a stale pointer.
    aberto = false;
    fechar.Enabled(false);
    f.Close();
    EXPECT_FALSE(fechar.Enabled());
}

} // namespace
