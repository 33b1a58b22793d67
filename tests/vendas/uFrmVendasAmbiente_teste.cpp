/*
 * Checks the dialog that asks for a room, or for a note in a restaurant, and the helper that fills
 * its list of names. Abrir registers the callback that plays the user, opens the dialog and hands
 * back its text with the OK flag. Two shell globals choose between the two forms of the dialog, so
 * the cases set both before opening it.
 */
#include "vendas/uFrmVendasAmbiente.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uParametros.h"
#include <gtest/gtest.h>

using namespace vendas;

namespace {

class VendasAmbiente : public AmbienteWindows {
protected:
    void SetUp() override
    {
        // SALA is added twice to show that a repeated name is dropped, and the index gives the
        // alphabetical order expected below.
        ambientes.CriarComCampos({{"Descricao", ftString, 40}});
        ambientes.IndexFieldNames("Descricao");
        for (const char* a : {"SALA", "COZINHA", "SALA", "QUARTO"})
            FrmVendasAmbiente_Adicionar(ambientes, a);
    }
    std::vector<std::string> Ambientes()
    {
        std::vector<std::string> r;
        for (ambientes.First(); !ambientes.Eof(); ambientes.Next())
            r.push_back(ambientes.FieldByName("Descricao").AsString());
        return r;
    }
    // The dialog run by acao; its answer.
    std::pair<std::string, bool> Abrir(const std::string& atual, std::function<void(TFrmVendasAmbiente&)> acao)
    {
        ModalTeste::Registrar<TFrmVendasAmbiente>(std::move(acao));
        // Starting values chosen to show up: no case expects "?", and a cancelled dialog has to
        // turn ok to false itself.
        std::string resultado = "?";
        bool ok = true;
        FrmVendasAmbiente_Abrir(&principal.principal, ambientes, atual, resultado, ok);
        // The global form pointer must be null again once the dialog is closed.
        EXPECT_EQ(FrmVendasAmbiente, nullptr);
        return {resultado, ok};
    }

    TClientDataSet ambientes;
    GravadorMensagens gravador;
    PrincipalDoPrograma principal;
    ModalTeste::Escopo modal;
};

TEST_F(VendasAmbiente, AdicionarSemRepetirEmOrdem)
{
    EXPECT_EQ(Ambientes(), (std::vector<std::string>{"COZINHA", "QUARTO", "SALA"}));
    // Adding has to leave the caller's index in place.
    EXPECT_EQ(ambientes.IndexFieldNames(), "Descricao");
}

TEST_F(VendasAmbiente, AmbienteDigitadoEscolhidoOuCancelado)
{
    shell::vPar_Venda_SepararEmAmbientes = false;
    shell::vLojaMod_FrmRestaurante = false;
    auto r = Abrir("SALA", [](TFrmVendasAmbiente& f) {
        EXPECT_EQ(f.Caption(), "Selecionar Ambiente");
        EXPECT_EQ(f.EdtAmbiente->Text(), "SALA");
        EXPECT_TRUE(f.DbGridAmbiente->Visible());
        // Blanks alone count as empty: OK gives the message and the dialog stays open with mrNone,
        // so the same callback can type again. The next text is accepted without its outer spaces.
        f.EdtAmbiente->Text("  ");
        ModalTeste::Clicar(*f.btnOK);
        EXPECT_EQ(f.ModalResult(), mrNone);
        f.EdtAmbiente->Text("  VARANDA ÁREA  ");
        Char enter = 13;
        f.EdtAmbiente->OnKeyPress(f.EdtAmbiente, enter);
    });
    EXPECT_EQ(gravador.Ultima().texto, "O campo Ambiente não está preenchido");
    EXPECT_EQ(r, (std::pair<std::string, bool>{"VARANDA ÁREA", true}));

    r = Abrir("SALA", [](TFrmVendasAmbiente& f) {
        // Rows count from zero: COZINHA is 0, QUARTO 1, SALA 2.
        f.DbGridAmbiente->Row(1);
        f.DbGridAmbiente->OnDblClick(f.DbGridAmbiente);
    });
    EXPECT_EQ(r, (std::pair<std::string, bool>{"QUARTO", true}));

    // Cancel returns the name the dialog was opened with.
    r = Abrir("SALA", [](TFrmVendasAmbiente& f) { ModalTeste::Clicar(*f.btnCancelar); });
    EXPECT_EQ(r, (std::pair<std::string, bool>{"SALA", false}));
}

TEST_F(VendasAmbiente, RestauranteAceitaObservacaoVazia)
{
    shell::vPar_Venda_SepararEmAmbientes = false;
    shell::vLojaMod_FrmRestaurante = true;
    auto r = Abrir("SEM CEBOLA", [](TFrmVendasAmbiente& f) {
        EXPECT_EQ(f.Caption(), "Selecionar Observação");
        EXPECT_EQ(f.LblAmbiente->Caption(), "Observação");
        EXPECT_FALSE(f.DbGridAmbiente->Visible());
        EXPECT_FALSE(f.Panel3->Visible());
        // With the grid and Panel3 hidden, the form shrinks to the edit and the buttons.
        EXPECT_EQ(f.ClientHeight(), f.pnlEdit->Height() + f.pnlBotoes->Height());
        f.EdtAmbiente->Text("");
        ModalTeste::Clicar(*f.btnOK);
    });
    EXPECT_EQ(r, (std::pair<std::string, bool>{"", true}));
    EXPECT_TRUE(gravador.Caixas().empty());

    shell::vPar_Venda_SepararEmAmbientes = true;  // a restaurant that separates by rooms asks a room
    // Separating by rooms outweighs the restaurant setting, so the empty text is refused again and
    // the dialog has to be left by Cancel.
    r = Abrir("", [](TFrmVendasAmbiente& f) {
        EXPECT_EQ(f.Caption(), "Selecionar Ambiente");
        ModalTeste::Clicar(*f.btnOK);
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(r, (std::pair<std::string, bool>{"", false}));
    EXPECT_EQ(gravador.Ultima().texto, "O campo Ambiente não está preenchido");
}

} // namespace
