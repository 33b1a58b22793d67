// Relogio.h - the one clock and sleeper of the program, so tests run without real waiting.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include <functional>

class Relogio {
public:
    virtual ~Relogio() = default;
    virtual TDateTime Agora() = 0;              // local time
    virtual void Dormir(int milissegundos) = 0;

    // The clock in force: the system clock unless a test put another in place.
    static Relogio& Atual();
    // Puts r in place (nullptr restores the system clock); r must outlive its use.
    static void Definir(Relogio* r);
};

// A clock that only moves when told: Dormir advances it.
class RelogioDeTeste : public Relogio {
public:
    explicit RelogioDeTeste(TDateTime inicio) : m_agora(inicio) {}
    TDateTime Agora() override { return m_agora; }
    void Dormir(int ms) override
    {
        m_agora += ms / 86400000.0;
        m_dormido += ms;
        ++m_pausas;
        if (AoDormir)
            AoDormir(m_pausas);
    }
    void Avancar(TDateTime dias) { m_agora += dias; }
    long long Dormido() const { return m_dormido; }
    int Pausas() const { return m_pausas; }
    // Runs at the end of every pause with its number (1 for the first): what happens while the code waits.
    std::function<void(int pausa)> AoDormir;

private:
    TDateTime m_agora;
    long long m_dormido = 0;
    int m_pausas = 0;
};

// Sleeps on the clock in force.
void Sleep(int milissegundos);
