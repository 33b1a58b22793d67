// MestreDeTeste.h - the main data modules of the program (both database stacks) on their own copy of a test
// database, as the station's connection record points them, for the tests of the screens that work through them.
#pragma once
#include "apoio/BancoDeTeste.h"
#include "apoio/GravadorMensagens.h"
#include "apoio/PrincipalDeTeste.h"
#include "core/bibliotecaDB.h"
#include "core/bibliotecaDBFireDAC.h"
#include "esquema/Esquema.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/windows/AmbienteTeste.h"
#include "shell/bibliotecaDBConnection.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uDmMasterFireDAC.h"
#include "shell/uFBibliotecaAuditoria.h"
#include "shell/uSessao.h"
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A statement or a read on a connection of its own to the database file: only committed work shows.
inline void Banco_Escrever(const std::string& arquivo, const std::string& sql)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    TIBCQuery q(c);
    q.SQL(sql);
    q.ExecSQL();
    c.Disconnect();
}

// The first row's fields joined by "|"; "<nada>" without a row.
inline std::string Banco_Ler(const std::string& arquivo, const std::string& sql)
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, {"SYSDBA", ""});
    TIBCQuery q(c);
    q.SQL(sql);
    q.Open();
    std::string v = q.Eof() ? "<nada>" : q.Fields(0).AsString();
    for (int i = 1; !q.Eof() && i < q.FieldCount(); ++i)
        v += "|" + q.Fields(i).AsString();
    q.Close();
    c.Disconnect();
    return v;
}

// Every row, columns joined by "|" with "<null>" for SQL null, on a connection of its own (committed work only);
// a database on a server is named "host/port:path" and takes the server's account.
inline std::vector<std::string> Banco_Linhas(const std::string& arquivo, const std::string& sql,
                                             const esquema::Credenciais& conta = {"SYSDBA", ""})
{
    TIBCConnection c;
    esquema::Banco_Conectar(c, arquivo, conta);
    TIBCQuery q(c);
    q.SQL(sql);
    q.Open();
    std::vector<std::string> r;
    for (; !q.Eof(); q.Next()) {
        std::string l;
        for (int i = 0; i < q.FieldCount(); ++i)
            l += (i ? "|" : "") + (q.Fields(i).IsNull() ? std::string("<null>") : q.Fields(i).AsString());
        r.push_back(l);
    }
    q.Close();
    c.Disconnect();
    return r;
}

// DmMasterFireDAC for the duration of a test, its connection set up from the station's record at every connect
// as in the program (the second-stack routines connect it while they hold a query).
class FireDACDeTeste {
public:
    FireDACDeTeste() : m_antes(shell::DmMasterFireDAC)
    {
        m_dm.reset(NovoForm<shell::TDmMasterFireDAC>(nullptr));
        shell::DmMasterFireDAC = m_dm.get();
    }
    ~FireDACDeTeste()
    {
        m_dm->ConexaoPrincipal.Disconnect();
        m_dm.reset();
        shell::DmMasterFireDAC = m_antes;
    }
    FireDACDeTeste(const FireDACDeTeste&) = delete;
    FireDACDeTeste& operator=(const FireDACDeTeste&) = delete;
    shell::TDmMasterFireDAC& Modulo() { return *m_dm; }

private:
    shell::TDmMasterFireDAC* m_antes;
    std::unique_ptr<shell::TDmMasterFireDAC> m_dm;
};

