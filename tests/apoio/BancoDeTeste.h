// BancoDeTeste.h - a fresh database made from db/ for a test suite, removed at the end.
//
// The first use builds a template from db/ once per content of db/ (kept in the temporary folder,
// shared by test programs running at the same time); each suite then gets its own copy of it.
#pragma once
#include "plataforma/dados/ibc.h"
#include <memory>
#include <string>

class BancoDeTeste {
public:
    // Schema only, through the embedded engine.
    static std::unique_ptr<BancoDeTeste> Novo();
    // Schema and the demo data of db/demo; the demo users' password is SenhaDemo(). Below core (no password
    // routine linked: esquema::Esquema_SenhaFormaGravada unset) they keep none and SenhaDemo() is empty.
    static std::unique_ptr<BancoDeTeste> NovoComDemo();
    // Schema only, on the server of MERVAN_FB_SERVIDOR; nullptr when that is not set. With pArquivo, the file
    // has that name in a folder of its own (a station's record names only the folder).
    static std::unique_ptr<BancoDeTeste> NoServidor(const std::string& pArquivo = "");

    ~BancoDeTeste();
    BancoDeTeste(const BancoDeTeste&) = delete;
    BancoDeTeste& operator=(const BancoDeTeste&) = delete;

    // The database name for a connection ("path" or "host/port:path").
    const std::string& Caminho() const { return m_caminho; }
    const std::string& Usuario() const { return m_usuario; }
    const std::string& Senha() const { return m_senha; }
    // Drawn for this copy; empty without demo data.
    const std::string& SenhaDemo() const { return m_senhaDemo; }

    // Connected, UTF8.
    TIBCConnection& Conexao() { return m_conexao; }
    // A transaction on Conexao(): ready for statements, which run in it until Commit or Rollback.
    TIBCTransaction Transacao();
    // Connects pConexao to this server copy through another address ("host/port", a proxy of the tests).
    void LigarPor(TIBCConnection& pConexao, const std::string& pServidor) const
    {
        pConexao.Server(pServidor);
        pConexao.Database(m_caminho.substr(m_caminho.find(':') + 1));
        pConexao.Username(m_usuario);
        pConexao.Password(m_senha);
        pConexao.Connect();
    }

private:
    BancoDeTeste() = default;
    void Conectar();

    std::string m_pasta;    // removed with everything in it (embedded copies)
    std::string m_arquivo;  // removed alone (server copies)
    std::string m_caminho, m_usuario = "SYSDBA", m_senha, m_senhaDemo;
    TIBCConnection m_conexao;
};
