// mervan-db - creates a database from db/, upgrades it, loads the demo data and validates it.
// Server credentials come from the environment only (MERVAN_FB_USUARIO / MERVAN_FB_SENHA or
// ISC_USER / ISC_PASSWORD), never from the command line, where other users could read them.
#include "core/bibliotecaSenha.h"
#include "nfeadm/uCodigoAutorizacao.h"
#include "esquema/Estacao.h"
#include "esquema/Esquema.h"
#include "esquema/Verificacao.h"
#include "ProcessoVigiado.h"
#include "plataforma/sistema/Sinais.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include <QCoreApplication>
#include <atomic>
#include <csignal>
#include <cstring>
#include <iostream>
#include <pthread.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace esquema;

namespace {

const char* const kUso =
    "usage:\n"
    "  mervan-db criar [--demo] [--fonte DIR] DATABASE    new database from DIR/db (schema, upgrades, demo)\n"
    "  mervan-db upgrade [--fonte DIR | --atualizacoes DIR] DATABASE\n"
    "                                                     applies the upgrades above the stored version\n"
    "  mervan-db versao DATABASE                          prints the stored schema version\n"
    "  mervan-db verificar [--parado S] DATABASE          runs the engine's validation (exit 0: sound,\n"
    "                                                     1: not sound, 2: could not be checked, also when\n"
    "                                                     it makes no progress for S seconds, default 30)\n"
    "  mervan-db estacao [--loja NN] [--sem-nfce | --impressora-fiscal] [--autoridade URL]\n"
    "                    [--certificado-autoridade FILE] FOLDER\n"
    "                                                     station settings for FOLDER/MERVAN.GDB (kept when set):\n"
    "                                                     an NFC-e station of the homologation environment whose\n"
    "                                                     tax authority is the demo one at URL (default\n"
    "                                                     https://127.0.0.1:17443), trusting the certificate FILE;\n"
    "                                                     --sem-nfce: no fiscal document, no TEF;\n"
    "                                                     --impressora-fiscal: coupons on the fiscal\n"
    "                                                     printer's emulator, no NFC-e, no TEF\n"
    "  mervan-db codigo-autorizacao adm|padrao            reads a new authorisation code from the standard\n"
    "                                                     input and keeps its salted digest in the station\n"
    "                                                     settings: adm (CodigoAutorizacaoAdm) four letters\n"
    "                                                     and three digits, padrao (CodigoAutorizacaoPadrao)\n"
    "                                                     three letters and eight digits\n"
    "  mervan-db raiz                                     prints the work root\n"
    "DATABASE is a file path (embedded engine), host:path or host/port:path (server).\n"
    "DIR defaults to MERVAN_SOURCE_DIR or the source tree of this build.\n";

struct Argumentos {
    std::string comando, alvo, loja = "01";
    EstacaoDemo estacao{true, {}, {}};
    fs::path fonte, atualizacoes;
    bool demo = false;
    int parado = 30;  // seconds a validation may go without progress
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
        else if (s == "--sem-nfce")
            a.estacao.nfce = false;
        else if (s == "--impressora-fiscal")
            a.estacao.impressoraFiscal = true;
        else if (s == "--autoridade")
            a.estacao.autoridade = valor();
        else if (s == "--certificado-autoridade")
            a.estacao.certificadoAutoridade = fs::absolute(valor()).lexically_normal().string();
        else if (s == "--parado") {
            const std::string v = valor();
            size_t fim = 0;
            int n = 0;
            try {
                n = std::stoi(v, &fim);
            } catch (const std::exception&) {
                fim = 0;
            }
            if (fim == 0 || fim != v.size() || n < 1)
                throw EEsquema("--parado needs a whole number of seconds, 1 or more (not \"" + v + "\")");
            a.parado = n;
        }
        else if (!s.empty() && s[0] == '-')
            throw EEsquema("unknown option " + s);
        else if (a.alvo.empty())
            a.alvo = s;
        else
            return false;
    }
    return a.comando == "raiz" || !a.alvo.empty();
}

