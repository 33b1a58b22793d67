// convenio-demo - the demonstration plug-in of the pharmacy benefit program that the demo store sells through,
// until SIGTERM or SIGINT: every authorisation typed grants the demo medicine at the program's price, every sale
// is approved and every day closing concluded. Nothing is charged.
#include "ConvenioDemo.h"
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
    std::string pasta = "C:\\e-PharmaPlugin";
    for (int i = 1; i < argc; ++i) {
        const std::string s = argv[i];
        if (s == "--pasta" && i + 1 < argc)
            pasta = argv[++i];
        else {
            std::cerr << "usage: convenio-demo [--pasta FOLDER]   (default C:\\e-PharmaPlugin, under the work root)\n";
            return 2;
        }
    }
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        std::signal(s, [](int) { g_parar = true; });
    try {
        ConvenioDemo plugin(pasta);
        std::cout << "Demo benefit-program plug-in (nothing is charged) on " << pasta << std::endl;
        size_t vistos = 0;
        while (!g_parar) {
            plugin.Atender();
            const auto atendidos = plugin.Atendidos();
            for (; vistos < atendidos.size(); ++vistos)
                std::cout << atendidos[vistos] << std::endl;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "convenio-demo: " << e.what() << "\n";
        return 1;
    }
}
