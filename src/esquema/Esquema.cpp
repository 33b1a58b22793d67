#include "esquema/Esquema.h"
#include "esquema/SenhaDemo.h"
#include "core/bibliotecaSenha.h"
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace esquema {

namespace {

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
    q.SQL("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'ESQUEMA_VERSAO'");
    q.Open();
    const bool tem = !q.Eof();
    q.Close();
    tr.Commit();
    return tem;
}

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

// The statements of a file; `noFim` runs in the transaction of the last one, so that what it
// writes commits together with that statement.
void AplicarComandos(TIBCConnection& c, const fs::path& arquivo, const std::function<void(TIBCTransaction&)>& noFim)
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
    tr.DefaultCloseAction(taRollback);
    for (size_t i = 0; i < comandos.size(); ++i) {
        const auto& cmd = comandos[i];
        const bool ultimo = i + 1 == comandos.size();
        try {
            TIBCSQL sql(tr);
            sql.ParamCheck(false);  // PSQL bodies use :variables
            sql.SQL(cmd.texto);
            sql.ExecSQL();
            if (ultimo && noFim)
                noFim(tr);
            if (ultimo || !EhDeLinhas(cmd.texto) || !EhDeLinhas(comandos[i + 1].texto))
                tr.Commit();
        } catch (const EDatabaseError& e) {
            if (tr.Active())
                tr.Rollback();
            throw EEsquema(arquivo.string() + ": statement " + std::to_string(cmd.numero) + " (line "
                           + std::to_string(cmd.linha) + ") failed: " + e.what());
        }
    }
    if (comandos.empty() && noFim) {
        noFim(tr);
        tr.Commit();
    }
}

// The version row commits with the file's last statement: a one-statement upgrade is whole or absent.
void AplicarAtualizacao(TIBCConnection& c, const Atualizacao& a)
{
    AplicarComandos(c, a.arquivo, [&](TIBCTransaction& tr) {
        RegistrarVersao(tr, a.versao, a.arquivo.filename().string());
    });
}

} // namespace

Credenciais Credenciais_DoAmbiente()
{
    Credenciais cred;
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

int Versao_Atual(TIBCConnection& c)
{
    if (!TemTabelaDeVersao(c))
        throw EEsquema("the database " + c.NomeCompleto()
                       + " has no ESQUEMA_VERSAO table: it was not made by mervan-db");
    TIBCTransaction tr(c);
    TIBCQuery q(tr);
    q.SQL("select coalesce(max(VERSAO), 0) as VERSAO from ESQUEMA_VERSAO");
    q.Open();
    const int v = q.FieldByName("VERSAO").AsInteger();
    q.Close();
    tr.Commit();
    return v;
}

int Esquema_Aplicar(TIBCConnection& c, const Pastas& p)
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
    for (const auto& s : scripts)
        Script_Aplicar(c, s);
    RegistrarVersao(c, 1, p.esquema.filename().string());
    int versao = 1;
    for (const auto& a : atualizacoes) {
        AplicarAtualizacao(c, a);
        versao = a.versao;
    }
    return versao;
}

std::vector<int> Esquema_Atualizar(TIBCConnection& c, const fs::path& atualizacoes)
{
    const auto lista = Pastas_Atualizacoes(atualizacoes);
    const int atual = Versao_Atual(c);
    std::vector<int> aplicadas;
    for (const auto& a : lista) {
        if (a.versao <= atual)
            continue;
        AplicarAtualizacao(c, a);
        aplicadas.push_back(a.versao);
    }
    return aplicadas;
}

void Demo_Carregar(TIBCConnection& c, const fs::path& demo)
{
    for (const auto& s : Pastas_Scripts(demo))
        Script_Aplicar(c, s);
}

std::vector<std::string> Demo_GravarSenha(TIBCConnection& c, const std::string& senha)
{
    TIBCTransaction tr(c);
    tr.DefaultCloseAction(taRollback);
    std::vector<std::string> nomes;
    {
        TIBCQuery q(tr);
        q.SQL("select NOME from USUARIO where coalesce(SENHA, '') = '' order by CODIGO");
        q.Open();
        for (; !q.Eof(); q.Next())
            nomes.push_back(q.FieldByName("NOME").AsString());
    }
    TIBCSQL cmd(tr);
    cmd.SQL("update USUARIO set SENHA = :SENHA where coalesce(SENHA, '') = ''");
    cmd.ParamByName("SENHA").AsString(core::SenhaFormaGravada(senha));
    cmd.ExecSQL();
    tr.Commit();
    return nomes;
}

BancoCriado Banco_Criar(const std::string& banco, const Credenciais& cred, const Pastas& p, bool demo)
{
    CreateDatabase(banco, cred.usuario, cred.senha);
    BancoCriado r;
    try {
        TIBCConnection c;
        Banco_Conectar(c, banco, cred);
        r.versao = Esquema_Aplicar(c, p);
        if (demo) {
            Demo_Carregar(c, p.demo);
            r.senhaDemo = SenhaDemo_Gerar();
            r.usuariosDemo = Demo_GravarSenha(c, r.senhaDemo);
        }
        c.Disconnect();
    } catch (...) {
        // Half a schema is no database to open later: the file made here goes.
        try {
            DropDatabase(banco, cred.usuario, cred.senha);
        } catch (const std::exception&) {
        }
        throw;
    }
    return r;
}

} // namespace esquema
