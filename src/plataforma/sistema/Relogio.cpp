#include "plataforma/sistema/Relogio.h"
#include <QDateTime>
#include <limits>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

class RelogioDoSistema : public Relogio {
public:
    TDateTime Agora() override
    {
        // The local time is the universal time plus the zone's offset, asked of the zone once a second: asking it
        // at each reading consults the zone's rules every time, and an offset only changes on a whole second.
        const qint64 ms = QDateTime::currentMSecsSinceEpoch();
        const qint64 segundo = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
        thread_local qint64 t_segundo = std::numeric_limits<qint64>::min();
        thread_local int t_deslocamento = 0;
        if (segundo != t_segundo) {
            t_deslocamento = QDateTime::fromSecsSinceEpoch(segundo).offsetFromUtc();
            t_segundo = segundo;
        }
        const QDateTime agora = QDateTime::fromMSecsSinceEpoch(ms + qint64(t_deslocamento) * 1000, Qt::UTC);
        const QDate d = agora.date();
        const QTime t = agora.time();
        return EncodeDate(d.year(), d.month(), d.day()) + EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
    }
    void Dormir(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

RelogioDoSistema g_sistema;
std::atomic<Relogio*> g_atual{&g_sistema};

}

Relogio& Relogio::Atual()
{
    return *g_atual.load();
}

void Relogio::Definir(Relogio* r)
{
    g_atual.store(r ? r : &g_sistema);
}

void Sleep(int milissegundos)
{
    Relogio::Atual().Dormir(milissegundos);
}
