#include "core/bibliotecaTransacao.h"
#include "core/bibliotecaDB.h"
#include "plataforma/sistema/Excecoes.h"

namespace core {

TTransacaoEscopo::TTransacaoEscopo(TIBCConnection& conexao)
{
    Sql_TransacaoCriar(conexao, m_criada);
    m_transacao = m_criada.get();
    Iniciar(&conexao);
}

TTransacaoEscopo::TTransacaoEscopo(TIBCTransaction& transacao) : m_transacao(&transacao)
{
    m_propria = !transacao.Active();
    Iniciar(transacao.DefaultConnection());
}

void TTransacaoEscopo::Iniciar(TIBCConnection* conexao)
{
    if (!conexao)
        return;
    Sql_QueryCriar(*conexao, m_query, m_transacao);
    m_iniciada = !m_propria || Sql_TransacaoIniciar(*m_transacao);
}

TFDQuery& TTransacaoEscopo::QueryFD()
{
    if (!m_queryFD) {
        m_queryFD = std::make_unique<TFDQuery>();
        m_queryFD->Conexao(m_query->Conexao());
        m_queryFD->Transacao(m_transacao);
        m_queryFD->AutoCommit(false);
    }
    return *m_queryFD;
}

TTransacaoEscopo::~TTransacaoEscopo()
{
    // Unwinding or not, a rollback that fails (the link is gone) leaves nothing saved either.
    try {
        Desfazer();
    } catch (const std::exception&) {
    }
}

bool TTransacaoEscopo::Confirmar()
{
    if (!m_iniciada)
        return false;
    if (!m_propria)
        return true;
    if (!m_transacao->Active())
        return m_confirmada;
    Sql_UltimoErro.clear();
    m_confirmada = Sql_PilhaTentar(
        Sql_Pilha(), TSqlSemantica::Transacao, *m_query, false, false,
        [&](bool& repetivel) {
            repetivel = false;
            m_transacao->Commit();
            return true;
        },
        [] { return false; });
    return m_confirmada;
}

void TTransacaoEscopo::Desfazer()
{
    if (m_propria && m_transacao && m_transacao->Active())
        m_transacao->Rollback();
}

} // namespace core
