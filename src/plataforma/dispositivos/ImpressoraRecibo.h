// ImpressoraRecibo.h - the station's receipt printer (a thermal roll printer or a printer of the system): one job
// is a list of receipt lines in the receipts' markup, printed once.
//
// The one backend here is the emulator: it records every job as the printer received it and refuses jobs as a
// test scripts it. The process has one current receipt printer, the emulator unless another is set.
#pragma once
#include "plataforma/sistema/Excecoes.h"
#include <string>
#include <vector>

// A job the printer did not take; the text is the printer's.
class EImpressoraRecibo : public Exception {
public:
    using Exception::Exception;
};

class TImpressoraRecibo {
public:
    virtual ~TImpressoraRecibo() = default;
    // Prints the lines as one job; raises EImpressoraRecibo when the printer does not take it.
    virtual void Imprimir(const std::vector<std::string>& pLinhas) = 0;
};

class TImpressoraReciboEmulador : public TImpressoraRecibo {
public:
    void Imprimir(const std::vector<std::string>& pLinhas) override;

    // Back to a printer just switched on: nothing printed, no fault.
    void Reiniciar();
    // The next pVezes jobs (every one from now on when negative) are refused with pMensagem.
    void Falhar(const std::string& pMensagem, int pVezes = 1);

    // The jobs printed, in order.
    const std::vector<std::vector<std::string>>& Trabalhos() const { return m_trabalhos; }
    // Jobs offered, refused ones included.
    int Tentativas() const { return m_tentativas; }

private:
    std::vector<std::vector<std::string>> m_trabalhos;
    std::string m_falha;
    int m_falhas = 0;
    int m_tentativas = 0;
};

// The current receipt printer of the process.
TImpressoraRecibo& ImpressoraRecibo_Atual();
// Puts p in place as the current printer (nullptr: the emulator again); p must outlive its use.
void ImpressoraRecibo_Definir(TImpressoraRecibo* p);
// The process's emulator, current unless another printer was set.
TImpressoraReciboEmulador& ImpressoraRecibo_Emulador();

// For a test: the emulator current and just switched on while it lives, and again when it ends.
class TImpressoraReciboEmuladorEscopo {
public:
    TImpressoraReciboEmuladorEscopo() { Zerar(); }
    ~TImpressoraReciboEmuladorEscopo() { Zerar(); }
    TImpressoraReciboEmuladorEscopo(const TImpressoraReciboEmuladorEscopo&) = delete;
    TImpressoraReciboEmuladorEscopo& operator=(const TImpressoraReciboEmuladorEscopo&) = delete;
    TImpressoraReciboEmulador* operator->() const { return &ImpressoraRecibo_Emulador(); }

private:
    static void Zerar()
    {
        ImpressoraRecibo_Definir(nullptr);
        ImpressoraRecibo_Emulador().Reiniciar();
    }
};
