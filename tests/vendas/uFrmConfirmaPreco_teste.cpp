/*
 * Shows one price confirmation form modally twice and drives it through its key handler. Enter
 * refuses prices that are not above zero with an error box and keeps the form open, accepts a
 * positive one with mrOk, and Esc ends with mrCancel.
 */
#include "vendas/uFrmConfirmaPreco.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include <gtest/gtest.h>

using namespace vendas;

namespace {

class ConfirmaPreco : public AmbienteWindows {
protected:
    GravadorMensagens gravador;
    PrincipalDoPrograma principal;
    ModalTeste::Escopo modal;
};

TEST_F(ConfirmaPreco, EnterRecusaZeroEAceitaOPreco)
{
    std::unique_ptr<TfrmConfirmaPreco> f(NovoForm<TfrmConfirmaPreco>(nullptr));
    f->edConfirmaPreco->Value(Currency::Ler("12,90"));  // the opener's suggestion
    ModalTeste::Registrar<TfrmConfirmaPreco>([](TfrmConfirmaPreco& d) {
        EXPECT_EQ(d.ActiveControl(), d.edConfirmaPreco);
        for (const char* preco : {"0", "-1"}) {
            d.edConfirmaPreco->Value(Currency::Ler(preco));
            // A key handler can change the Char it receives, so each round starts with a new one.
            Char k = core::TECLA_ENTER;
            d.edConfirmaPreco->OnKeyPress(d.edConfirmaPreco, k);
            EXPECT_EQ(d.ModalResult(), mrNone) << preco;
        }
        d.edConfirmaPreco->Value(Currency::Ler("9,99"));
        Char k = core::TECLA_ENTER;
        d.edConfirmaPreco->OnKeyPress(d.edConfirmaPreco, k);
    });
    EXPECT_EQ(core::MostraModal(&principal.principal, f.get(), false), mrOk);
    // The test owns the form, so the accepted price can still be read after it closes.
    EXPECT_EQ(f->edConfirmaPreco->Value(), Currency::Ler("9,99"));
    // One box for 0 and one for -1; the accepted 9.99 adds none.
    ASSERT_EQ(gravador.Caixas().size(), 2u);
    EXPECT_EQ(gravador.Ultima().texto, "Preço deve ser diferênte de 0 (zero)!");
    EXPECT_EQ(gravador.Ultima().tipo, core::cmtError);

    ModalTeste::Registrar<TfrmConfirmaPreco>([](TfrmConfirmaPreco& d) {
        // 27 is the Esc character.
        Char esc = 27;
        d.edConfirmaPreco->OnKeyPress(d.edConfirmaPreco, esc);
    });
    EXPECT_EQ(core::MostraModal(&principal.principal, f.get(), false), mrCancel);
}

} // namespace
