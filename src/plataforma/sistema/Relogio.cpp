#include "plataforma/sistema/Relogio.h"
#include <QDateTime>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

class RelogioDoSistema : public Relogio {
public:
    TDateTime Agora() override
    {
        const QDateTime agora = QDateTime::currentDateTime();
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
