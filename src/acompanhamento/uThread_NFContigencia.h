// uThread_NFContigencia.h - the follow-up program's one background thread: it finds the station's documents left
// in contingency (or whose send failed), asks the tax authority about each, corrects, signs and sends it again and
// stores the result, and gives the supplier-document download its chance every cycle.
//
// It works on a clone of the office connection with a plain NF-e service and components of its own, touches no
// widget (its calls into the main form are queued to the user-interface thread) and waits only on the program's
// clock and sleeper.
#pragma once
#include "nfe/uNFeServico.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace acompanhamento {

// The thread's control state: tExit written by the user-interface thread, tPause and tDestroy by the thread.
enum TThreadExecult { tPlay, tPause, tExit, tDestroy };

// What the thread reaches of the program, filled by the main form at its creation. The gate runs on the thread (its
// arrays are the thread's alone); the other three run on the user-interface thread, queued.
struct TNFContigenciaPrograma {
    MotorConexao* Conexao = nullptr; // the office connection (either stack) the thread clones
    std::function<bool(const std::string& pPedido)> EnvNotaEnvia;
    std::function<void()> NFeDistribuicaoDFe_Checar;
    std::function<void(bool pHabilita, const std::string& pTitulo, int pProgresso, int pQtMaxRegistro)>
        InicializarBarrasdePrograsso;
    std::function<void(const std::string& pTextLog, bool pPularLinha)> AddLog;
};
// Set before a thread starts (by NFContigencia_Iniciar from the main form, or by a test) and read by the thread,
// each a copy under a lock.
void NFContigencia_ProgramaDefinir(TNFContigenciaPrograma pPrograma);
TNFContigenciaPrograma NFContigencia_Programa();

// vProximaExecucao: the time of day a starting thread waits for (now at the program's start, moved on by the
// thread). A value computed just before midnight may lie past 24:00; the wait for it never outlasts the interval it
// was computed with.
TDateTime ProximaExecucao();

// The next start by the time of day of pAgora: 00:00:00 after 23:58, 5 minutes on after 23:30, else 20 minutes.
void ProximaExecucao_Calcular(TDateTime pAgora);
// The moment the wait for vProximaExecucao ends at the latest (0: no bound, set together with vProximaExecucao).
TDateTime ProximaExecucao_Limite();
// vProximaExecucao := the time of day of pAgora, unbounded (the program's start).
void ProximaExecucao_Definir(TDateTime pAgora);

class TThread_NFContigencia {
public:
    // Created suspended at idle priority, not freed when it ends; its own service copies the global host's
    // expired-certificate mark.
    TThread_NFContigencia();
    // Releases what it owns; the thread must have ended (NFContigencia_Finalizar).
    ~TThread_NFContigencia();
    TThread_NFContigencia(const TThread_NFContigencia&) = delete;
    TThread_NFContigencia& operator=(const TThread_NFContigencia&) = delete;

    void Resume();
    bool Suspended() const { return !m_iniciada; }
    // Asks the thread to end (tExit unless it has released already).
    void Terminate();
    // Waits until the thread function has returned.
    void WaitFor();
    // Ends the pause between two cycles now: the next cycle starts at once (a document went pending, or the
    // authority answers again).
    void Acordar() { m_acordar = true; }

    TThreadExecult Estado() const { return vThreadExecult.load(); }

    // The thread's body; also run by a test on its own thread.
    void Execute();
    // Start of Execute: the components, the clone and its queries, the marks, the store, the configuration.
    void Recursos_Criar();
    // The marks cleared, tDestroy, the components, the queries and the clone released.
    void Recursos_Liberar();
    // One cycle without its closing pause: the download gate, 10 s, the pending counts, up to two passes.
    void Ciclo();
    // One resend pass over the pending documents.
    void Contingencia_Reenviar();
    // The authorised result of a document in its own transaction; a lost commit answer is read back by the key.
    bool Nota01_GravarAutorizada(const std::string& pPedido, const std::string& pNumero);

    std::unique_ptr<nfe::TNFeServico> Thread_NFContigencia_Form;
    std::unique_ptr<nfe::TAcbr_NFe> vTmpNFe;
    std::unique_ptr<TIBCConnection> vConnection;
    std::unique_ptr<TIBCQuery> vTmpQryCons;
    std::unique_ptr<TIBCQuery> vTmpQryUpdate;
    std::string vTmpLoja;
    TDateTime vData = 0, vHora = 0;
    std::atomic<TThreadExecult> vThreadExecult{tPlay};

private:
    bool Sair() const { return vThreadExecult.load() == tExit; }
    // pPassos steps of 10 ms; false when an exit was asked for (at once).
    bool Esperar(int pPassos);
    std::atomic<bool> m_acordar{false};
    // The main form's download gate on the user-interface thread; the thread waits for it, an exit ending the wait.
    void DistribuicaoChecar();
    void Progresso(bool pHabilita, const std::string& pTitulo, int pProgresso, int pQtMaxRegistro);
    void Log(const std::string& pTexto);
    // A write of the NF-e layer on vTmpQryUpdate's connection, in its own transaction: false when it failed or
    // did not commit.
    bool Gravar(const std::function<bool(TIBCQuery&)>& pEscrita);

    std::unique_ptr<QThread> m_thread;
    bool m_iniciada = false;
};

} // namespace acompanhamento
