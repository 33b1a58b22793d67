// bibliotecaTransacao.h - the one way a save starts, commits and rolls back a transaction.
//
//     core::TTransacaoEscopo t(banco);            // a transaction of its own
//     if (!t.Iniciada())
//         return false;                           // the start failed, already reported
//     if (!Cabecalho_Gravar(t.Query()) || !Itens_Gravar(t.Query()))
//         return false;                           // rolled back here, as on an exception
//     return t.Confirmar();
//
// A writer handed the caller's transaction joins it (TTransacaoEscopo t(tr)): it never commits or rolls back
// what its owner started, it answers false or raises and the owner's scope decides. The long-lived
// transactions of the screens (the sale transaction, open whenever the main connection is up; a dialog's,
// open between its saves) are ended in steps with retention: TTransacaoEscopo t(tr, core::Retendo) owns the
// step, Reter() commits what ran so far inside it, Confirmar() ends it, any other way out rolls the step back
// and the transaction stays open for the next one. A save that writes through both stacks gives the second
// stack's statements QueryFD(): the same attachment and transaction, so it still commits once. A writer that
// may run inside such a step and must not commit it on its own takes TTransacaoEscopo t(tr, core::Juntando):
// inside an open step of that transaction it joins it (the step's Confirmar commits both at once), else it is a
// step itself.
#pragma once
#include "plataforma/dados/fd.h"
#include "plataforma/dados/ibc.h"
#include <memory>

namespace core {

// The tag of a step of a long-lived transaction, ended with retention.
struct TRetendo {
    explicit TRetendo() = default;
};
inline constexpr TRetendo Retendo{};

// The tag of a writer's step that joins an open step of the same transaction.
struct TJuntando {
    explicit TJuntando() = default;
};
inline constexpr TJuntando Juntando{};

class TTransacaoEscopo {
public:
    // A transaction of its own on the connection.
    explicit TTransacaoEscopo(TIBCConnection& conexao);
    // The caller's transaction: when active it is joined and its owner commits or rolls it back; otherwise it
    // is started here and ended here as an own one.
    explicit TTransacaoEscopo(TIBCTransaction& transacao);
    // A step of the caller's long-lived transaction, active or not: started when needed, committed or rolled
    // back here with retention, so it stays open after the step. Nested steps of one transaction commit
    // together at the first Reter or Confirmar, as its retaining commits always did.
    TTransacaoEscopo(TIBCTransaction& transacao, TRetendo);
    // The same on the second stack (its start raises, as SqlFD_TransacaoIniciar does).
    TTransacaoEscopo(TFDTransaction& transacao, TRetendo);
    // Inside a step of the transaction still open on this thread, joined as the caller's transaction is: the
    // step commits or rolls back its work with its own. Otherwise a step as with Retendo.
    TTransacaoEscopo(TIBCTransaction& transacao, TJuntando);
    // Own and not confirmed: rolled back (with retention for a step).
    ~TTransacaoEscopo();
    TTransacaoEscopo(const TTransacaoEscopo&) = delete;
    TTransacaoEscopo& operator=(const TTransacaoEscopo&) = delete;

    // False when the start failed (already reported under the stack's rule): nothing may run in it.
    bool Iniciada() const { return m_iniciada; }
    // False when joined.
    bool Propria() const { return m_propria; }
    // The main stack's transaction (not for a second-stack step).
    TIBCTransaction& Transacao() { return *m_transacao; }
    // A query of the connection inside the transaction, without auto-commit.
    TIBCQuery& Query();
    // A second-stack query in the same transaction (for the SqlFD_* routines), made on first use.
    TFDQuery& QueryFD();

    // Own: commits. A failure is logged and shown as the stack's failures are, never run again (its outcome
    // may be unknown) and answers false; the work is then rolled back. Joined: true, the owner's commit decides.
    // A step: commits with retention and ends the step; a failure raises the engine's error, as a retaining
    // commit of the component does (marked ResultadoIncerto when the answer was lost), and the step is rolled
    // back.
    bool Confirmar();
    // Own: commits what ran so far with retention and goes on; a failure raises as a step's Confirmar does,
    // and leaving the scope then rolls back what ran since the last commit. Joined: nothing.
    void Reter();
    // Own: rolls back now (with retention for a step). Joined: nothing (the owner decides).
    void Desfazer();

    // A long-lived transaction's owner keeps it open: started unless active (false when the start failed,
    // reported under the stack's rule), and left open.
    static bool Manter(TIBCTransaction& transacao);
    // ... and drops what is still pending in it, ending it; a link already gone has dropped it too.
    static void Descartar(TIBCTransaction& transacao);

private:
    void Iniciar(TIBCConnection* conexao);
    void PassoAbrir();
    void PassoFechar();

    std::unique_ptr<TIBCTransaction> m_criada;
    MotorTransacao* m_tr = nullptr;
    TIBCTransaction* m_transacao = nullptr;  // null on the second stack
    std::unique_ptr<TIBCQuery> m_query;
    std::unique_ptr<TFDQuery> m_queryFD;
    bool m_propria = true;
    bool m_retendo = false;
    bool m_iniciada = false;
    bool m_confirmada = false;
    bool m_desfeita = false;  // rolled back by Desfazer: a later Confirmar answers false and shows nothing
    bool m_passoAberto = false;  // listed as an open step of its transaction
};

} // namespace core
