// bibliotecaData.cpp - date routines and the checks of the date and time fields.
#include "core/bibliotecaData.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "estado/Sessao.h"
#include "plataforma/sistema/Excecoes.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/DBCtrls.h"
#include "plataforma/vcl/Mask.h"
#include <QDateTime>
#include <cmath>
#include <cstdlib>

namespace core {

namespace {

const char* const kMeses[12] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
const char* const kDiasDaSemana[7] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                      "quinta-feira", "sexta-feira",   "sábado"};


bool Legivel(TDateTime d)
{
    // 01/01/0001 .. 31/12/9999
    return std::isfinite(d) && d >= -693593.0 && d < 2958466.0;
}

// The platform's integer reading, within the range of an int.
bool LerInteiro(const std::string& texto, int& valor)
{
    int64_t v = 0;
    if (!TryStrToInt64(texto, v) || v < INT32_MIN || v > INT32_MAX)
        return false;
    valor = int(v);
    return true;
}

// Offset from UTC, in seconds, that the station's zone has at that local moment, summer time included.
int DeslocamentoLocal(TDateTime momento)
{
    const TDataPartes d = DecodeDate(momento);
    const THoraPartes h = DecodeTime(momento);
    return QDateTime(QDate(d.ano, d.mes, d.dia), QTime(h.hora, h.minuto, h.segundo), Qt::LocalTime).offsetFromUtc();
}

TDateTime Hoje() { return Date(); }

int AnoAtual() { return DecodeDate(Hoje()).ano; }

// Hours, minutes and seconds as the station writes them: "hh:nn" or "hh:nn:ss".
bool LerHora(const std::string& texto, TDateTime& hora)
{
    const std::string t = Trim(texto);
    int partes[3] = {0, 0, 0};
    int n = 0;
    std::size_t i = 0;
    while (n < 3) {
        const std::size_t ini = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        if (i == ini || i - ini > 2)
            return false;
        partes[n++] = std::stoi(t.substr(ini, i - ini));
        if (i == t.size())
            break;
        if (t[i] != ':')
            return false;
        ++i;
    }
    if (i != t.size() || n < 2 || partes[0] > 23 || partes[1] > 59 || partes[2] > 59)
        return false;
    hora = EncodeTime(partes[0], partes[1], partes[2]);
    return true;
}

// The same day that many months later (earlier when negative), lowered to the last day of a shorter month.
TDateTime MoverMeses(TDateTime data, int64_t meses)
{
    TDataPartes p = DecodeDate(data);
    if (meses != 0) {
        const int64_t total = int64_t(p.ano) * 12 + (p.mes - 1) + meses;
        if (meses < 0 && total < 12)
            throw EConvertError("Data inválida: " + std::to_string(-meses) + " meses antes de " + Data_Texto(data));
        p.ano = int(total / 12);
        p.mes = int(total % 12) + 1;
    }
    return EncodeDate(p.ano, p.mes, std::min(p.dia, DaysInMonth(p.ano, p.mes)));
}

void Informar(bool mostrar, const std::string& texto)
{
    if (mostrar)
        Msg_Informacao(texto, cCaixaPadrao);
}

} // namespace

TDateTime Data_SoData(TDateTime pData) { return std::trunc(pData); }

TDateTime Data_SoHora(TDateTime pData) { return std::fabs(pData - std::trunc(pData)); }

TDateTime Hora_DoTexto(const std::string& pHora)
{
    const std::string h = Trim(pHora);
    if (h.size() < 5 || h[2] != ':' || (h.size() >= 8 && h[5] != ':'))
        return 0;
    const int hora = StrParaInteiroPadrao(h.substr(0, 2), -1), minuto = StrParaInteiroPadrao(h.substr(3, 2), -1);
    const int segundo = h.size() >= 8 ? StrParaInteiroPadrao(h.substr(6, 2), -1) : 0;
    if (hora < 0 || hora > 23 || minuto < 0 || minuto > 59 || segundo < 0 || segundo > 59)
        return 0;
    return EncodeTime(hora, minuto, segundo);
}

