// The booking screen and its dialog on the demo database, through the modal hook: the search with its messages,
// an exam booked from the activity row, a lesson slot booked, and a slot taken meanwhile keeping the dialog open.
#include "encomendas/uFrmAutoEscolaMarcarAula.h"
#include "plataforma/vcl/ModalTeste.h"
#include "shell/MestreDeTeste.h"
#include "shell/uSessao.h"
#include <gtest/gtest.h>

using namespace encomendas;

namespace uFrmAutoEscolaMarcarAula_teste {

// Drives the booking screen and its dialog by registered steps and then reads the tables to see
// what was really stored. One test goes through the whole screen, from the search to an exam
// booked from the student's activity. The other creates the dialog on its own and hands it a slot,
// so that a competing booking can be written between the dialog's opening and its OK.
class TelaMarcarAula : public ComOsMestresDaDemo {
protected:
    ModalTeste::Escopo modal;
    // The exam rows of student 000008, one string per row with the fields joined by bars. The list
    // is empty while nothing is booked.
    std::vector<std::string> Exame()
    {
        return Banco_Linhas(mestre->Arquivo(), "select DATA, HORA, OBS, COD_USR from CLIE01AUTOESCOLAEXAME where "
                                               "CODCLIE = '000008'");
    }
};

TEST_F(TelaMarcarAula, PesquisaEExameMarcadoPelaAtividade)
{
    ModalTeste::Registrar<TFrmAutoEscolaMarcarAula>([this](TFrmAutoEscolaMarcarAula& f) {
        EXPECT_EQ(f.cbOpcoes->Text(), "CPF");
        EXPECT_FALSE(f.edPesquisaAproximada->Visible());
        // Index 1 is the search by name. The handler is called directly after it, and it shows the
        // approximate option and limits the text to 50 characters.
        f.cbOpcoes->ItemIndex(1);
        f.cbOpcoesChange();
        EXPECT_TRUE(f.edPesquisaAproximada->Visible());
        EXPECT_EQ(f.edPesquisa->MaxLength(), 50);
        // One letter is below the minimum of two, so the search returns false with its message.
        f.edPesquisa->Text("B");
        EXPECT_FALSE(f.PesquisarAlunos());
        EXPECT_EQ(gravador.Ultima().texto, "O preenchimento do filtro 'Nome' tem que possuir no mínimo 2 letras!");
        f.edPesquisa->Text("BRUNO");
        ModalTeste::Clicar(*f.btnPesquisar);
        ASSERT_EQ(f.cdsClie01.RecordCount(), 1);
        EXPECT_EQ(f.edtAluno->Text(), "BRUNO ALVES DE SOUZA");
        EXPECT_EQ(f.cdsClie01AutoEscolaExameDetalhe.RecordCount(), 1) << "filtered to the activity";
        // Refused while the activity still has lessons to book. The steps below set
        // AulasNaoMarcadas to 0 in the screen's dataset to lift that condition.
        EXPECT_FALSE(f.ExamePodeMarcar());
        // Every lesson booked: the exam may be booked.
        f.cdsClie01Atividade.Edit();
        f.cdsClie01Atividade.FieldByName("AulasNaoMarcadas").AsInteger(0);
        f.cdsClie01Atividade.Post();
        // Registered just before MarcarExame, the call that opens the dialog.
        ModalTeste::Registrar<TFrmAutoEscolaMarcarAula_Marcar>([this](TFrmAutoEscolaMarcarAula_Marcar& d) {
            EXPECT_EQ(d.Caption(), "Marcar Exame Pratico");
            EXPECT_EQ(d.edtExamePraticoPedido->Text(), "01A0000008");
            EXPECT_FALSE(d.rbOperacaoExameDesmarcar->Visible());
            EXPECT_EQ(d.ActiveControl(), d.edtExamePraticoData);
            // OK without a date leaves the result at mrNone and writes no row. The dialog stays
            // open, and the same steps fill it in and try again.
            ModalTeste::Clicar(*d.btnOK);  // no date
            EXPECT_EQ(d.ModalResult(), mrNone);
            EXPECT_TRUE(Exame().empty());
            d.edtExamePraticoData->Date(EncodeDate(2026, 4, 2));
            d.edtExamePraticoHora->Text("14:30");
            d.edtExamePraticoObs->Text("LEVAR RG");
            ModalTeste::Clicar(*d.btnOK);
            EXPECT_EQ(d.ModalResult(), mrOk);
        });
        EXPECT_TRUE(f.MarcarExame());
        // Date, time, observation and COD_USR, in the order of the select.
        EXPECT_EQ(Exame(), std::vector<std::string>{"02/04/2026|14:30|LEVAR RG|5"});
        // The exam moves from one counter to the other without a new search: booked becomes 1 and
        // unbooked 0.
        EXPECT_EQ(f.cdsClie01Atividade.FieldByName("ExameMarcadas").AsInteger(), 1);
        EXPECT_EQ(f.cdsClie01Atividade.FieldByName("ExameNaoMarcadas").AsInteger(), 0);
        EXPECT_EQ(f.cdsClie01AutoEscolaExameDetalhe.FieldByName("Obs").AsString(), "LEVAR RG");
        f.ModalResult(mrCancel);
    });
    EXPECT_TRUE(AutoEscolaMarcarAula_Abrir(nullptr));
    EXPECT_EQ(FrmAutoEscolaMarcarAula, nullptr);
}

// A slot handed to the dialog as the agenda does.
void Slot(TFrmAutoEscolaMarcarAula_Marcar& d, int aula)
{
    // Fills the dialog's own table with one row, since there is no agenda behind it here. The time
    // is 08:00 whatever lesson number is passed.
    TVirtualTable& t = d.cdsCadVeiculoAgendaTmp;
    t.Append();
    t.FieldByName("Vendedor").AsString("0004");
    t.FieldByName("Data").AsDateTime(EncodeDate(2026, 5, 4));
    t.FieldByName("Aula").AsInteger(aula);
    t.FieldByName("Hora").AsDateTime(EncodeTime(8, 0, 0));
    t.Post();
    // The values go in by position, so they have to follow the order in which the fields are
    // declared.
    d.vAtual = {true, "000008", "BRUNO ALVES DE SOUZA", "86288366757", "11987651234", "", "", true,
                "01A0000008", "00081", "001", "AULA PRÁTICA CARRO", 10, true, "AUT1E23", "ONIX AUTOESCOLA"};
    // The mode is set last, once the slot and the student are in place.
    d.vTela(fAgendarAulaPratica);
}

TEST_F(TelaMarcarAula, DialogoMarcaAulaEFicaAbertoQuandoOSlotFoiTomado)
{
    // Created without an owner and kept by the unique_ptr, so its fields can still be read after
    // ShowModal returns.
    std::unique_ptr<TFrmAutoEscolaMarcarAula_Marcar> d(NovoForm<TFrmAutoEscolaMarcarAula_Marcar>(nullptr));
    Slot(*d, 1);
    ModalTeste::Registrar<TFrmAutoEscolaMarcarAula_Marcar>([](TFrmAutoEscolaMarcarAula_Marcar& f) {
        EXPECT_EQ(f.Caption(), "Marcar Aulas Praticas");
        EXPECT_TRUE(f.rbOperacaoMarcar->Visible() && f.rbOperacaoMarcar->Checked());
        EXPECT_FALSE(f.rbOperacaoDesmarcar->Visible());
        EXPECT_EQ(f.edtNome->Text(), "BRUNO ALVES DE SOUZA");
        EXPECT_EQ(f.edtHora->Text(), "08:00");
        // Accents and a symbol are typed on purpose: the select below must give back the same
        // text.
        f.edtObs->Text("PRIMEIRA AULA ÇÃ@");
        ModalTeste::Clicar(*f.btnOK);
    });
    ASSERT_EQ(d->ShowModal(), mrOk);
    EXPECT_EQ(d->vOperacao(), TAulaOperacao::Marcar);
    // The mode is back to fNda once the booking is done, while the operation carried out can still
    // be read from vOperacao.
    EXPECT_EQ(d->vTela(), fNda);
    EXPECT_EQ(d->cdsCadVeiculoAgendaTmp.FieldByName("lkUsuario_Nome").AsString(), shell::vNomeUsr);
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select PLACA, CODCLIE, OBS from CAD_VEICULOAGENDA where DATA = "
                                              "'2026-05-04' and AULA = 1"),
              std::vector<std::string>{"AUT1E23|000008|PRIMEIRA AULA ÇÃ@"});

    // Another station books lesson 2 while the dialog shows it free.
    std::unique_ptr<TFrmAutoEscolaMarcarAula_Marcar> d2(NovoForm<TFrmAutoEscolaMarcarAula_Marcar>(nullptr));
    // A second dialog for lesson 2, as the first one has already finished with its slot.
    Slot(*d2, 2);
    ModalTeste::Registrar<TFrmAutoEscolaMarcarAula_Marcar>([this](TFrmAutoEscolaMarcarAula_Marcar& f) {
        // Written after the dialog has opened and before OK, so the slot was free when shown and
        // is taken when saved.
        mestre->Escrever("insert into CAD_VEICULOAGENDA (VENDEDOR, DATA, AULA, HORA, CODCLIE, COD_USR) values "
                         "('0004', '2026-05-04', 2, '09:00', '000009', 1)");
        ModalTeste::Clicar(*f.btnOK);
        EXPECT_EQ(f.ModalResult(), mrNone) << "the dialog stays open";
        EXPECT_NE(gravador.Ultima().texto.find("nada foi gravado"), std::string::npos);
        // "Não haverá aula" without an observation is refused before any write.
        f.rbOperacaoNaoHaveraAula->Checked(true);
        // Blanks alone count as no observation, so the operation is refused.
        f.edtObs->Text("   ");
        ModalTeste::Clicar(*f.btnOK);
        EXPECT_EQ(gravador.Ultima().texto, "É necessário preenche uma 'Observação', para essa operação!");
        ModalTeste::Clicar(*f.btnCancelar);
    });
    EXPECT_EQ(d2->ShowModal(), mrCancel);
    // The other station's student is still the one booked there: neither OK replaced the row or
    // added a second.
    EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select CODCLIE from CAD_VEICULOAGENDA where DATA = '2026-05-04' and "
                                              "AULA = 2"),
              std::vector<std::string>{"000009"});
}

} // namespace uFrmAutoEscolaMarcarAula_teste
