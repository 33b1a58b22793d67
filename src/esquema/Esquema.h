// Esquema.h - a new database from db/, its schema version, upgrades and demo data.
//
// Versions: the schema folder (db/esquema) is version 1; each upgrade file db/atualizacoes/NNNN_*.sql
// is version NNNN. ESQUEMA_VERSAO keeps one row per version applied. A new database gets the
// schema folder and then every upgrade, so a fresh database and an upgraded one take one path.
// DDL is visible only after its commit, so each DDL statement commits on its own; the row of a
// version commits together with the file's last statement.
#pragma once
#include "esquema/Pastas.h"
#include "esquema/Script.h"
#include "plataforma/dados/ibc.h"
#include <filesystem>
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

// The highest version recorded. Throws EEsquema when the database has no version table (it was
// not made by this tool).
int Versao_Atual(TIBCConnection& c);

// On an empty database: the version table, the schema folder as version 1, then every upgrade.
// Answers the version reached.
int Esquema_Aplicar(TIBCConnection& c, const Pastas& p);

// Applies, in order, the upgrades whose version is above the recorded one; each file's version is
// recorded with its last statement. Answers the versions applied (none: already current).
std::vector<int> Esquema_Atualizar(TIBCConnection& c, const std::filesystem::path& atualizacoes);

// Runs the demo folder's scripts in file-name order. Passwords are not part of them.
void Demo_Carregar(TIBCConnection& c, const std::filesystem::path& demo);

// Gives every user without a password (SENHA null or empty) the stored form of senha. Answers
// their names, by code.
std::vector<std::string> Demo_GravarSenha(TIBCConnection& c, const std::string& senha);

struct BancoCriado {
    int versao = 0;
    std::string senhaDemo;                 // empty without demo data
    std::vector<std::string> usuariosDemo;
};

// Creates the database (default character set WIN1252, dialect 3) and fills it from the folders;
// with demo, loads the demo data and draws the demo users' password. On a failure the new
// database is dropped again.
BancoCriado Banco_Criar(const std::string& banco, const Credenciais& cred, const Pastas& p, bool demo);

} // namespace esquema