TDateTime Data_AteOSegundo(TDateTime pData)
{
    const TDataPartes d = DecodeDate(pData);
    const THoraPartes h = DecodeTime(pData);
    return EncodeDate(d.ano, d.mes, d.dia) + EncodeTime(h.hora, h.minuto, h.segundo);
}

int Data_Dia(TDateTime pData) { return Legivel(pData) ? DecodeDate(pData).dia : 1; }

int Data_Ano(TDateTime pData) { return Legivel(pData) ? DecodeDate(pData).ano : 2000; }

int64_t Data_EmSegundos(TDateTime pData)
{
    const int dia = std::trunc(pData) == 0 ? 0 : Data_Dia(pData);
    const THoraPartes h = DecodeTime(pData);
    return int64_t(dia) * 86400 + h.hora * 3600 + h.minuto * 60 + h.segundo;
}

int64_t Data_EmMinutos(TDateTime pData) { return Data_EmSegundos(pData) / 60; }

TDateTime Data_DeNumeros(int pDia, int pMes, int pAno) { return EncodeDate(pAno, pMes, pDia); }

TDateTime Data_DeTextos(const std::string& pDia, const std::string& pMes, const std::string& pAno)
{
    return Data_DeNumeros(StrToInt(pDia), StrToInt(pMes), StrToInt(pAno));
}

TDateTime Data_DeTextoDMA(const std::string& pTexto)
{
    return Data_DeTextos(TextoCopia(pTexto, 1, 2), TextoCopia(pTexto, 4, 2), TextoCopia(pTexto, 7, 4));
}

TDateTime Data_ComDia(const std::string& pDia, TDateTime pData)
{
    const TDataPartes p = DecodeDate(pData);
    return Data_DeNumeros(StrToInt(pDia), p.mes, p.ano);
}

TDateTime Hora_DeMilissegundos(int64_t pMilissegundos)
{
    if (pMilissegundos < 0 || pMilissegundos >= 86400000)
        throw EConvertError("Hora inválida");
    const int horas = int(pMilissegundos / 3600000);
    const int64_t resto = pMilissegundos % 3600000;
    return EncodeTime(horas, int(resto / 60000), int(resto % 60000 / 1000));
}

TDateTime Data_PrimeiroDiaDoMes(TDateTime pData)
{
    const TDataPartes p = DecodeDate(pData);
    return EncodeDate(p.ano, p.mes, 1);
}

TDateTime Data_PrimeiroDiaMesAno(int pMes, int pAno) { return EncodeDate(pAno, pMes, 1); }

TDateTime Data_UltimoDiaDoMes(TDateTime pData)
{
    const TDataPartes p = DecodeDate(pData);
    return EncodeDate(p.ano, p.mes, DaysInMonth(p.ano, p.mes));
}

TDateTime Data_UltimoDiaMesAno(int pMes, int pAno)
{
    // Month 0 would silently give December of the year before.
    if (pMes < 1)
        throw EConvertError("Mês inválido: " + std::to_string(pMes));
    int mes = pMes + 1, ano = pAno;
    while (mes > 12) {
        mes -= 12;
        ++ano;
    }
    return EncodeDate(ano, mes, 1) - 1;
}

int Data_DiasDoMes(TDateTime pData)
{
    const TDataPartes p = DecodeDate(pData);
    return DaysInMonth(p.ano, p.mes);
}

int Data_DiasDoMesAno(const std::string& pMes, const std::string& pAno)
{
    const int mes = StrToInt(pMes);
    const int ano = StrToInt(Data_AnoQuatroDigitos(pAno));
    if (mes < 1 || mes > 12)
        throw EConvertError("Mês inválido: " + pMes);
    return DaysInMonth(ano, mes);
}

