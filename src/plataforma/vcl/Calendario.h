// Calendario.h - a month calendar over the toolkit's calendar widget, and an up-down that steps a number shown in
// an edit (its associate).
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Controls.h"
#include "plataforma/vcl/StdCtrls.h"
#include <string>
#include <vector>

// The days of one month; weeks start on Sunday and the day headers are the short day names of the system's locale.
// A month or year set to a day the month lacks keeps the month's last day.
class TCalendar : public TWinControl {
public:
    explicit TCalendar(TComponent* AOwner);
    TDateTime CalendarDate() const;
    void CalendarDate(TDateTime d);
    int Day() const;
    void Day(int d);
    int Month() const;
    void Month(int m);
    int Year() const;
    void Year(int a);
    // Any change of the shown day, by the user or by code.
    TNotifyEvent OnChange;
    // A day clicked by the user (or Enter on it), after the day is shown.
    TNotifyEvent OnClick;
    // The month's arrows and name over the days, for a calendar that walks through the months.
    void Navegacao(bool v);
    // A click on that day, for the tests.
    void Clicar(TDateTime d);

    // The twelve long month names of the system's locale, January first.
    static std::vector<std::string> NomesDosMeses();

private:
    void Mostrar(int ano, int mes, int dia);
};

// Two arrows that step Position between Min and Max and write it into the associate edit.
class TUpDown : public TWinControl {
public:
    explicit TUpDown(TComponent* AOwner);
    int Min() const { return m_min; }
    void Min(int v);
    int Max() const { return m_max; }
    void Max(int v);
    int Position() const { return m_posicao; }
    void Position(int v);
    TEdit* Associate() const { return m_associado; }
    void Associate(TEdit* e);
    // After an arrow moved Position.
    TNotifyEvent OnClick;

    // The arrows, for the tests: +1 or -1.
    void Passo(int sentido);

private:
    int m_min = 0, m_max = 100, m_posicao = 0;
    TEdit* m_associado = nullptr;
};
