/*
 * Tests the dialog that asks who cancels a sale and why, first its rules as plain data and then
 * the window itself. The rule test calls Falta on filled structures and compares the first missing
 * field, its message and the box size. The window tests register a callback before ShowModal,
 * which types, presses keys and clicks while the dialog is open; the recorder collects the
 * messages raised on the way. What the dialog returns is checked after ShowModal ends.
 */
#include "fiscal/ufrmMotivoCancelamento.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include <QCloseEvent>
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace ufrmMotivoCancelamento_teste {

using namespace fiscal;
using Linhas = std::vector<std::string>;

// The order shown is requester, reason, RG, phone. A case with several gaps must report the first
// in that order: with reason, RG and phone all missing, the reason is named.
TEST(MotivoCancelamento, ChecagensNaOrdemEUmTelefoneEmParteAceito)
{
    using C = TMotivoCancelamentoCampo;
    const struct {
        const char* caso;
        TMotivoCancelamento resposta;
        // No value means that the answer is accepted; mensagem and largura are then not compared.
        std::optional<C> campo;
        const char* mensagem;
        int largura;
    } casos[] = {
        {"tudo vazio", {"", "", cMotivoCancelamento_TelefoneVazio, ""}, C::Solicitante,
         "Digite o nome do Solicitante!", 300},
        {"solicitante em branco", {"   ", "1", "(11)1234-5678", "X"}, C::Solicitante, "Digite o nome do Solicitante!",
         300},
        {"sem motivo, antes da RG", {"ANA", "", cMotivoCancelamento_TelefoneVazio, ""}, C::Motivo, "Digite o motivo!",
         250},
        {"sem RG", {"ANA", "", "(11)1234-5678", "DESISTIU"}, C::Rg, "Digite a RG!", 200},
        {"telefone na máscara vazia", {"ANA", "12.345", cMotivoCancelamento_TelefoneVazio, "DESISTIU"}, C::Telefone,
         "Digite o Telefone!", 250},
        {"telefone em parte", {"ANA", "12.345", "(1 )    -    ", "DESISTIU"}, std::nullopt, "", 0},
        {"tudo dado", {"ANA", "12.345", "(11)1234-5678", "DESISTIU"}, std::nullopt, "", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto falta = c.resposta.Falta();
        // Must be an ASSERT: past this point both optionals agree, so reading *c.campo below is
        // valid whenever falta holds a value.
        ASSERT_EQ(falta.has_value(), c.campo.has_value());
        if (!falta)
            continue;
        EXPECT_EQ(falta->Campo, *c.campo);
        EXPECT_EQ(falta->Mensagem, c.mensagem);
        EXPECT_EQ(falta->Caixa.Largura, c.largura);
        EXPECT_EQ(falta->Caixa.Altura, 220);
    }
}

// f is declared last and so destroyed first, while the recorder and the modal scope still exist.
class DialogoMotivo : public ::testing::Test {
protected:
    void SetUp() override { f.reset(NovoForm<TfrmMotivoCancelamento>(nullptr)); }
    GravadorMensagens gravador;
    ModalTeste::Escopo modal;
    std::unique_ptr<TfrmMotivoCancelamento> f;
};

TEST_F(DialogoMotivo, EnterAvancaOsCamposERecusaOQueFaltaNoCampo)
{
    // Text set before the dialog opens must be gone once it shows.
    f->edtmotivo->Text("DEIXADO PELO CHAMADOR");
    ModalTeste::Registrar<TfrmMotivoCancelamento>([&](TfrmMotivoCancelamento& d) {
        EXPECT_EQ(d.Caption(), "Motivo Cancelamento");
        EXPECT_EQ(d.edtmotivo->Text(), "");  // shown afresh
        EXPECT_EQ(d.MaskEdit1->Text(), cMotivoCancelamento_TelefoneVazio);
        EXPECT_TRUE(d.edtSolicitante->Focused());
        // The fixed part is 20 characters, accents counted as one each, so of the 30 x only 20 fit
        // the limit of 40.
        d.edtSolicitante->Digitar("joão da conceição @ " + std::string(30, 'x'));
        EXPECT_EQ(d.edtSolicitante->Text(), "JOÃO DA CONCEIÇÃO @ " + std::string(20, 'X'));  // 40 characters
        d.edtSolicitante->PressionarTecla(VK_RETURN);
        EXPECT_TRUE(d.edtrg->Focused());
        d.edtrg->PressionarTecla(VK_RETURN);
        EXPECT_TRUE(d.MaskEdit1->Focused());
        // Three digits fill the mask only in part, giving (11)9 and blanks, which the dialog
        // accepts.
        d.MaskEdit1->Digitar("119");
        d.MaskEdit1->PressionarTecla(VK_RETURN);
        EXPECT_TRUE(d.edtmotivo->Focused());
        // Enter in the reason confirms: the missing reason, then the missing RG, each focused in turn.
        d.edtmotivo->PressionarTecla(VK_RETURN);
        EXPECT_TRUE(d.edtmotivo->Focused());
        d.edtmotivo->Digitar("cliente desistiu");
        d.edtmotivo->PressionarTecla(VK_RETURN);
        EXPECT_TRUE(d.edtrg->Focused());
        EXPECT_EQ(d.ModalResult(), mrNone);
        d.edtrg->Digitar("mg-12.345");
        ModalTeste::Clicar(*d.btnOK);
    });
    ASSERT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(gravador.Textos(), (Linhas{"Digite o motivo!", "Digite a RG!"}));
    // The first box was the one for the reason, whose width is 250; the RG box has 200.
    EXPECT_EQ(gravador.Caixas()[0].largura, 250);
    const TMotivoCancelamento r = f->Resposta();
    EXPECT_EQ(r.Rg, "MG-12.345");
    EXPECT_EQ(r.Telefone, "(11)9   -    ");
    EXPECT_EQ(r.Motivo, "CLIENTE DESISTIU");
}

TEST_F(DialogoMotivo, SemOBotaoCancelarSoSaiPeloOK)
{
    f->btnCancelar->Visible(false);
    ModalTeste::Registrar<TfrmMotivoCancelamento>([&](TfrmMotivoCancelamento& d) {
        // The window's close, as the system menu or Alt+F4 ask it.
        QCloseEvent fechar;
        // sendEvent delivers the event before it returns, so the refusal can be checked on the
        // next lines.
        QCoreApplication::sendEvent(d.Widget(), &fechar);
        EXPECT_EQ(gravador.Textos(), Linhas{"Não é possível cancelar a operação!"});
        EXPECT_EQ(gravador.Ultima().largura, 300);
        EXPECT_TRUE(d.Showing());
        EXPECT_EQ(d.ModalResult(), mrNone);
        // A hidden button cannot be clicked by the test helper either, so OK is the one way left.
        EXPECT_THROW(ModalTeste::Clicar(*d.btnCancelar), EModalTeste);
        d.edtSolicitante->Digitar("ana");
        d.edtrg->Digitar("1");
        d.MaskEdit1->Digitar("1");
        d.edtmotivo->Digitar("x");
        ModalTeste::Clicar(*d.btnOK);
    });
    EXPECT_EQ(f->ShowModal(), mrOk);

    // With the button the close is a plain Cancel.
    f->btnCancelar->Visible(true);
    // Drops the refusal recorded in the first showing; otherwise the final check for no boxes
    // would fail.
    gravador.Esquecer();
    ModalTeste::Registrar<TfrmMotivoCancelamento>([](TfrmMotivoCancelamento& d) {
        QCloseEvent fechar;
        QCoreApplication::sendEvent(d.Widget(), &fechar);
    });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace ufrmMotivoCancelamento_teste
