/*
 * Wraps Qt's month calendar as TCalendar and builds TUpDown from two tool buttons in a column. The
 * calendar keeps no date of its own: the selected date of the Qt widget is the state, and a date
 * set by code goes through Mostrar, which limits it and raises OnChange once if it differs.
 * TUpDown keeps its number in m_posicao, and Position limits it and copies it into the associate
 * edit.
 */
#include "plataforma/vcl/Calendario.h"
#include "plataforma/vcl/Ponte.h"
#include <QCalendarWidget>
#include <QLocale>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

using namespace vcl_interno;

namespace {

QCalendarWidget* Calendario(const TCalendar* c)
{
    return static_cast<QCalendarWidget*>(c->Widget());
}

} // namespace

TCalendar::TCalendar(TComponent* AOwner) : TWinControl(AOwner, new Q<QCalendarWidget>())
{
    auto* w = Calendario(this);
    w->setLocale(QLocale::system());
    w->setFirstDayOfWeek(Qt::Sunday);
    w->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    w->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    w->setNavigationBarVisible(false);
    w->setGridVisible(true);
    QObject::connect(w, &QCalendarWidget::selectionChanged, Contexto(), [this] {
        EntradaDeEvento(this, [this] { if (OnChange) OnChange(this); });
    });
    QObject::connect(w, &QCalendarWidget::clicked, Contexto(), [this] {
        EntradaDeEvento(this, [this] { if (OnClick) OnClick(this); });
    });
    // activated comes from Enter or a double click on a day.
    QObject::connect(w, &QCalendarWidget::activated, Contexto(), [this] {
        EntradaDeEvento(this, [this] { if (OnClick) OnClick(this); });
    });
    SetBounds(0, 0, 320, 200);
}

void TCalendar::Navegacao(bool v) { Calendario(this)->setNavigationBarVisible(v); }

// OnChange comes first, if the day differs; OnClick follows even when it does not.
void TCalendar::Clicar(TDateTime d)
{
    CalendarDate(d);
    if (OnClick)
        DispararEvento(this, [this] { if (OnClick) OnClick(this); });
}

TDateTime TCalendar::CalendarDate() const
{
    const QDate d = Calendario(this)->selectedDate();
    return EncodeDate(d.year(), d.month(), d.day());
}

void TCalendar::CalendarDate(TDateTime d)
{
    const TDataPartes p = DecodeDate(d);
    Mostrar(p.ano, p.mes, p.dia);
}

int TCalendar::Day() const { return Calendario(this)->selectedDate().day(); }
int TCalendar::Month() const { return Calendario(this)->selectedDate().month(); }
int TCalendar::Year() const { return Calendario(this)->selectedDate().year(); }
void TCalendar::Day(int d) { Mostrar(Year(), Month(), d); }
// The day carried over is the shortened one: from 31 January, month 2 gives 28 February in a
// common year, and month 3 after that gives 28 March.
void TCalendar::Month(int m) { Mostrar(Year(), m, Day()); }
void TCalendar::Year(int a) { Mostrar(a, Month(), Day()); }

void TCalendar::Mostrar(int ano, int mes, int dia)
{
    auto* w = Calendario(this);
    mes = std::clamp(mes, 1, 12);
    ano = std::clamp(ano, 1, 9999);
    // Needs the month and year already limited, as daysInMonth of an invalid date is 0.
    dia = std::clamp(dia, 1, QDate(ano, mes, 1).daysInMonth());
    const QDate novo(ano, mes, dia);
    if (novo == w->selectedDate())
        return;
    {
        // Otherwise selectionChanged would raise OnChange here and the lines below a second time.
        const QSignalBlocker b(w);
        w->setSelectedDate(novo);
        w->setCurrentPage(ano, mes);
    }
    if (OnChange)
        DispararEvento(this, [this] { if (OnChange) OnChange(this); });
}

std::vector<std::string> TCalendar::NomesDosMeses()
{
    const QLocale local = QLocale::system();
    std::vector<std::string> nomes;
    for (int m = 1; m <= 12; ++m)
        nomes.push_back(SS(local.standaloneMonthName(m, QLocale::LongFormat)));
    return nomes;
}

TUpDown::TUpDown(TComponent* AOwner) : TWinControl(AOwner, new Q<QWidget>())
{
    auto* w = Widget();
    auto* caixa = new QVBoxLayout(w);
    caixa->setContentsMargins(0, 0, 0, 0);
    caixa->setSpacing(0);
    const struct { Qt::ArrowType seta; int sentido; } botoes[] = {{Qt::UpArrow, 1}, {Qt::DownArrow, -1}};
    for (const auto& b : botoes) {
        auto* t = new QToolButton(w);
        t->setArrowType(b.seta);
        t->setAutoRepeat(true);
        t->setFocusPolicy(Qt::NoFocus);
        t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        caixa->addWidget(t);
        QObject::connect(t, &QToolButton::clicked, Contexto(),
                         [this, s = b.sentido] { EntradaDeEvento(this, [this, s] { Passo(s); }); });
    }
    SetBounds(0, 0, 17, 24);
}

void TUpDown::Min(int v)
{
    m_min = v;
    Position(m_posicao);
}

void TUpDown::Max(int v)
{
    m_max = v;
    Position(m_posicao);
}

void TUpDown::Position(int v)
{
    // std::clamp needs its low bound not above the high one, which Min can break until Max is set.
    // Min(200) with Max at 100 gives 200.
    m_posicao = std::clamp(v, m_min, std::max(m_min, m_max));
    if (m_associado)
        m_associado->Text(std::to_string(m_posicao));
}

// Replaces the edit's text with Position at once. The edit is not owned and must outlive its use
// here; nullptr detaches it.
void TUpDown::Associate(TEdit* e)
{
    m_associado = e;
    Position(m_posicao);
}

void TUpDown::Passo(int sentido)
{
    // The associate may hold a typed number the arrows start from.
    if (m_associado) {
        try {
            // stoi reads leading digits, so "12x" counts as 12; text with no number throws, and
            // the last Position stays.
            m_posicao = std::clamp(std::stoi(m_associado->Text()), m_min, std::max(m_min, m_max));
        } catch (...) {
        }
    }
    // Taken after the typed number is limited: with Max 100, typing 500 and pressing up leaves 100
    // and raises no OnClick.
    const int antes = m_posicao;
    Position(m_posicao + sentido);
    if (m_posicao != antes && OnClick)
        OnClick(this);
}