std::string Data_AnoQuatroDigitos(const std::string& pAno)
{
    const int tamanho = TextoTamanho(pAno);
    if (tamanho == 1 || tamanho == 2) {
        // "7" is 2007, not the year 207.
        return (StrToIntDef(pAno, 0) > 50 ? "19" : "20") + ZerosEsquerda(pAno, 2);
    }
    if (tamanho > 4)
        return TextoCopia(pAno, tamanho - 3, 4);
    if (tamanho == 3)
        return ZerosEsquerda(pAno, 4);
    return pAno;
}

bool Data_AnoBissexto(int pAno) { return IsLeapYear(pAno); }

TDateTime Data_SomarMeses(int pMeses, TDateTime pData) { return MoverMeses(pData, std::max(pMeses, 0)); }

TDateTime Data_SubtrairMeses(int pMeses, TDateTime pData) { return MoverMeses(pData, -int64_t(std::max(pMeses, 0))); }

TDateTime Data_SomarAnos(int pAnos, TDateTime pData) { return Data_SomarMeses(pAnos * 12, pData); }

TDateTime Data_SubtrairAnos(int pAnos, TDateTime pData) { return Data_SubtrairMeses(pAnos * 12, pData); }

std::string Data_DiaDaSemanaNome(TDateTime pData) { return Data_DiaDaSemanaNomePorNumero(DayOfWeek(pData)); }

std::string Data_DiaDaSemanaNomePorNumero(int pDia)
{
    return pDia >= 1 && pDia <= 7 ? kDiasDaSemana[pDia - 1] : "";
}

std::string Data_MesNome(const std::string& pMes)
{
    int mes = 0;
    if (LerInteiro(pMes, mes) && mes >= 1 && mes <= 12)
        return kMeses[mes - 1];
    return "(Mês \"" + pMes + "\" Fora do Calendário)";
}

int Data_MesNumero(const std::string& pNome)
{
    const std::string procurado = UpperCase(pNome);
    for (int m = 0; m < 12; ++m) {
        const std::string nome = UpperCase(kMeses[m]);
        if (nome == procurado || TextoCopia(nome, 1, 3) == procurado)
            return m + 1;
    }
    // Taking an unknown name for January would file the data under the wrong month.
    throw EConvertError("Mês \"" + pNome + "\" Fora do Calendário");
}

std::string Data_Texto(TDateTime pData)
{
    const TDataPartes p = DecodeDate(pData);
    return IntParaStrZeros(p.dia, 2) + "/" + IntParaStrZeros(p.mes, 2) + "/" + IntParaStrZeros(p.ano, 4);
}

std::string Data_TextoComHora(TDateTime pMomento)
{
    const THoraPartes h = DecodeTime(pMomento);
    return Data_Texto(pMomento) + " " + IntParaStrZeros(h.hora, 2) + ":" + IntParaStrZeros(h.minuto, 2) + ":" +
           IntParaStrZeros(h.segundo, 2);
}

std::string Data_Extenso(TDateTime pData)
{
    const TDataPartes p = DecodeDate(pData);
    return IntParaStrZeros(p.dia, 2) + " de " + kMeses[p.mes - 1] + " de " + IntParaStrZeros(p.ano, 4);
}

std::string Data_FusoHorario()
{
    // Whole hours, a half hour dropped; the offset in force now, so summer time counts.
    const int horas = DeslocamentoLocal(Now()) / 3600;
    return (horas < 0 ? "-" : "") + IntParaStrZeros(std::abs(horas), 2) + ":00";
}

