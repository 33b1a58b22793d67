// bibliotecaDBFireDAC.cpp - SQL on the second stack, under the failure rule of bibliotecaDB.
#include "core/bibliotecaDBFireDAC.h"
#include "plataforma/sistema/Excecoes.h"
#include <map>

namespace core {

// Runs every statement on this stack as a lambda handed to Sql_PilhaTentar together with kPilhaFD,
// so opening and executing share one failure rule. The overloads narrow step by step: text and
// parameters are loaded by Preparar, then SqlFD_AbrirAtual or SqlFD_ExecutarArray runs what the
// query holds, and a retry calls that last step again. Queries and transactions count as users in
// a map keyed by connection address, so each creation needs one release on the same connection.
// The local classes pair the two by scope.
std::string SqlFD_UltimoErro;
bool SqlFD_ErroAutoRestaurar = true;
bool SqlFD_ErroMensagens = true;
int SqlFD_ErroTentativas = 5;
std::function<TFDConnection*()> SqlFD_Principal;

namespace {

// Stands after the option variables it is built from: within one source file, globals are
// initialized in the order they are defined.
const TSqlPilha kPilhaFD{"FireDAC", SqlFD_UltimoErro, SqlFD_ErroAutoRestaurar, SqlFD_ErroMensagens,
                       SqlFD_ErroTentativas, "[FireDAC][Phys][FB]", "\r\nDados já importados."};

// Being local to the function, the map is created on first use. It has no lock, so calls have to
// come from one thread.
std::map<const TFDConnection*, int>& Usuarios()
{
    static std::map<const TFDConnection*, int> m;
    return m;
}

} // namespace

int SqlFD_ConexaoUsuarios(const TFDConnection& conexao)
{
    // Looked up with find, since the index operator would add an entry for a connection that has
    // no users.
    auto it = Usuarios().find(&conexao);
    return it == Usuarios().end() ? 0 : it->second;
}

bool SqlFD_ConexaoUsar(TFDConnection& conexao)
{
    // Counted once connected: a connect that fails leaves no user behind to keep the connection open.
    if (!conexao.Connected())
        conexao.Connect();
    // A connection not yet in the map starts at 0, so its first user makes the count 1.
    ++Usuarios()[&conexao];
    return true;
}

bool SqlFD_ConexaoLiberar(TFDConnection& conexao)
{
    // With two users, the first release leaves 1 and the connection open; the second reaches 0,
    // drops the entry and disconnects.
    if (--Usuarios()[&conexao] <= 0) {
        // The key is only an address: a later connection created at the same one must start from
        // zero.
        Usuarios().erase(&conexao);
        if (conexao.Connected())
            conexao.Disconnect();
    }
    return true;
}

bool SqlFD_TransacaoCriar(TFDConnection& conexao, std::unique_ptr<TFDTransaction>& transacao)
{
    // If the connection fails to open in the next call, the exception leaves the object in
    // transacao but no user counted.
    transacao = std::make_unique<TFDTransaction>(conexao);
    return SqlFD_ConexaoUsar(conexao);
}

bool SqlFD_TransacaoLiberar(TFDConnection& conexao, std::unique_ptr<TFDTransaction>& transacao)
{
    // Destroyed before the release, which may close the connection the transaction works on.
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
    // A null query is accepted, but the count still goes down, so this is called once for each
    // SqlFD_QueryCriar.
    if (query)
        query->Close();
    query.reset();
    return SqlFD_ConexaoLiberar(conexao);
}

bool SqlFD_TransacaoIniciar(TFDTransaction& transacao)
{
    // An active transaction is joined as it is, never restarted.
    if (!transacao.Active())
        transacao.StartTransaction();
    return transacao.Active();
}

TSqlFDQueryLocal::TSqlFDQueryLocal(TFDConnection& conexao, TFDTransaction* transacao) : m_conexao(conexao)
{
    // If connecting raises here, the destructor does not run, which is right: the query is freed
    // by its pointer and no user was counted.
    SqlFD_QueryCriar(conexao, m_query, transacao);
}

TSqlFDQueryLocal::~TSqlFDQueryLocal()
{
    SqlFD_QueryLiberar(m_conexao, m_query);
}

// Declare it before the queries that use it: locals are destroyed in reverse order, so the queries
// go first.
TSqlFDTransacaoLocal::TSqlFDTransacaoLocal(TFDConnection& conexao) : m_conexao(conexao)
{
    SqlFD_TransacaoCriar(conexao, m_transacao);
}

TSqlFDTransacaoLocal::~TSqlFDTransacaoLocal()
{
    SqlFD_TransacaoLiberar(m_conexao, m_transacao);
}

namespace {

// An array run under auto-commit goes in one transaction of its own, committed here: a lost connection
// before the commit leaves nothing saved, so the whole array may run again; one lost during the commit
// leaves the outcome unknown (the engine marks the error) and is not run again.
void ExecutarLote(TFDQuery& query, int tamanhoArray)
{
    MotorConexao* c = query.Conexao();
    if (c && !c->Connected())
        c->Connect();
    MotorTransacao* tr = query.Transacao() ? query.Transacao() : c ? &c->TransacaoPadrao() : nullptr;
    // With a transaction already open or auto-commit off, the commit belongs to the caller, so the
    // array runs without one of its own.
    if (!c || !tr || tr->Active() || !query.AutoCommit() || !c->AutoCommit()) {
        query.Execute(tamanhoArray);
        return;
    }
    tr->StartTransaction();
    try {
        query.Execute(tamanhoArray);
    } catch (...) {
        // A failing rollback is swallowed so that the first error, the one the retry rule must
        // judge, is the one rethrown.
        if (tr->Active()) {
            try {
                tr->Rollback();
            } catch (const EDatabaseError&) {
            }
        }
        throw;
    }
    // Outside the try: a failed commit goes straight to the caller without a rollback attempt.
    tr->Commit();
}

void Preparar(TFDQuery& query, const std::string& sql, const TSqlParametros& parametros)
{
    // Closed before the text changes, and the text is set before the values, since parameters are
    // found by the names in it. This runs ahead of Sql_PilhaTentar, so an exception here goes
    // straight to the caller.
    query.Close();
    query.SQL(sql);
    for (const auto& [nome, valor] : parametros)
        query.ParamByName(nome).Value(valor);
}

} // namespace

int64_t SqlFD_GeradorConexao(TFDConnection& conexao, const std::string& gerador, int incremento)
{
    TSqlFDQueryLocal q(conexao);
    std::string nome;
    // The name goes into the statement's text: one that is no plain identifier is a fault of the caller.
    const bool valido = Sql_PilhaTentar(
        kPilhaFD, TSqlSemantica::Escrita, *q, false, false,
        [&](bool&) {
            nome = SQL_Identificador(gerador);
            return true;
        },
        [] { return false; });
    if (!valido)
        throw Exception(SqlFD_UltimoErro);
    // RDB$DATABASE holds exactly one row, so false here means a failure, not an empty result.
    // GEN_ID works outside transactions: a number taken is not given back by a rollback, and an
    // increment of 0 reads the current value without moving it.
    if (!SqlFD_Abrir(*q, "SELECT GEN_ID (" + nome + ", " + std::to_string(incremento) + ") FROM RDB$DATABASE"))
        throw Exception(SqlFD_UltimoErro);
    return q->FieldByName("GEN_ID").AsLargeInt();
}

TFDConnection& SqlFD_ConexaoPrincipal()
{
    // Tested first because calling an empty std::function raises bad_function_call instead of the
    // message below.
    TFDConnection* conexao = SqlFD_Principal ? SqlFD_Principal() : nullptr;
    if (!conexao)
        throw Exception("A conexão principal não está disponível.");
    return *conexao;
}

int64_t SqlFD_Gerador(const std::string& gerador, int incremento)
{
    return SqlFD_GeradorConexao(SqlFD_ConexaoPrincipal(), gerador, incremento);
}

bool SqlFD_Abrir(TFDQuery& query, const std::string& sql, bool buscarTodos, bool semCursorEspera, bool fatal)
{
    return SqlFD_Abrir(query, sql, TSqlParametros(), buscarTodos, semCursorEspera, fatal);
}

bool SqlFD_Abrir(TFDQuery& query, const std::string& sql, const TSqlParametros& parametros, bool buscarTodos,
                 bool semCursorEspera, bool fatal)
{
    Preparar(query, sql, parametros);
    return SqlFD_AbrirAtual(query, buscarTodos, semCursorEspera, fatal);
}

bool SqlFD_AbrirAtual(TFDQuery& query, bool buscarTodos, bool semCursorEspera, bool fatal)
{
    // A retry runs the text and the parameter values already in the query.
    return Sql_PilhaTentar(
        kPilhaFD, TSqlSemantica::Leitura, query, semCursorEspera, false,
        [&](bool&) {
            // Drops a sort left from an earlier use of the query, so the rows come in the
            // statement's own order.
            query.IndexFieldNames("");
            // Open prepares the statement itself, inside the engine's lost-connection handling.
            query.Open();
            // Going to the last row forces every row to be fetched; the cursor then returns to the
            // first, where callers expect it.
            if (buscarTodos) {
                query.Last();
                query.First();
            }
            return !query.IsEmpty();
        },
        [&] { return SqlFD_AbrirAtual(query, buscarTodos, semCursorEspera, fatal); });
}

bool SqlFD_Executar(TFDQuery& query, const std::string& sql, bool semCursorEspera)
{
    return SqlFD_Executar(query, sql, TSqlParametros(), semCursorEspera);
}

bool SqlFD_Executar(TFDQuery& query, const std::string& sql, const TSqlParametros& parametros, bool semCursorEspera,
                    bool fecharNoErro)
{
    Preparar(query, sql, parametros);
    return SqlFD_ExecutarAtual(query, semCursorEspera, fecharNoErro);
}

bool SqlFD_ExecutarAtual(TFDQuery& query, bool semCursorEspera, bool fecharNoErro)
{
    return SqlFD_ExecutarArray(query, 0, semCursorEspera, fecharNoErro);
}

bool SqlFD_ExecutarArray(TFDQuery& query, int tamanhoArray, bool semCursorEspera, bool fecharNoErro)
{
    // Cleared on each run, retries included, so that a true value afterwards belongs to this
    // statement.
    Sql_ChaveDuplicada = false;
    return Sql_PilhaTentar(
        kPilhaFD, TSqlSemantica::Escrita, query, semCursorEspera, fecharNoErro,
        [&](bool&) {
            // SqlFD_ExecutarAtual passes 0, which takes the plain single execution.
            if (tamanhoArray > 0)
                ExecutarLote(query, tamanhoArray);
            else
                query.ExecSQL();
            return true;
        },
        // Again over the whole array.
        [&] { return SqlFD_ExecutarArray(query, tamanhoArray, semCursorEspera, fecharNoErro); });
}

void SqlFD_ErroModoPadrao(bool limparUltimoErro)
{
    Sql_PilhaModoPadrao(kPilhaFD, limparUltimoErro);
}

const TSqlPilha& SqlFD_Pilha() { return kPilhaFD; }

void SqlFD_LogErro(const std::string& erro, const std::string& sql, std::string& arquivo)
{
    Sql_LogErroPilha("FireDAC", erro, sql, nullptr, {}, arquivo);
}

} // namespace core
