// bibliotecaData.h - parts of dates, months and years, Portuguese names, fixed date texts, checks of the
// date and time fields and limits relative to today.
// "Today" is the computer's date (the program's clock); the business date is estado::sessao.vDataHoje.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include <cstdint>
#include <string>

class TComponent;
class TDateEdit;
class TDBDateEdit;

namespace core {

TDateTime Data_SoData(TDateTime pData);
TDateTime Data_SoHora(TDateTime pData);
// "HH:mm:ss" or "HH:mm" as a time of day; 0 when it cannot be read.
TDateTime Hora_DoTexto(const std::string& pHora);
// The moment without its milliseconds, as its "hh:nn:ss" text would keep it.
TDateTime Data_AteOSegundo(TDateTime pData);
// 1 when the date cannot be read.
int Data_Dia(TDateTime pData);
// 2000 when the date cannot be read.
int Data_Ano(TDateTime pData);
// Day of the month x 1440 + hours x 60 + minutes; a pure time (day 30/12/1899) counts day 0.
int64_t Data_EmMinutos(TDateTime pData);
int64_t Data_EmSegundos(TDateTime pData);

// These raise EConvertError for an impossible day, month, year or time.
TDateTime Data_DeNumeros(int pDia, int pMes, int pAno);
TDateTime Data_DeTextos(const std::string& pDia, const std::string& pMes, const std::string& pAno);
// "dd/mm/yyyy", taken by position.
TDateTime Data_DeTextoDMA(const std::string& pTexto);
// The date with that day, in the month and year of pData.
TDateTime Data_ComDia(const std::string& pDia, TDateTime pData);
// The time of day; the milliseconds below one second are dropped.
TDateTime Hora_DeMilissegundos(int64_t pMilissegundos);

TDateTime Data_PrimeiroDiaDoMes(TDateTime pData);
TDateTime Data_PrimeiroDiaMesAno(int pMes, int pAno);
TDateTime Data_UltimoDiaDoMes(TDateTime pData);
// A month past 12 runs into the following years (13 of 2024 is January 2025).
TDateTime Data_UltimoDiaMesAno(int pMes, int pAno);
int Data_DiasDoMes(TDateTime pData);
int Data_DiasDoMesAno(const std::string& pMes, const std::string& pAno);
// "51" -> "1951", "50" -> "2050", "7" -> "2007", "987" -> "0987", "12024" -> "2024".
std::string Data_AnoQuatroDigitos(const std::string& pAno);
// Gregorian rule: 1900 and 2100 are not leap years, 2000 is.
bool Data_AnoBissexto(int pAno);
// The same day that many months later (earlier), lowered to the last day of a shorter month; no time of day.
// Zero or a negative count gives the date itself.
TDateTime Data_SomarMeses(int pMeses, TDateTime pData);
TDateTime Data_SubtrairMeses(int pMeses, TDateTime pData);
TDateTime Data_SomarAnos(int pAnos, TDateTime pData);
TDateTime Data_SubtrairAnos(int pAnos, TDateTime pData);

// "domingo" ... "sábado".
std::string Data_DiaDaSemanaNome(TDateTime pData);
// Empty for a number outside 1 (Sunday) to 7.
std::string Data_DiaDaSemanaNomePorNumero(int pDia);
// "Janeiro" ... "Dezembro"; "(Mês \"13\" Fora do Calendário)" for a text that is not 1 to 12.
std::string Data_MesNome(const std::string& pMes);
// 1 to 12 for a month name or its first three letters, in any case of a-z; raises EConvertError for a text
// that names no month.
int Data_MesNumero(const std::string& pNome);
// "dd/mm/yyyy".
std::string Data_Texto(TDateTime pData);
// "dd/mm/yyyy hh:nn:ss".
std::string Data_TextoComHora(TDateTime pMomento);
// "05 de Março de 2024".
std::string Data_Extenso(TDateTime pData);
// The station's offset from UTC now, summer time included, in whole hours: "-03:00", "01:00".
std::string Data_FusoHorario();
// "YYYY-MM-DDThh:nn:ss" + the offset the station's zone had at that moment ("-03:00", "+05:30"), so that a
// moment of summer time carries the summer offset.
std::string Data_Iso8601(TDateTime pData);

// Field checks: they never raise; with pMostrar they show their message (500 by 220).
// True when the business date is the server's date.
bool Data_ConfereServidor(bool pMostrar);
// True when a date edit's text, without "/" and trimmed, is not empty.
bool DataPreenchida(TComponent* pEdit, bool pMostrar);
// The edit's date with its year moved into [pAnoMin, pAnoMax] (-1: this year - 120, this year + 10), 29/02
// becoming 28/02 in a year that is not leap; the edit is not changed. Not a date edit: error message, today;
// an unreadable text: today.
TDateTime DataAnoIntervalo(TComponent* pEdit, int pAnoMin, int pAnoMax);
// Required and empty: false; optional and empty: true; unreadable: false; else the edit's year is brought
// into 1900 .. this year + 10 and the answer is true.
bool Data_EditValidar(TDateEdit* pEdit, bool pObrigatorio, bool pMostrar);
bool Data_DBEditValidar(TDBDateEdit* pEdit, bool pObrigatorio, bool pMostrar);
bool Hora_Preenchida(const std::string& pHora, bool pMostrar);
bool Hora_Validar(const std::string& pHora, bool pObrigatorio, bool pMostrar);
// False when the start is later than the end.
bool Data_IntervaloValido(bool pMostrar, TDateTime pDataIni, TDateTime pDataFim);
// A period typed into two date edits: each required and readable (Data_EditValidar, shown), and with pOrdem the
// start not later than the end. The focus goes to the edit at fault.
bool Data_PeriodoEditValidar(TDateEdit* pIni, TDateEdit* pFim, bool pOrdem);
// pUnidade 0 days, 1 months, 2 years (a negative pQuantidade: 30 days, 12 months, 10 years); pLimite 0 lower,
// 1 upper, relative to today. False when the date's day falls outside the limit.
bool Data_LimiteConferir(int pUnidade, int pLimite, int pQuantidade, TDateTime pData, const std::string& pLegenda,
                         bool pMostrar);
bool Data_DentroDoLimite(int pUnidade, int pQuantidadeAntes, int pQuantidadeDepois, TDateTime pData,
                         const std::string& pLegenda, bool pMostrar);
// Whole days from the first to the second, negative when the first is later; with pSoDatas the times are
// dropped first.
int Data_DiasEntre(bool pSoDatas, TDateTime pData1, TDateTime pData2);

} // namespace core
