/*
 * Runs statements, stored procedures and generator reads on the shared SQL dataset, which does the
 * preparing, binding and fetching. The constructors that take a transaction tie the object to it
 * and turn auto-commit off, so its owner decides when the work is saved. A stored procedure turns
 * its name into an "execute procedure" text by reading the catalogue, then runs like other
 * statements.
 */
#include "plataforma/dados/ibc.h"

int64_t TIBCConnection::ExecSQL(const std::string& sql)
{
    TIBCSQL cmd(*this);
    cmd.SQL(sql);
    cmd.Execute();
    return cmd.RowsAffected();
}

// The connection is read from the transaction here, once; a later change of the transaction's
// default connection does not reach this query.
TIBCQuery::TIBCQuery(TIBCTransaction& t) : TSQLDataSet(false)
{
    Conexao(t.DefaultConnection());
    Transacao(&t);
    AutoCommit(false);
}

TIBCQuery::TIBCQuery(TIBCConnection& c, TIBCTransaction& t) : TSQLDataSet(false)
{
    Conexao(&c);
    Transacao(&t);
    AutoCommit(false);
}

TIBCSQL::TIBCSQL(TIBCTransaction& t) : TSQLDataSet(false)
{
    Conexao(t.DefaultConnection());
    Transacao(&t);
    AutoCommit(false);
}

TIBCStoredProc::TIBCStoredProc(TIBCTransaction& t) : TSQLDataSet(false)
{
    Conexao(t.DefaultConnection());
    Transacao(&t);
    AutoCommit(false);
}

// A name that is no identifier throws before anything changes. The emptied text makes ExecProc
// prepare later when there is no connection yet.
void TIBCStoredProc::StoredProcName(const std::string& nome)
{
    m_nome = SQL_Identificador(nome);
    SQL(std::string());
    if (Connection())
        PrepareSQL();
}

// Inputs A and B of procedure P give "execute procedure P(:A, :B)"; without inputs the parentheses
// are left out.
void TIBCStoredProc::PrepareSQL()
{
    if (m_nome.empty())
        throw EDatabaseError(Name() + ": StoredProcName not defined");
    TIBCQuery q;
    q.Connection(Connection());
    if (Transaction()) {
        q.Transaction(Transaction());
        q.AutoCommit(false);
    }
    q.SQL("select trim(RDB$PARAMETER_NAME) as NOME from RDB$PROCEDURE_PARAMETERS "
          "where RDB$PROCEDURE_NAME = upper(:P) and RDB$PARAMETER_TYPE = 0 order by RDB$PARAMETER_NUMBER");
    q.ParamByName("P").AsString(m_nome);
    q.Open();
    // The values set before preparing stay with their parameters.
    std::vector<std::pair<std::string, TValor>> antes;
    for (int i = 0; i < Params().Count(); ++i)
        antes.emplace_back(Params()[i].Name(), Params()[i].Value());
    std::string lista;
    for (q.First(); !q.Eof(); q.Next())
        lista += (lista.empty() ? ":" : ", :") + q.FieldByName("NOME").AsString();
    SQL("execute procedure " + m_nome + (lista.empty() ? "" : "(" + lista + ")"));
    for (auto& [nome, valor] : antes)
        if (TParam* p = FindParam(nome))
            p->Value(valor);
}

void TIBCStoredProc::ExecProc()
{
    if (SQL().empty())
        PrepareSQL();
    ExecSQL();
}

namespace {

int64_t ValorGerador(TIBCQuery& q, const std::string& gerador, int64_t incremento)
{
    // RDB$DATABASE holds one row, so gen_id runs once per call. A rollback does not take the
    // increment back.
    q.SQL("select gen_id(" + SQL_Identificador(gerador) + ", " + std::to_string(incremento) +
          ") as GEN_ID from RDB$DATABASE");
    q.Open();
    return q.FieldByName("GEN_ID").AsLargeInt();
}

}

int64_t GeneratorValue(TIBCConnection& c, const std::string& gerador, int64_t incremento)
{
    TIBCQuery q(c);
    return ValorGerador(q, gerador, incremento);
}

int64_t GeneratorValue(TIBCTransaction& t, const std::string& gerador, int64_t incremento)
{
    TIBCQuery q(t);
    return ValorGerador(q, gerador, incremento);
}
