// autoridade-demo - the demonstration tax authority that the demo station sends its NFC-e and MDF-e to and
// downloads its suppliers' documents from, on 127.0.0.1 until SIGTERM or SIGINT. Its answers have no fiscal value.
#include "AutoridadeDemo.h"
#include "NotaDoFornecedor.h"
#include "RegistroDaAutoridade.h"
#include "plataforma/dfe/Assinatura.h"
#include <csignal>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <pthread.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const kUso =
    "usage: autoridade-demo [--porta N] [--arquivo-porta FILE] [--certificado FILE] [--esquemas DIR]\n"
    "  --porta N            the port of 127.0.0.1 to listen on (0, the default: a free one)\n"
    "  --arquivo-porta FILE  writes the port taken to FILE once listening, and the key of the supplier's document\n"
    "                        held for store 01 to \"chave-fornecedor\" in FILE's folder\n"
    "  --certificado FILE    writes the server's certificate (PEM) to FILE, for the stations to trust\n"
    "  --esquemas DIR        the NF-e 4.00 schema files (default: the source tree's copy)\n";

// Written whole under a temporary name and renamed: a reader never sees half of it.
void Gravar(const fs::path& destino, const std::string& texto)
{
    if (destino.has_parent_path())
        fs::create_directories(destino.parent_path());
    const fs::path temporario = destino.string() + ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream f(temporario, std::ios::binary | std::ios::trunc);
        f << texto;
        if (!f.flush())
            throw std::runtime_error("cannot write " + destino.string());
    }
    fs::rename(temporario, destino);
}

std::string Ler(const fs::path& arquivo)
{
    std::ifstream f(arquivo, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

} // namespace

int main(int argc, char** argv)
{
    int porta = 0;
    std::string arquivoPorta, certificado;
    const char* fontes = std::getenv("MERVAN_SOURCE_DIR");
    std::string esquemas = std::string(fontes && *fontes ? fontes : MERVAN_SOURCE_DIR_PADRAO) +
                           "/tests/fakes/esquemas/nfe-4.00";
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        if (i + 1 >= argc || s.rfind("--", 0) != 0) {
            std::cerr << kUso;
            return 2;
        }
        const std::string v = argv[++i];
        if (s == "--porta") {
            char* fim = nullptr;
            const long n = std::strtol(v.c_str(), &fim, 10);
            if (v.empty() || *fim || n < 0 || n > 65535) {
                std::cerr << "autoridade-demo: --porta needs a port number (not \"" << v << "\")\n";
                return 2;
            }
            porta = int(n);
        } else if (s == "--arquivo-porta")
            arquivoPorta = v;
        else if (s == "--certificado")
            certificado = v;
        else if (s == "--esquemas")
            esquemas = v;
        else {
            std::cerr << kUso;
            return 2;
        }
    }

    // The signals are waited for here; the server's thread never gets them.
    sigset_t sinais;
    sigemptyset(&sinais);
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&sinais, s);
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);

    try {
        dfe::Assinatura_Iniciar();
        AutoridadeDemo autoridade(porta, esquemas);
        // One line per request on the output, which make run keeps in <root>/Autoridade/autoridade.log.
        autoridade.Observar([](const AutoridadeFiscalFalsa::Pedido& p, const AutoridadeFiscalFalsa::Resposta& r) {
            std::cout << RegistroDaAutoridade_Linha(p, r, std::time(nullptr)) << std::endl;
        });
        if (!certificado.empty())
            Gravar(certificado, Ler(autoridade.Certificado()));
        // The key before the port: whoever waits for the port finds the key written.
        if (!arquivoPorta.empty()) {
            Gravar(fs::path(arquivoPorta).parent_path() / "chave-fornecedor", autoridade.ChaveDoFornecedor() + "\n");
            Gravar(arquivoPorta, std::to_string(autoridade.Porta()) + "\n");
        }
        std::cout << "Supplier's NF-e held for store 01 (CNPJ " << cCnpjLoja01Demo << "): "
                  << autoridade.ChaveDoFornecedor() << std::endl;
        std::cout << "Demo tax authority (homologation, no fiscal value) on " << autoridade.Url("/ws/") << std::endl;
        int s = 0;
        sigwait(&sinais, &s);
        std::cout << "Demo tax authority stopped (signal " << s << ")." << std::endl;
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "autoridade-demo: " << e.what() << "\n";
        return 1;
    }
}
