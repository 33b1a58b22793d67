// bibliotecaDB.cpp - SQL execution with its retry, log and message policy.
#include "core/bibliotecaDB.h"
#include "core/biblioteca.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaDisco.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "estado/Sessao.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/windows/Pastas.h"
#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <set>

namespace core {

std::string Sql_UltimoErro;
bool Sql_ErroAutoRestaurar = true;
bool Sql_ErroMensagens = true;
int Sql_ErroTentativas = 5;
bool Sql_ChaveDuplicada = false;
std::function<TIBCConnection*()> Db_ConexaoPrincipal;
TDateTime Sql_TempoAbertura = 0;

namespace {

constexpr int kPausaPerdaMs = 5000;
constexpr int kTentativasPadrao = 5;

const TSqlPilha kPilha{"IbDac", Sql_UltimoErro, Sql_ErroAutoRestaurar, Sql_ErroMensagens, Sql_ErroTentativas, "", ""};

// Puts the screen cursor back however the routine ends.
struct CursorPadraoNoFim {
    bool ativo;
    ~CursorPadraoNoFim()
    {
        if (ativo)
            Cursor_EsperaSql(false);
    }
};

void MostrarErro(const std::string& texto)
{
    Msg_Erro(texto, {Sql_MsgLargura, Sql_MsgAltura});
}

// The transaction a statement of ds would run in holds earlier work: a lost connection has rolled it back
// on the server, so running only this statement again would save half of it.
bool EmTransacaoExplicita(TSQLDataSet& ds)
{
    MotorConexao* c = ds.Conexao();
    if (!c || !c->Connected())
        return false;
    MotorTransacao* t = ds.Transacao() ? ds.Transacao() : &c->TransacaoPadrao();
    return t->Active();
}

std::vector<std::string> SegredosDe(MotorConexao* c)
{
    std::vector<std::string> s;
    if (c && !c->Password().empty())
        s.push_back(c->Password());
    return s;
}

// Off the screen's thread (a worker with a connection of its own) nothing of the screen may be touched: no
// cursor, wait window, box or event loop. There a failure is logged and raised to the worker's own handling.
bool NaLinhaDaTela()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

[[noreturn]] void RelancarForaDaTela(const char* pilha, const Exception& e, const std::string& sql,
                                     const TParams* params, MotorConexao* conexao)
{
    std::string arquivo;
    Sql_LogErroPilha(pilha, e.what(), sql, params, SegredosDe(conexao), arquivo);
    throw;
}

struct Falha {
    TSqlSemantica semantica;
    bool perdida;             // the engine said the link is gone
    bool podeRepetir;         // no earlier work of an explicit transaction at stake
    bool fecharNoErro;
    TSQLDataSet* ds;          // for the log's SQL text and parameters; none for a transaction start
    std::vector<std::string> segredos;
};

// The failure rule, the stack's last error holding the engine's text; repetir runs the same routine again.
bool TratarFalha(const TSqlPilha& p, const Falha& f, const std::function<bool()>& repetir)
{
    const bool perdida = f.perdida || Sql_ErroConexaoPerdida(p.ultimoErro);
    if (perdida && f.podeRepetir && p.tentativas >= 1) {
        Sleep(kPausaPerdaMs);
        --p.tentativas;
        return repetir();
    }
    if (p.autoRestaurar)
        Sql_PilhaModoPadrao(p, false);
    const std::string sql = f.ds ? f.ds->SQL() : std::string();
    const TParams* params = f.ds ? &f.ds->Params() : nullptr;
    std::string arquivo;
    Sql_LogErroPilha(p.nome, p.ultimoErro, sql, params, f.segredos, arquivo);
    const bool chave = !perdida && f.semantica == TSqlSemantica::Escrita &&
                       p.ultimoErro.find("violation of PRIMARY or UNIQUE KEY constraint") != std::string::npos;
    p.ultimoErro = Erro_Traduzir(p.ultimoErro);
    if (perdida) {
        if (p.mensagens)
            MostrarErro(p.ultimoErro);
        // The transaction's earlier work is gone (or its commit's outcome unknown): a caller that counts on
        // close-on-error checks no result and would go on saving the rest of it in a new one. Its action is
        // abandoned; the program goes on.
        if (!f.podeRepetir && f.fecharNoErro)
            Abort();
        return false;
    }
    if (chave) {
        MostrarErro(p.ultimoErro + p.textoChave);
        Sql_ChaveDuplicada = true;
        return false;
    }
    if (f.semantica != TSqlSemantica::Escrita) {
        if (p.mensagens)
            MostrarErro(p.ultimoErro);
        return false;
    }
    MostrarErro("Não foi possível executar uma query,\r\ninforme a equipe de desenvolvimento e passe o log \r\n\"" +
                arquivo + "\"\r\npara análise.\r\n\r\n" + p.ultimoErro);
    if (f.fecharNoErro) {
        Application->Terminate();
        Abort();
    }
    return false;
}

// What every routine does with a failure before the rule: the wait window and cursor go (statements
// only), the engine's text is kept, the window comes forward. True when the engine says the link is gone.
bool AoFalhar(const TSqlPilha& p, const Exception& e, bool comCursor, bool semCursorEspera, bool leitura)
{
    if (comCursor && !semCursorEspera)
        Aguarde_Exibir(false);
    p.ultimoErro = e.what();
    if (leitura && *p.prefixoLeitura)
        p.ultimoErro = SubstituiTexto(p.ultimoErro, p.prefixoLeitura, "");
    if (comCursor)
        Cursor_EsperaSql(false);
    Application->ProcessMessages();
    Application->BringToFront();
    const auto* db = dynamic_cast<const EDatabaseError*>(&e);
    return db && db->ConexaoPerdida();
}

// A new text in the statement, with the values of its parameters when given.
void Preparar(TSQLDataSet& ds, const std::string& sql, const TSqlParametros* parametros)
{
    ds.Close();
    ds.SQL(sql);
    if (parametros)
        for (const auto& [nome, valor] : *parametros)
            ds.ParamByName(nome).Value(valor);
}

bool Abrir(TIBCQuery& query, const std::string& sql, const TSqlParametros* parametros, bool buscarTodos,
           bool semCursorEspera)
{
    const TDateTime inicio = Now();
    struct TempoNoFim {
        TDateTime inicio;
        ~TempoNoFim() { Sql_TempoAbertura = Now() - inicio; }
    } tempo{inicio};
    Sql_UltimoErro.clear();
    return Sql_PilhaTentar(
        kPilha, TSqlSemantica::Leitura, query, semCursorEspera, false,
        [&](bool&) {
            query.IndexFieldNames("");
            Preparar(query, sql, parametros);
            // Open prepares the statement itself, inside the engine's lost-connection handling.
            query.Open();
            if (buscarTodos) {
                query.Last();
                query.First();
            }
            return true;
        },
        [&] { return Abrir(query, sql, parametros, buscarTodos, semCursorEspera); });
}

} // namespace

void Sql_PilhaModoPadrao(const TSqlPilha& pilha, bool limparUltimoErro)
{
    pilha.autoRestaurar = true;
    pilha.mensagens = true;
    pilha.tentativas = kTentativasPadrao;
    if (limparUltimoErro)
        pilha.ultimoErro.clear();
}

bool Sql_PilhaTentar(const TSqlPilha& pilha, TSqlSemantica semantica, TSQLDataSet& ds, bool semCursorEspera,
                     bool fecharNoErro, const std::function<bool(bool& repetivel)>& trabalho,
                     const std::function<bool()>& repetir)
{
    if (!NaLinhaDaTela()) {
        bool repetivel = false;
        try {
            return trabalho(repetivel);
        } catch (const EAbort&) {
            throw;
        } catch (const Exception& e) {
            RelancarForaDaTela(pilha.nome, e, ds.SQL(), &ds.Params(), ds.Conexao());
        }
    }
    if (!semCursorEspera)
        Cursor_EsperaSql(true);
    // A read puts the default cursor back even when it set none.
    CursorPadraoNoFim cursor{!semCursorEspera || semantica == TSqlSemantica::Leitura};
    bool repetivel = !EmTransacaoExplicita(ds);
    try {
        const bool r = trabalho(repetivel);
        if (pilha.autoRestaurar)
            Sql_PilhaModoPadrao(pilha, true);
        return r;
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        const bool perdida = AoFalhar(pilha, e, true, semCursorEspera, semantica == TSqlSemantica::Leitura);
        // A commit whose answer was lost may have saved the work: it is not run again.
        const auto* db = dynamic_cast<const EDatabaseError*>(&e);
        if (db && db->ResultadoIncerto())
            repetivel = false;
        Falha f{semantica, perdida, repetivel, fecharNoErro, &ds, SegredosDe(ds.Conexao())};
        return TratarFalha(pilha, f, repetir);
    }
}

bool Sql_ErroConexaoPerdida(const std::string& mensagem)
{
    // The texts of a refused link and of one that broke while working alike.
    return ErroTraduz_EhConexaoPerdida(mensagem);
}

void Sql_ErroModoPadrao(bool limparUltimoErro)
{
    Sql_PilhaModoPadrao(kPilha, limparUltimoErro);
}

const TSqlPilha& Sql_Pilha() { return kPilha; }

void Sql_ErroModoSilencioso()
{
    Sql_ErroAutoRestaurar = false;
    Sql_ErroMensagens = false;
    Sql_ErroTentativas = 0;
    Sql_UltimoErro.clear();
}

namespace {

template <class Componente>
bool Criar(TIBCConnection& conexao, std::unique_ptr<Componente>& componente, TIBCTransaction* transacao)
{
    componente = std::make_unique<Componente>(conexao);
    componente->AutoCommit(!transacao);
    if (transacao)
        componente->Transaction(transacao);
    return true;
}

} // namespace

bool Sql_QueryCriar(TIBCConnection& conexao, std::unique_ptr<TIBCQuery>& query, TIBCTransaction* transacao)
{
    return Criar(conexao, query, transacao);
}

bool Sql_IbcSqlCriar(TIBCConnection& conexao, std::unique_ptr<TIBCSQL>& comando, TIBCTransaction* transacao)
{
    return Criar(conexao, comando, transacao);
}

bool Sql_TransacaoCriar(TIBCConnection& conexao, std::unique_ptr<TIBCTransaction>& transacao)
{
    transacao = std::make_unique<TIBCTransaction>(conexao);
    transacao->DefaultCloseAction(taRollbackRetaining);
    return true;
}

bool Sql_ConexaoClonar(MotorConexao& conexao, std::unique_ptr<TIBCConnection>& clone)
{
    auto c = std::make_unique<TIBCConnection>();
    c->AutoCommit(conexao.AutoCommit());
    c->Username(conexao.Username());
    c->Password(conexao.Password());
    c->Server(conexao.Server());
    c->Port(conexao.Port());
    c->Database(conexao.Database());
    c->ClientLibrary(conexao.ClientLibrary());
    // The same link security as the original, so that a server that asks for it accepts the clone too.
    c->AuthPlugins(conexao.AuthPlugins());
    c->WireCrypt(conexao.WireCrypt());
    c->Connect();
    clone = std::move(c);
    return true;
}

bool Sql_ConexaoAbrir(TIBCConnection& conexao, bool mostrarErro)
{
    try {
        conexao.Connect();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        if (mostrarErro)
            MostrarErro(Erro_Traduzir(e.what()));
        return false;
    }
    return conexao.Connected();
}

bool Sql_ConexaoFechar(TIBCConnection& conexao)
{
    if (conexao.Connected())
        conexao.Disconnect();
    return true;
}

bool Sql_TransacaoIniciar(TIBCTransaction& transacao)
{
    Sql_UltimoErro.clear();
    try {
        TIBCConnection* c = transacao.DefaultConnection();
        if (c && !c->Connected()) {
            c->Close();
            c->Connect();
        }
        // The options stay as they are: this runs inside other statements too (the main connection starts
        // its sale transaction on every reconnect), whose retries must not be counted again.
        if (!transacao.Active())
            transacao.StartTransaction();
        return transacao.Active();
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        if (!NaLinhaDaTela())
            RelancarForaDaTela(kPilha.nome, e, "", nullptr, transacao.DefaultConnection());
        const bool perdida = AoFalhar(kPilha, e, false, true, false);
        // Nothing ran in it yet: starting again after a lost connection loses nothing.
        Falha f{TSqlSemantica::Transacao, perdida, true, false, nullptr,
                SegredosDe(transacao.DefaultConnection())};
        return TratarFalha(kPilha, f, [&] { return Sql_TransacaoIniciar(transacao); });
    }
}

bool Sql_Abrir(TIBCQuery& query, const std::string& sql, bool buscarTodos, bool semCursorEspera)
{
    return Abrir(query, sql, nullptr, buscarTodos, semCursorEspera);
}

bool Sql_Abrir(TIBCQuery& query, const std::string& sql, const TSqlParametros& parametros, bool buscarTodos,
               bool semCursorEspera)
{
    return Abrir(query, sql, &parametros, buscarTodos, semCursorEspera);
}

bool Sql_TabelaExiste(TIBCConnection& conexao, const std::string& tabela)
{
    TIBCQuery q(conexao);
    const bool existe = Sql_Abrir(q, "select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :T",
                                  {{"T", TValor(UpperCase(tabela))}}) &&
                        !q.Eof();
    q.Close();
    return existe;
}

bool Sql_ExecutarComponente(TDataSet& componente, bool semCursorEspera, bool fecharNoErro)
{
    TSQLDataSet* ds = dynamic_cast<TIBCQuery*>(&componente);
    if (!ds)
        ds = dynamic_cast<TIBCSQL*>(&componente);
    if (!ds) {
        Msg_Informacao("Não foi possível executar o SQL no componente '" + componente.Name() + "'!", cCaixaPadrao);
        return false;
    }
    Sql_ChaveDuplicada = false;
    Sql_UltimoErro.clear();
    return Sql_PilhaTentar(
        kPilha, TSqlSemantica::Escrita, *ds, semCursorEspera, fecharNoErro,
        [&](bool&) {
            ds->ExecSQL();
            return true;
        },
        [&] { return Sql_ExecutarComponente(componente, semCursorEspera, fecharNoErro); });
}

bool Sql_ExecutarAtual(TIBCQuery& query, bool semCursorEspera, bool fecharNoErro)
{
    return Sql_ExecutarComponente(query, semCursorEspera, fecharNoErro);
}

bool Sql_Executar(TIBCQuery& query, const std::string& sql, bool semCursorEspera, bool fecharNoErro)
{
    Preparar(query, sql, nullptr);
    return Sql_ExecutarAtual(query, semCursorEspera, fecharNoErro);
}

bool Sql_Executar(TIBCQuery& query, const std::string& sql, const TSqlParametros& parametros, bool semCursorEspera,
                  bool fecharNoErro)
{
    Preparar(query, sql, &parametros);
    return Sql_ExecutarAtual(query, semCursorEspera, fecharNoErro);
}

bool Sql_ExecutarIbcSqlAtual(TIBCSQL& comando, bool semCursorEspera, bool fecharNoErro)
{
    return Sql_ExecutarComponente(comando, semCursorEspera, fecharNoErro);
}

bool Sql_ExecutarIbcSql(TIBCSQL& comando, const std::string& sql, bool semCursorEspera, bool fecharNoErro)
{
    Preparar(comando, sql, nullptr);
    return Sql_ExecutarIbcSqlAtual(comando, semCursorEspera, fecharNoErro);
}

bool Sql_ExecutarIbcSql(TIBCSQL& comando, const std::string& sql, const TSqlParametros& parametros,
                        bool semCursorEspera, bool fecharNoErro)
{
    Preparar(comando, sql, &parametros);
    return Sql_ExecutarIbcSqlAtual(comando, semCursorEspera, fecharNoErro);
}

// ---------------------------------------------------------------- secrets

namespace {

enum class Tipo { Nome, NomeAspas, Literal, Numero, Parametro, Sinal };

struct Token {
    Tipo tipo;
    size_t inicio, fim;  // [inicio, fim) in the text
    std::string valor;   // name (unquoted, as written), literal content, or the sign
};

bool CaractereDeNome(unsigned char c)
{
    return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80;
}

std::vector<Token> Tokens(const std::string& s)
{
    std::vector<Token> r;
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (c == '-' && i + 1 < n && s[i + 1] == '-') {
            while (i < n && s[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
            size_t f = s.find("*/", i + 2);
            i = f == std::string::npos ? n : f + 2;
        } else if (c == '\'' || c == '"') {
            const char q = char(c);
            size_t j = i + 1;
            std::string v;
            while (j < n) {
                if (s[j] == q) {
                    if (j + 1 < n && s[j + 1] == q) {
                        v += q;
                        j += 2;
                        continue;
                    }
                    break;
                }
                v += s[j++];
            }
            const size_t fim = j < n ? j + 1 : n;
            r.push_back({q == '\'' ? Tipo::Literal : Tipo::NomeAspas, i, fim, v});
            i = fim;
        } else if (c == ':' && i + 1 < n && CaractereDeNome(static_cast<unsigned char>(s[i + 1])) &&
                   !std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
            size_t j = i + 1;
            while (j < n && CaractereDeNome(static_cast<unsigned char>(s[j])))
                ++j;
            r.push_back({Tipo::Parametro, i, j, s.substr(i + 1, j - i - 1)});
            i = j;
        } else if (std::isdigit(c) || (c == '.' && i + 1 < n && std::isdigit(static_cast<unsigned char>(s[i + 1])))) {
            size_t j = i;
            while (j < n && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '.'))
                ++j;
            r.push_back({Tipo::Numero, i, j, s.substr(i, j - i)});
            i = j;
        } else if (CaractereDeNome(c)) {
            size_t j = i;
            while (j < n && CaractereDeNome(static_cast<unsigned char>(s[j])))
                ++j;
            r.push_back({Tipo::Nome, i, j, s.substr(i, j - i)});
            i = j;
        } else {
            static const char* duplos[] = {"<>", "!=", ":=", "==", ">=", "<=", "^="};
            std::string sinal(1, char(c));
            for (const char* d : duplos)
                if (s.compare(i, 2, d) == 0)
                    sinal = d;
            r.push_back({Tipo::Sinal, i, i + sinal.size(), sinal});
            i += sinal.size();
        }
    }
    return r;
}

bool EhNome(const Token& t) { return t.tipo == Tipo::Nome || t.tipo == Tipo::NomeAspas; }
bool EhSinal(const Token& t, const char* s) { return t.tipo == Tipo::Sinal && t.valor == s; }
bool EhPalavra(const Token& t, const char* p) { return t.tipo == Tipo::Nome && UpperCase(t.valor) == p; }

// "[name|value]" of a named setting whose name is a secret.
bool AjusteSecreto(const std::string& v, size_t& barra)
{
    if (v.size() < 3 || v.front() != '[' || v.back() != ']')
        return false;
    barra = v.find('|');
    return barra != std::string::npos && Sql_NomeSecreto(v.substr(1, barra - 1));
}

struct Troca {
    size_t inicio, fim;
    std::string texto;
};

// What the log must hide of one statement: its replaced values, the parameters bound to secret columns and,
// when a secret is named in a shape not understood, every value (tudo).
struct Mascara {
    std::vector<Troca> trocas;
    std::set<std::string> parametros;
    bool tudo = false;
};

void OcultarValor(const Token& t, Mascara& m)
{
    if (t.tipo == Tipo::Literal)
        m.trocas.push_back({t.inicio, t.fim, "'***'"});
    else if (t.tipo == Tipo::NomeAspas)
        m.trocas.push_back({t.inicio, t.fim, "\"***\""});
    else if (t.tipo == Tipo::Numero)
        m.trocas.push_back({t.inicio, t.fim, "***"});
    else if (t.tipo == Tipo::Parametro)
        m.parametros.insert(UpperCase(t.valor));
}

// Every literal, number and parameter of [a, b); quoted names there are names.
void OcultarFaixa(const std::vector<Token>& tk, size_t a, size_t b, Mascara& m)
{
    for (size_t j = a; j < b && j < tk.size(); ++j)
        if (tk[j].tipo != Tipo::NomeAspas)
            OcultarValor(tk[j], m);
}

bool EhAlgumaPalavra(const Token& t, std::initializer_list<const char*> palavras)
{
    for (const char* p : palavras)
        if (EhPalavra(t, p))
            return true;
    return false;
}

// Words before "(" that open no function call.
bool AbreSemFuncao(const Token& t)
{
    return EhAlgumaPalavra(t, {"VALUES", "IN", "AND", "OR", "NOT", "WHERE", "SELECT", "ON", "WHEN", "THEN",
                               "ELSE", "SET", "MATCHING", "EXISTS", "RETURNING", "INSERT", "USING", "FROM",
                               "JOIN", "AS", "BETWEEN", "CASE", "DISTINCT", "ALL", "ANY", "SOME", "BY"});
}

// The "(" at i opens a function's arguments (not a column list, a procedure's or a sub-select).
bool ChamadaDeFuncao(const std::vector<Token>& tk, size_t i)
{
    if (i == 0 || !EhSinal(tk[i], "(") || tk[i - 1].tipo != Tipo::Nome || AbreSemFuncao(tk[i - 1]))
        return false;
    // "into T (", "procedure P (", "from P (": a table's columns or a procedure's arguments.
    size_t k = i - 1;
    while (k >= 2 && EhSinal(tk[k - 1], ".") && EhNome(tk[k - 2]))
        k -= 2;
    return k == 0 || !EhAlgumaPalavra(tk[k - 1], {"INTO", "PROCEDURE", "FROM", "JOIN", "TABLE", "UPDATE"});
}

size_t FechaParentese(const std::vector<Token>& tk, size_t abre)
{
    int nivel = 0;
    for (size_t j = abre; j < tk.size(); ++j) {
        if (EhSinal(tk[j], "("))
            ++nivel;
        else if (EhSinal(tk[j], ")") && --nivel == 0)
            return j;
    }
    return tk.size();
}

size_t AbreParentese(const std::vector<Token>& tk, size_t fecha)
{
    int nivel = 0;
    for (size_t j = fecha + 1; j-- > 0;) {
        if (EhSinal(tk[j], ")"))
            ++nivel;
        else if (EhSinal(tk[j], "(") && --nivel == 0)
            return j;
    }
    return tk.size();
}

// The operand that begins at j: a value, a name, a call, a parenthesis, joined by "||"; its end.
size_t OperandoAdiante(const std::vector<Token>& tk, size_t j)
{
    for (;;) {
        if (j < tk.size() && EhSinal(tk[j], "-"))
            ++j;
        if (j >= tk.size())
            return j;
        if (EhSinal(tk[j], "(")) {
            j = FechaParentese(tk, j) + 1;
        } else {
            while (j + 2 < tk.size() && EhNome(tk[j]) && EhSinal(tk[j + 1], ".") && EhNome(tk[j + 2]))
                j += 2;
            ++j;
            if (j < tk.size() && EhSinal(tk[j], "("))
                j = FechaParentese(tk, j) + 1;
        }
        if (j >= tk.size() || !EhSinal(tk[j], "|") || j + 1 >= tk.size() || !EhSinal(tk[j + 1], "|"))
            return std::min(j, tk.size());
        j += 2;
    }
}

// The operand that ends just before fim; its start.
size_t OperandoAtras(const std::vector<Token>& tk, size_t fim)
{
    size_t j = fim;
    for (;;) {
        if (j == 0)
            return 0;
        size_t k = j - 1;
        if (EhSinal(tk[k], ")")) {
            k = AbreParentese(tk, k);
            if (k >= tk.size())
                return 0;
            if (k > 0 && tk[k - 1].tipo == Tipo::Nome && !AbreSemFuncao(tk[k - 1]))
                --k;
        }
        while (k >= 2 && EhSinal(tk[k - 1], ".") && EhNome(tk[k - 2]))
            k -= 2;
        j = k;
        if (j < 2 || !EhSinal(tk[j - 1], "|") || !EhSinal(tk[j - 2], "|"))
            return j;
        j -= 2;
    }
}

bool EhComparacao(const Token& t)
{
    static const char* sinais[] = {"=", "<>", "!=", ":=", "==", "^=", "~=", "<", ">", "<=", ">=", "!<", "!>"};
    if (t.tipo == Tipo::Sinal)
        return std::any_of(std::begin(sinais), std::end(sinais), [&](const char* s) { return t.valor == s; });
    return EhAlgumaPalavra(t, {"LIKE", "CONTAINING", "STARTING", "SIMILAR", "IN", "BETWEEN"});
}

// After a secret, words that end its place without giving it a value.
bool FimNeutro(const std::vector<Token>& tk, size_t j)
{
    if (j >= tk.size() || EhSinal(tk[j], ",") || EhSinal(tk[j], ")") || EhSinal(tk[j], ";"))
        return true;
    if (EhPalavra(tk[j], "IS"))
        return j + 1 < tk.size() && (EhPalavra(tk[j + 1], "NULL") ||
                                     (EhPalavra(tk[j + 1], "NOT") && j + 2 < tk.size() && EhPalavra(tk[j + 2], "NULL")));
    return EhAlgumaPalavra(tk[j], {"FROM", "AS", "ORDER", "GROUP", "WHERE", "AND", "OR", "THEN", "ELSE", "END",
                                   "WHEN", "MATCHING", "RETURNING", "DESC", "ASC", "INTO", "VALUES",
                                   "ON", "USING", "INNER", "LEFT", "RIGHT", "JOIN", "UNION", "HAVING"});
}

// Hides the value compared with or given to the secret that ends before j; false when none is found there.
bool OcultarADireita(const std::vector<Token>& tk, size_t j, Mascara& m)
{
    if (j < tk.size() && EhPalavra(tk[j], "NOT"))
        ++j;
    if (j < tk.size() && EhPalavra(tk[j], "IS")) {
        size_t k = j + 1;
        if (k < tk.size() && EhPalavra(tk[k], "NOT"))
            ++k;
        if (k + 1 < tk.size() && EhPalavra(tk[k], "DISTINCT") && EhPalavra(tk[k + 1], "FROM")) {
            const size_t fim = OperandoAdiante(tk, k + 2);
            OcultarFaixa(tk, k + 2, fim, m);
            return true;
        }
        return false;
    }
    if (j >= tk.size() || !EhComparacao(tk[j]))
        return false;
    const bool entre = EhPalavra(tk[j], "BETWEEN");
    ++j;
    if (j < tk.size() && (EhPalavra(tk[j], "WITH") || EhPalavra(tk[j], "TO")))
        ++j;  // "starting with", "similar to"
    if (j >= tk.size())
        return false;
    if (tk[j].tipo == Tipo::NomeAspas && (j + 1 >= tk.size() || !EhSinal(tk[j + 1], "."))) {
        OcultarValor(tk[j], m);  // an engine's message quotes values so
        return true;
    }
    size_t fim = OperandoAdiante(tk, j);
    if (entre && fim < tk.size() && EhPalavra(tk[fim], "AND"))
        fim = OperandoAdiante(tk, fim + 1);
    OcultarFaixa(tk, j, fim, m);
    return true;
}

// The values of secret columns in "(cols) values (...)" or "(cols) select ...", the list opening at abre.
// False when secret columns are listed and their values cannot be placed.
bool OcultarListaInsert(const std::vector<Token>& tk, size_t abre, Mascara& m)
{
    std::vector<bool> secretas;
    bool atual = false;
    size_t j = abre + 1;
    for (; j < tk.size() && !EhSinal(tk[j], ")"); ++j) {
        if (EhSinal(tk[j], ",")) {
            secretas.push_back(atual);
            atual = false;
        } else if (EhNome(tk[j])) {
            atual = Sql_NomeSecreto(tk[j].valor);  // the last name of a qualified one counts
        }
    }
    secretas.push_back(atual);
    if (std::none_of(secretas.begin(), secretas.end(), [](bool b) { return b; }))
        return true;
    ++j;
    size_t inicio, fim;
    bool select = false;
    if (j + 1 < tk.size() && EhPalavra(tk[j], "VALUES") && EhSinal(tk[j + 1], "(")) {
        inicio = j + 2;
        fim = FechaParentese(tk, j + 1);
    } else if (j < tk.size() && (EhPalavra(tk[j], "SELECT") || (EhSinal(tk[j], "(") && j + 1 < tk.size() &&
                                                                 EhPalavra(tk[j + 1], "SELECT")))) {
        select = true;
        inicio = j + (EhSinal(tk[j], "(") ? 2 : 1);
        fim = tk.size();
        while (inicio < tk.size() && EhAlgumaPalavra(tk[inicio], {"DISTINCT", "ALL", "FIRST", "SKIP"})) {
            const bool comValor = !EhAlgumaPalavra(tk[inicio], {"DISTINCT", "ALL"});
            ++inicio;
            if (comValor)
                inicio = OperandoAdiante(tk, inicio);
        }
    } else {
        return false;
    }
    int nivel = 0;
    size_t coluna = 0;
    for (size_t k = inicio; k < fim; ++k) {
        if (EhSinal(tk[k], "(")) {
            ++nivel;
        } else if (EhSinal(tk[k], ")")) {
            if (--nivel < 0)
                break;
        } else if (nivel == 0 && EhSinal(tk[k], ",")) {
            ++coluna;
            continue;
        } else if (nivel == 0 && select && EhAlgumaPalavra(tk[k], {"FROM", "UNION"})) {
            // A second select of a union gives values too: not placed here.
            return !EhPalavra(tk[k], "UNION") &&
                   std::none_of(tk.begin() + std::ptrdiff_t(k), tk.end(),
                                [](const Token& t) { return EhPalavra(t, "UNION"); });
        }
        if (coluna < secretas.size() && secretas[coluna] && tk[k].tipo != Tipo::NomeAspas)
            OcultarValor(tk[k], m);
    }
    return true;
}

// One secret name at i: its value hidden, or the whole statement marked when its shape is not understood.
void OcultarSegredo(const std::vector<Token>& tk, size_t i, Mascara& m)
{
    size_t ini = i, fim = i + 1;
    while (ini >= 2 && EhSinal(tk[ini - 1], ".") && EhNome(tk[ini - 2]))
        ini -= 2;
    // A secret procedure or function: its arguments are secrets.
    if (fim < tk.size() && EhSinal(tk[fim], "(")) {
        const size_t fecha = FechaParentese(tk, fim);
        OcultarFaixa(tk, fim + 1, fecha, m);
        fim = std::min(fecha + 1, tk.size());
    }
    // A secret inside a function call: the call stands for it ("upper(SENHA) = ...").
    for (;;) {
        size_t k = ini, nivel = 0;
        bool achou = false;
        while (k-- > 0) {
            if (EhSinal(tk[k], ")"))
                ++nivel;
            else if (EhSinal(tk[k], "(") && nivel-- == 0) {
                achou = true;
                break;
            }
        }
        if (!achou || !ChamadaDeFuncao(tk, k))
            break;
        const size_t fecha = FechaParentese(tk, k);
        OcultarFaixa(tk, k + 1, fecha, m);
        ini = k - 1;
        fim = std::min(fecha + 1, tk.size());
    }
    bool entendido = false;
    // Given or compared to the right ("SENHA = 'x'", "password 'x'", "SENHA in (...)").
    if (OcultarADireita(tk, fim, m))
        entendido = true;
    else if (fim < tk.size() && (tk[fim].tipo == Tipo::Literal || tk[fim].tipo == Tipo::Numero)) {
        OcultarValor(tk[fim], m);
        entendido = true;
    } else if (fim + 2 < tk.size() && EhSinal(tk[fim], ",") && EhPalavra(tk[fim + 1], "VALUE")) {
        OcultarValor(tk[fim + 2], m);  // the engine's "column "X"."SENHA", value "..."" texts
        entendido = true;
    }
    // Compared from the left ("'x' = SENHA", ":P = SENHA") or named as an alias ("'x' as SENHA").
    if (ini > 0) {
        const Token& antes = tk[ini - 1];
        const bool comparado = antes.tipo == Tipo::Sinal && EhComparacao(antes) && !EhSinal(antes, "(");
        const bool apelido = EhPalavra(antes, "AS") ||
                             (antes.tipo == Tipo::Literal || antes.tipo == Tipo::Numero || antes.tipo == Tipo::Parametro);
        if (comparado || apelido) {
            const size_t fimOperando = EhPalavra(antes, "AS") || comparado ? ini - 1 : ini;
            const size_t inicio = OperandoAtras(tk, fimOperando);
            OcultarFaixa(tk, inicio, fimOperando, m);
            entendido = true;
        }
    }
    if (!entendido && !FimNeutro(tk, fim))
        m.tudo = true;
}

Mascara Analisar(const std::string& texto)
{
    const std::vector<Token> tk = Tokens(texto);
    Mascara m;
    for (size_t i = 0; i < tk.size(); ++i) {
        const Token& t = tk[i];
        if (t.tipo == Tipo::Literal) {
            size_t barra;
            if (AjusteSecreto(t.valor, barra))
                m.trocas.push_back({t.inicio, t.fim, "'" + t.valor.substr(0, barra + 1) + "***]'"});
            continue;
        }
        // A column list: "into T (cols)", the "insert (cols)" of a merge.
        if (EhPalavra(t, "INTO") || EhPalavra(t, "INSERT")) {
            size_t j = i + 1;
            if (EhPalavra(t, "INTO")) {
                // The table, maybe qualified, and an alias.
                if (j < tk.size() && EhNome(tk[j]))
                    ++j;
                while (j + 1 < tk.size() && EhSinal(tk[j], ".") && EhNome(tk[j + 1]))
                    j += 2;
                if (j < tk.size() && tk[j].tipo == Tipo::Nome &&
                    !EhAlgumaPalavra(tk[j], {"VALUES", "SELECT", "USING", "DEFAULT"}))
                    ++j;
            }
            if (j < tk.size() && EhSinal(tk[j], "(") && !OcultarListaInsert(tk, j, m))
                m.tudo = true;
            continue;
        }
        if (EhNome(t) && Sql_NomeSecreto(t.valor))
            OcultarSegredo(tk, i, m);
    }
    if (m.tudo)
        for (const Token& t : tk)
            if (t.tipo == Tipo::Literal || t.tipo == Tipo::Numero)
                OcultarValor(t, m);
    return m;
}

} // namespace

bool Sql_NomeSecreto(const std::string& nome)
{
    const std::string n = UpperCase(nome);
    static const char* partes[] = {"SENHA", "PASSWORD", "PASSWD", "SECRET", "TOKEN", "AUTHORIZATION",
                                   "KEYUSER", "APIKEY", "API_KEY", "PRIVATEKEY", "PRIVATE_KEY",
                                   "CHAVEPRIVADA", "ARQUIVOKEY"};
    for (const char* p : partes)
        if (n.find(p) != std::string::npos)
            return true;
    // Short codes count only as the last word of the name (vCfg_CNH, TEF_PIN), not as a prefix (CNH_CATEGORIA).
    const size_t f = n.find_last_of("_.$ ");
    const std::string ultima = f == std::string::npos ? n : n.substr(f + 1);
    if (ultima == "CNH" || ultima == "PIN" || ultima == "PWD")
        return true;
    return false;
}

namespace {

std::string Aplicar(const std::string& texto, std::vector<Troca> trocas)
{
    // The widest first where two begin together; one inside a replaced value is dropped.
    std::sort(trocas.begin(), trocas.end(), [](const Troca& a, const Troca& b) {
        return a.inicio != b.inicio ? a.inicio > b.inicio : a.fim > b.fim;
    });
    std::string r = texto;
    size_t limite = std::string::npos;
    for (const auto& tr : trocas) {
        if (tr.fim > limite)
            continue;  // overlaps one already made
        r.replace(tr.inicio, tr.fim - tr.inicio, tr.texto);
        limite = tr.inicio;
    }
    return r;
}

} // namespace

std::string Sql_OcultarSegredos(const std::string& texto)
{
    return Aplicar(texto, Analisar(texto).trocas);
}

// ---------------------------------------------------------------- log

namespace {

std::string SemTextos(std::string s, const std::vector<std::string>& segredos)
{
    for (const auto& x : segredos) {
        if (x.empty())
            continue;
        for (size_t p = s.find(x); p != std::string::npos; p = s.find(x, p + 3))
            s.replace(p, x.size(), "***");
    }
    return s;
}

std::string ValorParaLog(const TParam& p, const std::vector<std::string>& segredos, const Mascara& m)
{
    // By its own name, by the secret column it is bound to, or every value of a statement not understood.
    if (Sql_NomeSecreto(p.Name()) || m.tudo || m.parametros.count(UpperCase(p.Name())))
        return "***";
    const TValor v = p.Value();
    if (v.IsNull())
        return "Null";
    if (v.tipo() == TValor::Bytes)
        return "(" + std::to_string(v.AsString().size()) + " bytes)";
    std::string s = v.AsString();
    size_t barra;
    if (AjusteSecreto(s, barra))
        s = s.substr(0, barra + 1) + "***]";
    return SemTextos(s, segredos);
}

} // namespace

void Sql_LogErroPilha(const std::string& pilha, const std::string& erro, const std::string& sql,
                      const TParams* parametros, const std::vector<std::string>& segredos, std::string& arquivo)
{
    const TDateTime agora = Now();
    const TDateTime dia = estado::sessao.vDataHoje != 0 ? estado::sessao.vDataHoje : std::trunc(agora);
    const TDataPartes d = DecodeDate(dia);
    const THoraPartes h = DecodeTime(agora);
    const std::string mes = std::to_string(d.ano) + "-" + IntParaStrZeros(d.mes, 2);
    const std::string pasta = "C:\\Mervan\\Log\\" + mes;
    Pasta_Criar(pasta, true, true, 5);
    // One file per failure: a second one in the same second gets a counter after the time.
    const std::string base = pasta + "\\" + mes + "-" + IntParaStrZeros(d.dia, 2) + "_" + IntParaStrZeros(h.hora, 2) +
                             IntParaStrZeros(h.minuto, 2) + IntParaStrZeros(h.segundo, 2);
    arquivo = base + "_SQL.LOG";
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(CaminhoReal(arquivo), ec); ++n)
        arquivo = base + "_" + std::to_string(n) + "_SQL.LOG";

    std::string texto = pilha + "\r\nErro: " + SemTextos(Sql_OcultarSegredos(erro), segredos) + "\r\n\r\n";
    if (!sql.empty()) {
        const Mascara m = Analisar(sql);
        texto += "SQL: \r\n" + SemTextos(Aplicar(sql, m.trocas), segredos);
        if (parametros && parametros->Count() > 0) {
            texto += "\r\n\r\nParâmetros: ";
            auto& ps = const_cast<TParams&>(*parametros);
            for (int i = 0; i < ps.Count(); ++i)
                texto += "\r\n" + ps[i].Name() + " = " + ValorParaLog(ps[i], segredos, m);
        }
    }
    ArquivoTexto_Salvar(arquivo, texto, true);
    if (Sql_ErroNoPrograma)
        Sql_ErroNoPrograma(texto);
}

std::function<void(const std::string& texto)> Sql_ErroNoPrograma;

void Sql_LogErro(const std::string& erro, const std::string& sql, std::string& arquivo)
{
    Sql_LogErroPilha("IbDac", erro, sql, nullptr, {}, arquivo);
}

} // namespace core
