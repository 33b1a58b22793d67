// uFrmCalendario.cpp
#include "cadastros/uFrmCalendario.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaTeclas.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Dialogs.h"

namespace cadastros {

// Shows a month calendar steered by a month list and a year box. The constructor builds the
// controls and sets today's date, and frmDateTimeCreate then fills the list and the year from the
// calendar. From there changes flow one way, from the list and the box to the calendar.
TfrmCalendario* frmCalendario = nullptr;

TfrmCalendario::TfrmCalendario(TComponent* AOwner) : TForm(AOwner)
{
    Name("frmCalendario");
    Caption("Calendário");
    Position(poScreenCenter);

    // The frame has to be built first: Partes hands out the panels on which the controls below are
    // placed.
    Moldura.Montar(this, {.Largura = 330, .Altura = 290});
    std::tie(pnlForm, pnlCaption, lblPnlCaption, pnlBotoes) = Moldura.Partes();
    btnOk = core::Controle_NaTela<TBitBtn>(pnlBotoes, 234, 3, 90, 31);
    btnOk->Name("btnOk");
    btnOk->Caption("&OK");
    btnOk->Cancel(true);  // the calendar returns nothing: Esc closes it as OK does

    pnlMes = core::Controle_NaTela<TPanel>(pnlForm, 0, 25, 330, 40);
    pnlMes->Name("pnlMes");
    pnlMes->Caption("");
    pnlMes->Align(alTop);
    core::Controle_NaTela<TLabel>(pnlMes, 8, 12, 30, 16)->Caption("Mês");
    cmboBoxMonth = core::Controle_NaTela<TComboBox>(pnlMes, 40, 8, 130, 24);
    cmboBoxMonth->Name("cmboBoxMonth");
    cmboBoxMonth->Style(csDropDownList);
    core::Controle_NaTela<TLabel>(pnlMes, 186, 12, 30, 16)->Caption("Ano");
    edtYear = core::Controle_NaTela<TEdit>(pnlMes, 218, 8, 70, 24);
    edtYear->Name("edtYear");
    edtYear->MaxLength(4);
    udYear = core::Controle_NaTela<TUpDown>(pnlMes, 288, 8, 17, 24);
    udYear->Name("udYear");
    // Min and Max are also the limits edtYearChange applies to a typed year.
    udYear->Min(1);
    udYear->Max(cCalendarioAnoMaximo);

    pnlCalendario = Moldura.CriarConteudo("pnlCalendario");
    Calendar = new TCalendar(pnlCalendario);
    Calendar->Parent(pnlCalendario);
    Calendar->Name("Calendar");
    Calendar->Align(alClient);
    // Must precede OnCreate, whose handler reads the month and year from the calendar.
    Calendar->CalendarDate(Date());

    OnCreate = [this](TObject* s) { frmDateTimeCreate(s); };
    OnShow = [this](TObject* s) { FormShow(s); };
    cmboBoxMonth->OnChange = [this](TObject* s) { cmboBoxMonthChange(s); };
    edtYear->OnChange = [this](TObject* s) { edtYearChange(s); };
    edtYear->OnKeyPress = [this](TObject* s, Char& k) { edtYearKeyPress(s, k); };
    btnOk->OnClick = [this](TObject* s) { btnOkClick(s); };
}

TfrmCalendario::~TfrmCalendario()
{
    if (frmCalendario == this)
        frmCalendario = nullptr;
}

void TfrmCalendario::frmDateTimeCreate(TObject*)
{
    cmboBoxMonth->Items().Clear();
    for (const std::string& nome : TCalendar::NomesDosMeses())
        cmboBoxMonth->Items().Add(nome);
    // The list counts from 0 and the calendar from 1: March is month 3 and item 2.
    cmboBoxMonth->ItemIndex(Calendar->Month() - 1);
    // Set before the box is linked, so the pair starts from the calendar's year.
    udYear->Position(Calendar->Year());
    udYear->Associate(edtYear);
}

void TfrmCalendario::FormShow(TObject*)
{
    Moldura.Aplicar({}, {btnOk});
    for (TPanel* p : {pnlMes, pnlCalendario}) {
        p->Color(clWhite);
        p->BevelOuter(bvNone);
        p->BevelInner(bvNone);
    }
}

void TfrmCalendario::cmboBoxMonthChange(TObject*)
{
    // With no item chosen the index is -1, which would ask for month 0.
    if (cmboBoxMonth->ItemIndex() >= 0)
        Calendar->Month(cmboBoxMonth->ItemIndex() + 1);
}

void TfrmCalendario::edtYearChange(TObject*)
{
    // A year being typed ("20") waits until it is a year of the up-down's range.
    const int ano = StrToIntDef(edtYear->Text(), 0);
    // Empty or non-numeric text counts as 0, below the minimum of 1, and 2051 is above the
    // maximum; in both cases the calendar keeps its year.
    if (ano >= udYear->Min() && ano <= udYear->Max())
        Calendar->Year(ano);
}

void TfrmCalendario::edtYearKeyPress(TObject*, Char& Key)
{
    if ((Key >= '0' && Key <= '9') || Key == core::TECLA_BACKSPACE)
        return;
    // Clearing the key discards the character. Pasted text does not depend on this filter, since
    // edtYearChange checks the whole content.
    Key = core::TECLA_NULA;
    Beep();
}

void TfrmCalendario::btnOkClick(TObject*)
{
    Close();
}

} // namespace cadastros
