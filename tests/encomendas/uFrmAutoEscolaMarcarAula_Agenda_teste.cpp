// The booking screen's agenda on the demo database, through the modal hook: the instructors of the student's
// vehicle type, a free cell booked through the dialog with its counters, a cell without a slot, and the period
// refused.
#include "core/bibliotecaDBGrid.h"
#include "encomendas/uFrmAutoEscolaMarcarAula.h"
#include "plataforma/vcl/ModalTeste.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

using namespace encomendas;

namespace {

// The fixture keeps the modal hook's scope as a member. The steps for a form are registered first
// and run when that form opens modally, so a registration has to come before the call that opens
// it.
class AgendaNaTela : public ComOsMestresDaDemo {
protected:
    ModalTeste::Escopo modal;
};

TEST_F(AgendaNaTela, InstrutoresDoTipoCelulaMarcadaEPeriodoRecusado)
{
    // The checks run inside this lambda while the screen is open. An ASSERT that fails here
    // returns from the lambda alone, not from the test function.
    ModalTeste::Registrar<TFrmAutoEscolaMarcarAula>([this](TFrmAutoEscolaMarcarAula& f) {
        EXPECT_EQ(f.edtDataIni->Date(), EncodeDate(2026, 3, 14));
        EXPECT_EQ(f.edtDataFin->Date(), EncodeDate(2026, 3, 21));
        // One entry per date with both ends counted: 14.03 to 21.03 gives 8.
        ASSERT_EQ(f.vTVListAgendaData.size(), 8u);
        EXPECT_EQ(f.cdsVend01.RecordCount(), 2);
        const int colunas = f.DBGrid4->Columns().Count();
        EXPECT_EQ(f.DBGrid4->Columns()[2]->Title().Caption(), "14/03/2026");

        // The index is set from code and the change handler is then called directly, so the search
        // runs with the name filter in place.
        f.cbOpcoes->ItemIndex(1);
        f.cbOpcoesChange();
        f.edPesquisa->Text("BRUNO");
        ASSERT_TRUE(f.PesquisarAlunos());
        ASSERT_EQ(f.cdsClie01AtividadeDetalhado.FieldByName("TVeiculo").AsInteger(), 8);
        EXPECT_EQ(f.cdsVend01.RecordCount(), 2) << "both instructors have a car";
        ASSERT_TRUE(f.cdsVend01.Locate("Vendedor", "0004"));
        EXPECT_EQ(f.edtInstrutor->Text(), "ROBERTO ALVES (INSTRUTOR)");
        EXPECT_EQ(f.cdsVend01Veiculos.RecordCount(), 1) << "the car only";
        EXPECT_EQ(f.edtVeiculo->Text(), "ONIX AUTOESCOLA");
        // Read before the booking, so the later check asks for one more lesson and does not depend
        // on the demo's own count.
        const int antes = f.cdsClie01AtividadeDetalhado.FieldByName("AulasMarcadas").AsInteger();

        // Saturday 14.03, lesson 2 (09:00): free.
        ASSERT_TRUE(f.cdsCadVeiculoAgenda.Locate("Aula", 2));
        // The number in the field name is the date's position from 1: Agenda001 is 14.03,
        // Agenda002 is 15.03 and Agenda004 is 17.03.
        f.DBGrid4->SelectedIndex(core::DBGrid_IndiceColuna(f.DBGrid4, "Agenda001_lkClienteObs"));
        ASSERT_EQ(f.AgendaPosicaoSelecionada(), 1);
        // Registered from within the outer steps because the key press below opens this second
        // dialog on top of the screen.
        ModalTeste::Registrar<TFrmAutoEscolaMarcarAula_Marcar>([](TFrmAutoEscolaMarcarAula_Marcar& d) {
            EXPECT_TRUE(d.rbOperacaoMarcar->Checked());
            EXPECT_EQ(d.edtPlaca->Text(), "AUT1E23");
            ModalTeste::Clicar(*d.btnOK);
        });
        Char x = 'x';
        f.DBGrid4KeyPress(x);
        EXPECT_EQ(x, Char(0)) << "the key is consumed";
        EXPECT_EQ(f.cdsCadVeiculoAgenda.FieldByName("Agenda001_lkClienteObs").AsString(), "BRUNO ALVES DE SOUZA");
        EXPECT_EQ(f.cdsClie01AtividadeDetalhado.FieldByName("AulasMarcadas").AsInteger(), antes + 1);
        EXPECT_EQ(f.cdsCadVeiculoAgendaHorario.RecordCount(), 1);
        // Reads the table itself rather than the screen's datasets, which proves the booking was
        // stored. The selected fields come back joined by a bar.
        EXPECT_EQ(Banco_Linhas(mestre->Arquivo(), "select CODCLIE, PLACA from CAD_VEICULOAGENDA where VENDEDOR = "
                                                  "'0004' and DATA = '2026-03-14' and AULA = 2"),
                  std::vector<std::string>{"000008|AUT1E23"});

        // Cell colours: the first date is odd, a morning lesson; the blocked slot of Tuesday 17.03 in dark red.
        const auto cores = [&f](int aula, const char* campo) {
            EXPECT_TRUE(f.cdsCadVeiculoAgenda.Locate("Aula", aula));
            // Both colours go in by reference and start white, so a colour the handler sets shows
            // up as a difference.
            TColor fundo = clWhite, fonte = clWhite;
            f.DBGrid4->OnCoresCelula(f.DBGrid4, f.DBGrid4->Row(),
                                     f.DBGrid4->Columns()[core::DBGrid_IndiceColuna(f.DBGrid4, campo)], 0, fundo,
                                     fonte);
            return std::make_pair(fundo, fonte);
        };
        EXPECT_EQ(cores(2, "Agenda001_lkClienteObs"), std::make_pair(RGB(0xF0, 0xFF, 0xE1), clBlack));
        EXPECT_EQ(cores(3, "Agenda004_lkClienteObs"), std::make_pair(RGB(0xFF, 0xFF, 0xE6), RGB(0x80, 0, 0)));

        // Sunday 15.03, lesson 3: no weekly time and no booking, nothing opens; other letters are swallowed.
        ASSERT_TRUE(f.cdsCadVeiculoAgenda.Locate("Aula", 3));
        f.DBGrid4->SelectedIndex(core::DBGrid_IndiceColuna(f.DBGrid4, "Agenda002_lkClienteObs"));
        EXPECT_FALSE(f.MarcarAula());
        Char a = 'a';
        f.DBGrid4KeyPress(a);
        EXPECT_EQ(a, Char(0));

        // No row is added or deleted from the keyboard.
        f.cdsCadVeiculoAgenda.Last();
        Word baixo = VK_DOWN, apagar = VK_DELETE;
        f.DBGrid4KeyDown(baixo, TShiftState());
        f.DBGrid4KeyDown(apagar, TShiftState() << ssCtrl);
        EXPECT_EQ(baixo, 0);
        EXPECT_EQ(apagar, 0);
        EXPECT_EQ(f.cdsCadVeiculoAgenda.RecordCount(), 4);

        // 14.03 to 12.04 is 29 days apart, just past the limit of 28.
        f.edtDataFin->Date(EncodeDate(2026, 4, 12));
        f.btnAtualizarAgendaClick();
        EXPECT_EQ(gravador.Ultima().texto, "O período selecionado não poderá ser superior a '28' dias!");
        EXPECT_EQ(f.DBGrid4->Columns().Count(), colunas) << "the previous agenda stays";
        f.ModalResult(mrCancel);
    });
    // The call returns true although the steps closed the screen with mrCancel.
    EXPECT_TRUE(AutoEscolaMarcarAula_Abrir(nullptr));
}

} // namespace
