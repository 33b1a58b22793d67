#include "shell/bibliotecaDBConnection.h"
#include "plataforma/dados/fd.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/windows/Pastas.h"

namespace shell {

namespace {

constexpr const char* kPluginsSrp = "Srp256,Srp";
constexpr const char* kCriptografiaExigida = "Required";

bool PortaPropria(const std::string& servidor, const std::string& porta)
{
    return porta != kPortaPadrao && servidor.find('/') == std::string::npos;
}

// Server links authenticate by SRP over an encrypted wire; the embedded engine opens the file here.
void ConfigurarLigacao(MotorConexao& conexao, const TConfigServer& config)
{
    conexao.AuthPlugins(config.Server.empty() ? std::string() : kPluginsSrp);
    conexao.WireCrypt(config.Server.empty() ? std::string() : kCriptografiaExigida);
}

std::string ArquivoDaLigacao(const TConfigServer& config)
{
    const std::string arquivo = Conexao_ArquivoBanco(config.Database);
    return config.Server.empty() ? CaminhoReal(arquivo) : arquivo;
}

} // namespace

std::string Conexao_ArquivoBanco(const std::string& pasta)
{
    const char separador = pasta.find('/') != std::string::npos ? '/' : '\\';
    return pasta + separador + kArquivoBanco;
}

std::string Conexao_ServidorComPorta(const std::string& servidor, const std::string& porta)
{
    return PortaPropria(servidor, porta) ? servidor + "/" + porta : servidor;
}

void Db_ClientLibraryLocalizar(std::string& biblioteca)
{
    std::string pastaPrograma;
    if (Application) {
        const std::string exe = CaminhoWindows(Application->ExeName());
        const auto fim = exe.find_last_of("\\/");
        pastaPrograma = fim == std::string::npos ? std::string() : exe.substr(0, fim + 1);
    }
    const std::string candidatos[] = {
        pastaPrograma + "fbclient.dll",
        "C:\\Arquivos de programas\\Firebird\\Firebird_2_1\\bin\\fbclient.dll",
        "C:\\Arquivos de programas\\Firebird\\Firebird_2_0\\bin\\fbclient.dll",
        "C:\\Program Files\\Firebird\\Firebird_2_1\\bin\\fbclient.dll",
        "C:\\Program Files\\Firebird\\Firebird_2_0\\bin\\fbclient.dll",
    };
    biblioteca.clear();
    for (const auto& c : candidatos)
        if (FileExists(c)) {
            biblioteca = c;
            return;
        }
}

void Conexao_ConfigurarIBDAC(TIBCConnection& conexao, const TConfigServer& config)
{
    std::string biblioteca;
    Db_ClientLibraryLocalizar(biblioteca);
    conexao.ClientLibrary(biblioteca);
    conexao.Username(config.UserName);
    conexao.Password(config.PassWord);
    conexao.Server(Conexao_ServidorComPorta(config.Server, config.Port));
    // The port now travels in the server text (or is the default).
    conexao.Port(kPortaPadrao);
    conexao.Options().LocalFailover = true;
    conexao.Options().DisconnectedMode = true;
    conexao.Pooling(true);
    conexao.PoolingOptions().MaxPoolSize = 100;
    conexao.PoolingOptions().MinPoolSize = 0;
    conexao.PoolingOptions().Validate = true;
    ConfigurarLigacao(conexao, config);
    conexao.Database(ArquivoDaLigacao(config));
}

void Conexao_ConfigurarFireDAC(TFDConnection& conexao, const TConfigServer& config, bool comNomeArquivo)
{
    auto& p = conexao.Params();
    p.UserName(config.UserName);
    p.Password(config.PassWord);
    p.Values("Port", PortaPropria(config.Server, config.Port) ? config.Port : std::string());
    p.Values("Server", config.Server);
    ConfigurarLigacao(conexao, config);
    if (!comNomeArquivo)
        p.Database(config.Database);
    else
        p.Database(ArquivoDaLigacao(config));
}

} // namespace shell