// DMMaster (connected) and DmMasterFireDAC on a copy of modelo in pasta; everything put back when it ends.
class MestreDeTeste {
public:
    MestreDeTeste(BancoDeTeste& modelo, const std::string& pasta) : m_arquivo(pasta + "/MERVAN.GDB")
    {
        modelo.Conexao().Disconnect();
        std::filesystem::create_directories(pasta);
        std::filesystem::copy_file(modelo.Caminho(), m_arquivo);
        m_config.Database = pasta;
        m_config.UserName = modelo.Usuario();
        m_config.PassWord = modelo.Senha();
        m_carregada = shell::vCfgCarregada;
        m_configAntes = shell::vConfigServer;
        shell::vCfgCarregada = true;
        shell::vConfigServer = &m_config;
        m_dm.reset(NovoForm<shell::TDMMaster>(nullptr));
        shell::DMMaster = m_dm.get();
        shell::DMMaster->IBServer.Connect();
        m_fd = std::make_unique<FireDACDeTeste>();
    }
    ~MestreDeTeste()
    {
        m_fd.reset();
        shell::DMMaster->IBServer.Disconnect();
        shell::DMMaster = nullptr;
        m_dm.reset();
        shell::vCfgCarregada = m_carregada;
        shell::vConfigServer = m_configAntes;
    }
    MestreDeTeste(const MestreDeTeste&) = delete;
    MestreDeTeste& operator=(const MestreDeTeste&) = delete;

    void Escrever(const std::string& sql) { Banco_Escrever(m_arquivo, sql); }
    // A schema change (a trigger), made while the module is away so that its connection sees it.
    void EscreverEsquema(const std::string& sql)
    {
        shell::DMMaster->IBServer.Disconnect();
        Banco_Escrever(m_arquivo, sql);
        shell::DMMaster->IBServer.Connect();
    }
    std::string Ler(const std::string& sql) { return Banco_Ler(m_arquivo, sql); }
    const std::string& Arquivo() const { return m_arquivo; }

private:
    std::string m_arquivo;
    shell::TConfigServer m_config;
    std::unique_ptr<shell::TDMMaster> m_dm;
    std::unique_ptr<FireDACDeTeste> m_fd;
    bool m_carregada = false;
    shell::TConfigServer* m_configAntes = nullptr;
};

// A test over a copy of a fresh database in the program's data modules, with the audit host, the clock fixed
// at 14.03.2026 09:05:07 (plus fracao seconds), both stacks' error options at their defaults and a main form of
// its own (a wait panel that closes must not end the test program); user 5 of program "7Kd" version 1.2.3.0, not
// yet registered. The test main puts the state back at the end.
class ComOsMestres : public AmbienteWindows {
protected:
    explicit ComOsMestres(double fracao = 0) : relogio(EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 7) + fracao / 86400) {}
    static void SetUpTestSuite() { modelo = BancoDeTeste::Novo(); }
    static void TearDownTestSuite() { modelo.reset(); }

    void SetUp() override
    {
        Relogio::Definir(&relogio);
        core::Sql_ErroModoPadrao(true);
        core::SqlFD_ErroModoPadrao(true);
        mestre = std::make_unique<MestreDeTeste>(*modelo, Temporaria() + "/Dados");
        host.reset(NovoForm<shell::TFBibliotecaAuditoria>(nullptr));
        shell::FBibliotecaAuditoria = host.get();
        shell::vIdMacLogin = -1;
        shell::vCodUsr = 5;
        shell::vModoPrograma = "7Kd";
        shell::vVersao = "1.2.3.0";
    }
    void TearDown() override
    {
        host.reset();
        mestre.reset();
        Relogio::Definir(nullptr);
    }

    static inline std::unique_ptr<BancoDeTeste> modelo;
    RelogioDeTeste relogio;
    GravadorMensagens gravador;
    std::unique_ptr<MestreDeTeste> mestre;
    std::unique_ptr<shell::TFBibliotecaAuditoria> host;
    PrincipalDoPrograma principal;  // the wait panel is never the main form
};

// ComOsMestres over the demo data, at the demo store 01 (stock column 1) on the business date 14.03.2026.
class ComOsMestresDaDemo : public ComOsMestres {
protected:
    static void SetUpTestSuite() { modelo = BancoDeTeste::NovoComDemo(); }
    void SetUp() override
    {
        ComOsMestres::SetUp();
        shell::vCfg_LOJA = "01";
        shell::vCfg_LojaNum = 1;
        shell::vDataHoje = EncodeDate(2026, 3, 14);
    }
};
