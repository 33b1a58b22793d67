#include "plataforma/dados/fd.h"

namespace {

std::string Chave(const std::string& nome)
{
    std::string r = nome;
    for (auto& c : r)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return r;
}

}

std::string TFDConnectionParams::Values(const std::string& nome) const
{
    auto it = m_valores.find(Chave(nome));
    return it == m_valores.end() ? std::string() : it->second;
}

void TFDConnectionParams::Values(const std::string& nome, const std::string& valor)
{
    m_valores[Chave(nome)] = valor;
}

void TFDConnection::AntesDeConectar()
{
    Database(m_params.Database());
    Server(m_params.Values("Server"));
    std::string porta = m_params.Values("Port");
    Port(porta.empty() ? "3050" : porta);
    Username(m_params.UserName());
    Password(m_params.Password());
    Role(m_params.Values("RoleName"));
    AutoCommit(m_tx.AutoCommit());
}

int64_t TFDConnection::ExecSQL(const std::string& sql)
{
    TFDQuery q(*this);
    q.SQL(sql);
    q.ExecSQL();
    return q.RowsAffected();
}

TValor TFDConnection::ExecSQLScalar(const std::string& sql)
{
    TFDQuery q(*this);
    q.SQL(sql);
    q.Open();
    if (q.IsEmpty() || q.FieldCount() == 0)
        return TValor();
    return q.Fields(0).Value();
}

void TFDQuery::OpenOrExecute()
{
    Close();
    ExecSQL();  // a statement with rows leaves the dataset open
}
