/*
 * Checks that the month box, the year box and the calendar of the date dialog stay in step. Most
 * checks set one control and read the others on a form that is not shown; the last part opens it
 * modally. The year stops at 2050 and accepts just digits and editing keys.
 */
#include "cadastros/uFrmCalendario.h"
#include "core/bibliotecaForms.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/ModalTeste.h"
#include <QLocale>
#include <gtest/gtest.h>

namespace {

using namespace cadastros;

TEST(TfrmCalendario, MesesDoLocalAnoLimitadoETeclas)
{
    RelogioDeTeste relogio(EncodeDate(2026, 3, 14) + EncodeTime(9, 0, 0));
    // The fixed clock is needed only while the form is created, since that is when it takes
    // today's date. It is removed before the local clock object ends.
    Relogio::Definir(&relogio);
    std::unique_ptr<TfrmCalendario> f(NovoForm<TfrmCalendario>(nullptr));
    Relogio::Definir(nullptr);
    ASSERT_EQ(f->cmboBoxMonth->Items().Count(), 12);
    EXPECT_EQ(f->cmboBoxMonth->Items().Strings(0), QLocale::system().standaloneMonthName(1).toStdString());
    // The index counts from 0, so March is 2.
    EXPECT_EQ(f->cmboBoxMonth->ItemIndex(), 2) << "the calendar starts on today";
    EXPECT_EQ(f->edtYear->Text(), "2026");

    f->cmboBoxMonth->ItemIndex(1);
    // The test calls the change handler itself after setting the index.
    f->cmboBoxMonth->OnChange(f->cmboBoxMonth);
    EXPECT_EQ(f->Calendar->Month(), 2);
    f->edtYear->Text("2028");
    EXPECT_EQ(f->Calendar->Year(), 2028);
    EXPECT_EQ(f->Calendar->Day(), 14);
    f->Calendar->CalendarDate(EncodeDate(2024, 2, 29));
    f->edtYear->Text("2025");  // no 29th of February: the month's last day
    EXPECT_EQ(f->Calendar->CalendarDate(), EncodeDate(2025, 2, 28));

    f->edtYear->Text("2049");
    f->udYear->Passo(1);
    f->udYear->Passo(1);
    // The first step reaches 2050 and the second is held there.
    EXPECT_EQ(f->edtYear->Text(), "2050");
    EXPECT_EQ(f->Calendar->Year(), 2050);

    for (Char tecla : {Char('a'), Char('-'), Char(' ')}) {
        Char k = tecla;
        f->edtYearKeyPress(f->edtYear, k);
        // Setting the key to 0 discards it. Digits and backspace, code 8, pass unchanged below.
        EXPECT_EQ(k, 0) << char(tecla);
    }
    Char digito = '7';
    f->edtYearKeyPress(f->edtYear, digito);
    EXPECT_EQ(digito, '7');
    Char apagar = 8;
    f->edtYearKeyPress(f->edtYear, apagar);
    EXPECT_EQ(apagar, 8);

    ModalTeste::Escopo escopo;
    ModalTeste::Registrar<TfrmCalendario>([](TfrmCalendario& d) {
        EXPECT_EQ(d.lblPnlCaption->Caption(), "Calendário");
        ModalTeste::Clicar(*d.btnOk);
    });
    EXPECT_NE(f->ShowModal(), mrOk);
}

} // namespace
