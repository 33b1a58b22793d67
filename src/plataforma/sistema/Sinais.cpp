#include "plataforma/sistema/Sinais.h"
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_par[2] = {-1, -1};
std::function<void(int)> g_aoPedir;

// Async-signal-safe: one byte to the UI thread, nothing else. The database client chains this handler when it
// installs its own later.
extern "C" void AoSinal(int sinal)
{
    const int erro = errno;
    const unsigned char b = static_cast<unsigned char>(sinal);
    [[maybe_unused]] const auto n = ::write(g_par[1], &b, 1);
    errno = erro;
}

} // namespace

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
        if (::read(g_par[0], &b, 1) == 1 && g_aoPedir)
            g_aoPedir(b);
    });
    struct sigaction a {};
    a.sa_handler = AoSinal;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT})
        ::sigaction(s, &a, nullptr);
}
