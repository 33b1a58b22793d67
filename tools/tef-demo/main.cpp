// tef-demo - the demonstration TEF manager of file exchange that the demo station pays cards through, until SIGTERM
// or SIGINT: it approves, except an amount ending in ,13. Nothing is charged.
#include "GerenciadorTefDemo.h"
#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

namespace {
std::atomic<bool> g_parar{false};
}

int main(int argc, char** argv)
{
    std::string pasta = "C:\\Tef_Dial";
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        if (s == "--pasta" && i + 1 < argc)
            pasta = argv[++i];
        else {
            std::cerr << "usage: tef-demo [--pasta FOLDER]   (default C:\\Tef_Dial, under the work root)\n";
            return 2;
        }
    }
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        std::signal(s, [](int) { g_parar = true; });
    try {
        GerenciadorTefDemo gerenciador(pasta);
        std::cout << "Demo TEF manager (no card is charged) on " << pasta << std::endl;
        while (!g_parar) {
            if (!gerenciador.Atender())
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "tef-demo: " << e.what() << "\n";
        return 1;
    }
}
