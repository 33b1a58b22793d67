#include "ProcessoVigiado.h"
#include "plataforma/sistema/Sinais.h"
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <poll.h>
#include <pthread.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What grows while the child works: its processor time (every thread) and the bytes it read.
struct Progresso {
    long long cpu = -1, lidos = -1;
    bool operator==(const Progresso&) const = default;
};

Progresso ProgressoDe(pid_t pid)
{
    Progresso p;
    const std::string pasta = "/proc/" + std::to_string(pid);
    std::string linha;
    std::getline(std::ifstream(pasta + "/stat"), linha);
    // The name in parentheses may hold blanks; utime and stime are fields 14 and 15, the state field 3.
    if (const auto fecha = linha.rfind(')'); fecha != std::string::npos) {
        std::istringstream campos(linha.substr(fecha + 1));
        std::string campo;
        long long tempo = 0;
        for (int n = 3; n <= 15 && campos >> campo; ++n)
            if (n >= 14)
                tempo += std::atoll(campo.c_str());
        p.cpu = tempo;
    }
    std::ifstream io(pasta + "/io");
    std::string nome;
    long long valor = 0, lidos = 0;
    bool algum = false;
    while (io >> nome >> valor)
        if (nome == "rchar:" || nome == "read_bytes:") {
            lidos += valor;
            algum = true;
        }
    if (algum)
        p.lidos = lidos;
    return p;
}

bool Escrever(int fd, const char* dados, size_t n)
{
    while (n > 0) {
        const ssize_t feito = ::write(fd, dados, n);
        if (feito < 0 && errno == EINTR)
            continue;
        if (feito <= 0)
            return false;
        dados += feito;
        n -= static_cast<size_t>(feito);
    }
    return true;
}

// Threads of this process now.
int ThreadsDoProcesso()
{
    int n = 0;
    std::error_code erro;
    for (auto i = std::filesystem::directory_iterator("/proc/self/task", erro); !erro && i != decltype(i)(); ++i)
        ++n;
    return n;
}

// The child's end: leaks are looked for only when it is a copy of a process of one thread (the other threads'
// memory is not in the copy, and it would all look lost).
[[noreturn]] void SairDoFilho(int codigo, bool verLeaks)
{
    if (verLeaks)
        Sinais_Sair(codigo);
    std::fflush(nullptr);
    std::_Exit(codigo);
}

// In the child: the work, its answer (length, then the text) to the pipe, and the end.
[[noreturn]] void TrabalharNoFilho(const std::function<std::string()>& trabalho, int saida, pid_t pai, const sigset_t& mascara,
                          bool verLeaks)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != pai)
        std::_Exit(127);
    pthread_sigmask(SIG_SETMASK, &mascara, nullptr);
    try {
        const std::string texto = trabalho();
        const uint64_t n = texto.size();
        const bool ok = Escrever(saida, reinterpret_cast<const char*>(&n), sizeof n) &&
                        Escrever(saida, texto.data(), texto.size());
        ::close(saida);
        SairDoFilho(ok ? 0 : 1, verLeaks);
    } catch (const std::exception& e) {
        std::cerr << "mervan-db: " << e.what() << "\n";
    } catch (...) {
    }
    SairDoFilho(1, verLeaks);
}

// The whole answer when the pipe brought one: its length first, then that many bytes.
bool Resposta(const std::string& dados, std::string& texto)
{
    uint64_t n = 0;
    if (dados.size() < sizeof n)
        return false;
    std::memcpy(&n, dados.data(), sizeof n);
    if (dados.size() - sizeof n != n)
        return false;
    texto = dados.substr(sizeof n);
    return true;
}

} // namespace

ResultadoVigiado ProcessoVigiado_Executar(const std::function<std::string()>& trabalho, const int parado)
{
    ResultadoVigiado r;
    int canal[2];
    if (::pipe2(canal, O_CLOEXEC) != 0) {
        r.erro = errno;
        return r;
    }
    // The end requests wait in a descriptor of their own while the child runs; the child gets them back.
    sigset_t fim, antes;
    sigemptyset(&fim);
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&fim, s);
    pthread_sigmask(SIG_BLOCK, &fim, &antes);
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t pai = ::getpid();
    const bool sozinho = ThreadsDoProcesso() == 1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(canal[0]);
        TrabalharNoFilho(trabalho, canal[1], pai, antes, sozinho);
    }
    ::close(canal[1]);
    if (pid < 0) {
        r.erro = errno;
        ::close(canal[0]);
        pthread_sigmask(SIG_SETMASK, &antes, nullptr);
        return r;
    }
    ::fcntl(canal[0], F_SETFL, ::fcntl(canal[0], F_GETFL) | O_NONBLOCK);
    const int sinais = ::signalfd(-1, &fim, SFD_CLOEXEC | SFD_NONBLOCK);

    using Cronometro = std::chrono::steady_clock;
    std::string dados;
    bool aberto = true, morto = false;
    int status = 0;
    Progresso visto = ProgressoDe(pid);
    auto mudou = Cronometro::now();
    auto ler = [&] {
        char bloco[65536];
        for (;;) {
            const ssize_t n = ::read(canal[0], bloco, sizeof bloco);
            if (n > 0) {
                dados.append(bloco, static_cast<size_t>(n));
                mudou = Cronometro::now();
                continue;
            }
            if (n == 0 || (errno != EINTR && errno != EAGAIN))
                aberto = false;
            if (n == 0 || errno != EINTR)
                return;
        }
    };
    for (;;) {
        pollfd fds[2] = {{aberto ? canal[0] : -1, POLLIN, 0}, {sinais, POLLIN, 0}};
        ::poll(fds, 2, 200);
        signalfd_siginfo info{};
        if (sinais >= 0 && (fds[1].revents & POLLIN) && ::read(sinais, &info, sizeof info) == ssize_t(sizeof info)) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            r.estado = ResultadoVigiado::Interrompido;
            r.sinal = static_cast<int>(info.ssi_signo);
            break;
        }
        if (aberto && fds[0].revents)
            ler();
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            ler();
            break;
        }
        if (const Progresso agora = ProgressoDe(pid); !(agora == visto)) {
            visto = agora;
            mudou = Cronometro::now();
        } else if (Cronometro::now() - mudou >= std::chrono::seconds(parado)) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ler();
            morto = true;
            break;
        }
    }
    ::close(canal[0]);
    if (sinais >= 0)
        ::close(sinais);
    pthread_sigmask(SIG_SETMASK, &antes, nullptr);
    if (r.estado == ResultadoVigiado::Interrompido)
        return r;
    // An answer handed over whole stands, even when the child then hung or fell on its way out.
    if (Resposta(dados, r.saida)) {
        r.estado = ResultadoVigiado::Terminou;
    } else if (morto) {
        r.estado = ResultadoVigiado::Parado;
    } else {
        r.estado = ResultadoVigiado::Caiu;
        if (WIFEXITED(status))
            r.codigo = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            r.sinal = WTERMSIG(status);
    }
    return r;
}