std::string Data_Iso8601(TDateTime pData)
{
    const TDataPartes d = DecodeDate(pData);
    const THoraPartes h = DecodeTime(pData);
    // The offset the zone had at that moment, to the minute: a summer-time moment carries summer time.
    const int minutos = DeslocamentoLocal(pData) / 60;
    return IntParaStrZeros(d.ano, 4) + "-" + IntParaStrZeros(d.mes, 2) + "-" + IntParaStrZeros(d.dia, 2) + "T" +
           IntParaStrZeros(h.hora, 2) + ":" + IntParaStrZeros(h.minuto, 2) + ":" + IntParaStrZeros(h.segundo, 2) +
           (minutos < 0 ? "-" : "+") + IntParaStrZeros(std::abs(minutos) / 60, 2) + ":" +
           IntParaStrZeros(std::abs(minutos) % 60, 2);
}

bool Data_ConfereServidor(bool pMostrar)
{
    if (Data_SoData(estado::sessao.vDataHoje) == Data_SoData(estado::sessao.vDataServidor))
        return true;
    if (pMostrar)
        Msg_Erro("A data confirmada \"" + Data_Texto(estado::sessao.vDataHoje) + "\" não confere\r\ncom a data do servidor \"" +
                     Data_Texto(estado::sessao.vDataServidor) + "\"!",
                 cCaixaPadrao);
    return false;
}

bool DataPreenchida(TComponent* pEdit, bool pMostrar)
{
    const auto* edit = dynamic_cast<TDateEdit*>(pEdit);
    if (edit && !Trim(SubstituiTexto(edit->Text(), "/", "")).empty())
        return true;
    Informar(pMostrar, "Campo \"data\" não foi preenchido!");
    return false;
}

TDateTime DataAnoIntervalo(TComponent* pEdit, int pAnoMin, int pAnoMax)
{
    auto* edit = dynamic_cast<TDateEdit*>(pEdit);
    if (!edit) {
        Msg_Erro("Erro na função \"DataAnoIntervalo\",\r\nObjeto não programado!", cCaixaPadrao);
        return Hoje();
    }
    const int anoMin = pAnoMin == -1 ? AnoAtual() - 120 : pAnoMin;
    const int anoMax = pAnoMax == -1 ? AnoAtual() + 10 : pAnoMax;
    // Day, month and year are taken from the text, so that 29/02 of a year outside the range, not a day
    // itself, still comes into it.
    const std::string texto = edit->Text();
    TDataPartes p;
    if (Trim(SubstituiTexto(texto, "/", "")).empty()) {
        p = DecodeDate(0);  // the blank date
    } else if (!LerInteiro(TextoCopia(texto, 1, 2), p.dia) || !LerInteiro(TextoCopia(texto, 4, 2), p.mes) ||
               !LerInteiro(TextoCopia(texto, 7, 4), p.ano)) {
        return Hoje();
    }
    if (p.ano < anoMin)
        p.ano = anoMin;
    else if (p.ano > anoMax)
        p.ano = anoMax;
    if (p.mes == 2 && p.dia == 29 && !Data_AnoBissexto(p.ano))
        p.dia = 28;
    return IsValidDate(p.ano, p.mes, p.dia) ? EncodeDate(p.ano, p.mes, p.dia) : Hoje();
}

bool Data_EditValidar(TDateEdit* pEdit, bool pObrigatorio, bool pMostrar)
{
    if (pObrigatorio) {
        if (!DataPreenchida(pEdit, pMostrar))
            return false;
    } else if (!DataPreenchida(pEdit, false)) {
        return true;
    }
    try {
        pEdit->Date();
    } catch (const EConvertError& e) {
        Informar(pMostrar, Erro_Traduzir(e.what()));
        return false;
    }
    pEdit->Date(DataAnoIntervalo(pEdit, 1900, -1));
    return true;
}

bool Data_DBEditValidar(TDBDateEdit* pEdit, bool pObrigatorio, bool pMostrar)
{
    return Data_EditValidar(pEdit, pObrigatorio, pMostrar);
}

bool Hora_Preenchida(const std::string& pHora, bool pMostrar)
{
    if (!Trim(SubstituiTexto(pHora, ":", "")).empty())
        return true;
    Informar(pMostrar, "Campo \"hora\" não foi preenchido!");
    return false;
}

