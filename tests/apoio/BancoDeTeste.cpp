/*
 * Gives a test suite its own database by copying a prebuilt template file instead of applying the
 * schema again each time. Modelo finds or builds the template, under a mutex for threads and a
 * file lock for processes; the factories then copy it and call Conectar once the path and
 * credentials are in place. They record m_pasta or m_arquivo before making the copy, because the
 * destructor deletes exactly what those two name. The templates stay on disk for later runs.
 */
#include "apoio/BancoDeTeste.h"
#include "esquema/Esquema.h"
#include "esquema/SenhaDemo.h"
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path PastaDosModelos()
{
    // A variable that is set but empty counts as unset. The user id in the default name keeps
    // users of one machine apart: uid 1000 gets mervan-modelos-1000.
    if (const char* s = std::getenv("MERVAN_TESTE_MODELOS"); s && *s)
        return s;
    return fs::temp_directory_path() / ("mervan-modelos-" + std::to_string(getuid()));
}

// Holds an exclusive lock on a file while alive: one builder per template across processes.
class Trava {
public:
    // flock waits until the current holder lets go. The lock belongs to the open descriptor, so
    // O_CLOEXEC matters: a program started by exec would otherwise inherit it and could keep the
    // lock held.
    explicit Trava(const fs::path& arquivo) : m_fd(::open(arquivo.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600))
    {
        if (m_fd < 0 || ::flock(m_fd, LOCK_EX) != 0)
            throw esquema::EEsquema("cannot lock " + arquivo.string());
    }
    ~Trava()
    {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
    // A copy would unlock and close the same descriptor a second time.
    Trava(const Trava&) = delete;
    Trava& operator=(const Trava&) = delete;

private:
    int m_fd;
};

// Templates of older contents of db/ that nobody touched for a day.
void LimparModelosAntigos(const fs::path& dir, const std::string& impressao)
{
    std::error_code ec;
    const auto limite = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string nome = e.path().filename().string();
        // Files that start with the current fingerprint stay whatever their age; others stay if
        // touched in the last 24 hours.
        if (nome.rfind(impressao, 0) == 0 || e.last_write_time(ec) > limite)
            continue;
        fs::remove(e.path(), ec);
    }
}

// The template for the current db/: built once, then reused while db/ stays the same. The demo
// one starts from a copy of the schema one.
fs::path Modelo(bool demo)
{
    // Recursive because Modelo(true) calls Modelo(false) on the same thread while holding it.
    static std::recursive_mutex mutex;
    static std::map<bool, fs::path> prontos;
    std::lock_guard<std::recursive_mutex> guarda(mutex);
    // The remembered path is checked on disk again, since a temporary folder can be emptied during
    // the run; the template is then rebuilt.
    if (auto it = prontos.find(demo); it != prontos.end() && fs::exists(it->second))
        return it->second;

    const auto pastas = esquema::Pastas_De(esquema::Pastas_RaizDoFonte());
    const fs::path dir = PastaDosModelos();
    fs::create_directories(dir);
    // The schema template does not change with the demo files.
    auto origem = pastas;
    // Only the copy used for the fingerprint loses its demo files; pastas keeps them for
    // Demo_Carregar. Editing a demo file therefore calls for a new demo template but leaves the
    // schema one valid.
    if (!demo)
        origem.demo.clear();
    const std::string impressao = esquema::Pastas_Impressao(origem);
    const std::string base = impressao + (demo ? "-demo" : "-esquema");
    const fs::path modelo = dir / (base + ".fdb");
    // Called before this template's own lock is taken, so the schema lock is already released and
    // the two are not held together.
    const fs::path esquemaSo = demo ? Modelo(false) : fs::path();
    Trava trava(dir / (base + ".lock"));
    // Tested under the lock: a process that had to wait finds the file its predecessor renamed
    // into place and skips the build.
    if (!fs::exists(modelo)) {
        // Lies in the same folder as the template, so the rename below stays within one file
        // system and takes effect in one step.
        const fs::path temporario = dir / (base + ".tmp" + std::to_string(getpid()));
        fs::remove(temporario);
        try {
            if (demo)
                fs::copy_file(esquemaSo, temporario);
            else
                CreateDatabase(temporario.string(), "SYSDBA", "");
            TIBCConnection c;
            esquema::Banco_Conectar(c, temporario.string(), {});
            if (demo)
                esquema::Demo_Carregar(c, pastas.demo);  // passwords are drawn per copy
            else
                esquema::Esquema_Aplicar(c, pastas);
            c.Disconnect();
        } catch (...) {
            fs::remove(temporario);
            throw;
        }
        // Others see the template whole or not at all.
        fs::rename(temporario, modelo);
        LimparModelosAntigos(dir, impressao);
    }
    // Marks it in use, so that the clean-up of old templates leaves it alone.
    std::error_code ec;
    fs::last_write_time(modelo, fs::file_time_type::clock::now(), ec);
    prontos[demo] = modelo;
    return modelo;
}

