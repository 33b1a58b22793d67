/*
 * Converts calendar dates and times to and from a day number with a fraction. Encoding and
 * decoding share one count of days since year 1, shifted by kDia0, so both directions agree. Now,
 * Date and Time read whichever clock is in force, so replacing it through Relogio::Definir changes
 * all three.
 */
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/Relogio.h"
#include <cmath>
#include <string>

namespace {

// Days from 0001-01-01 (proleptic Gregorian) to 1899-12-30.
constexpr int64_t kDia0 = 693593;

// Days before 1 January of ano: for year 5, four full years give 4 * 365 + 1 = 1461.
int64_t DiasAteAno(int ano)
{
    int64_t y = ano - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// Milliseconds of the day, rounded as the day number stores them.
int64_t MsDoDia(TDateTime d)
{
    // The absolute value makes -1.25 mean 06:00 on the day before day 0. Rounding can reach a full
    // 86400000, which DecodeTime handles.
    double frac = std::fabs(d - std::trunc(d));
    return std::llround(frac * 86400000.0);
}

}

bool IsLeapYear(int ano)
{
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

int DaysInMonth(int ano, int mes)
{
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12)
        return 0;
    return dias[mes - 1] + (mes == 2 && IsLeapYear(ano) ? 1 : 0);
}

bool IsValidDate(int ano, int mes, int dia)
{
    return ano >= 1 && ano <= 9999 && mes >= 1 && mes <= 12 && dia >= 1 && dia <= DaysInMonth(ano, mes);
}

TDateTime EncodeDate(int ano, int mes, int dia)
{
    if (!IsValidDate(ano, mes, dia))
        throw EConvertError("Data inválida: " + std::to_string(dia) + "/" + std::to_string(mes) + "/" +
                            std::to_string(ano));
    int64_t n = DiasAteAno(ano);
    for (int m = 1; m < mes; ++m)
        n += DaysInMonth(ano, m);
    n += dia - 1;
    // 1 January 1900 counts 693595 days, so it becomes 2.
    return double(n - kDia0);
}

TDateTime EncodeTime(int hora, int minuto, int segundo, int milissegundo)
{
    if (hora < 0 || hora > 23 || minuto < 0 || minuto > 59 || segundo < 0 || segundo > 59 || milissegundo < 0 ||
        milissegundo > 999)
        throw EConvertError("Hora inválida");
    // The result stays below 1 and can be added to a date from day 0 on: 06:00 is 0.25.
    return (((hora * 60 + minuto) * 60 + segundo) * 1000.0 + milissegundo) / 86400000.0;
}

TDataPartes DecodeDate(TDateTime d)
{
    // Before day 0 the whole part counts back and the fraction is still the time of day.
    int64_t dias = int64_t(std::trunc(d)) + kDia0;  // days since 0001-01-01
    TDataPartes p;
    // A first guess from the average year length; the two loops then settle on the year that
    // contains the day.
    int ano = int(dias / 365.2425) + 1;
    while (DiasAteAno(ano) > dias)
        --ano;
    while (DiasAteAno(ano + 1) <= dias)
        ++ano;
    int64_t resto = dias - DiasAteAno(ano);
    int mes = 1;
    // resto counts from zero, so a value equal to the month's length already belongs to the next
    // month.
    while (resto >= DaysInMonth(ano, mes)) {
        resto -= DaysInMonth(ano, mes);
        ++mes;
    }
    p.ano = ano;
    p.mes = mes;
    p.dia = int(resto) + 1;
    return p;
}

THoraPartes DecodeTime(TDateTime d)
{
    int64_t ms = MsDoDia(d);
    // A fraction that rounds up to a whole day would give hour 24; it is held at 23:59:59.999, as
    // the date part is decoded separately.
    if (ms >= 86400000)
        ms = 86399999;
    THoraPartes h;
    h.milissegundo = int(ms % 1000);
    ms /= 1000;
    h.segundo = int(ms % 60);
    ms /= 60;
    h.minuto = int(ms % 60);
    h.hora = int(ms / 60);
    return h;
}

int DayOfWeek(TDateTime d)
{
    // 1899-12-30 was a Saturday.
    int64_t n = int64_t(std::trunc(d));
    // Adding 7 lifts the negative remainders of days before day 0, and 6 aligns the week: day 0
    // gives 13 % 7 = 6, returned as 7.
    int64_t r = ((n % 7) + 7 + 6) % 7;  // 0 = Sunday
    return int(r) + 1;
}

TDateTime Now()
{
    return Relogio::Atual().Agora();
}

TDateTime Date()
{
    return std::trunc(Now());
}

TDateTime Time()
{
    // The clock is read once, so the day removed and the fraction kept belong to the same instant.
    TDateTime n = Now();
    return n - std::trunc(n);
}
