// mervan-db - creates a database from db/, upgrades it and loads the demo data.
// Server credentials come from the environment only (MERVAN_FB_USUARIO / MERVAN_FB_SENHA or
// ISC_USER / ISC_PASSWORD), never from the command line, where other users could read them.
#include "Estacao.h"
#include "esquema/Esquema.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include <QCoreApplication>
#include <iostream>

namespace fs = std::filesystem;
using namespace esquema;

namespace {

const char* const kUso =
    "usage:\n"
    "  mervan-db criar [--demo] [--fonte DIR] DATABASE    new database from DIR/db (schema, upgrades, demo)\n"
    "  mervan-db upgrade [--fonte DIR | --atualizacoes DIR] DATABASE\n"
    "                                                     applies the upgrades above the stored version\n"
    "  mervan-db versao DATABASE                          prints the stored schema version\n"
    "  mervan-db estacao [--loja NN] FOLDER               station settings for FOLDER/MERVAN.GDB (kept when set)\n"
    "  mervan-db raiz                                     prints the work root\n"
    "DATABASE is a file path (embedded engine), host:path or host/port:path (server).\n"
    "DIR defaults to MERVAN_SOURCE_DIR or the source tree of this build.\n";

struct Argumentos {
    std::string comando, alvo, loja = "01";
    fs::path fonte, atualizacoes;
    bool demo = false;
};

bool Ler(int argc, char** argv, Argumentos& a)
{
    if (argc < 2)
        return false;
    a.comando = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string s = argv[i];
        auto valor = [&]() -> std::string {
            if (i + 1 >= argc)
                throw EEsquema(s + " needs a value");
            return argv[++i];
        };
        if (s == "--demo")
            a.demo = true;
        else if (s == "--fonte")
            a.fonte = valor();
        else if (s == "--atualizacoes")
            a.atualizacoes = valor();
        else if (s == "--loja")
            a.loja = valor();
        else if (!s.empty() && s[0] == '-')
            throw EEsquema("unknown option " + s);
        else if (a.alvo.empty())
            a.alvo = s;
        else
            return false;
    }
    return a.comando == "raiz" || !a.alvo.empty();
}

int Executar(const Argumentos& a)
{
    const Pastas pastas = Pastas_De(a.fonte.empty() ? Pastas_RaizDoFonte() : a.fonte);
    if (a.comando == "criar") {
        const auto r = Banco_Criar(a.alvo, Credenciais_DoAmbiente(), pastas, a.demo);
        std::cout << "Database " << a.alvo << " created, schema version " << r.versao << ".\n";
        if (a.demo) {
            std::cout << "Demo users:";
            for (const auto& u : r.usuariosDemo)
                std::cout << ' ' << u;
            // Shown this once; only its digest is stored.
            std::cout << "\nDemo password: " << r.senhaDemo << "\n";
        }
        return 0;
    }
    if (a.comando == "upgrade") {
        TIBCConnection c;
        Banco_Conectar(c, a.alvo, Credenciais_DoAmbiente());
        const auto aplicadas = Esquema_Atualizar(c, a.atualizacoes.empty() ? pastas.atualizacoes : a.atualizacoes);
        const int versao = Versao_Atual(c);
        if (aplicadas.empty())
            std::cout << "Database " << a.alvo << " is current, schema version " << versao << ".\n";
        for (int v : aplicadas)
            std::cout << "Applied version " << v << ".\n";
        if (!aplicadas.empty())
            std::cout << "Database " << a.alvo << " upgraded to schema version " << versao << ".\n";
        return 0;
    }
    if (a.comando == "versao") {
        TIBCConnection c;
        Banco_Conectar(c, a.alvo, Credenciais_DoAmbiente());
        std::cout << Versao_Atual(c) << "\n";
        return 0;
    }
    if (a.comando == "estacao") {
        const auto gravados = Estacao_GravarPadrao(fs::absolute(a.alvo).lexically_normal().string(), a.loja);
        if (!gravados.empty())
            std::cout << "Station settings written to " << Registro_Arquivo() << ": " << gravados.size()
                      << " values.\n";
        return 0;
    }
    if (a.comando == "raiz") {
        std::cout << RaizMervan() << "\n";
        return 0;
    }
    std::cerr << kUso;
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Argumentos a;
    try {
        if (!Ler(argc, argv, a)) {
            std::cerr << kUso;
            return 2;
        }
        return Executar(a);
    } catch (const std::exception& e) {
        std::cerr << "mervan-db: " << e.what() << "\n";
        return 1;
    }
}
