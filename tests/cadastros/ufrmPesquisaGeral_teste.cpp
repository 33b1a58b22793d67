/*
 * Tests a general search form that works on a dataset owned by the caller and moves that dataset's
 * cursor to the chosen row. Typing positions the cursor by the beginning of the description, and
 * confirming leaves it there for the caller to read. An empty dataset cannot be confirmed.
 */
#include "cadastros/ufrmPesquisaGeral.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

namespace {

using namespace cadastros;

class PesquisaGeral : public ComOsMestres {
protected:
    // Two descriptions begin with DIN, so the order of the rows decides which is found first.
    void SetUp() override
    {
        ComOsMestres::SetUp();
        condicoes.CriarComCampos({{"CONDICAO", ftString, 3}, {"DESCR", ftString, 30}});
        for (const auto& [c, d] : {std::pair{"001", "A VISTA"}, {"002", "DINHEIRO"}, {"003", "DIN. 30 DIAS"}}) {
            condicoes.Append();
            condicoes.FieldByName("CONDICAO").AsString(c);
            condicoes.FieldByName("DESCR").AsString(d);
            condicoes.Post();
        }
        condicoes.First();
    }
    // The form is freed while the datasets it points to still exist as members.
    void TearDown() override
    {
        delete frmPesquisaGeral;
        ComOsMestres::TearDown();
    }
    TClientDataSet condicoes, vazio;
    ModalTeste::Escopo escopo;
};

TEST_F(PesquisaGeral, DigitarPosicionaEEnterConfirmaALinha)
{
    frmPesquisaGeral = NovoForm<TfrmPesquisaGeral>(nullptr);
    frmPesquisaGeral->Caption("Pesquisa de Condição de Pagto");
    frmPesquisaGeral->Pesquisa(&condicoes, "CONDICAO", "DESCR");
    ModalTeste::Registrar<TfrmPesquisaGeral>([](TfrmPesquisaGeral& f) {
        EXPECT_EQ(f.lblPnlCaption->Caption(), "Pesquisa de Condição de Pagto");
        // Lower-case din must land on DINHEIRO, code 002, the first of the two matches.
        f.edProcura->Text("din");
        f.DBGrid1DblClick(f.DBGrid1);
    });
    ASSERT_EQ(frmPesquisaGeral->ShowModal(), mrOk);
    EXPECT_EQ(condicoes.FieldByName("CONDICAO").AsString(), "002");
    EXPECT_FALSE(PesquisaGeral_Localizar(condicoes, "DESCR", "PRAZO"));
    EXPECT_EQ(condicoes.FieldByName("CONDICAO").AsString(), "002");  // no match keeps the row
}

TEST_F(PesquisaGeral, ConfirmarUmaListaVaziaNaoFecha)
{
    vazio.CriarComCampos({{"CONDICAO", ftString, 3}, {"DESCR", ftString, 30}});
    vazio.Open();
    frmPesquisaGeral = NovoForm<TfrmPesquisaGeral>(nullptr);
    frmPesquisaGeral->Pesquisa(&vazio, "CONDICAO", "DESCR");
    ModalTeste::Registrar<TfrmPesquisaGeral>([](TfrmPesquisaGeral& f) {
        f.DBGrid1DblClick(f.DBGrid1);
        // A refused confirmation leaves the modal result unset, so the script has to cancel to end
        // ShowModal.
        EXPECT_EQ(f.ModalResult(), mrNone);
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(frmPesquisaGeral->ShowModal(), mrCancel);
}

} // namespace
