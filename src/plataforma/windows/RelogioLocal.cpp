// RelogioLocal.cpp - clock_settime, where the account may.
#include "plataforma/windows/RelogioLocal.h"
#include <QDateTime>
#include <QtGlobal>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <mutex>

namespace {

std::mutex g_ajustadorMutex;
std::function<bool(TDateTime)> g_ajustador;

bool RelogioDoSistema(TDateTime momento)
{
    const TDataPartes d = DecodeDate(momento);
    const THoraPartes h = DecodeTime(momento);
    const QDateTime local(QDate(d.ano, d.mes, d.dia), QTime(h.hora, h.minuto, h.segundo, h.milissegundo),
                          Qt::LocalTime);
    const qint64 ms = local.toMSecsSinceEpoch();
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(ms / 1000);
    ts.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
    if (clock_settime(CLOCK_REALTIME, &ts) != 0) {
        qWarning("Relógio do computador não ajustado para %s: %s",
                 qPrintable(local.toString("dd/MM/yyyy HH:mm:ss")), std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace

bool RelogioLocal_Ajustar(TDateTime momentoLocal)
{
    std::function<bool(TDateTime)> ajustador;
    {
        std::lock_guard<std::mutex> trava(g_ajustadorMutex);
        ajustador = g_ajustador;
    }
    return ajustador ? ajustador(momentoLocal) : RelogioDoSistema(momentoLocal);
}

void RelogioLocal_DefinirAjustador(std::function<bool(TDateTime)> ajustador)
{
    std::lock_guard<std::mutex> trava(g_ajustadorMutex);
    g_ajustador = std::move(ajustador);
}
