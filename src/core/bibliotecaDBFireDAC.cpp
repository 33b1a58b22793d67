// bibliotecaDBFireDAC.cpp
#include "core/bibliotecaDBFireDAC.h"
#include "plataforma/sistema/Excecoes.h"
#include "shell/uDmMasterFireDAC.h"
#include <map>

namespace core {

std::string SqlFD_UltimoErro;
bool SqlFD_ErroAutoRestaurar = true;
bool SqlFD_ErroMensagens = true;
int SqlFD_ErroTentativas = 5;

namespace {

std::map<const TFDConnection*, int>& Usuarios()
{
    static std::map<const TFDConnection*, int> m;
    return m;
}

} // namespace

int SqlFD_ConexaoUsuarios(const TFDConnection& conexao)
{
    auto it = Usuarios().find(&conexao);
    return it == Usuarios().end() ? 0 : it->second;
}

bool SqlFD_ConexaoUsar(TFDConnection& conexao)
{
    ++Usuarios()[&conexao];
    if (!conexao.Connected())
        conexao.Connect();
    return true;
}

bool SqlFD_ConexaoLiberar(TFDConnection& conexao)
{
    if (--Usuarios()[&conexao] <= 0) {
        Usuarios().erase(&conexao);
        if (conexao.Connected())
            conexao.Disconnect();
    }
    return true;
}

bool SqlFD_TransacaoCriar(TFDConnection& conexao, std::unique_ptr<TFDTransaction>& transacao)
{
    transacao = std::make_unique<TFDTransaction>(conexao);
    return SqlFD_ConexaoUsar(conexao);
}

bool SqlFD_TransacaoLiberar(TFDConnection& conexao, std::unique_ptr<TFDTransaction>& transacao)
{
    transacao.reset();
    return SqlFD_ConexaoLiberar(conexao);
}

bool SqlFD_QueryCriar(TFDConnection& conexao, std::unique_ptr<TFDQuery>& query, TFDTransaction* transacao)
{
    query = transacao ? std::make_unique<TFDQuery>(conexao, *transacao) : std::make_unique<TFDQuery>(conexao);
    return SqlFD_ConexaoUsar(conexao);
}

bool SqlFD_QueryLiberar(TFDConnection& conexao, std::unique_ptr<TFDQuery>& query)
{
    if (query)
        query->Close();
    query.reset();
    return SqlFD_ConexaoLiberar(conexao);
}

bool SqlFD_TransacaoIniciar(TFDTransaction& transacao)
{
    if (!transacao.Active())
        transacao.StartTransaction();
    return transacao.Active();
}

TSqlFDQueryLocal::TSqlFDQueryLocal(TFDConnection& conexao, TFDTransaction* transacao) : m_conexao(conexao)
{
    SqlFD_QueryCriar(conexao, m_query, transacao);
}

TSqlFDQueryLocal::~TSqlFDQueryLocal()
{
    SqlFD_QueryLiberar(m_conexao, m_query);
}

TSqlFDTransacaoLocal::TSqlFDTransacaoLocal(TFDConnection& conexao) : m_conexao(conexao)
{
    SqlFD_TransacaoCriar(conexao, m_transacao);
}

TSqlFDTransacaoLocal::~TSqlFDTransacaoLocal()
{
    SqlFD_TransacaoLiberar(m_conexao, m_transacao);
}

// Placeholder bodies: plain runs without the retry, log and message policy.

int64_t SqlFD_GeradorConexao(TFDConnection& conexao, const std::string& gerador, int incremento)
{
    TSqlFDQueryLocal q(conexao);
    if (!SqlFD_Abrir(*q, "SELECT GEN_ID (" + gerador + ", " + std::to_string(incremento) + ") FROM RDB$DATABASE"))
        throw Exception(SqlFD_UltimoErro);
    return q->FieldByName("GEN_ID").AsLargeInt();
}

int64_t SqlFD_Gerador(const std::string& gerador, int incremento)
{
    return SqlFD_GeradorConexao(shell::DmMasterFireDAC->ConexaoPrincipal, gerador, incremento);
}

bool SqlFD_Abrir(TFDQuery& query, const std::string& sql, bool buscarTodos, bool semCursorEspera, bool fatal)
{
    return SqlFD_Abrir(query, sql, TSqlParametros(), buscarTodos, semCursorEspera, fatal);
}

bool SqlFD_Abrir(TFDQuery& query, const std::string& sql, const TSqlParametros& parametros, bool buscarTodos,
                 bool semCursorEspera, bool fatal)
{
    query.Close();
    query.SQL(sql);
    for (const auto& [nome, valor] : parametros)
        query.ParamByName(nome).Value(valor);
    return SqlFD_AbrirAtual(query, buscarTodos, semCursorEspera, fatal);
}

bool SqlFD_AbrirAtual(TFDQuery& query, bool buscarTodos, bool, bool)
{
    try {
        query.Open();
        if (buscarTodos) {
            query.Last();
            query.First();
        }
        return !query.IsEmpty();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        SqlFD_UltimoErro = e.what();
        return false;
    }
}

bool SqlFD_Executar(TFDQuery& query, const std::string& sql, bool semCursorEspera)
{
    return SqlFD_Executar(query, sql, TSqlParametros(), semCursorEspera);
}

bool SqlFD_Executar(TFDQuery& query, const std::string& sql, const TSqlParametros& parametros, bool semCursorEspera)
{
    query.Close();
    query.SQL(sql);
    for (const auto& [nome, valor] : parametros)
        query.ParamByName(nome).Value(valor);
    return SqlFD_ExecutarAtual(query, semCursorEspera, true);
}

bool SqlFD_ExecutarAtual(TFDQuery& query, bool semCursorEspera, bool fecharNoErro)
{
    return SqlFD_ExecutarArray(query, 0, semCursorEspera, fecharNoErro);
}

bool SqlFD_ExecutarArray(TFDQuery& query, int tamanhoArray, bool, bool)
{
    Sql_ChaveDuplicada = false;
    try {
        if (tamanhoArray > 0)
            query.Execute(tamanhoArray);
        else
            query.ExecSQL();
        return true;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        SqlFD_UltimoErro = e.what();
        return false;
    }
}

void SqlFD_ErroModoPadrao(bool limparUltimoErro)
{
    SqlFD_ErroAutoRestaurar = true;
    SqlFD_ErroMensagens = true;
    SqlFD_ErroTentativas = 5;
    if (limparUltimoErro)
        SqlFD_UltimoErro.clear();
}

void SqlFD_LogErro(const std::string& erro, const std::string& sql, std::string& arquivo)
{
    Sql_LogErroPilha("FireDAC", erro, sql, nullptr, {}, arquivo);
}

} // namespace core
