// uFrmCalendario.h - the calendar screen "Calendário": a month calendar for looking dates up; it returns nothing.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/Calendario.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"

namespace cadastros {

// The last year the up-down reaches.
inline constexpr int cCalendarioAnoMaximo = 2050;

class TfrmCalendario : public TForm {
public:
    explicit TfrmCalendario(TComponent* AOwner);
    ~TfrmCalendario() override;

    core::TMoldura Moldura;
    TPanel* pnlForm;
    TPanel* pnlCaption;
    TLabel* lblPnlCaption;
    TPanel* pnlBotoes;
    TBitBtn* btnOk;
    TPanel* pnlMes;
    TComboBox* cmboBoxMonth;
    TEdit* edtYear;
    TUpDown* udYear;
    TPanel* pnlCalendario;
    TCalendar* Calendar;

    void frmDateTimeCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void cmboBoxMonthChange(TObject* Sender);
    void edtYearChange(TObject* Sender);
    void edtYearKeyPress(TObject* Sender, Char& Key);
    void btnOkClick(TObject* Sender);
};

extern TfrmCalendario* frmCalendario;

} // namespace cadastros
