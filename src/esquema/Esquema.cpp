/*
 * Builds a Firebird database from folders of SQL scripts, keeps its version record and upgrades
 * existing databases. Script files run through AplicarComandos, which decides where to commit and
 * calls a hook just before each commit, so that version rows and demo passwords land together with
 * the statements they belong to. Banco_Criar publishes or undoes a creation as a whole; inside it
 * Preencher connects, applies the schema, loads demo data and calls Criacao_Terminar last. Until
 * that call the row of version 0 marks the database as unfinished. A process-wide flag, polled
 * between statements, stops the work.
 */
#include "esquema/Esquema.h"
#include "esquema/FiscalDemo.h"
#include "esquema/SenhaDemo.h"
#include <atomic>
#include <cctype>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace esquema {

std::function<std::string(const std::string&)> Esquema_SenhaFormaGravada;

namespace {

// Raised by Criacao_Interromper and not lowered anywhere here, so a request holds for the rest of
// the process.
std::atomic<bool> g_interromper{false};

// The stop is an exception, so it unwinds through the same cleanup as a failed statement.
// AplicarComandos polls it too, which makes upgrades and demo scripts interruptible as well.
void VerInterrupcao()
{
    if (g_interromper.load())
        throw EInterrompido("interrupted");
}

// Test builds only: MERVAN_DB_PARAR_EM=<point>[#n] stops the process at the n-th pass through a named
// point, with kill -9 ("matar") or waiting for a signal ("esperar", MERVAN_DB_PARADA=esperar).
void Ponto(const char* nome)
{
#ifdef MERVAN_PONTOS_DE_PARADA
    static std::map<std::string, int> passagens;
    const char* alvo = std::getenv("MERVAN_DB_PARAR_EM");
    if (!alvo)
        return;
    std::string a = alvo;
    int n = 1;
    // "esquema#3" gives the name "esquema" and n = 3; without "#" the first pass stops.
    if (const auto h = a.find('#'); h != std::string::npos) {
        n = std::atoi(a.c_str() + h + 1);
        a.resize(h);
    }
    // The name is compared first, so passes through other points are not counted. With "esquema#3"
    // the first two passes return and the third goes on.
    if (a != nome || ++passagens[a] != n)
        return;
    const char* modo = std::getenv("MERVAN_DB_PARADA");
    std::fprintf(stderr, "stopped at %s\n", alvo);
    // SIGKILL gives the process no chance to flush, so the message must be out before it.
    std::fflush(stderr);
    if (modo && std::string(modo) == "esperar") {
        // Waits until Criacao_Interromper raises the flag, then returns without throwing; the
        // exception is left to VerInterrupcao.
        while (!g_interromper.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return;
    }
    std::raise(SIGKILL);
#else
    (void)nome;
#endif
}

// An unset variable and an empty one both give "", so callers treat them alike.
std::string Ambiente(const char* nome)
{
    const char* v = std::getenv(nome);
    return v ? v : "";
}

std::string LerArquivo(const fs::path& arquivo)
{
    std::ifstream in(arquivo, std::ios::binary);
    if (!in)
        throw EEsquema(arquivo.string() + ": cannot be read");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Statements on rows only, which may share a transaction.
bool EhDeLinhas(const std::string& texto)
{
    // Reads the leading letters and upper-cases them: "insert into X" gives "INSERT". Text that
    // starts with anything but a letter gives an empty word and so counts as not on rows, which
    // makes it commit alone.
    std::string palavra;
    for (char ch : texto) {
        if (!std::isalpha(static_cast<unsigned char>(ch)))
            break;
        palavra += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    }
    return palavra == "INSERT" || palavra == "UPDATE" || palavra == "DELETE" || palavra == "MERGE";
}

bool TemTabelaDeVersao(TIBCConnection& c)
{
    TIBCTransaction tr(c);
    TIBCQuery q(tr);
    // Firebird stores unquoted identifiers in upper case, hence the upper-case name in the
    // comparison.
    q.SQL("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'ESQUEMA_VERSAO'");
    q.Open();
    const bool tem = !q.Eof();
    q.Close();
    tr.Commit();
    return tem;
}

// Joins the caller's transaction and leaves the commit to it; the overload below commits on its
// own. VERSAO is the primary key, so recording a version twice fails.
void RegistrarVersao(TIBCTransaction& tr, int versao, const std::string& origem)
{
    TIBCSQL cmd(tr);
    cmd.SQL("insert into ESQUEMA_VERSAO (VERSAO, ORIGEM, APLICADA) values (:VERSAO, :ORIGEM, current_timestamp)");
    cmd.ParamByName("VERSAO").AsInteger(versao);
    cmd.ParamByName("ORIGEM").AsString(origem);
    cmd.ExecSQL();
}

void RegistrarVersao(TIBCConnection& c, int versao, const std::string& origem)
{
    TIBCTransaction tr(c);
    RegistrarVersao(tr, versao, origem);
    tr.Commit();
}

// Runs before each commit of a file's statements (ultimo: the file's last one), so that what it
// writes commits together with them.
using AntesDoCommit = std::function<void(TIBCTransaction&, bool ultimo)>;

// The whole file is read and split before the first statement runs, so a script that cannot be
// split changes nothing. A later failure undoes the open transaction, while what was committed
// before it stays.
void AplicarComandos(TIBCConnection& c, const fs::path& arquivo, const AntesDoCommit& antesDoCommit)
{
    std::vector<Comando> comandos;
    try {
        comandos = Script_Dividir(LerArquivo(arquivo));
    } catch (const EEsquema& e) {
        throw EEsquema(arquivo.string() + ": " + e.what());
    }
    // DDL is seen only after its commit, so each DDL statement commits alone; a run of row
    // statements (the demo data, an upgrade's updates) shares one transaction up to the next DDL.
    TIBCTransaction tr(c);
    // Covers exceptions other than EDatabaseError, such as EInterrompido or an EEsquema from the
    // hook: they skip the Rollback below, and closing the transaction must then discard the
    // pending rows.
    tr.DefaultCloseAction(taRollback);
    for (size_t i = 0; i < comandos.size(); ++i) {
        const auto& cmd = comandos[i];
        const bool ultimo = i + 1 == comandos.size();
        VerInterrupcao();
        try {
            TIBCSQL sql(tr);
            sql.ParamCheck(false);  // PSQL bodies use :variables
            sql.SQL(cmd.texto);
            sql.ExecSQL();
            // Testing ultimo first keeps comandos[i + 1] within range. For INSERT, INSERT, CREATE,
            // UPDATE the commits come after the second, third and fourth statements: the first
            // INSERT waits because another row statement follows it.
            if (ultimo || !EhDeLinhas(cmd.texto) || !EhDeLinhas(comandos[i + 1].texto)) {
                if (antesDoCommit)
                    antesDoCommit(tr, ultimo);
                tr.Commit();
            }
        } catch (const EDatabaseError& e) {
            // The commit is inside the try as well, so the transaction may no longer be active
            // here.
            if (tr.Active())
                tr.Rollback();
            throw EEsquema(arquivo.string() + ": statement " + std::to_string(cmd.numero) + " (line "
                           + std::to_string(cmd.linha) + ") failed: " + e.what());
        }
    }
    // A file without statements still gets its hook and commit; otherwise an upgrade holding
    // nothing to run would never have its version recorded.
    if (comandos.empty() && antesDoCommit) {
        antesDoCommit(tr, true);
        tr.Commit();
    }
}

// The version row commits with the file's last statement: a one-statement upgrade is whole or absent.
void AplicarAtualizacao(TIBCConnection& c, const Atualizacao& a)
{
    AplicarComandos(c, a.arquivo, [&](TIBCTransaction& tr, bool ultimo) {
        if (ultimo)
            RegistrarVersao(tr, a.versao, a.arquivo.filename().string());
    });
}

// Without the program's password routine no password is written.
void ExigirRotinaDeSenha()
{
    if (!Esquema_SenhaFormaGravada)
        throw EEsquema("no password routine: the demo users' password cannot be stored");
}

// The stored form of senha by the program's routine; a new salt every call.
std::string FormaGravada(const std::string& senha)
{
    ExigirRotinaDeSenha();
    return Esquema_SenhaFormaGravada(senha);
}

// Gives each user without a password the stored form of senha, drawn for that user: every row gets its own
// salt. Adds their names to nomes.
void GravarSenhaDosSemSenha(TIBCTransaction& tr, const std::string& senha, std::vector<std::string>& nomes)
{
    // The codes are collected first and the query is gone before the updates start, so no cursor
    // is open on USUARIO while its rows change. Users who already have a password are not
    // selected, which lets this run again after each demo commit.
    std::vector<int> codigos;
    {
        TIBCQuery q(tr);
        q.SQL("select CODIGO, NOME from USUARIO where coalesce(SENHA, '') = '' order by CODIGO");
        q.Open();
        for (; !q.Eof(); q.Next()) {
            codigos.push_back(q.FieldByName("CODIGO").AsInteger());
            nomes.push_back(q.FieldByName("NOME").AsString());
        }
    }
    TIBCSQL cmd(tr);
    cmd.SQL("update USUARIO set SENHA = :SENHA where CODIGO = :CODIGO");
    for (const int codigo : codigos) {
        cmd.ParamByName("SENHA").AsString(FormaGravada(senha));
        cmd.ParamByName("CODIGO").AsInteger(codigo);
        cmd.ExecSQL();
    }
}

// Looks through the caller's transaction. Demo scripts may run commits on a database without
// USUARIO, and the password step is then skipped.
bool TemTabelaDeUsuarios(TIBCTransaction& tr)
{
    TIBCQuery q(tr);
    q.SQL("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'USUARIO'");
    q.Open();
    return !q.Eof();
}

// Moves the finished file into place; never over an existing one.
void Publicar(const fs::path& temporario, const fs::path& final)
{
    // RENAME_NOREPLACE makes the existence test and the move one atomic step, so a file that
    // appeared since Banco_Criar's own check is kept.
    if (::renameat2(AT_FDCWD, temporario.c_str(), AT_FDCWD, final.c_str(), RENAME_NOREPLACE) != 0) {
        // Saved at once, since building the message may change errno.
        const int erro = errno;
        if (erro == EEXIST)
            throw EEsquema(final.string() + " already exists");
        throw EEsquema(temporario.string() + " cannot be renamed to " + final.string() + ": " + std::strerror(erro));
    }
    // The rename itself reaches the disk before the tool reports success.
    const int dir = ::open(final.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Files left by creations whose process is gone: the name carries the process id. A process of that id
// alive (the same run, or another one under a reused id) keeps its file.
void LimparIncompletos(const fs::path& final)
{
    const std::string prefixo = final.filename().string() + kSufixoIncompleto;
    std::error_code ec;
    // With ec, a folder that cannot be read gives an empty loop instead of an exception.
    for (const auto& e : fs::directory_iterator(final.parent_path(), ec)) {
        const std::string nome = e.path().filename().string();
        if (nome.rfind(prefixo, 0) != 0)
            continue;
        const std::string pid = nome.substr(prefixo.size());
        // For "MERVAN.GDB.incompleto-4321" the rest is "4321". An empty rest or one such as
        // "4321.bak" is not a name made here, and the file stays.
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // Signal 0 sends nothing and just tests for the process. Any error other than ESRCH, such
        // as EPERM for another user's process, does not prove it gone, so the file is kept.
        if (::kill(static_cast<pid_t>(std::stol(pid)), 0) == 0 || errno != ESRCH)
            continue;
        fs::remove(e.path(), ec);
    }
}

// Fills the new, empty database banco.
BancoCriado Preencher(const std::string& banco, const Credenciais& cred, const Pastas& p, bool demo)
{
    BancoCriado r;
    TIBCConnection c;
    Banco_Conectar(c, banco, cred);
    // terminar is false so that the version 0 row outlives the demo data and the fiscal step; a
    // stop in between still leaves a database that Versao_Situacao calls Incompleta.
    r.versao = Esquema_Aplicar(c, p, false);
    if (demo) {
        r.senhaDemo = SenhaDemo_Gerar();
        r.usuariosDemo = Demo_Carregar(c, p.demo, r.senhaDemo);
        VerInterrupcao();
        r.lojasFiscais = FiscalDemo_Gravar(c);
    }
    VerInterrupcao();
    Criacao_Terminar(c);
    // Disconnected before returning, because Banco_Criar renames the file next.
    c.Disconnect();
    Ponto("pronto");
    return r;
}

} // namespace

Credenciais Credenciais_DoAmbiente()
{
    Credenciais cred;
    // User and password come from the same pair: with MERVAN_FB_USUARIO set and its password
    // missing, the password is empty and ISC_PASSWORD is not consulted.
    if (const auto u = Ambiente("MERVAN_FB_USUARIO"); !u.empty()) {
        cred.usuario = u;
        cred.senha = Ambiente("MERVAN_FB_SENHA");
    } else if (const auto iu = Ambiente("ISC_USER"); !iu.empty()) {
        cred.usuario = iu;
        cred.senha = Ambiente("ISC_PASSWORD");
    }
    return cred;
}

void Banco_Conectar(TIBCConnection& c, const std::string& banco, const Credenciais& cred)
{
    // The server stays empty because banco carries any host itself, as in "host:path".
    c.Server("");
    c.Database(banco);
    c.Username(cred.usuario);
    c.Password(cred.senha);
    c.Connect();
}

void Script_Aplicar(TIBCConnection& c, const fs::path& arquivo)
{
    AplicarComandos(c, arquivo, {});
}

TSituacaoVersao Versao_Situacao(TIBCConnection& c)
{
    if (!TemTabelaDeVersao(c))
        return TSituacaoVersao::SemTabela;
    TIBCTransaction tr(c);
    TIBCQuery q(tr);
    q.SQL("select count(*) as N, min(VERSAO) as MENOR from ESQUEMA_VERSAO");
    q.Open();
    // Rows 0 and 1 give MENOR 0, so Incompleta; rows 1 and 2 give MENOR 1, so Completa. In an
    // empty table MENOR is null, and the test of N ends the expression before it is read.
    const bool completa = q.FieldByName("N").AsInteger() > 0 && q.FieldByName("MENOR").AsInteger() >= 1;
    q.Close();
    tr.Commit();
    return completa ? TSituacaoVersao::Completa : TSituacaoVersao::Incompleta;
}

int Versao_Atual(TIBCConnection& c)
{
    switch (Versao_Situacao(c)) {
    case TSituacaoVersao::SemTabela:
        throw EEsquema("the database " + c.NomeCompleto()
                       + " has no ESQUEMA_VERSAO table: it was not made by mervan-db");
    case TSituacaoVersao::Incompleta:
        throw EEsquema("the database " + c.NomeCompleto()
                       + " has no complete version record: its creation did not finish; make it again with "
                         "mervan-db criar");
    case TSituacaoVersao::Completa:
        break;
    }
    TIBCTransaction tr(c);
    TIBCQuery q(tr);
    q.SQL("select coalesce(max(VERSAO), 0) as VERSAO from ESQUEMA_VERSAO");
    q.Open();
    const int v = q.FieldByName("VERSAO").AsInteger();
    q.Close();
    tr.Commit();
    return v;
}

int Esquema_Aplicar(TIBCConnection& c, const Pastas& p, bool terminar)
{
    const auto atualizacoes = Pastas_Atualizacoes(p.atualizacoes);  // bad names fail before any change
    const auto scripts = Pastas_Scripts(p.esquema);
    if (scripts.empty())
        throw EEsquema(p.esquema.string() + ": no schema files");
    if (TemTabelaDeVersao(c))
        throw EEsquema("the database " + c.NomeCompleto() + " already has a schema");
    c.ExecSQL("create table ESQUEMA_VERSAO (\n"
              "    VERSAO   INTEGER NOT NULL,\n"
              "    ORIGEM   VARCHAR(200),\n"
              "    APLICADA TIMESTAMP,\n"
              "    constraint PK_ESQUEMA_VERSAO primary key (VERSAO)\n"
              ")");
    // Until the creation ends, the table says so (an empty table says as much).
    RegistrarVersao(c, 0, "criacao em curso");
    for (const auto& s : scripts) {
        Script_Aplicar(c, s);
        Ponto("esquema");
    }
    // Recorded after the last schema file has committed, so the row of version 1 stands for the
    // whole folder.
    RegistrarVersao(c, 1, p.esquema.filename().string());
    Ponto("versao");
    // Ends as the number of the last upgrade applied: with files 2 and 5 the answer is 5, with
    // none it is 1.
    int versao = 1;
    for (const auto& a : atualizacoes) {
        VerInterrupcao();
        AplicarAtualizacao(c, a);
        versao = a.versao;
        Ponto("atualizacao");
    }
    if (terminar)
        Criacao_Terminar(c);
    return versao;
}

// Removing row 0 raises the lowest version to 1, which turns the state from Incompleta to
// Completa. It must therefore follow every other step of a creation.
void Criacao_Terminar(TIBCConnection& c)
{
    TIBCTransaction tr(c);
    TIBCSQL cmd(tr);
    cmd.SQL("delete from ESQUEMA_VERSAO where VERSAO = 0");
    cmd.ExecSQL();
    tr.Commit();
}

std::vector<int> Esquema_Atualizar(TIBCConnection& c, const fs::path& atualizacoes)
{
    const auto lista = Pastas_Atualizacoes(atualizacoes);
    const int atual = Versao_Atual(c);
    std::vector<int> aplicadas;
    for (const auto& a : lista) {
        // With version 3 recorded and files 2 to 5, files 4 and 5 run. If 5 fails, 4 remains
        // recorded and the next call begins at 5.
        if (a.versao <= atual)
            continue;
        AplicarAtualizacao(c, a);
        aplicadas.push_back(a.versao);
    }
    return aplicadas;
}

std::vector<std::string> Demo_Carregar(TIBCConnection& c, const fs::path& demo, const std::string& senha)
{
    std::vector<std::string> nomes;
    if (!senha.empty())
        ExigirRotinaDeSenha();  // before any script runs
    for (const auto& s : Pastas_Scripts(demo)) {
        // The hook ignores ultimo, because users may be added in any commit of a script, and each
        // must get a password in that same commit. nomes grows across all scripts.
        AplicarComandos(c, s, [&](TIBCTransaction& tr, bool) {
            if (!senha.empty() && TemTabelaDeUsuarios(tr))
                GravarSenhaDosSemSenha(tr, senha, nomes);
        });
        Ponto("demo");
    }
    return nomes;
}

std::vector<std::string> Demo_GravarSenha(TIBCConnection& c, const std::string& senha)
{
    TIBCTransaction tr(c);
    tr.DefaultCloseAction(taRollback);
    std::vector<std::string> nomes;
    // Checked here too, so that a missing routine is reported even when no user lacks a password.
    ExigirRotinaDeSenha();
    GravarSenhaDosSemSenha(tr, senha, nomes);
    tr.Commit();
    return nomes;
}

bool Banco_NoServidor(const std::string& banco)
{
    if (banco.find("://") != std::string::npos)
        return true;
    // "srv/3050:/dados/a.gdb" has "srv/3050" before the colon, which matches host and port, so it
    // is on a server. "/dados/a:b.gdb" has "/dados/a", which begins with a slash and does not
    // match, so it is a local file.
    const auto p = banco.find(':');
    if (p == std::string::npos)
        return false;
    static const std::regex servidor(R"([A-Za-z0-9._-]+(/[A-Za-z0-9_-]+)?)");
    return std::regex_match(banco.substr(0, p), servidor);
}

BancoCriado Banco_Criar(const std::string& banco, const Credenciais& cred, const Pastas& p, bool demo)
{
    if (demo)
        ExigirRotinaDeSenha();  // before any file is made
    if (Banco_NoServidor(banco)) {
        CreateDatabase(banco, cred.usuario, cred.senha);
        try {
            return Preencher(banco, cred, p, demo);
        } catch (...) {
            // Half a schema is no database to open later: the database made here goes.
            try {
                // An error while dropping is swallowed so that the caller receives the one that
                // stopped the creation.
                DropDatabase(banco, cred.usuario, cred.senha);
            } catch (const std::exception&) {
            }
            throw;
        }
    }
    // Made absolute so that even a bare "MERVAN.GDB" has a parent folder for the cleanup scan and
    // the directory sync.
    const fs::path final = fs::absolute(banco).lexically_normal();
    LimparIncompletos(final);
    // Refuses early, before the long work; Publicar tests again at the moment of the rename.
    if (fs::exists(final))
        throw EEsquema(banco + " already exists");
    // Kept in the destination folder, since a rename cannot cross file systems.
    const fs::path temporario = final.string() + kSufixoIncompleto + std::to_string(::getpid());
    std::error_code ec;
    // LimparIncompletos keeps files whose process id is alive, and this process's own id is. A
    // leftover from an earlier process with the same id is therefore removed here.
    fs::remove(temporario, ec);
    try {
        CreateDatabase(temporario.string(), cred.usuario, cred.senha);
        BancoCriado r = Preencher(temporario.string(), cred, p, demo);
        Publicar(temporario, final);
        return r;
    } catch (...) {
        // The ec form does not throw on a file error, so the original exception is the one passed
        // on.
        fs::remove(temporario, ec);
        throw;
    }
}

void Criacao_Interromper()
{
    g_interromper.store(true);
}

} // namespace esquema