// One line of the standard input, not echoed on a terminal; the line break dropped.
std::string LerSegredo(const char* pPergunta)
{
    const bool terminal = ::isatty(STDIN_FILENO);
    termios antes{};
    if (terminal && ::tcgetattr(STDIN_FILENO, &antes) == 0) {
        std::cerr << pPergunta << std::flush;
        termios sem = antes;
        sem.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &sem);
    }
    std::string linha;
    std::getline(std::cin, linha);
    if (terminal) {
        ::tcsetattr(STDIN_FILENO, TCSANOW, &antes);
        std::cerr << "\n";
    }
    if (!linha.empty() && linha.back() == '\r')
        linha.pop_back();
    return linha;
}

// The station's authorisation code of the kind replaced by the one read; only its digest is written.
int CodigoAutorizacao_Gravar(const std::string& pTipo)
{
    using nfeadm::TTipoCodigoAutorizacao;
    if (pTipo != "adm" && pTipo != "padrao") {
        std::cerr << kUso;
        return 2;
    }
    const auto tipo = pTipo == "adm" ? TTipoCodigoAutorizacao::Adm : TTipoCodigoAutorizacao::Padrao;
    std::string codigo = LerSegredo("New authorisation code: ");
    const bool valido = nfeadm::CodigoAutorizacao_FormatoValido(tipo, codigo);
    const std::string resumo = valido ? nfeadm::CodigoAutorizacao_Resumo(codigo) : "";
    core::Senha_Apagar(codigo);
    const char* nome = nfeadm::CodigoAutorizacao_Configuracao(tipo);
    if (!valido) {
        std::cerr << "mervan-db: " << nome << " must be "
                  << (tipo == TTipoCodigoAutorizacao::Adm ? "four letters and three digits"
                                                          : "three letters and eight digits")
                  << "; nothing was written\n";
        return 2;
    }
    TRegistry reg;
    if (!reg.OpenKey("\\Software\\Quintorra\\Mervan", true))
        throw Exception("the station configuration " + Registro_Arquivo() + " cannot be written");
    reg.WriteString(nome, resumo);
    std::cout << "Authorisation code " << nome << " set in " << Registro_Arquivo() << " (only its digest is kept).\n";
    return 0;
}

std::atomic<int> g_sinal{0};

// SIGINT, SIGTERM and SIGHUP go to one thread of their own, which asks the creation to stop: it then ends
// at its next statement and removes what it made. Blocked before any other thread starts, so that
// none of the engine's threads gets them.
void DesviarSinais()
{
    sigset_t sinais;
    sigemptyset(&sinais);
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&sinais, s);
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    std::thread([sinais] {
        int s = 0;
        if (sigwait(&sinais, &s) == 0) {
            g_sinal.store(s);
            Criacao_Interromper();
        }
    }).detach();
}

