#include "core/bibliotecaTransacao.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBFireDAC.h"
#include "plataforma/sistema/Excecoes.h"
#include <algorithm>
#include <vector>

namespace core {

namespace {

// The steps still open, innermost last; a scope lives on its thread's stack.
thread_local std::vector<const MotorTransacao*> tPassosAbertos;

bool PassoAberto(const MotorTransacao& tr)
{
    return std::find(tPassosAbertos.begin(), tPassosAbertos.end(), &tr) != tPassosAbertos.end();
}

} // namespace

TTransacaoEscopo::TTransacaoEscopo(TIBCConnection& conexao)
{
    Sql_TransacaoCriar(conexao, m_criada);
    m_tr = m_transacao = m_criada.get();
    Iniciar(&conexao);
}

TTransacaoEscopo::TTransacaoEscopo(TIBCTransaction& transacao) : m_tr(&transacao), m_transacao(&transacao)
{
    m_propria = !transacao.Active();
    Iniciar(transacao.DefaultConnection());
}

TTransacaoEscopo::TTransacaoEscopo(TIBCTransaction& transacao, TRetendo)
    : m_tr(&transacao), m_transacao(&transacao), m_retendo(true)
{
    Iniciar(transacao.DefaultConnection());
    PassoAbrir();
}

TTransacaoEscopo::TTransacaoEscopo(TFDTransaction& transacao, TRetendo) : m_tr(&transacao), m_retendo(true)
{
    m_iniciada = SqlFD_TransacaoIniciar(transacao);
    PassoAbrir();
}

TTransacaoEscopo::TTransacaoEscopo(TIBCTransaction& transacao, TJuntando)
    : m_tr(&transacao), m_transacao(&transacao), m_retendo(!PassoAberto(transacao))
{
    m_propria = m_retendo;
    Iniciar(transacao.DefaultConnection());
    PassoAbrir();
}

void TTransacaoEscopo::PassoAbrir()
{
    if (m_retendo && m_iniciada) {
        tPassosAbertos.push_back(m_tr);
        m_passoAberto = true;
    }
}

void TTransacaoEscopo::PassoFechar()
{
    if (!m_passoAberto)
        return;
    m_passoAberto = false;
    const auto i = std::find(tPassosAbertos.rbegin(), tPassosAbertos.rend(), m_tr);
    if (i != tPassosAbertos.rend())
        tPassosAbertos.erase(std::next(i).base());
}

void TTransacaoEscopo::Iniciar(TIBCConnection* conexao)
{
    if (!conexao)
        return;
    Sql_QueryCriar(*conexao, m_query, m_transacao);
    m_iniciada = !m_propria || Sql_TransacaoIniciar(*m_transacao);
}

namespace {

// A query of either stack in the transaction, made on first use.
template <class Consulta>
Consulta& NaTransacao(std::unique_ptr<Consulta>& q, MotorTransacao& tr)
{
    if (!q) {
        q = std::make_unique<Consulta>();
        q->Conexao(tr.DefaultConnection());
        q->Transacao(&tr);
        q->AutoCommit(false);
    }
    return *q;
}

} // namespace

TIBCQuery& TTransacaoEscopo::Query()
{
    return NaTransacao(m_query, *m_tr);
}

TFDQuery& TTransacaoEscopo::QueryFD()
{
    return NaTransacao(m_queryFD, *m_tr);
}

TTransacaoEscopo::~TTransacaoEscopo()
{
    PassoFechar();
    // Unwinding or not, a rollback that fails (the link is gone) leaves nothing saved either.
    try {
        Desfazer();
    } catch (const std::exception&) {
    }
}

namespace {

// A commit that cannot finish because the link went: the work may or may not be on the server (the answer of a
// commit sent) or is gone with the transaction the link dropped. Either way it is the lost commit, settled by
// reading the saved row back by its key once the server answers.
[[noreturn]] void CommitPerdido()
{
    EDatabaseError e("connection lost to database", 0, 0, true);
    e.MarcarResultadoIncerto();
    throw e;
}

void Confirmando(MotorTransacao& tr, bool retendo)
{
    if (!tr.Active())
        CommitPerdido();
    try {
        if (retendo)
            tr.CommitRetaining();
        else
            tr.Commit();
    } catch (EDatabaseError& e) {
        if (e.ConexaoPerdida())
            e.MarcarResultadoIncerto();
        throw;
    }
}

} // namespace

bool TTransacaoEscopo::Confirmar()
{
    if (m_retendo) {
        // The step ends here: a writer that comes after it commits on its own.
        PassoFechar();
        if (m_iniciada)
            Confirmando(*m_tr, true);
        else
            m_tr->CommitRetaining();
        m_confirmada = true;
        return true;
    }
    if (!m_iniciada)
        return false;
    if (!m_propria)
        return true;
    if (m_confirmada || m_desfeita)
        return m_confirmada;
    Sql_UltimoErro.clear();
    m_confirmada = Sql_PilhaTentar(
        Sql_Pilha(), TSqlSemantica::Transacao, Query(), false, false,
        [&](bool& repetivel) {
            repetivel = false;
            Confirmando(*m_tr, false);
            return true;
        },
        [] { return false; });
    return m_confirmada;
}

void TTransacaoEscopo::Reter()
{
    if (m_propria)
        m_tr->CommitRetaining();
}

void TTransacaoEscopo::Desfazer()
{
    if (!m_propria || m_confirmada || !m_tr || !m_tr->Active())
        return;
    m_desfeita = true;
    if (m_retendo)
        m_tr->RollbackRetaining();
    else
        m_tr->Rollback();
}

bool TTransacaoEscopo::Manter(TIBCTransaction& transacao)
{
    return Sql_TransacaoIniciar(transacao);
}

void TTransacaoEscopo::Descartar(TIBCTransaction& transacao)
{
    try {
        if (transacao.Active())
            transacao.Rollback();
    } catch (const std::exception&) {
    }
}

} // namespace core
