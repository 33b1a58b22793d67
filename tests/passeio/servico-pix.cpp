// The PIX service for the walk: the tests' fake on 127.0.0.1, each charge paid when the program looks it up.
// It prints its address and the PEM file of its certificate, then serves until SIGTERM or SIGINT.
#include "fakes/ServicoPixFalso.h"
#include <csignal>
#include <iostream>
#include <pthread.h>

int main()
{
    // Blocked before the server's thread starts, so that only sigwait takes them.
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGTERM);
    sigaddset(&sinais, SIGINT);
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    ServicoPixFalso pix;
    pix.PagarAoConsultar(true);
    std::cout << "endereco=" << pix.Endereco() << "\ncertificado=" << pix.Certificado() << std::endl;
    int s = 0;
    sigwait(&sinais, &s);
    return 0;
}
