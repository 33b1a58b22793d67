// The exit password: the administrative authorisation code of the installation, typed in capitals.
#include "acompanhamento/uFrmSenhaN.h"
#include "nfeadm/uCodigoAutorizacao.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include <QLineEdit>
#include <gtest/gtest.h>

namespace acompanhamento {
namespace {

class SenhaSaida : public testing::Test {
protected:
    void SetUp() override
    {
        shell::vCfg_CodigoAutorizacaoAdm = nfeadm::CodigoAutorizacao_Resumo("SAIR2026");
        dialogo = NovoForm<TFrmSenhaN>(nullptr);
    }
    void TearDown() override { delete dialogo; }
    ModalTeste::Escopo escopo;
    TFrmSenhaN* dialogo = nullptr;
    std::vector<std::string> avisos;
    void AvisoRespondido()
    {
        ModalTeste::Registrar<TCaixaDeMensagem>([this](TCaixaDeMensagem& c) {
            avisos.push_back(c.Titulo() + ": " + c.Mensagem());
            c.Responder(IDOK);
        });
    }
};

TEST_F(SenhaSaida, OEditMostraCerquilhaEGuardaVinteMaiusculas)
{
    EXPECT_EQ(dialogo->Caption(), "Digite a senha");
    EXPECT_EQ(dialogo->edSenha->PasswordChar(), '#');
    EXPECT_EQ(dialogo->edSenha->MaxLength(), 20);
    EXPECT_EQ(dialogo->edSenha->CharCase(), ecUpperCase);
    dialogo->edSenha->Text("ABC");
    EXPECT_EQ(static_cast<QLineEdit*>(dialogo->edSenha->Widget())->displayText().toStdString(), "###");
    dialogo->edSenha->Text("");
    // A code typed in small letters is the code.
    EXPECT_TRUE(SenhaSaida_Confere("sair2026"));
    EXPECT_TRUE(SenhaSaida_Confere("SAIR2026"));
    EXPECT_FALSE(SenhaSaida_Confere("SAIR2026 "));
    EXPECT_FALSE(SenhaSaida_Confere(""));
    // Without the setting, the README's default.
    shell::vCfg_CodigoAutorizacaoAdm.clear();
    EXPECT_TRUE(SenhaSaida_Confere(nfeadm::cCodigoAutorizacaoAdmPadrao));
}

// A wrong password is refused with the message and the edit emptied, the dialog stays; the right one ends it with
// OK; Cancelar with Cancel.
TEST_F(SenhaSaida, ErradaRecusadaCertaEncerraCancelarMantem)
{
    std::string depoisDaRecusa = "?";
    ModalTeste::Registrar<TFrmSenhaN>([&](TFrmSenhaN& f) {
        f.edSenha->Text("ERRADA");
        AvisoRespondido();
        ModalTeste::Clicar(*f.btnOK);
        depoisDaRecusa = f.edSenha->Text();
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.edSenha->Text("SAIR2026");
        ModalTeste::Clicar(*f.btnOK);
    });
    EXPECT_EQ(dialogo->ShowModal(), mrOk);
    EXPECT_EQ(depoisDaRecusa, "");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0], std::string("Mervan: ") + cMsgSenhaSaidaRecusada);
    // The text typed does not stay in the reused dialog.
    EXPECT_EQ(dialogo->edSenha->Text(), "");

    ModalTeste::Registrar<TFrmSenhaN>([&](TFrmSenhaN& f) {
        f.edSenha->Text("SAIR2026");
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(dialogo->ShowModal(), mrCancel);
    EXPECT_EQ(dialogo->edSenha->Text(), "");
}

// Enter with an empty or blank edit does nothing (no message, no result).
TEST_F(SenhaSaida, EnterEmBrancoNaoFazNada)
{
    ModalTeste::Registrar<TFrmSenhaN>([&](TFrmSenhaN& f) {
        for (const char* t : {"", "   "}) {
            f.edSenha->Text(t);
            Char k = 13;
            f.FormKeyPress(&f, k);
            EXPECT_EQ(k, 0);
            EXPECT_EQ(f.ModalResult(), mrNone);
        }
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(dialogo->ShowModal(), mrCancel);
    EXPECT_TRUE(avisos.empty());
}

} // namespace
} // namespace acompanhamento