// The validation runs in a watched child. An embedded engine that waits on itself on a damaged file never
// ends its process, not even at SIGTERM; a server's service answers the start only once its validation is
// over, and on such a file never. The answer comes back as the result's digit, the reason, a NUL and the
// engine's text.
Verificacao VerificarNumFilho(const Argumentos& a)
{
    const bool servidor = Banco_NoServidor(a.alvo);
    const auto r = ProcessoVigiado_Executar(
        [&] {
            const auto v = Banco_Verificar(a.alvo, Credenciais_DoAmbiente(), servidor ? a.parado : 0);
            return std::string(1, char('0' + int(v.resultado))) + v.motivo + '\0' + v.relato;
        },
        a.parado);
    Verificacao v;
    v.resultado = TResultadoVerificacao::NaoVerificado;
    switch (r.estado) {
    case ResultadoVigiado::Terminou:
        if (const auto nulo = r.saida.find('\0');
            nulo != std::string::npos && nulo > 0 && r.saida[0] >= '0' && r.saida[0] <= '2') {
            v.resultado = TResultadoVerificacao(r.saida[0] - '0');
            v.motivo = r.saida.substr(1, nulo - 1);
            v.relato = r.saida.substr(nulo + 1);
            return v;
        }
        v.motivo = "the engine's validation gave an answer that cannot be read";
        v.relato = r.saida;
        return v;
    case ResultadoVigiado::Parado:
        // What a server does cannot be seen from here: only that it gave no answer.
        if (servidor) {
            v.motivo = "the server's validation gave no answer for " + std::to_string(a.parado) +
                       " s; the database is probably damaged, or too large to check in that time";
            // Each such wait holds part of the server's engine; after a few the server answers no station.
            v.relato = "The check was given up; the validation may still be running on the server. One that waits "
                       "on a damaged page never ends, and a few of them stop the server for every station: do not "
                       "check it on the server again, check a copy of the file with this tool instead. A large "
                       "database may need a longer --parado.";
        } else {
            v.motivo = "the engine's validation stopped and did nothing for " + std::to_string(a.parado) +
                       " s (no processor time, no reads); the file is probably damaged";
            v.relato = "The validation was ended. If the disk is only slow, check again with a longer --parado.";
        }
        return v;
    case ResultadoVigiado::Caiu:
        v.motivo = "the engine's validation ended without an answer (" +
                   (r.sinal ? "signal " + std::to_string(r.sinal) : "exit code " + std::to_string(r.codigo)) + ")" +
                   (servidor ? "" : "; the file is probably damaged");
        v.relato = "Its messages, if it left any, are above.";
        return v;
    case ResultadoVigiado::NaoIniciou:
        v.motivo = std::string("the validation could not be started (") + std::strerror(r.erro) + ")";
        v.relato = "No process could be made for it.";
        return v;
    case ResultadoVigiado::Interrompido:
        g_sinal.store(r.sinal);
        break;
    }
    return v;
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
            // Their passwords and CSC stay in the database only.
            if (!r.lojasFiscais.empty()) {
                std::cout << "Test certificate and CSC of the homologation environment made for store";
                for (const auto& l : r.lojasFiscais)
                    std::cout << ' ' << l;
                std::cout << ".\n";
            }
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
    if (a.comando == "verificar") {
        // 0 sound, 1 not sound, 2 not checked: a script can tell a damaged file from one it could not look at.
        const auto v = VerificarNumFilho(a);
        if (g_sinal.load() != 0) {
            std::cerr << "mervan-db: interrupted by signal " << g_sinal.load() << "; the check of " << a.alvo
                      << " was stopped\n";
            return 128 + g_sinal.load();
        }
        switch (v.resultado) {
        case TResultadoVerificacao::Integro:
            std::cout << "Database " << a.alvo << " is sound: the engine's validation found no error.\n";
            return 0;
        case TResultadoVerificacao::Danificado:
            std::cout << "Database " << a.alvo << " is not sound:\n" << v.relato << "\n";
            return 1;
        case TResultadoVerificacao::NaoVerificado:
            break;
        }
        std::cout << "Database " << a.alvo << " could not be checked: " << v.motivo << ".\n" << v.relato << "\n";
        return 2;
    }
    if (a.comando == "versao") {
        TIBCConnection c;
        Banco_Conectar(c, a.alvo, Credenciais_DoAmbiente());
        std::cout << Versao_Atual(c) << "\n";
        return 0;
    }
    if (a.comando == "estacao") {
        const auto gravados = Estacao_GravarPadrao(fs::absolute(a.alvo).lexically_normal().string(), a.loja, a.estacao);
        if (!gravados.empty())
            std::cout << "Station settings written to " << Registro_Arquivo() << ": " << gravados.size()
                      << " values.\n";
        return 0;
    }
    if (a.comando == "codigo-autorizacao")
        return CodigoAutorizacao_Gravar(a.alvo);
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
    if (argc > 1 && std::strcmp(argv[1], "criar") == 0)
        DesviarSinais();
    QCoreApplication app(argc, argv);
    // The demo users' password in the form the programs check.
    esquema::Esquema_SenhaFormaGravada = core::SenhaFormaGravada;
    Argumentos a;
    try {
        // A mistake in the command is no answer about a database: 2, as a database not checked.
        bool certo = false;
        try {
            certo = Ler(argc, argv, a);
        } catch (const EEsquema& e) {
            std::cerr << "mervan-db: " << e.what() << "\n";
        }
        if (!certo) {
            std::cerr << kUso;
            Sinais_Sair(2);
        }
        Sinais_Sair(Executar(a));
    } catch (const EInterrompido&) {
        std::cerr << "mervan-db: interrupted by signal " << g_sinal.load() << "; no database was created at " << a.alvo
                  << "\n";
        Sinais_Sair(128 + g_sinal.load());
    } catch (const std::exception& e) {
        std::cerr << "mervan-db: " << e.what() << "\n";
        Sinais_Sair(1);
    }
}
