// ServidorDeTeste.h - the real server that the test runner starts (scripts/fb-server), stopped and started by
// the tests of the lost-connection paths.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <string>

inline std::string Ambiente(const char* nome)
{
    const char* v = std::getenv(nome);
    return v ? v : "";
}

// Runs the server control script ("stop", "start"); of its output only the script's own error lines are shown
// (the export lines carry the password). A start that fails is tried again: on a loaded machine the server
// just stopped may still hold its lock files for a moment.
inline bool Servidor(const char* acao)
{
    const std::string saida = (std::filesystem::temp_directory_path() /
                               ("fb-server-" + std::to_string(getpid()) + ".saida")).string();
    const std::string cmd = "\"" + Ambiente("MERVAN_FB_CTL") + "\" " + acao + " >\"" + saida + "\" 2>&1";
    const int tentativas = std::string(acao) == "start" ? 3 : 1;
    bool ok = false;
    for (int i = 0; i < tentativas && !ok; ++i)
        ok = std::system(cmd.c_str()) == 0;
    if (!ok)
        std::system(("grep '^fb-server:' \"" + saida + "\" >&2").c_str());
    std::filesystem::remove(saida);
    return ok;
}

// Starts the server again whatever the test did.
struct ServidorVolta {
    ~ServidorVolta() { Servidor("start"); }
};