std::string NomeUnico()
{
    // Process 4321 gets mervan-teste-4321-1, then mervan-teste-4321-2; the atomic counter keeps
    // threads from drawing the same number.
    static std::atomic<int> contador{0};
    return "mervan-teste-" + std::to_string(getpid()) + "-" + std::to_string(++contador);
}

fs::path PastaTemporaria()
{
    // mkdtemp overwrites the six X characters in place, so it needs this writable string, which
    // afterwards holds the real folder name.
    std::string molde = (fs::temp_directory_path() / "mervan-teste-XXXXXX").string();
    if (!::mkdtemp(molde.data()))
        throw esquema::EEsquema("cannot create a temporary folder");
    return molde;
}

} // namespace

std::unique_ptr<BancoDeTeste> BancoDeTeste::Novo()
{
    // The constructor is private, which rules out make_unique. Owning the object from the start
    // means that a failed copy or connection still runs the destructor and removes the folder.
    std::unique_ptr<BancoDeTeste> b(new BancoDeTeste);
    b->m_pasta = PastaTemporaria().string();
    b->m_caminho = (fs::path(b->m_pasta) / "BANCO.FDB").string();
    fs::copy_file(Modelo(false), b->m_caminho);
    b->Conectar();
    return b;
}

std::unique_ptr<BancoDeTeste> BancoDeTeste::NovoComDemo()
{
    std::unique_ptr<BancoDeTeste> b(new BancoDeTeste);
    b->m_pasta = PastaTemporaria().string();
    b->m_caminho = (fs::path(b->m_pasta) / "BANCO.FDB").string();
    fs::copy_file(Modelo(true), b->m_caminho);
    b->Conectar();
    if (esquema::Esquema_SenhaFormaGravada) {
        b->m_senhaDemo = esquema::SenhaDemo_Gerar();
        esquema::Demo_GravarSenha(b->m_conexao, b->m_senhaDemo);
    }
    return b;
}

std::unique_ptr<BancoDeTeste> BancoDeTeste::NoServidor(const std::string& pArquivo)
{
    const char* servidor = std::getenv("MERVAN_FB_SERVIDOR");
    const char* pasta = std::getenv("MERVAN_FB_PASTA");
    if (!servidor || !*servidor || !pasta || !*pasta)
        return nullptr;
    std::unique_ptr<BancoDeTeste> b(new BancoDeTeste);
    // With folder /dados and pArquivo LOJA.FDB, process 4321 gets
    // /dados/mervan-teste-4321-1/LOJA.FDB. Without pArquivo, m_pasta stays empty and the
    // destructor removes just the file.
    if (pArquivo.empty())
        b->m_arquivo = (fs::path(pasta) / (NomeUnico() + ".fdb")).string();
    else {
        b->m_pasta = (fs::path(pasta) / NomeUnico()).string();
        fs::create_directories(b->m_pasta);
        fs::permissions(b->m_pasta, fs::perms::all);
        b->m_arquivo = (fs::path(b->m_pasta) / pArquivo).string();
    }
    fs::copy_file(Modelo(false), b->m_arquivo);
    // The server runs as its own user: it must be able to write the copy.
    fs::permissions(b->m_arquivo, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                                      | fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    // LigarPor takes the path from after the first colon, as in localhost/3050:/dados/x.fdb, so
    // the server text must not contain one.
    b->m_caminho = std::string(servidor) + ":" + b->m_arquivo;
    const auto cred = esquema::Credenciais_DoAmbiente();
    b->m_usuario = cred.usuario;
    b->m_senha = cred.senha;
    b->Conectar();
    return b;
}

void BancoDeTeste::Conectar()
{
    esquema::Banco_Conectar(m_conexao, m_caminho, {m_usuario, m_senha});
}

BancoDeTeste::~BancoDeTeste()
{
    // Disconnects before deleting the files. An exception leaving a destructor would end the
    // program, hence the catch here and the error code below.
    try {
        m_conexao.Disconnect();
    } catch (const std::exception&) {
        // The files go anyway.
    }
    std::error_code ec;
    if (!m_pasta.empty())
        fs::remove_all(m_pasta, ec);
    if (!m_arquivo.empty())
        fs::remove(m_arquivo, ec);
}

// Unstarted: its first statement starts it.
TIBCTransaction BancoDeTeste::Transacao()
{
    return TIBCTransaction(m_conexao);
}
