// pix-demo - the demonstration PIX service of `make run` on 127.0.0.1, until SIGTERM or SIGINT: each charge the
// till creates is paid when the till looks it up, as a customer who pays at once. Nothing is charged.
#include "fakes/ServicoPixFalso.h"
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <pthread.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const kUso =
    "usage: pix-demo [--porta N] [--certificado FILE]\n"
    "  --porta N           the port of 127.0.0.1 to listen on (0, the default: a free one)\n"
    "  --certificado FILE  writes the server's certificate (PEM) to FILE, for the station to trust\n"
    "Prints endereco=<the service's base address> and certificado=<its PEM file> once listening.\n";

// Written whole under a temporary name and renamed: a reader never sees half of it.
void Copiar(const std::string& de, const fs::path& para)
{
    if (para.has_parent_path())
        fs::create_directories(para.parent_path());
    const fs::path temporario = para.string() + ".tmp-" + std::to_string(::getpid());
    {
        std::ifstream f(de, std::ios::binary);
        std::ofstream g(temporario, std::ios::binary | std::ios::trunc);
        g << f.rdbuf();
        if (!g.flush())
            throw std::runtime_error("cannot write " + para.string());
    }
    fs::rename(temporario, para);
}

} // namespace

int main(int argc, char** argv)
{
    int porta = 0;
    std::string certificado;
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        if (i + 1 >= argc || (s != "--porta" && s != "--certificado")) {
            std::cerr << kUso;
            return 2;
        }
        const std::string v = argv[++i];
        if (s == "--porta")
            porta = std::atoi(v.c_str());
        else
            certificado = v;
    }
    // Blocked before the server's thread starts, so that only sigwait takes them.
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGTERM);
    sigaddset(&sinais, SIGINT);
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    try {
        ServicoPixFalso pix(porta);
        pix.PagarAoConsultar(true);
        if (!certificado.empty())
            Copiar(pix.Certificado(), certificado);
        std::cout << "endereco=" << pix.Endereco() << "\ncertificado="
                  << (certificado.empty() ? pix.Certificado() : certificado) << std::endl;
        int s = 0;
        sigwait(&sinais, &s);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "pix-demo: " << e.what() << "\n";
        return 1;
    }
}
