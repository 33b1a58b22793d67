// bibliotecaDBConnection.h - the connection record of the station and its copy into a connection.
// Every connection of the program is set up from a TConfigServer just before it connects.
#pragma once
#include <string>

class TIBCConnection;
class TFDConnection;

namespace shell {

// The database file of every station; the record holds only its folder.
inline constexpr const char* kArquivoBanco = "MERVAN.GDB";
// The server's default port (never written into the server text) and account.
inline constexpr const char* kPortaPadrao = "3050";
inline constexpr const char* kUsuarioPadrao = "SYSDBA";

class TConfigServer {
public:
    std::string Server;               // host or address, may carry its own port after "/"; empty: embedded
    std::string Database;             // folder of the database file, in the server's own path syntax
    std::string Port = kPortaPadrao;
    std::string UserName = kUsuarioPadrao;
    std::string PassWord;             // in clear: never logged or shown
};

// Database folder followed by the file name, "/" as separator when the folder has one, else "\".
std::string Conexao_ArquivoBanco(const std::string& pasta);
// The server text: the server followed by "/" and the port unless the port is the default or the server
// already carries one.
std::string Conexao_ServidorComPorta(const std::string& servidor, const std::string& porta);

// Main stack: client library, account, server text, pooling and failover options, database file.
// Without a server the file opens through the embedded engine (its path made real); with one, the link
// asks for SRP authentication and wire encryption.
void Conexao_ConfigurarIBDAC(TIBCConnection& conexao, const TConfigServer& config);
// The Firebird client library: the first of the known places that exists, "" when none (the connection
// component then picks its own).
void Db_ClientLibraryLocalizar(std::string& biblioteca);

// Second stack, Firebird driver: account, "Port" (empty when the default or carried by the server),
// "Server", and the database folder alone or, with comNomeArquivo, with the file name.
void Conexao_ConfigurarFireDAC(TFDConnection& conexao, const TConfigServer& config, bool comNomeArquivo);

} // namespace shell
