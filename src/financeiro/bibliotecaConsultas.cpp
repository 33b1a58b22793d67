// bibliotecaConsultas.cpp
#include "financeiro/bibliotecaConsultas.h"
#include "core/bibliotecaTransacao.h"

namespace financeiro {

// Runs the statement inside a transaction scope local to this call and hands pLinha the query at
// each row; no rows still gives true, with pLinha never called.
bool Consulta_Linhas(TIBCConnection& pBanco, const std::string& pSql, const core::TSqlParametros& pParametros,
                     const std::function<void(TIBCQuery&)>& pLinha)
{
    core::TTransacaoEscopo t(pBanco);
    if (!t.Iniciada())
        return false;
    TIBCQuery& q = t.Query();
    if (!core::Sql_Abrir(q, pSql, pParametros))
        return false;
    for (; !q.Eof(); q.Next())
        pLinha(q);
    q.Close();
    return true;
}

} // namespace financeiro
