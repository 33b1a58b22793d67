/*
 * Turns SIGTERM and SIGINT into calls made on the thread of the event loop. Sinais_Reservar blocks
 * both signals so they stay pending, and Sinais_FimPedido opens two ways out: a signalfd for the
 * blocked ones, and a socket pair written by AoSinal for threads that have them unblocked. Both
 * ways end in Entregar, which calls the one stored handler.
 */
#include "plataforma/sistema/Sinais.h"
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <pthread.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <unistd.h>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

int g_par[2] = {-1, -1};
int g_sinaisFd = -1;
std::function<void(int)> g_aoPedir;

sigset_t Conjunto()
{
    sigset_t s;
    sigemptyset(&s);
    sigaddset(&s, SIGTERM);
    sigaddset(&s, SIGINT);
    return s;
}

// A thread that has them unblocked (one made before Sinais_Reservar) comes here: one byte to the UI thread,
// nothing else (async-signal-safe).
extern "C" void AoSinal(int sinal)
{
    // write may change errno, and the interrupted code could be about to test its own value.
    const int erro = errno;
    const unsigned char b = static_cast<unsigned char>(sinal);
    [[maybe_unused]] const auto n = ::write(g_par[1], &b, 1);
    errno = erro;
}

// fork copies the signal mask and exec keeps it, so without this a child would start with both
// signals blocked.
extern "C" void NoFilho()
{
    const sigset_t s = Conjunto();
    pthread_sigmask(SIG_UNBLOCK, &s, nullptr);
}

void Entregar(int sinal)
{
    if (g_aoPedir)
        g_aoPedir(sinal);
}

} // namespace

void Sinais_Reservar()
{
    // A second call must not register NoFilho again: pthread_atfork keeps adding handlers.
    static bool feito = false;
    if (feito)
        return;
    feito = true;
    const sigset_t s = Conjunto();
    pthread_sigmask(SIG_BLOCK, &s, nullptr);
    pthread_atfork(nullptr, nullptr, NoFilho);
}

void Sinais_FimPedido(std::function<void(int)> aoPedir)
{
    g_aoPedir = std::move(aoPedir);
    if (g_par[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_par) != 0)
        return;
    ::fcntl(g_par[1], F_SETFL, ::fcntl(g_par[1], F_GETFL) | O_NONBLOCK);
    auto* leitor = new QSocketNotifier(g_par[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(leitor, &QSocketNotifier::activated, leitor, [] {
        unsigned char b = 0;
        if (::read(g_par[0], &b, 1) == 1)
            Entregar(b);
    });
    // The signals blocked in every thread are read here.
    const sigset_t s = Conjunto();
    g_sinaisFd = ::signalfd(-1, &s, SFD_CLOEXEC | SFD_NONBLOCK);
    if (g_sinaisFd >= 0) {
        auto* fila = new QSocketNotifier(g_sinaisFd, QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(fila, &QSocketNotifier::activated, fila, [] {
            signalfd_siginfo i{};
            // The descriptor is non-blocking, so the loop drains what is pending and stops at the
            // first read that gives no full record.
            while (::read(g_sinaisFd, &i, sizeof i) == ssize_t(sizeof i))
                Entregar(int(i.ssi_signo));
        });
    }
    struct sigaction a {};
    a.sa_handler = AoSinal;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    // Installed last, once g_par[1] is open for AoSinal to write to.
    for (int sinal : {SIGTERM, SIGINT})
        ::sigaction(sinal, &a, nullptr);
}

void Sinais_Sair(const int codigo)
{
    std::fflush(nullptr);
    std::cout.flush();
    std::cerr.flush();
#ifdef __SANITIZE_ADDRESS__
    // _Exit skips the exit handlers, where the leak check would otherwise run.
    __lsan_do_leak_check();
#endif
    std::_Exit(codigo);
}