bool Hora_Validar(const std::string& pHora, bool pObrigatorio, bool pMostrar)
{
    if (pObrigatorio) {
        if (!Hora_Preenchida(pHora, pMostrar))
            return false;
    } else if (!Hora_Preenchida(pHora, false)) {
        return true;
    }
    TDateTime hora = 0;
    if (!LerHora(pHora, hora)) {
        Informar(pMostrar, Erro_Traduzir("'" + pHora + "' não é uma hora válida"));
        return false;
    }
    return true;
}

bool Data_IntervaloValido(bool pMostrar, TDateTime pDataIni, TDateTime pDataFim)
{
    if (pDataIni <= pDataFim)
        return true;
    Informar(pMostrar, "Data inicial maior que data final.");
    return false;
}

bool Data_PeriodoEditValidar(TDateEdit* pIni, TDateEdit* pFim, bool pOrdem)
{
    for (TDateEdit* d : {pIni, pFim})
        if (!Data_EditValidar(d, true, true)) {
            if (d->CanFocus())
                d->SetFocus();
            return false;
        }
    if (pOrdem && !Data_IntervaloValido(true, pIni->Date(), pFim->Date())) {
        if (pIni->CanFocus())
            pIni->SetFocus();
        return false;
    }
    return true;
}

bool Data_LimiteConferir(int pUnidade, int pLimite, int pQuantidade, TDateTime pData, const std::string& pLegenda,
                         bool pMostrar)
{
    const std::string legenda = Trim(pLegenda).empty() ? "Data" : pLegenda;
    static const int kPadrao[3] = {30, 12, 10};
    const int quantidade = pQuantidade < 0 && pUnidade >= 0 && pUnidade <= 2 ? kPadrao[pUnidade] : pQuantidade;
    const TDateTime hoje = Hoje();
    TDateTime limite = hoje;
    if (pLimite == 0 || pLimite == 1) {
        const bool inferior = pLimite == 0;
        switch (pUnidade) {
        case 0: limite = inferior ? hoje - quantidade : hoje + quantidade; break;
        case 1: limite = inferior ? Data_SubtrairMeses(quantidade, hoje) : Data_SomarMeses(quantidade, hoje); break;
        case 2: limite = inferior ? Data_SubtrairAnos(quantidade, hoje) : Data_SomarAnos(quantidade, hoje); break;
        default: break;
        }
    }
    // The limit is a day: any time on it is inside.
    const TDateTime dia = Data_SoData(pData);
    const char* texto = nullptr;
    if (pLimite == 0 && dia < limite)
        texto = " não pode ser inferior a ";
    else if (pLimite == 1 && dia > limite)
        texto = " não pode ser superior a ";
    if (!texto)
        return true;
    Informar(pMostrar, "'" + legenda + "'" + texto + (limite == hoje ? "hoje" : "data " + Data_Texto(limite)) + "!");
    return false;
}

bool Data_DentroDoLimite(int pUnidade, int pQuantidadeAntes, int pQuantidadeDepois, TDateTime pData,
                         const std::string& pLegenda, bool pMostrar)
{
    return Data_LimiteConferir(pUnidade, 0, pQuantidadeAntes, pData, pLegenda, pMostrar) &&
           Data_LimiteConferir(pUnidade, 1, pQuantidadeDepois, pData, pLegenda, pMostrar);
}

int Data_DiasEntre(bool pSoDatas, TDateTime pData1, TDateTime pData2)
{
    if (pSoDatas) {
        pData1 = Data_SoData(pData1);
        pData2 = Data_SoData(pData2);
    }
    // Counted in milliseconds, so that a day's worth of time is never a hair short of a day.
    const int64_t ms = std::llround((pData2 - pData1) * 86400000.0);
    return int(ms / 86400000);
}

} // namespace core
