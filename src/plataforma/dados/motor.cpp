/*
 * Drives the Firebird client for connections, transactions and SQL datasets. A dataset translates
 * its ":NAME" text to "?" marks, prepares it or takes a kept statement from its connection, and
 * Executar binds the values, runs it and turns the rows into values. Transactions start when a
 * statement first needs them and finish the open cursors before they end. The connection's
 * generation number ties prepared statements to one attachment: it changes on connect, disconnect
 * and loss, and older statements then count as not prepared. Engine failures go through Falhar,
 * which drops a lost link before it throws.
 */
#include "plataforma/dados/motor.h"
#include <cstdint>
#include <exception>
#include <firebird/Interface.h>
#include <ibase.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>
#include <mutex>

using namespace Firebird;

namespace {

// Entry points of the client library, shared by the whole process and not released here.
struct Cliente {
    IMaster* mestre;
    IProvider* provedor;
    IUtil* util;
};

// The static is filled on the first call, and the language lets one thread do it while others
// wait, so connections on different threads need no lock of their own here.
Cliente& Fb()
{
    static Cliente c = [] {
        IMaster* m = fb_get_master_interface();
        return Cliente{m, m->getDispatcher(), m->getUtilInterface()};
    }();
    return c;
}

// One status per call; disposed on leaving.
struct Status {
    IStatus* st;
    // Declared after st because it is built from it: members are initialised in the order of their
    // declaration.
    CheckStatusWrapper w;
    Status() : st(Fb().mestre->getStatus()), w(st) {}
    ~Status() { st->dispose(); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
    // Looks at the error bit alone; a status that carries only warnings is no failure.
    bool Falhou() const { return (st->getState() & IStatus::STATE_ERRORS) != 0; }
    // Lets a call be written with &s as in the client library's examples: it passes the wrapper,
    // not the address of this struct.
    CheckStatusWrapper* operator&() { return &w; }
};

constexpr int kUtf8 = 4, kOctets = 1;
constexpr size_t kMaxTextoParametro = 32765;  // longest VARCHAR of a message
// Days from the engine's day 0 (1858-11-17) to 1899-12-30.
constexpr int kDiasAte1899 = 15018;
// 24 x 3600 x 10000: half a day, 0.5, is 432000000 units.
constexpr double kFracoesDia = 864000000.0;  // the engine counts time in 1/10000 s

// The text is cut to the buffer's 4096 bytes, and the line ends and blanks at its end are taken
// off, so that messages can be joined to other text.
std::string TextoStatus(const IStatus* st)
{
    char buf[4096];
    Fb().util->formatStatus(buf, sizeof buf, const_cast<IStatus*>(st));
    std::string s = buf;
    while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    return s;
}

// The gds codes of a status vector, in order.
std::vector<int64_t> Codigos(const intptr_t* v)
{
    std::vector<int64_t> r;
    // An argument is a tag and one value, except a counted string, which has a length and a
    // pointer after its tag and so takes three places. A wrong step would read values as tags.
    while (v && *v != isc_arg_end) {
        intptr_t tipo = v[0];
        if (tipo == isc_arg_gds)
            r.push_back(v[1]);
        v += tipo == isc_arg_cstring ? 3 : 2;
    }
    return r;
}

// Codes after which the attachment is of no more use. ErroDoStatus tests the whole vector with it,
// and a hit makes Falhar drop the connection.
bool CodigoDePerda(int64_t c)
{
    switch (c) {
    case isc_network_error:
    case isc_net_read_err:
    case isc_net_write_err:
    case isc_lost_db_connection:
    case isc_conn_lost:
    case isc_att_shutdown:
    case isc_shutdown:
    case isc_login_error:     // a login the server broke off as it shut down
    case isc_connect_reject:  // a link the closing server turned away
        return true;
    default:
        return false;
    }
}

// The answer of a server shutting down to a login: "bad parameters on attach or create database", "CHARACTER SET
// UTF8 is not defined". Its engine has already let go of its character sets, UTF8 too, which every server has
// built in and every login asks for: the server going away, not a fault of the login.
bool LoginNaParada(const intptr_t* v)
{
    auto cods = Codigos(v);
    if (cods.size() < 2 || cods[0] != isc_bad_dpb_content || cods[1] != isc_charset_not_found)
        return false;
    // The name that is missing follows its own code in the vector, so a string counts only while
    // the last code seen is the character set one. Another set's name, a real mistake in the
    // settings, gives false.
    for (bool depois = false; *v != isc_arg_end; v += *v == isc_arg_cstring ? 3 : 2) {
        if (v[0] == isc_arg_gds)
            depois = v[1] == isc_charset_not_found;
        else if (depois && v[0] == isc_arg_string)
            return strcasecmp(reinterpret_cast<const char*>(v[1]), "UTF8") == 0;
        else if (depois && v[0] == isc_arg_cstring)
            return v[1] == 4 && strncasecmp(reinterpret_cast<const char*>(v[2]), "UTF8", 4) == 0;
    }
    return false;
}

// The error carries the first code of the vector, but the loss is looked for in all of them: a
// network code may stand behind a more general one. An empty vector gives code 0.
EIBCError ErroDoStatus(const IStatus* st, bool& perdida)
{
    std::string texto = TextoStatus(st);
    auto cods = Codigos(st->getErrors());
    perdida = std::any_of(cods.begin(), cods.end(), CodigoDePerda);
    int sqlcode = int(isc_sqlcode(const_cast<ISC_STATUS*>(st->getErrors())));
    return EIBCError(texto, cods.empty() ? 0 : cods.front(), sqlcode, perdida);
}

// For work done before a connection object has an attachment, or without one: it throws the error
// and has nothing to drop.
[[noreturn]] void FalharSemConexao(Status& s)
{
    bool perdida;
    throw ErroDoStatus(s.st, perdida);
}

// Builds the parameter block of an attach or a create. Empty texts and a page size of 0 are left
// out, so the engine's own defaults hold. The connection's character set is fixed to UTF8, which
// is why the lengths of text columns are divided by bytes per character later on.
std::vector<unsigned char> Dpb(const std::string& usuario, const std::string& senha, const std::string& papel,
                               int pagina, const std::string& charsetPadrao, const std::string& plugins = {},
                               const std::string& criptografia = {})
{
    Status s;
    IXpbBuilder* b = Fb().util->getXpbBuilder(&s, IXpbBuilder::DPB, nullptr, 0);
    if (!usuario.empty())
        b->insertString(&s, isc_dpb_user_name, usuario.c_str());
    if (!senha.empty())
        b->insertString(&s, isc_dpb_password, senha.c_str());
    if (!papel.empty())
        b->insertString(&s, isc_dpb_sql_role_name, papel.c_str());
    b->insertString(&s, isc_dpb_lc_ctype, "UTF8");
    b->insertInt(&s, isc_dpb_sql_dialect, 3);
    if (pagina > 0)
        b->insertInt(&s, isc_dpb_page_size, pagina);
    if (!charsetPadrao.empty())
        b->insertString(&s, isc_dpb_set_db_charset, charsetPadrao.c_str());
    if (!plugins.empty())
        b->insertString(&s, isc_dpb_auth_plugin_list, plugins.c_str());
    if (!criptografia.empty())
        b->insertString(&s, isc_dpb_config, ("WireCrypt = " + criptografia).c_str());
    // The buffer belongs to the builder, so its bytes are copied before the builder is disposed.
    std::vector<unsigned char> r(b->getBuffer(&s), b->getBuffer(&s) + b->getBufferLength(&s));
    b->dispose();
    if (s.Falhou())
        FalharSemConexao(s);
    return r;
}

// The engine gives lengths in bytes: a UTF8 column of 10 characters is described as 40, and 40 / 4
// gives back the declared size.
int BytesPorCaractere(int charset)
{
    switch (charset) {
    case kUtf8: return 4;
    case 3: return 3;  // UNICODE_FSS
    default: return 1;
    }
}

// 10 to the power n; 1 for zero or less. A 64-bit integer holds it up to n = 18.
int64_t Potencia10(int n)
{
    int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Day number <-> engine date and time; before day 0 the fraction still counts forward within the day.
void ParaMotor(TDateTime d, ISC_DATE& data, ISC_TIME& hora)
{
    // For -1.25 the day is -1 and the fraction 0.25: engine day 15017 at 216000000, six in the
    // morning. DoMotor turns the pair back into -1 - 0.25 = -1.25.
    double dia = std::trunc(d);
    double frac = std::fabs(d - dia);
    int64_t t = std::llround(frac * kFracoesDia);
    int64_t di = int64_t(dia);
    // Rounding may reach a full day, 864000000, which is no valid time: it becomes 0 of the next
    // day, or of the day before for a negative value.
    if (t >= int64_t(kFracoesDia)) {
        t -= int64_t(kFracoesDia);
        di += d < 0 ? -1 : 1;
    }
    data = ISC_DATE(di + kDiasAte1899);
    hora = ISC_TIME(t);
}

TDateTime DoMotor(ISC_DATE data, ISC_TIME hora)
{
    double dia = double(int64_t(data) - kDiasAte1899);
    double frac = double(hora) / kFracoesDia;
    return dia < 0 ? dia - frac : dia + frac;
}

bool EhBlob(unsigned tipo)
{
    return tipo == SQL_BLOB;
}

// The server refused a write because the transaction is read-only.
// The engine's answer to a text column's value (a blob) whose record version was cleared away between the row's
// fetch and the read of its value: the row changed meanwhile and reading it again gives the new one.
bool TextoDaLinhaSumiu(const EDatabaseError& e)
{
    // The text is searched too, because ErrorCode is only the first code of the vector and the
    // blob's own message may come behind it.
    const std::string t = e.what();
    return e.ErrorCode() == isc_bad_segstr_id || t.find("BLOB not found") != std::string::npos ||
           t.find("invalid BLOB ID") != std::string::npos;
}

// Tells Executar that a SELECT it ran in the read-only transaction tried to write, so that it runs
// again in one that may.
bool EscritaRecusada(const EDatabaseError& e)
{
    return e.ErrorCode() == isc_read_only_trans ||
           std::string(e.what()).find("attempted update during read-only transaction") != std::string::npos;
}

}  // namespace

// ---------------------------------------------------------------- the statement

struct Coluna {
    // Where a column lies in the output message: offset of the value, offset of its null indicator
    // and length in bytes. The type is kept without its lowest bit, the nullable flag, so it
    // compares directly with the SQL_ constants.
    unsigned tipo, deslocamento, nulo, tamanho;
    // The scale is a power of ten, negative for decimals: -2 means two of them.
    int subtipo, escala, charset;
};

// A prepared statement with its descriptions. One dataset owns it while using it; between uses it
// may wait in the connection's list. Its handles belong to the attachment it was prepared on,
// which geracao records.
class MotorComando {
public:
    MotorConexao* conexao;
    int geracao;
    IStatement* st = nullptr;
    unsigned tipoComando = 0;
    IMessageMetadata* entrada = nullptr;  // as the statement describes it
    IMessageMetadata* saida = nullptr;
    std::vector<TFieldDef> defs;
    std::vector<Coluna> colunas;
    unsigned tamanhoSaida = 0;
    // Input message built for the value types of the last run, kept while they repeat.
    IMessageMetadata* msgEntrada = nullptr;
    // A pair per parameter, value type and byte length, compared to decide whether msgEntrada
    // still fits.
    std::vector<int> assinatura;
    std::string texto;     // the engine's SQL text, the key of the connection's cache
    bool escreve = false;  // a SELECT that writes (a selectable procedure): not run in the read-only transaction

