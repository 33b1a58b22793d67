#include "nfeadm/uFrmSenhaInputQuery.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include "shell/uConfiguracaoEstacao.h"
#include <gtest/gtest.h>

namespace uFrmSenhaInputQuery_teste {

using namespace nfeadm;

class PromptDeCodigo : public ComOsMestres {
protected:
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_CodigoAutorizacaoAdm = CodigoAutorizacao_Resumo("LOJA777");
    }
    bool Pedir(const std::function<void(TFrmSenhaInputQuery&)>& usuario,
               TCodigoAutorizacao esperado = CodigoAutorizacaoAdm())
    {
        ModalTeste::Registrar<TFrmSenhaInputQuery>([&](TFrmSenhaInputQuery& f) { usuario(f); });
        const bool r = PedeCodigoAutorizacao(nullptr, cAutorizacaoTitulo, cAutorizacaoPrompt, esperado);
        EXPECT_EQ(FrmSenhaInputQuery, nullptr);
        EXPECT_TRUE(ModalTeste::NaoUsados().empty());
        return r;
    }
    // What the strip shows; empty when hidden.
    static std::string Faixa(TFrmSenhaInputQuery& f)
    {
        const core::TMsgScreenDialogs& m = *f.vMsgScreenDialogs;
        return m.pnlMsgScreen->Visible() ? m.lbllMsgScreen->Caption() : "";
    }
    static void Enter(TFrmSenhaInputQuery& f) { f.edtDigSenha->PressionarTecla(VK_RETURN, {}, u'\r'); }
    ModalTeste::Escopo modal;
};

TEST_F(PromptDeCodigo, TentativasSemLimiteAteOCodigoCerto)
{
    EXPECT_TRUE(Pedir([](TFrmSenhaInputQuery& f) {
        EXPECT_EQ(f.lblPnlCaption->Caption(), "Autorização");
        EXPECT_EQ(f.lblDigSenha->Caption(), "Digite o código de autorização");
        EXPECT_EQ(f.edtDigSenha->MaxLength(), 9);
        EXPECT_TRUE(f.edtDigSenha->Focused());
        EXPECT_EQ(Faixa(f), "");
        const struct {
            const char* digitado;
            const char* faixa;
        } recusas[] = {{"   ", cMsgSenhaEmBranco}, {"LOJA778", cMsgSenhaIncorreta}, {"LOJA777 ", cMsgSenhaIncorreta}};
        for (const auto& r : recusas) {
            SCOPED_TRACE(r.digitado);
            f.edtDigSenha->Digitar(r.digitado);
            Enter(f);
            EXPECT_EQ(f.ModalResult(), mrNone);
            EXPECT_EQ(Faixa(f), r.faixa);
            EXPECT_EQ(f.edtDigSenha->Text(), "");
            EXPECT_TRUE(f.edtDigSenha->Focused());
        }
        // The next key hides the strip and reaches the edit.
        f.edtDigSenha->Digitar("l");
        EXPECT_EQ(Faixa(f), "");
        EXPECT_EQ(f.edtDigSenha->Text(), "l");
        f.edtDigSenha->Digitar("oja777");
        Enter(f);
    }));
    EXPECT_TRUE(gravador.Caixas().empty());
}

TEST_F(PromptDeCodigo, EscOuCancelarRespondemNao)
{
    EXPECT_FALSE(Pedir([](TFrmSenhaInputQuery& f) {
        f.edtDigSenha->Digitar("LOJA777");
        f.edtDigSenha->PressionarTecla(VK_ESCAPE, {}, u'\x1b');
    }));
    EXPECT_FALSE(Pedir([](TFrmSenhaInputQuery& f) { ModalTeste::Clicar(*f.btnCancelar); }));
}

TEST_F(PromptDeCodigo, SemCodigoDoChamadorValeOPadraoDaEstacao)
{
    EXPECT_TRUE(Pedir(
        [](TFrmSenhaInputQuery& f) {
            EXPECT_EQ(f.edtDigSenha->MaxLength(), 13);
            f.edtDigSenha->Digitar(cCodigoAutorizacaoPadraoPadrao);
            ModalTeste::Clicar(*f.btnOK);
        },
        {" ", 0}));
    // The edit keeps no more than the code and two characters.
    EXPECT_FALSE(Pedir([](TFrmSenhaInputQuery& f) {
        f.edtDigSenha->Digitar("LOJA777ABCD");
        EXPECT_EQ(f.edtDigSenha->Text(), "LOJA777AB");
        ModalTeste::Clicar(*f.btnCancelar);
    }));
}

TEST_F(PromptDeCodigo, PromptLongoAlargaODialogo)
{
    ModalTeste::Registrar<TFrmSenhaInputQuery>([](TFrmSenhaInputQuery& f) {
        EXPECT_EQ(f.Width(), f.lblDigSenha->Left() + f.lblDigSenha->Width() + 30);
        EXPECT_GT(f.Width(), 400);
        f.ModalResult(mrCancel);
    });
    EXPECT_FALSE(PedeCodigoAutorizacao(nullptr, cAutorizacaoTitulo,
                                       "Digite o código de autorização para apagar as notas não aprovadas da loja",
                                       CodigoAutorizacaoAdm()));
}

} // namespace uFrmSenhaInputQuery_teste
