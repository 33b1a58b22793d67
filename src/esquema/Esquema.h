// Esquema.h - a new database from db/, its schema version, upgrades and demo data.
//
// Versions: the schema folder (db/esquema) is version 1; each upgrade file db/atualizacoes/NNNN_*.sql
// is version NNNN. ESQUEMA_VERSAO keeps one row per version applied. A new database gets the
// schema folder and then every upgrade, so a fresh database and an upgraded one take one path.
// While a database is being made, ESQUEMA_VERSAO holds the row of version 0 ("criacao em curso"),
// which goes in the creation's last commit: a database whose creation stopped part way is never
// taken for a whole one.
// DDL is visible only after its commit, so each DDL statement commits on its own; the row of a
// version commits together with the file's last statement.
#pragma once
#include "esquema/Pastas.h"
#include "esquema/Script.h"
#include "plataforma/dados/ibc.h"
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace esquema {

struct Credenciais {
    std::string usuario = "SYSDBA";
    std::string senha;
};

// MERVAN_FB_USUARIO / MERVAN_FB_SENHA, else ISC_USER / ISC_PASSWORD, else SYSDBA without a
// password (enough for the embedded engine).
Credenciais Credenciais_DoAmbiente();

// Connects c to banco ("path", "host:path" or "host/port:path").
void Banco_Conectar(TIBCConnection& c, const std::string& banco, const Credenciais& cred);

// Runs the file's statements in order, each DDL statement committed on its own, a run of row
// statements (insert, update, delete, merge) committed together. A failure throws
// EEsquema naming the file, the statement's number and line, and the engine's text.
void Script_Aplicar(TIBCConnection& c, const std::filesystem::path& arquivo);

enum class TSituacaoVersao {
    SemTabela,   // no ESQUEMA_VERSAO: not made by this tool
    Incompleta,  // no version row, or the creation's own row still there: its creation did not finish
    Completa,
};
TSituacaoVersao Versao_Situacao(TIBCConnection& c);

// The highest version recorded. Throws EEsquema when the version record is not complete.
int Versao_Atual(TIBCConnection& c);

// On an empty database: the version table, the schema folder as version 1, then every upgrade.
// Answers the version reached. With terminar false the creation's row stays for the caller, which
// ends the creation with Criacao_Terminar.
int Esquema_Aplicar(TIBCConnection& c, const Pastas& p, bool terminar = true);
void Criacao_Terminar(TIBCConnection& c);

// Applies, in order, the upgrades whose version is above the recorded one; each file's version is
// recorded with its last statement. Answers the versions applied (none: already current).
std::vector<int> Esquema_Atualizar(TIBCConnection& c, const std::filesystem::path& atualizacoes);

// The stored form of a password, by the program's own routine: the tool and the programs set it at start.
// While unset, Demo_Carregar with a password, Demo_GravarSenha and Banco_Criar with demo data throw EEsquema
// and write nothing: a password is never stored in the clear.
extern std::function<std::string(const std::string&)> Esquema_SenhaFormaGravada;

// Runs the demo folder's scripts in file-name order. Passwords are not part of them: with senha,
// the users a script adds get its stored form in the commit that adds them, each user a form of its
// own (its own salt). Answers the names of the users that got it, by code.
std::vector<std::string> Demo_Carregar(TIBCConnection& c, const std::filesystem::path& demo,
                                       const std::string& senha = {});

// Gives every user without a password (SENHA null or empty) the stored form of senha, drawn for
// each user. Answers their names, by code.
std::vector<std::string> Demo_GravarSenha(TIBCConnection& c, const std::string& senha);

struct BancoCriado {
    int versao = 0;
    std::string senhaDemo;                 // empty without demo data
    std::vector<std::string> usuariosDemo;
    std::vector<std::string> lojasFiscais;  // stores given a test certificate and CSC (FiscalDemo.h)
};

// A name the client library sends to a server ("host:path", "host/port:path", "inet://..."); a
// plain path is a file of the embedded engine.
bool Banco_NoServidor(const std::string& banco);

// What follows a file's name while it is being made: "MERVAN.GDB.incompleto-<process id>".
inline constexpr const char* kSufixoIncompleto = ".incompleto-";

// Creates the database (default character set WIN1252, dialect 3) and fills it from the folders;
// with demo, loads the demo data and draws the demo users' password. A file is made under its
// name with kSufixoIncompleto and renamed into place only when all of it is committed (an existing
// file is never replaced); leftovers of runs no longer alive go first. On a server the database
// is made under its name and dropped again on a failure; its version record stays incomplete
// until the last commit.
BancoCriado Banco_Criar(const std::string& banco, const Credenciais& cred, const Pastas& p, bool demo);

// Asks a creation under way to stop at its next statement (safe from a signal handler or another
// thread); it then throws EInterrompido and leaves nothing under the database's name.
void Criacao_Interromper();

class EInterrompido : public EEsquema {
public:
    using EEsquema::EEsquema;
};

} // namespace esquema