    MotorComando(MotorConexao* c, std::string sql) : conexao(c), geracao(c->Geracao()), texto(std::move(sql)) {}
    ~MotorComando() { Liberar(); }

    // May run more than once, since the pointers are cleared. A successful free also gives up the
    // handle; only when it fails, as on a dead link, must the handle be released by hand.
    void Liberar()
    {
        if (msgEntrada)
            msgEntrada->release();
        if (entrada)
            entrada->release();
        if (saida)
            saida->release();
        msgEntrada = entrada = saida = nullptr;
        if (st) {
            Status s;
            st->free(&s);
            if (s.Falhou())
                st->release();
            st = nullptr;
        }
    }
};

// ---------------------------------------------------------------- free functions

namespace {

// Where the input header of an "execute block" ends (just past its closing parenthesis; 0 for a block without one),
// or npos when the text is no such block: the block's own variables (":NAME" in its body) are no parameters of the
// statement, only the header binds them.
size_t SQL_FimDoCabecalhoDoBloco(const std::string& sql)
{
    size_t i = 0;
    const auto espacos = [&] {
        while (i < sql.size() && std::isspace((unsigned char)sql[i]))
            ++i;
    };
    // Moves on only when the word matches, whatever its case, so a failed test leaves the position
    // where it was.
    const auto palavra = [&](const char* p) {
        const size_t n = std::strlen(p);
        if (sql.size() - i < n || strncasecmp(sql.c_str() + i, p, n) != 0)
            return false;
        i += n;
        return true;
    };
    espacos();
    if (!palavra("execute") || i >= sql.size() || !std::isspace((unsigned char)sql[i]))
        return std::string::npos;
    espacos();
    // The word must end here: "execute blocks" is no block.
    if (!palavra("block") || (i < sql.size() && (std::isalnum((unsigned char)sql[i]) || sql[i] == '_')))
        return std::string::npos;
    espacos();
    if (i >= sql.size() || sql[i] != '(')
        return 0;
    int nivel = 0;
    // Counts the parentheses, since types have their own: in "(N varchar(10) = :N)" the first ")"
    // brings the level from 2 to 1 and the second to 0, where the header ends.
    for (; i < sql.size(); ++i) {
        const char c = sql[i];
        // Parentheses inside a quoted default value or name are not counted; a doubled quote is
        // stepped over as part of the text.
        if (c == '\'' || c == '"') {
            for (++i; i < sql.size() && !(sql[i] == c && (i + 1 >= sql.size() || sql[i + 1] != c)); ++i)
                if (sql[i] == c)
                    ++i;
        } else if (c == '(') {
            ++nivel;
        } else if (c == ')' && --nivel == 0) {
            return i + 1;
        }
    }
    // The header never closed: the caller then translates the whole text like any other statement.
    return std::string::npos;
}

// Replaces parameters with "?" and lists their names by position. "A = :X or B = :X or C = ':Y'"
// becomes "A = ? or B = ? or C = ':Y'" with the names X, X: a repeated name is listed once per
// mark, because the engine numbers marks, not names.
std::string SQL_TraduzirTrecho(const std::string& sql, std::vector<std::string>& nomes)
{
    nomes.clear();
    std::string r;
    r.reserve(sql.size());
    size_t i = 0, n = sql.size();
    auto identInicio = [](char c) { return std::isalpha((unsigned char)c) || c == '_'; };
    auto ident = [](char c) { return std::isalnum((unsigned char)c) || c == '_' || c == '$'; };
    while (i < n) {
        char c = sql[i];
        if (c == '\'' || c == '"') {
            // Literal or quoted name: copied whole, doubled quotes included.
            size_t f = i + 1;
            while (f < n) {
                if (sql[f] == c) {
                    if (f + 1 < n && sql[f + 1] == c) {
                        f += 2;
                        continue;
                    }
                    break;
                }
                ++f;
            }
            f = std::min(f + 1, n);
            r.append(sql, i, f - i);
            i = f;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            // Comments are copied untouched, so a colon or an apostrophe inside them neither makes
            // a parameter nor opens a literal.
            size_t f = sql.find('\n', i);
            f = f == std::string::npos ? n : f;
            r.append(sql, i, f - i);
            i = f;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            size_t f = sql.find("*/", i + 2);
            f = f == std::string::npos ? n : f + 2;
            r.append(sql, i, f - i);
            i = f;
        } else if (c == ':' && i + 1 < n && identInicio(sql[i + 1])) {
            // A letter or underscore must follow the colon: in an array bound such as "1:3" it
            // stays a plain colon.
            size_t f = i + 1;
            while (f < n && ident(sql[f]))
                ++f;
            nomes.push_back(sql.substr(i + 1, f - i - 1));
            r += '?';
            i = f;
        } else if (c == ':' && i + 1 < n && sql[i + 1] == '"') {
            // A quoted parameter name may hold blanks and other signs; the quotes are not part of
            // the name. With no closing quote the rest of the text is copied as it stands.
            size_t f = sql.find('"', i + 2);
            if (f == std::string::npos) {
                r.append(sql, i, n - i);
                break;
            }
            nomes.push_back(sql.substr(i + 2, f - i - 2));
            r += '?';
            i = f + 1;
        } else {
            r += c;
            ++i;
        }
    }
    return r;
}

} // namespace

// In a block only the header is translated and the body is added as written. A block without a
// header gives an end of 0, so nothing is translated and no names are listed.
std::string SQL_TraduzirParametros(const std::string& sql, std::vector<std::string>& nomes)
{
    const size_t fim = SQL_FimDoCabecalhoDoBloco(sql);
    if (fim == std::string::npos)
        return SQL_TraduzirTrecho(sql, nomes);
    return SQL_TraduzirTrecho(sql.substr(0, fim), nomes) + sql.substr(fim);
}

// Names of objects cannot travel as bound parameters, so callers join them into the SQL text. This
// limits them to a letter followed by letters, digits, "_" or "$", at most 63 in all: "G_1"
// passes, "G 1" and an empty name throw.
std::string SQL_Identificador(const std::string& nome)
{
    bool ok = !nome.empty() && nome.size() <= 63 && std::isalpha((unsigned char)nome[0]);
    for (char c : nome)
        ok = ok && (std::isalnum((unsigned char)c) || c == '_' || c == '$');
    if (!ok)
        throw EDatabaseError("Invalid identifier: '" + nome + "'");
    return nome;
}

void CreateDatabase(const std::string& banco, const std::string& usuario, const std::string& senha,
                    int tamanhoPagina, const std::string& charsetPadrao)
{
    auto dpb = Dpb(usuario, senha, "", tamanhoPagina, charsetPadrao);
    Status s;
    IAttachment* a = Fb().provedor->createDatabase(&s, banco.c_str(), unsigned(dpb.size()), dpb.data());
    if (s.Falhou())
        FalharSemConexao(s);
    // Creating also attaches, and that attachment is not kept: callers connect afterwards in the
    // usual way. A successful detach gives up the handle, hence the release only on failure.
    a->detach(&s);
    if (s.Falhou()) {
        a->release();
        FalharSemConexao(s);
    }
}

void DropDatabase(const std::string& banco, const std::string& usuario, const std::string& senha)
{
    auto dpb = Dpb(usuario, senha, "", 0, "");
    Status s;
    IAttachment* a = Fb().provedor->attachDatabase(&s, banco.c_str(), unsigned(dpb.size()), dpb.data());
    if (s.Falhou())
        FalharSemConexao(s);
    // A drop that works ends the attachment and its handle with the database; one that fails
    // leaves the handle to be released here.
    a->dropDatabase(&s);
    if (s.Falhou()) {
        a->release();
        FalharSemConexao(s);
    }
}

// ---------------------------------------------------------------- MotorConexao

MotorConexao::MotorConexao(bool faceFD) : m_faceFD(faceFD)
{
    // Both transactions register themselves with this connection when built, so Disconnect and
    // Perder reach them like the others. The first serves datasets that have no transaction of
    // their own, the second auto-committed reads.
    m_padrao.reset(new MotorTransacao(this));
    m_leitura.reset(new MotorTransacao(this));
    m_leitura->IsolationLevel(iblReadOnlyReadCommitted);
}

// Datasets are cut loose first, while their statements can still be freed on the attachment. The
// connection's own two transactions go next, as their destructors unregister here; those owned by
// others outlive it and only lose their pointer.
MotorConexao::~MotorConexao()
{
    for (auto* q : std::set<TSQLDataSet*>(m_clientes)) {
        q->FecharCursor();
        q->m_cmd.reset();
        q->m_conexao = nullptr;
    }
    m_clientes.clear();
    try {
        Disconnect();
    } catch (const std::exception&) {
        Perder();
    }
    m_ociosos.clear();
    m_padrao.reset();
    m_leitura.reset();
    for (auto* t : std::set<MotorTransacao*>(m_transacoes))
        t->m_conexao = nullptr;
}

// Server "srv" with port 3051 and database "base" gives "srv/3051:base"; the default port, or a
// port already written in the server's name, adds nothing. Without a server the database name
// stands alone, which opens it in the embedded engine.
std::string MotorConexao::NomeCompleto() const
{
    if (m_servidor.empty())
        return m_banco;
    std::string host = m_servidor;
    if (host.find('/') == std::string::npos && !m_porta.empty() && m_porta != "3050")
        host += "/" + m_porta;
    return host + ":" + m_banco;
}

void MotorConexao::Connect()
{
    if (Connected())
        return;
    if (BeforeConnect)
        BeforeConnect(*this);
    // Runs before the settings are read, as the parameter block and the full name are built just
    // below.
    AntesDeConectar();
    // The embedded engine neither authenticates nor uses the wire: those options go to servers only.
    const bool remoto = !m_servidor.empty();
    auto dpb = Dpb(m_usuario, m_senha, m_papel, 0, "", remoto ? m_plugins : std::string(),
                   remoto ? m_criptografia : std::string());
    Status s;
    std::string nome = NomeCompleto();
    IAttachment* a = Fb().provedor->attachDatabase(&s, nome.c_str(), unsigned(dpb.size()), dpb.data());
    if (s.Falhou()) {
        bool perdida;
        EIBCError e = ErroDoStatus(s.st, perdida);
        // Told as the link lost, in the words the callers know, so that they wait for the server like for any
        // other loss.
        if (remoto && LoginNaParada(s.st->getErrors())) {
            perdida = true;
            e = EIBCError("connection lost to database", isc_lost_db_connection, e.SQLCode(), true);
        }
        // The same failure leaves in the class that the callers of this stack catch, with its
        // codes and the loss mark kept.
        if (m_faceFD)
            throw EFDDBEngineException("[FireDAC][Phys][FB]" + std::string(e.what()), e.ErrorCode(), e.SQLCode(), perdida);
        throw e;
    }
    m_anexo = a;
    // Statements prepared on an earlier attachment now differ in generation: Prepared() says no
    // and they are prepared again.
    ++m_geracao;
    m_contexto.clear();  // a new attachment carries no context yet
    if (AfterConnect)
        AfterConnect(*this);
}

// Ends the transactions by their default action, then the statements, then the attachment. The
// order matters: ending a transaction fetches the rest of its open cursors, which needs their
// statements and the link alive.
void MotorConexao::Disconnect()
{
    if (!Connected())
        return;
    if (BeforeDisconnect)
        BeforeDisconnect(*this);
    for (auto* t : std::set<MotorTransacao*>(m_transacoes)) {
        try {
            // A transaction that cannot end as it should is rolled back, so one failure does not
            // stop the others from ending.
            t->Encerrar();
        } catch (const EDatabaseError&) {
            t->Abandonar();
        }
        if (!Connected())
            break;  // the link went while ending them: disconnected all the same
    }
    if (Connected()) {
        for (auto* q : m_clientes) {
            q->FecharCursor();
            q->m_cmd.reset();
        }
        LimparComandos();
        ++m_geracao;
        Status s;
        m_anexo->detach(&s);
        if (s.Falhou())
            m_anexo->release();
        m_anexo = nullptr;
    }
    if (AfterDisconnect)
        AfterDisconnect(*this);
}

// Drops the attachment after its link is gone. Transactions are abandoned, not completed. Datasets
// keep their command objects, which the new generation makes stale. Without an attachment it does
// nothing, so it may be called again while the same loss is being handled.
void MotorConexao::Perder()
{
    if (!m_anexo)
        return;
    for (auto* t : std::set<MotorTransacao*>(m_transacoes))
        t->Abandonar();
    LimparComandos();
    ++m_geracao;
    Status s;
    m_anexo->detach(&s);
    if (s.Falhou())
        m_anexo->release();
    m_anexo = nullptr;
}

// Turns an engine status into an exception and does not return. On a lost link the attachment is
// dropped before the throw, so whoever catches it finds Connected() false and may connect again.
void MotorConexao::Falhar(const void* status)
{
    bool perdida;
    EIBCError e = ErroDoStatus(static_cast<const IStatus*>(status), perdida);
    if (perdida)
        Perder();
    if (m_faceFD)
        throw EFDDBEngineException("[FireDAC][Phys][FB]" + std::string(e.what()), e.ErrorCode(), e.SQLCode(), perdida);
    throw e;
}

void MotorConexao::FalharTexto(const std::string& texto)
{
    if (m_faceFD)
        throw EFDException("[FireDAC][Phys][FB]" + texto);
    throw EIBCError(texto);
}

bool MotorConexao::TratarPerda(TConnLostCause causa, bool podeRepetir)
{
    // With no handler, or one that leaves the mode alone, the error goes on to the caller and
    // nothing reconnects.
    TRetryMode modo = rmRaise;
    if (OnConnectionLost)
        OnConnectionLost(*this, causa, modo);
    if (modo == rmRaise)
        return false;
    // A reconnect that fails raises its own error ("Unable to complete network request to host" while the
    // server is away), which is the text the callers' retry rules wait for.
    Connect();
    // True only when the handler asked for the statement to run again and the caller allows it.
    // With any other answer the connection is back but the first error still goes on.
    return modo == rmReconnectExecute && podeRepetir;
}

// The command leaves the list with its ownership, so two datasets with the same text never share a
// statement or its cursor. Only commands of the present attachment match; null means that the
// caller prepares a new one.
std::unique_ptr<MotorComando> MotorConexao::RetirarComando(const std::string& sql)
{
    for (auto it = m_ociosos.begin(); it != m_ociosos.end(); ++it) {
        if ((*it)->texto == sql && (*it)->geracao == m_geracao) {
            std::unique_ptr<MotorComando> r = std::move(*it);
            m_ociosos.erase(it);
            return r;
        }
    }
    return nullptr;
}

// Keeps a command for the next dataset with the same text. One of an older generation, without a
// handle or of a DDL statement is not kept and is freed as the pointer goes out of scope. The
// newest stands in front, and past the limit the last one is dropped.
void MotorConexao::DevolverComando(std::unique_ptr<MotorComando> cmd)
{
    if (!cmd || !cmd->st || cmd->geracao != m_geracao || !Connected() || cmd->tipoComando == isc_info_sql_stmt_ddl)
        return;
    m_ociosos.push_front(std::move(cmd));
    if (m_ociosos.size() > kComandosGuardados)
        m_ociosos.pop_back();
}

void MotorConexao::LimparComandos()
{
    m_ociosos.clear();
}

namespace {

// One variable and its source for the whole process, read by connections on different threads; the
// mutex covers both.
struct ContextoSessao {
    std::mutex trava;
    std::string variavel;
    std::function<std::string()> fonte;
};

ContextoSessao& Contexto()
{
    static ContextoSessao c;
    return c;
}

// A statement of the engine's own, on the connection it is given.
class ComandoInterno : public TSQLDataSet {
public:
    explicit ComandoInterno(MotorConexao& c) : TSQLDataSet(false) { Conexao(&c); }
};

}  // namespace

// Only stores the source. A connection takes the value up at its next statement, when Executar
// calls AplicarContexto.
void MotorConexao::ContextoDaSessao(const std::string& variavel, std::function<std::string()> fonte)
{
    ContextoSessao& c = Contexto();
    std::lock_guard<std::mutex> l(c.trava);
    c.variavel = variavel;
    c.fonte = std::move(fonte);
}

// Brings the session variable of this attachment up to date before a statement. The value last
// sent is remembered, so an unchanged one costs no round trip; Connect clears that memory, because
// a new attachment starts without the variable.
void MotorConexao::AplicarContexto()
{
    // Setting the variable is itself a statement and comes back here through Executar; the flag
    // ends that recursion.
    if (m_aplicandoContexto)
        return;
    std::string variavel, valor;
    {
        ContextoSessao& c = Contexto();
        std::lock_guard<std::mutex> l(c.trava);
        if (!c.fonte)
            return;
        // Called with the lock held, so the source must not call ContextoDaSessao: the mutex is
        // not recursive.
        valor = c.fonte();
        variavel = c.variavel;
    }
    if (valor == m_contexto)
        return;
    m_aplicandoContexto = true;
    // Clears the flag on leaving, also when the statement below throws; left set, it would stop
    // later updates.
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{m_aplicandoContexto};
    ComandoInterno q(*this);
    // A loss here goes to the statement being served, which handles it in its own loop and applies
    // the context again on the new attachment.
    q.m_tratarPerda = false;
    q.SQL("select rdb$set_context('USER_SESSION', :VARIAVEL, :VALOR) from rdb$database");
    q.ParamByName("VARIAVEL").AsString(variavel);
    if (!valor.empty())
        q.ParamByName("VALOR").AsString(valor);
    q.Open();
    q.Close();
    // Noted only after success: a failed attempt is made again at the next statement.
    m_contexto = valor;
}

// These act on the default transaction alone; other transactions on the connection are ended
// through their own objects.
void MotorConexao::StartTransaction() { m_padrao->StartTransaction(); }
void MotorConexao::Commit() { m_padrao->Commit(); }
void MotorConexao::CommitRetaining() { m_padrao->CommitRetaining(); }
void MotorConexao::Rollback() { m_padrao->Rollback(); }
void MotorConexao::RollbackRetaining() { m_padrao->RollbackRetaining(); }
bool MotorConexao::InTransaction() const { return m_padrao->Active(); }

// ---------------------------------------------------------------- MotorTransacao

MotorTransacao::MotorTransacao(MotorConexao* c) : m_excecoesAoCriar(std::uncaught_exceptions())
{
    DefaultConnection(c);
}

// Datasets are told that their transaction is gone, so that their next statement throws rather
// than run in the connection's default one. When more exceptions are in flight than at
// construction, the scope is being left by an error and the work is rolled back; otherwise the
// default action applies. A failure in that action ends in a rollback, as a destructor must not
// throw.
MotorTransacao::~MotorTransacao()
{
    for (auto* q : m_clientes) {
        q->m_transacao = nullptr;
        q->m_transacaoDestruida = true;
    }
    if (std::uncaught_exceptions() > m_excecoesAoCriar) {
        Abandonar();
    } else {
        try {
            Encerrar();
        } catch (const std::exception&) {
            Abandonar();
        }
    }
    CursoresLargar();
    if (m_conexao)
        m_conexao->Desregistrar(this);
}

void MotorTransacao::DefaultConnection(MotorConexao* c)
{
    if (c == m_conexao)
        return;
    // The handle belongs to the old attachment, so the transaction must end before it can move.
    if (Active())
        throw EDatabaseError("Cannot change the connection of an active transaction");
    if (m_conexao)
        m_conexao->Desregistrar(this);
    m_conexao = c;
    if (c)
        c->Registrar(this);
}

// An explicit start refuses a transaction that already runs; statements start theirs through
// Handle, which reuses the running one.
void MotorTransacao::StartTransaction()
{
    if (m_conexao && Active())
        throw EDatabaseError("Transaction is already active");
    Iniciar();
}

void MotorTransacao::Iniciar()
{
    if (!m_conexao)
        throw EDatabaseError("Transaction has no connection");
    m_retida = false;
    if (!m_conexao->Connected())
        m_conexao->Connect();
    Status s;
    IXpbBuilder* b = Fb().util->getXpbBuilder(&s, IXpbBuilder::TPB, nullptr, 0);
    // Read-only comes from either setting. Only a transaction that may write can leave its commit
    // in doubt.
    bool leitura = m_somenteLeitura || m_isolamento == iblReadOnlyReadCommitted;
    b->insertTag(&s, leitura ? isc_tpb_read : isc_tpb_write);
    switch (m_isolamento) {
    case iblSnapshot: b->insertTag(&s, isc_tpb_concurrency); break;
    case iblTableStability: b->insertTag(&s, isc_tpb_consistency); break;
    default:
        b->insertTag(&s, isc_tpb_read_committed);
        // Readers take the last committed version of a row and do not wait for another
        // transaction's pending change.
        b->insertTag(&s, isc_tpb_rec_version);
    }
    // 0 fails at once on a locked row, a positive value waits that many seconds, and a negative
    // one waits without limit.
    if (m_espera == 0) {
        b->insertTag(&s, isc_tpb_nowait);
    } else {
        b->insertTag(&s, isc_tpb_wait);
        if (m_espera > 0)
            b->insertInt(&s, isc_tpb_lock_timeout, m_espera);
    }
    std::vector<unsigned char> tpb(b->getBuffer(&s), b->getBuffer(&s) + b->getBufferLength(&s));
    b->dispose();
    ITransaction* t = m_conexao->Anexo()->startTransaction(&s, unsigned(tpb.size()), tpb.data());
    if (s.Falhou())
        m_conexao->Falhar(s.st);
    m_tr = t;
    // Kept as the transaction was started: its settings may change while it runs, and Terminar
    // needs what holds for the handle.
    m_trLeitura = leitura;
}

// The implicit start: the first statement that asks for the handle begins the transaction,
// connecting if need be.
ITransaction* MotorTransacao::Handle()
{
    if (!m_tr)
        Iniciar();
    return m_tr;
}

// The four ways to end meet here. A retaining end is a plain one that leaves m_retida set: the
// next statement starts a new transaction through Handle, and a second end before that is accepted
// instead of throwing "Transaction is not active".
void MotorTransacao::Terminar(int como)
{
    const bool retendo = como == taCommitRetaining || como == taRollbackRetaining;
    if (!m_tr) {
        if (!m_retida)
            throw EDatabaseError("Transaction is not active");
        // Nothing ran since the last retaining end: nothing to end.
        m_retida = retendo;
        return;
    }
    // A cursor ends with its transaction, so the rows not yet read are fetched first and the
    // datasets stay readable.
    CursoresCompletar();
    Status s;
    switch (como) {
    case taCommit:
    case taCommitRetaining: m_tr->commit(&s); break;
    default: m_tr->rollback(&s); break;
    }
    if (s.Falhou()) {
        // A commit whose answer never came may have been saved: whoever ran the work must not run it again.
        const bool confirmacao = (como == taCommit || como == taCommitRetaining) && !m_trLeitura;
        try {
            // Falhar throws; the catch below marks that same error and sends it on. When the link
            // still stands m_tr is kept, so the caller can roll back after a refused commit.
            m_conexao->Falhar(s.st);
        } catch (EDatabaseError& e) {
            if (confirmacao && e.ConexaoPerdida())
                e.MarcarResultadoIncerto();
            throw;
        }
    }
    m_tr = nullptr;  // a successful end releases the handle
    m_retida = retendo;
}

void MotorTransacao::Commit() { Terminar(taCommit); }
void MotorTransacao::CommitRetaining() { Terminar(taCommitRetaining); }
void MotorTransacao::Rollback() { Terminar(taRollback); }
void MotorTransacao::RollbackRetaining() { Terminar(taRollbackRetaining); }

// Gives the work up without reporting errors. Unlike Terminar it closes cursors without reading
// their remaining rows, since the link may be gone. A rollback that fails leaves the handle to be
// released here.
void MotorTransacao::Abandonar()
{
    m_retida = false;
    CursoresLargar();
    if (!m_tr)
        return;
    Status s;
    m_tr->rollback(&s);
    if (s.Falhou())
        m_tr->release();
    m_tr = nullptr;
}

void MotorTransacao::Encerrar()
{
    m_retida = false;
    if (!m_tr)
        return;
    // Retaining actions mean "keep working"; at the end they become the plain commit or rollback.
    Terminar(m_acao == taCommit || m_acao == taCommitRetaining ? taCommit : taRollback);
}

// ---------------------------------------------------------------- TSQLDataSet

struct TSQLDataSet::Cursor {
    // The part of a result not yet read: the open cursor, the transaction that must finish it,
    // that transaction's handle for reading blobs, and the message buffer that each fetch fills.
    IResultSet* rs;
    MotorTransacao* tr;
    ITransaction* t;
    std::vector<unsigned char> saida;
};

TSQLDataSet::TSQLDataSet(bool faceFD) : m_faceFD(faceFD) {}

// The cursor is closed before its statement goes back to the connection, and that happens while
// the connection is still known.
TSQLDataSet::~TSQLDataSet()
{
    FecharCursor();
    LiberarComando();
    if (m_conexao)
        m_conexao->Desregistrar(this);
    if (m_transacao)
        m_transacao->Desregistrar(this);
}

// The prepared command belongs to the old connection and goes back to it before the pointer
// changes. Setting the same connection again changes nothing, and the dataset stays open.
void TSQLDataSet::Conexao(MotorConexao* c)
{
    if (c == m_conexao)
        return;
    Close();
    LiberarComando();
    if (m_conexao)
        m_conexao->Desregistrar(this);
    m_conexao = c;
    if (c)
        c->Registrar(this);
}

// Null puts the dataset on its connection's default transaction, and setting either clears the
// mark of a destroyed one. The rows already fetched stay.
void TSQLDataSet::Transacao(MotorTransacao* t)
{
    if (m_transacao)
        m_transacao->Desregistrar(this);
    m_transacao = t;
    m_transacaoDestruida = false;
    if (t)
        t->Registrar(this);
}

// When off, the text goes to the engine as written and no names are listed, so colons in it stay
// colons.
void TSQLDataSet::ParamCheck(bool c)
{
    m_checarParametros = c;
    PrepararTexto();
}

void TSQLDataSet::SQL(const std::string& texto)
{
    Close();
    if (texto == m_sql && !m_sql.empty()) {
        // The same text again (a writer's next row): its reading and its prepared statement stand; the
        // parameters start afresh, as with any text.
        FecharCursor();
        // The parameters are rebuilt from the names found when the text was first read; nothing is
        // parsed or prepared again.
        m_params.Redefinir(m_posicoes);
        return;
    }
    m_sql = texto;
    PrepararTexto();
}

// Each added line reads the whole text anew. The line break keeps a "--" comment at the end of one
// line from swallowing the next.
void TSQLDataSet::SQLAdd(const std::string& linha)
{
    SQL(m_sql.empty() ? linha : m_sql + "\n" + linha);
}

// Hands the command back for reuse; the connection decides whether to keep it. With no connection
// the command is simply freed.
void TSQLDataSet::LiberarComando()
{
    FecharCursor();
    if (m_cmd && m_conexao)
        m_conexao->DevolverComando(std::move(m_cmd));
    m_cmd.reset();
}

void TSQLDataSet::PrepararTexto()
{
    LiberarComando();
    if (m_checarParametros) {
        m_sqlMotor = SQL_TraduzirParametros(m_sql, m_posicoes);
    } else {
        m_sqlMotor = m_sql;
        m_posicoes.clear();
    }
    m_params.Redefinir(m_posicoes);
}

// True only while the command belongs to the present attachment: after a reconnect the generations
// differ.
bool TSQLDataSet::Prepared() const
{
    return m_cmd && m_conexao && m_cmd->geracao == m_conexao->Geracao() && m_cmd->st;
}

// Frees the statement on the server instead of handing it back, unlike LiberarComando.
void TSQLDataSet::UnPrepare()
{
    FecharCursor();
    m_cmd.reset();
}

// The transaction that the next statement belongs to: the dataset's own, or else the connection's
// default. It connects but starts nothing, so callers can still see whether the transaction was
// already active.
MotorTransacao& TSQLDataSet::TransacaoDeTrabalho()
{
    if (!m_conexao)
        throw EDatabaseError(Name() + ": Connection not defined");
    if (m_transacaoDestruida)
        throw EDatabaseError(Name() + ": Transaction not defined");
    // A connect that fails is no lost connection: its error goes straight to the caller.
    if (!m_conexao->Connected())
        m_conexao->Connect();
    return m_transacao ? *m_transacao : m_conexao->TransacaoPadrao();
}

void TSQLDataSet::Prepare()
{
    MotorTransacao& tr = TransacaoDeTrabalho();
    // Outside a running transaction it prepares in the read transaction, so the next statement still
    // starts (and commits) its own.
    Preparar(tr.Active() ? tr : m_conexao->TransacaoLeitura());
}

// Leaves m_cmd ready for the current text: the present command if still valid, a kept one of the
// same text, or a new one described column by column.
void TSQLDataSet::Preparar(MotorTransacao& tr)
{
    if (Prepared())
        return;
    m_cmd.reset();
    if (m_sqlMotor.find_first_not_of(" \t\r\n") == std::string::npos)
        throw EDatabaseError(Name() + ": SQL statement is empty");
    m_cmd = m_conexao->RetirarComando(m_sqlMotor);
    if (m_cmd)
        return;
    // Held locally until it is fully described: an error on the way frees it and m_cmd stays
    // empty.
    auto cmd = std::make_unique<MotorComando>(m_conexao, m_sqlMotor);
    Status s;
    ITransaction* t = tr.Handle();
    cmd->st = m_conexao->Anexo()->prepare(&s, t, 0, m_sqlMotor.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    if (s.Falhou())
        m_conexao->Falhar(s.st);
    cmd->tipoComando = cmd->st->getType(&s);
    cmd->entrada = cmd->st->getInputMetadata(&s);
    cmd->saida = cmd->st->getOutputMetadata(&s);
    if (s.Falhou())
        m_conexao->Falhar(s.st);
    IMessageMetadata* o = cmd->saida;
    unsigned n = o->getCount(&s);
    cmd->tamanhoSaida = o->getMessageLength(&s);
    for (unsigned i = 0; i < n; ++i) {
        Coluna c{o->getType(&s, i) & ~1u, o->getOffset(&s, i), o->getNullOffset(&s, i), o->getLength(&s, i),
                 o->getSubType(&s, i), o->getScale(&s, i), int(o->getCharSet(&s, i))};
        TFieldDef d;
        const char* alias = o->getAlias(&s, i);
        d.Name = alias && *alias ? alias : o->getField(&s, i);
        // Field names must differ to be found by name: three columns called COUNT become COUNT,
        // COUNT_1 and COUNT_2.
        for (int k = 1;; ++k) {
            bool repetido = false;
            for (auto& x : cmd->defs)
                repetido = repetido || x.Name == d.Name;
            if (!repetido)
                break;
            d.Name = std::string(alias && *alias ? alias : o->getField(&s, i)) + "_" + std::to_string(k);
        }
        switch (c.tipo) {
        case SQL_TEXT:
            d.DataType = c.charset == kOctets ? ftBytes : ftFixedChar;
            d.Size = int(c.tamanho) / BytesPorCaractere(c.charset);
            break;
        case SQL_VARYING:
            d.DataType = c.charset == kOctets ? ftVarBytes : ftString;
            d.Size = int(c.tamanho) / BytesPorCaractere(c.charset);
            break;
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            // Scaled integers are exact decimals. Up to four places fit Currency and become ftBCD;
            // more, such as scale -6, become ftFMTBcd. The size repeats the number of decimals.
            if (c.escala == 0)
                d.DataType = c.tipo == SQL_SHORT ? ftSmallint : c.tipo == SQL_LONG ? ftInteger : ftLargeint;
            else
                d.DataType = c.escala >= -4 ? ftBCD : ftFMTBcd;
            d.Scale = -c.escala;
            d.Size = d.Scale;
            break;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT: d.DataType = ftFloat; break;
        case SQL_TIMESTAMP: d.DataType = ftDateTime; break;
        case SQL_TYPE_DATE: d.DataType = ftDate; break;
        case SQL_TYPE_TIME: d.DataType = ftTime; break;
        case SQL_BLOB: d.DataType = c.subtipo == 1 ? ftMemo : ftBlob; break;
        case SQL_BOOLEAN: d.DataType = ftBoolean; break;
        default: d.DataType = ftString; break;
        }
        cmd->defs.push_back(d);
        cmd->colunas.push_back(c);
    }
    if (s.Falhou())
        m_conexao->Falhar(s.st);
    m_cmd = std::move(cmd);
}

void TSQLDataSet::Open()
{
    if (Active())
        return;
    Executar(true, -1);
}

// The cursor goes first: the base class knows nothing of it, and left open it would go on filling
// a closed dataset when its transaction ends.
void TSQLDataSet::Close()
{
    FecharCursor();
    TDataSet::Close();
}

// The cursor is moved out of the member before anything else and taken off its transaction's list,
// so the transaction does not try to finish it again. Closing gives up the handle; a failed close
// leaves it to be released.
void TSQLDataSet::FecharCursor()
{
    m_maisLinhas = false;
    if (!m_cursor)
        return;
    std::unique_ptr<Cursor> c = std::move(m_cursor);
    c->tr->m_cursores.erase(this);
    Status s;
    c->rs->close(&s);
    if (s.Falhou())
        c->rs->release();
}

void MotorTransacao::CursoresCompletar()
{
    // Walks a copy, because FecharCursor erases the dataset from the set being read.
    for (TSQLDataSet* q : std::set<TSQLDataSet*>(m_cursores)) {
        try {
            q->CarregarTudo();
        } catch (const EDatabaseError&) {
            q->FecharCursor();  // the rows fetched stay; the link that would give the rest is gone
        }
        q->FecharCursor();
    }
}

void MotorTransacao::CursoresLargar()
{
    for (TSQLDataSet* q : std::set<TSQLDataSet*>(m_cursores))
        q->FecharCursor();
}

// Executar leaves the count pending, and it is asked of the statement on the first call, then
// kept. If the command or its attachment has gone meanwhile the answer is -1, unknown.
int64_t TSQLDataSet::RowsAffected() const
{
    if (m_afetadosPendente) {
        m_afetadosPendente = false;
        if (m_cmd && m_cmd->st && m_conexao && m_conexao->Connected() && m_cmd->geracao == m_conexao->Geracao()) {
            Status s;
            ISC_UINT64 n = m_cmd->st->getAffectedRecords(&s);
            m_afetados = s.Falhou() ? -1 : int64_t(n);
        } else {
            m_afetados = -1;
        }
    }
    return m_afetados;
}

void TSQLDataSet::Refresh()
{
    if (!Active())
        return;
    // The place is kept by number, not by key: after the rows are read again, the same number may
    // be another record.
    int n = RecNo();
    Close();
    Open();
    if (n > 0 && !IsEmpty())
        RecNo(n);  // past the last row: the last
}

void TSQLDataSet::ExecSQL()
{
    Close();
    Executar(false, -1);
}

// Runs the statement for the parameter rows from inicio up to, not including, vezes: 5 and 2 run
// rows 2, 3 and 4. With vezes zero or less the array's size is taken, and with no array the
// statement runs once.
void TSQLDataSet::Execute(int vezes, int inicio)
{
    if (vezes <= 0)
        vezes = m_params.ArraySize();
    if (vezes <= 0) {
        ExecSQL();
        return;
    }
    Close();
    MotorTransacao& tr = TransacaoDeTrabalho();
    // With auto-commit the rows go in one transaction of their own: all or none, so the whole array can
    // run again after a failure without finding half of it already there.
    bool propria = !tr.Active() && m_autoCommit && m_conexao->AutoCommit();
    if (propria)
        tr.StartTransaction();
    int64_t total = 0;
    try {
        for (int i = inicio; i < vezes; ++i) {
            // The transaction is active by now, so Executar does not commit row by row. After a
            // lost link it does not go on from the middle either: the error leaves and the whole
            // array is the caller's to repeat.
            Executar(false, i);
            total += RowsAffected();
        }
        if (propria)
            tr.Commit();
    } catch (...) {
        if (propria && tr.Active()) {
            try {
                // An error of the rollback is swallowed, so that the one that caused it reaches
                // the caller.
                tr.Rollback();
            } catch (const EDatabaseError&) {
            }
        }
        throw;
    }
    m_afetados = total;
    m_afetadosPendente = false;
}

namespace {

// Writes one parameter value into the message; blobs are created in the statement's transaction.
void EscreverValor(MotorConexao& con, ITransaction* tr, IMessageMetadata* m, unsigned i, unsigned char* buf,
                   const TValor& v)
{
    Status s;
    unsigned tipo = m->getType(&s, i) & ~1u;
    unsigned desl = m->getOffset(&s, i), nulo = m->getNullOffset(&s, i);
    int escala = m->getScale(&s, i);
    if (s.Falhou())
        con.Falhar(s.st);
    // The indicator is written for each value, -1 for null and 0 otherwise; with null the value's
    // bytes are not read and stay zero.
    auto* ind = reinterpret_cast<ISC_SHORT*>(buf + nulo);
    if (v.IsNull()) {
        *ind = -1;
        return;
    }
    *ind = 0;
    unsigned char* p = buf + desl;
    switch (tipo) {
    // Two bytes of length, then the text. Executar sized the message for these very values and
    // refused longer ones, so the copy fits.
    case SQL_VARYING: {
        std::string t = v.AsString();
        auto len = ISC_USHORT(t.size());
        std::memcpy(p, &len, sizeof len);
        std::memcpy(p + sizeof len, t.data(), t.size());
        break;
    }
    case SQL_INT64: {
        // Currency is bound with scale -4 and sent as its raw integer: 12.34 travels as 123400,
        // with no rounding through a double.
        int64_t x = escala == -4 ? v.AsCurrency().Bruto() : v.AsLargeInt();
        std::memcpy(p, &x, sizeof x);
        break;
    }
    case SQL_DOUBLE: {
        double x = v.AsFloat();
        std::memcpy(p, &x, sizeof x);
        break;
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        ParaMotor(v.AsDateTime(), ts.timestamp_date, ts.timestamp_time);
        std::memcpy(p, &ts, sizeof ts);
        break;
    }
    case SQL_BOOLEAN: {
        FB_BOOLEAN b = v.AsBoolean() ? FB_TRUE : FB_FALSE;
        std::memcpy(p, &b, sizeof b);
        break;
    }
    case SQL_BLOB: {
        std::string dados = v.AsString();
        ISC_QUAD id;
        // The message carries only the blob's id, so the blob is created and filled before the
        // statement runs.
        IBlob* blob = con.Anexo()->createBlob(&s, tr, &id, 0, nullptr);
        if (s.Falhou())
            con.Falhar(s.st);
        // A segment's length has 16 bits, so the data goes in pieces: 70000 bytes make 32767,
        // 32767 and 4466.
        for (size_t k = 0; k < dados.size() && !s.Falhou(); k += 32767)
            blob->putSegment(&s, unsigned(std::min<size_t>(32767, dados.size() - k)), dados.data() + k);
        if (s.Falhou()) {
            blob->release();
            con.Falhar(s.st);
        }
        blob->close(&s);
        if (s.Falhou())
            con.Falhar(s.st);
        std::memcpy(p, &id, sizeof id);
        break;
    }
    default:
        con.FalharTexto("Unsupported parameter type " + std::to_string(tipo));
    }
}

// Turns one column of the output message into a value; a null indicator gives the null value
// whatever the type. Numbers are copied out with memcpy, which asks nothing of the buffer's
// alignment. Blobs are read here in full, so a row no longer needs its transaction once it has
// been read.
TValor LerValor(MotorConexao& con, ITransaction* tr, const Coluna& c, const unsigned char* buf)
{
    ISC_SHORT ind;
    std::memcpy(&ind, buf + c.nulo, sizeof ind);
    if (ind)
        return TValor();
    const unsigned char* p = buf + c.deslocamento;
    // 12345 with scale -2 becomes 12345 x 100 = 1234500 raw, the Currency 123.45. With more than
    // four decimals Currency would lose digits, so 1500000 at scale -6 is divided into the double
    // 1.5.
    auto escalado = [&](int64_t x) -> TValor {
        if (c.escala == 0)
            return TValor((long long)x);
        if (c.escala >= -4)
            return TValor(Currency::DeBruto(x * Potencia10(4 + c.escala)));
        return TValor(double(x) / double(Potencia10(-c.escala)));
    };
    switch (c.tipo) {
    case SQL_TEXT: {
        std::string t(reinterpret_cast<const char*>(p), c.tamanho);
        if (c.charset == kOctets)
            return TValor::Binario(t);
        int bpc = BytesPorCaractere(c.charset);
        if (bpc > 1) {
            // A multi-byte buffer is padded to its byte length: keep the padding of the declared characters.
            size_t fim = t.find_last_not_of(' ');
            t.resize(fim == std::string::npos ? 0 : fim + 1);
            size_t chars = 0;
            for (unsigned char ch : t)
                chars += (ch & 0xC0) != 0x80;
            size_t total = c.tamanho / unsigned(bpc);
            if (chars < total)
                t.append(total - chars, ' ');
        }
        return TValor(t);
    }
    case SQL_VARYING: {
        ISC_USHORT len;
        std::memcpy(&len, p, sizeof len);
        std::string t(reinterpret_cast<const char*>(p + sizeof len), len);
        return c.charset == kOctets ? TValor::Binario(t) : TValor(t);
    }
    case SQL_SHORT: {
        ISC_SHORT x;
        std::memcpy(&x, p, sizeof x);
        return escalado(x);
    }
    case SQL_LONG: {
        ISC_LONG x;
        std::memcpy(&x, p, sizeof x);
        return escalado(x);
    }
    case SQL_INT64: {
        ISC_INT64 x;
        std::memcpy(&x, p, sizeof x);
        return escalado(x);
    }
    case SQL_FLOAT: {
        float x;
        std::memcpy(&x, p, sizeof x);
        return TValor(double(x));
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double x;
        std::memcpy(&x, p, sizeof x);
        return TValor(x);
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        std::memcpy(&ts, p, sizeof ts);
        return TValor::Data(DoMotor(ts.timestamp_date, ts.timestamp_time));
    }
    case SQL_TYPE_DATE: {
        ISC_DATE d;
        std::memcpy(&d, p, sizeof d);
        return TValor::Data(DoMotor(d, 0));
    }
    case SQL_TYPE_TIME: {
        ISC_TIME t;
        std::memcpy(&t, p, sizeof t);
        // A time alone is the fraction of a day, with day 0 as its date.
        return TValor::Data(double(t) / kFracoesDia);
    }
    case SQL_BOOLEAN: return TValor(*p != 0);
    case SQL_BLOB: {
        ISC_QUAD id;
        std::memcpy(&id, p, sizeof id);
        Status s;
        IBlob* b = con.Anexo()->openBlob(&s, tr, &id, 0, nullptr);
        if (s.Falhou())
            con.Falhar(s.st);
        std::string dados;
        char pedaco[32768];
        // RESULT_SEGMENT means that the segment was longer than the buffer: the part read is kept
        // and the next call goes on from there. Any other result is the end or an error, told
        // apart below.
        for (;;) {
            unsigned lidos = 0;
            int r = b->getSegment(&s, sizeof pedaco, pedaco, &lidos);
            if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT)
                dados.append(pedaco, lidos);
            else
                break;
        }
        if (s.Falhou()) {
            b->release();
            con.Falhar(s.st);
        }
        b->close(&s);
        if (s.Falhou())
            b->release();
        return c.subtipo == 1 ? TValor(dados) : TValor::Binario(dados);
    }
    default: return TValor();
    }
}

}  // namespace

// Runs the statement once, for Open, ExecSQL or one row of a parameter array (linhaArray, -1 for
// the plain values). The loop repeats it after a refused write in the read transaction, a text
// that vanished, or a lost link that was restored; otherwise it returns or throws. Each pass
// fetches the transaction and the command anew, since a reconnect replaces both.
void TSQLDataSet::Executar(bool abrir, int linhaArray)
{
    for (int tentativa = 0;; ++tentativa) {
        MotorTransacao& tr = TransacaoDeTrabalho();
        bool iniciou = false;
        bool autoCommit = false;
        bool soLeitura = false;  // an auto-committed SELECT in the connection's read transaction
        try {
            // Taken before anything can start the transaction: only a statement that starts it may
            // commit it, and work that others did in a running one must not be repeated alone.
            iniciou = !tr.Active();
            autoCommit = iniciou && m_autoCommit && m_conexao->AutoCommit();
            // Comes before the statement, so that triggers and procedures it fires already see the
            // session's value.
            m_conexao->AplicarContexto();
            MotorTransacao* uso = &tr;
            if (autoCommit) {
                MotorTransacao& leitura = m_conexao->TransacaoLeitura();
                // The type and the columns are known only after preparing, and the choice of
                // transaction depends on them. Preparing in the read transaction leaves the
                // working one unstarted.
                Preparar(leitura);
                const unsigned tipo = m_cmd->tipoComando;
                // Not a row with text columns (blobs): the shared read transaction keeps no record version
                // alive, so another station's rewrite could clear the one fetched before its text is read. The
                // statement's own transaction holds the versions it reads until its commit.
                const bool textos = std::any_of(m_cmd->colunas.begin(), m_cmd->colunas.end(),
                                                [](const Coluna& c) { return c.tipo == SQL_BLOB; });
                if ((tipo == isc_info_sql_stmt_select || tipo == isc_info_sql_stmt_select_for_upd) &&
                    !m_cmd->escreve && !textos) {
                    uso = &leitura;
                    soLeitura = true;
                    autoCommit = false;
                }
            }
            ITransaction* t = uso->Handle();
            // Nothing is done when the command was prepared above; it matters for statements
            // without auto-commit, which come here unprepared.
            Preparar(*uso);
            MotorComando& cmd = *m_cmd;
            Status s;
            if (cmd.tipoComando == isc_info_sql_stmt_ddl)
                m_conexao->LimparComandos();  // kept statements would hold the objects it changes

            // Input message: each value travels in its own type; the server converts to the column's.
            unsigned n = cmd.entrada->getCount(&s);
            if (n != m_posicoes.size() && m_checarParametros)
                m_conexao->FalharTexto("Parameter count mismatch: the statement takes " + std::to_string(n) +
                                       ", the text names " + std::to_string(m_posicoes.size()));
            std::vector<TValor> valores(n);
            for (unsigned i = 0; i < n && i < m_posicoes.size(); ++i) {
                // Found by name for each mark, so a name used twice sends its value twice.
                TParam& p = m_params.ParamByName(m_posicoes[i]);
                valores[i] = linhaArray >= 0 ? p.ValorLinha(linhaArray) : p.Value();
            }
            std::vector<int> assinatura;
            assinatura.reserve(n * 2);
            for (unsigned i = 0; i < n; ++i) {
                unsigned descrito = cmd.entrada->getType(&s, i) & ~1u;
                int tipo = valores[i].tipo();
                int tamanho = 0;
                if (!EhBlob(descrito) && (tipo == TValor::Texto || tipo == TValor::Bytes)) {
                    // The length travels in 16 bits: a longer text would reach the server cut short.
                    size_t bytes = valores[i].AsString().size();
                    if (bytes > kMaxTextoParametro)
                        m_conexao->FalharTexto("Parameter '" + (i < m_posicoes.size() ? m_posicoes[i] : "?") +
                                               "': a text of " + std::to_string(bytes) + " bytes is longer than " +
                                               std::to_string(kMaxTextoParametro) + ", the most a parameter carries");
                    tamanho = int(bytes);
                }
                assinatura.push_back(tipo);
                assinatura.push_back(tamanho);
            }
            // Rebuilt only when a type or a length differs from the last run: a writer that
            // repeats integers keeps its message, while a text of another length gets a new one.
            if (!cmd.msgEntrada || assinatura != cmd.assinatura) {
                if (cmd.msgEntrada)
                    cmd.msgEntrada->release();
                cmd.msgEntrada = nullptr;
                IMetadataBuilder* b = cmd.entrada->getBuilder(&s);
                if (s.Falhou())
                    m_conexao->Falhar(s.st);
                for (unsigned i = 0; i < n; ++i) {
                    unsigned descrito = cmd.entrada->getType(&s, i) & ~1u;
                    const TValor& v = valores[i];
                    bool texto = v.tipo() == TValor::Texto || v.tipo() == TValor::Bytes;
                    auto definir = [&](unsigned tipo, unsigned tam, int escala, unsigned charset) {
                        // The lowest bit of a type marks it as nullable; with it set the indicator
                        // is read.
                        b->setType(&s, i, tipo + 1);
                        b->setSubType(&s, i, 0);
                        b->setLength(&s, i, tam);
                        b->setScale(&s, i, escala);
                        b->setCharSet(&s, i, charset);
                    };
                    if (EhBlob(descrito))
                        continue;  // blobs keep the column's blob type

                    if (v.IsNull()) {
                        // In "? is null" the engine gives the parameter no real type, so it gets a
                        // one-byte text. Other nulls keep the type that the statement describes.
                        if (descrito == SQL_NULL)
                            definir(SQL_VARYING, 1, 0, kUtf8);
                        continue;
                    }
                    if (texto)
                        definir(SQL_VARYING, unsigned(std::max<size_t>(1, v.AsString().size())), 0,
                                v.tipo() == TValor::Bytes ? kOctets : kUtf8);
                    else if (v.tipo() == TValor::Inteiro)
                        definir(SQL_INT64, 8, 0, 0);
                    else if (v.tipo() == TValor::Moeda)
                        definir(SQL_INT64, 8, -4, 0);
                    else if (v.tipo() == TValor::Real)
                        definir(SQL_DOUBLE, 8, 0, 0);
                    else if (v.tipo() == TValor::DataHora)
                        definir(SQL_TIMESTAMP, 8, 0, 0);
                    else if (v.tipo() == TValor::Logico)
                        definir(SQL_BOOLEAN, 1, 0, 0);
                }
                cmd.msgEntrada = b->getMetadata(&s);
                b->release();
                if (s.Falhou())
                    m_conexao->Falhar(s.st);
                cmd.assinatura = assinatura;
            }
            std::vector<unsigned char> entrada(cmd.msgEntrada->getMessageLength(&s), 0);
            for (unsigned i = 0; i < n; ++i)
                EscreverValor(*m_conexao, t, cmd.msgEntrada, i, entrada.data(), valores[i]);

            // At least one byte, so that a statement without columns still has a buffer.
            std::vector<unsigned char> saida(std::max(1u, cmd.tamanhoSaida), 0);
            bool cursor = cmd.tipoComando == isc_info_sql_stmt_select ||
                          cmd.tipoComando == isc_info_sql_stmt_select_for_upd;
            // Open needs rows; a procedure or RETURNING passes, since its outputs make one row.
            if (abrir && !cursor && cmd.colunas.empty())
                throw EDatabaseError(Name() + ": SQL statement doesn't return rows");
            m_linhas.clear();
            if (cursor) {
                IResultSet* rs = cmd.st->openCursor(&s, t, cmd.msgEntrada, entrada.data(), cmd.saida, 0);
                if (s.Falhou())
                    m_conexao->Falhar(s.st);
                // Fetching as it is read: the first rows now, the cursor kept for the rest.
                const size_t limite = m_buscarTudo ? SIZE_MAX : size_t(kLinhasPorBusca);
                try {
                    while (m_linhas.size() < limite && rs->fetchNext(&s, saida.data()) == IStatus::RESULT_OK) {
                        Linha l;
                        l.reserve(cmd.colunas.size());
                        for (const auto& c : cmd.colunas)
                            l.push_back(LerValor(*m_conexao, t, c, saida.data()));
                        AcrescentarLinha(std::move(l));
                    }
                } catch (...) {
                    rs->release();
                    throw;
                }
                // The loop ends alike at the last row and on an error, so the status is looked at:
                // half a result is not shown as a whole one.
                if (s.Falhou()) {
                    rs->release();
                    m_linhas.clear();
                    m_conexao->Falhar(s.st);
                }
                // A full first batch keeps the cursor even if it held the last row; the next fetch
                // finds the end. The buffer moves along, as later rows are read into it.
                if (m_linhas.size() >= limite) {
                    m_cursor.reset(new Cursor{rs, uso, t, std::move(saida)});
                    // Registers with the transaction that really runs the cursor, which may be the
                    // read one, so that its end completes this dataset.
                    uso->m_cursores.insert(this);
                    m_maisLinhas = true;
                } else {
                    rs->close(&s);
                    if (s.Falhou())
                        rs->release();
                }
                m_afetados = int64_t(m_linhas.size());
                m_afetadosPendente = false;
            } else {
                cmd.st->execute(&s, t, cmd.msgEntrada, entrada.data(), cmd.saida,
                                cmd.colunas.empty() ? nullptr : saida.data());
                if (s.Falhou())
                    m_conexao->Falhar(s.st);
                m_afetados = 0;
                m_afetadosPendente = true;  // one round trip less per statement on a server
                if (!cmd.colunas.empty()) {
                    Linha l;
                    for (size_t i = 0; i < cmd.colunas.size(); ++i) {
                        l.push_back(LerValor(*m_conexao, t, cmd.colunas[i], saida.data()));
                        // Outputs of a procedure or RETURNING also answer through the parameters.
                        m_params.Add(cmd.defs[i].Name).Value(l.back());
                    }
                    AcrescentarLinha(std::move(l));
                }
            }
            // An open cursor is completed inside the commit, so the rows are in memory before the
            // fields are created below.
            if (autoCommit)
                tr.Commit();
            if (abrir || cursor || !cmd.colunas.empty()) {
                CriarCampos(cmd.defs);
                Abrir();
            } else {
                m_linhas.clear();
            }
            return;
        } catch (const EDatabaseError& e) {
            // Every retry starts clean: rows of the failed pass would otherwise stand before the
            // new ones.
            FecharCursor();
            m_linhas.clear();
            // The mark stays with the command, also while it is kept for reuse, so this detour is
            // made once per prepared statement.
            if (soLeitura && m_cmd && EscritaRecusada(e)) {
                // A SELECT that writes: nothing was saved; from now on it runs in a transaction that may write.
                m_cmd->escreve = true;
                continue;
            }
            // At most three repeats, and only for a read that belongs to itself. In a caller's
            // transaction the error goes on, as repeating there would hide the change from the
            // caller.
            if (m_cmd && !m_cmd->escreve && (soLeitura || autoCommit) && tentativa < 3 && TextoDaLinhaSumiu(e) &&
                (m_cmd->tipoComando == isc_info_sql_stmt_select ||
                 m_cmd->tipoComando == isc_info_sql_stmt_select_for_upd)) {
                // A read in a transaction of its own (undone here): read again, the rewritten row as it is now.
                if (autoCommit && tr.Active()) {
                    try {
                        tr.Rollback();
                    } catch (const EDatabaseError&) {
                    }
                }
                continue;
            }
            if (e.ConexaoPerdida()) {
                if (!m_tratarPerda)
                    throw;  // the statement it serves decides
                // Run again only work that the server cannot have kept: a read, or a statement whose own
                // transaction never reached its commit.
                const bool podeRepetir = (iniciou || soLeitura) && !e.ResultadoIncerto();
                // Bounds the repeats on a link that keeps breaking. TratarPerda may throw the
                // reconnect's own error instead of returning.
                if (tentativa < 10 && m_conexao->TratarPerda(abrir ? clOpen : clExecute, podeRepetir))
                    continue;
                throw;
            }
            // The statement started this transaction and now undoes it; one that was already
            // running is left to its owner.
            if (autoCommit && tr.Active()) {
                try {
                    tr.Rollback();
                } catch (const EDatabaseError&) {
                }
            }
            throw;
        }
    }
}

// Appends up to n more rows from the kept cursor, building each as Executar does. With the command
// or the connection gone nothing is read and the cursor is closed.
void TSQLDataSet::BuscarLinhas(int n)
{
    if (!m_cursor || !m_cmd || !m_conexao) {
        FecharCursor();
        return;
    }
    Status s;
    int lidas = 0;
    try {
        while (lidas < n && m_cursor->rs->fetchNext(&s, m_cursor->saida.data()) == IStatus::RESULT_OK) {
            Linha l;
            l.reserve(m_cmd->colunas.size());
            for (const auto& c : m_cmd->colunas)
                l.push_back(LerValor(*m_conexao, m_cursor->t, c, m_cursor->saida.data()));
            AcrescentarLinha(std::move(l));
            ++lidas;
        }
    } catch (...) {
        FecharCursor();
        throw;
    }
    // The cursor is closed before Falhar, which may drop the whole attachment. The rows already
    // appended stay.
    if (s.Falhou()) {
        FecharCursor();
        m_conexao->Falhar(s.st);
    }
    // Fewer rows than asked for means the result has ended, so the cursor goes at once and its
    // transaction has nothing left to complete.
    if (lidas < n)
        FecharCursor();  // the result's end
}
