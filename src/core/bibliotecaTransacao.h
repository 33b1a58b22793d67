// bibliotecaTransacao.h - the transaction of one save on the main database stack, with its query: started
// here, or joined when the caller's is already active; committed only when told, rolled back on every
// other way out (an exception, an early return). A save that writes through both stacks gives the second
// stack's statements QueryFD(): the same attachment and transaction, so it still commits once.
#pragma once
#include "plataforma/dados/fd.h"
#include "plataforma/dados/ibc.h"
#include <memory>

namespace core {

class TTransacaoEscopo {
public:
    // A transaction of its own on the connection.
    explicit TTransacaoEscopo(TIBCConnection& conexao);
    // The caller's transaction: when active it is joined and its owner commits or rolls it back; otherwise it
    // is started here and ended here as an own one.
    explicit TTransacaoEscopo(TIBCTransaction& transacao);
    // An own transaction not confirmed is rolled back.
    ~TTransacaoEscopo();
    TTransacaoEscopo(const TTransacaoEscopo&) = delete;
    TTransacaoEscopo& operator=(const TTransacaoEscopo&) = delete;

    // False when the start failed (already reported under the stack's rule): nothing may run in it.
    bool Iniciada() const { return m_iniciada; }
    // False when joined.
    bool Propria() const { return m_propria; }
    TIBCTransaction& Transacao() { return *m_transacao; }
    // A query of the connection inside the transaction, without auto-commit.
    TIBCQuery& Query() { return *m_query; }
    // A second-stack query in the same transaction (for the SqlFD_* routines), made on first use.
    TFDQuery& QueryFD();

    // Own: commits. A failure is logged and shown as the stack's failures are, never run again (its outcome
    // may be unknown) and answers false; the work is then rolled back. Joined: true, the owner's commit decides.
    bool Confirmar();
    // Own: rolls back now. Joined: nothing (the owner decides).
    void Desfazer();

private:
    void Iniciar(TIBCConnection* conexao);

    std::unique_ptr<TIBCTransaction> m_criada;
    TIBCTransaction* m_transacao = nullptr;
    std::unique_ptr<TIBCQuery> m_query;
    std::unique_ptr<TFDQuery> m_queryFD;
    bool m_propria = true;
    bool m_iniciada = false;
    bool m_confirmada = false;
};

} // namespace core
