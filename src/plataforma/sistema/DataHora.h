// DataHora.h - dates as a day number with a time fraction (day 0 = 1899-12-30).
#pragma once
#include <cstdint>

using TDateTime = double;

struct TDataPartes {
    int ano = 0, mes = 0, dia = 0;
};
struct THoraPartes {
    int hora = 0, minuto = 0, segundo = 0, milissegundo = 0;
};

bool IsValidDate(int ano, int mes, int dia);
// Throws EConvertError for a day that does not exist.
TDateTime EncodeDate(int ano, int mes, int dia);
TDateTime EncodeTime(int hora, int minuto, int segundo, int milissegundo = 0);
TDataPartes DecodeDate(TDateTime d);
THoraPartes DecodeTime(TDateTime d);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime d);
bool IsLeapYear(int ano);
int DaysInMonth(int ano, int mes);

// The moment and the day, from the program's clock (Relogio.h).
TDateTime Now();
TDateTime Date();
TDateTime Time();
