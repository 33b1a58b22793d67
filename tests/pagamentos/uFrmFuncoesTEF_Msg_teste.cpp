/*
 * Checks the security-code prompt at three levels: the bare length rule, the blocking
 * CodigoSeguranca_Pedir, and the form shown directly through vTela and vMensagem. Handlers
 * registered beforehand play the user while the form is up. A code comes back only after a
 * confirmed entry of three digits; Esc and Cancelar give none.
 */
#include "pagamentos/uFrmFuncoesTEF_Msg.h"
#include "apoio/GravadorMensagens.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include <gtest/gtest.h>
#include <memory>

using namespace pagamentos;

namespace {

TEST(CodigoSeguranca_Conferir, VazioCurtoOuTresDigitos)
{
    EXPECT_EQ(CodigoSeguranca_Conferir(""), TCodigoSegurancaCheck::Vazio);
    EXPECT_EQ(CodigoSeguranca_Conferir("4"), TCodigoSegurancaCheck::Curto);
    EXPECT_EQ(CodigoSeguranca_Conferir("47"), TCodigoSegurancaCheck::Curto);
    EXPECT_EQ(CodigoSeguranca_Conferir("479"), TCodigoSegurancaCheck::Ok);
}

class CodigoSeguranca : public testing::Test {
protected:
    ModalTeste::Escopo escopo;
    GravadorMensagens gravador;
};

TEST_F(CodigoSeguranca, CodigoCurtoFicaNaTelaTresDigitosFecham)
{
    ModalTeste::Registrar<TFrmFuncoesTEF_Msg>([this](TFrmFuncoesTEF_Msg& f) {
        EXPECT_EQ(f.Caption(), "Código de segurança");
        EXPECT_EQ(f.Notebook1->ActivePage(), "CodigoSeguranca");
        EXPECT_EQ(f.lblCodigoSegurancaMensagem->Caption(), "Codigo de Seguranca?");
        EXPECT_EQ(f.Width(), f.pnlCodigoSeguranca->Width());
        // Confirming the empty field produces the first of the two messages compared after the
        // call, and the screen stays up.
        ModalTeste::Clicar(*f.btnConfirmar);
        f.edtCodigoSeguranca->Digitar("4a7");  // digits only
        EXPECT_EQ(f.edtCodigoSeguranca->Text(), "47");
        f.edtCodigoSeguranca->PressionarTecla(VK_RETURN);
        // Two digits are refused with a message and no modal result, so the same handler can go on
        // typing.
        EXPECT_EQ(f.ModalResult(), mrNone);
        // The 9 completes 47 to 479 and the 5 no longer fits.
        f.edtCodigoSeguranca->Digitar("95");  // at most three
        EXPECT_EQ(f.edtCodigoSeguranca->Text(), "479");
        f.edtCodigoSeguranca->PressionarTecla(VK_RETURN);
    });
    std::string codigo;
    EXPECT_TRUE(CodigoSeguranca_Pedir("Codigo de Seguranca?", codigo));
    EXPECT_EQ(codigo, "479");
    EXPECT_EQ(gravador.Textos(), (std::vector<std::string>{"Código de segurança não foi preenchido!",
                                                          "Código de segurança tem que ter 3(três) números!"}));
    EXPECT_EQ(gravador.Ultima().largura, 500);
    EXPECT_EQ(gravador.Ultima().altura, 220);
    EXPECT_EQ(FrmFuncoesTEF_Msg, nullptr);
}

TEST_F(CodigoSeguranca, EscOuCancelarNaoDevolvemCodigo)
{
    ModalTeste::Registrar<TFrmFuncoesTEF_Msg>([](TFrmFuncoesTEF_Msg& f) {
        f.edtCodigoSeguranca->Digitar("123");
        f.edtCodigoSeguranca->PressionarTecla(VK_ESCAPE);
    });
    // Handlers are used in the order they were registered: Esc serves the first turn of the loop,
    // Cancelar the second.
    ModalTeste::Registrar<TFrmFuncoesTEF_Msg>([](TFrmFuncoesTEF_Msg& f) { ModalTeste::Clicar(*f.btnCancelar); });
    for (int i = 0; i < 2; ++i) {
        std::string codigo = "x";
        EXPECT_FALSE(CodigoSeguranca_Pedir("Codigo de Seguranca?", codigo));
        // The initial "x" shows that a cancelled prompt leaves the caller's string untouched, even
        // with 123 already typed.
        EXPECT_EQ(codigo, "x");
    }
}

TEST_F(CodigoSeguranca, SemTelaFechaLogoEAoFecharVoltaAoComeco)
{
    std::unique_ptr<TFrmFuncoesTEF_Msg> f(NovoForm<TFrmFuncoesTEF_Msg>(nullptr));
    EXPECT_EQ(f->Caption(), "Mensagens diversas para TEF");
    EXPECT_EQ(f->vTela, tTefMsgNda);
    // With vTela at tTefMsgNda there is no page to show, so the handler has nothing to do and the
    // form answers mrCancel by itself.
    ModalTeste::Registrar<TFrmFuncoesTEF_Msg>([](TFrmFuncoesTEF_Msg&) {});
    EXPECT_EQ(f->ShowModal(), mrCancel);

    f->vTela = tTefMsgCrtCodigoSeguranca;
    f->vMensagem = "Codigo de Seguranca?";
    ModalTeste::Registrar<TFrmFuncoesTEF_Msg>([](TFrmFuncoesTEF_Msg& m) {
        m.edtCodigoSeguranca->Digitar("321");
        ModalTeste::Clicar(*m.btnConfirmar);
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    // The answer outlives the close so that the caller can read it, while the page, the message
    // and the edit go back to their starting state. The same object can then be shown again
    // without the old code on it.
    EXPECT_EQ(f->vResposta, "321");
    EXPECT_EQ(f->vTela, tTefMsgNda);
    EXPECT_EQ(f->vMensagem, "");
    EXPECT_EQ(f->edtCodigoSeguranca->Text(), "");
}

} // namespace
