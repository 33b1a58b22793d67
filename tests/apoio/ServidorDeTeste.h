// ServidorDeTeste.h - the real server that the test runner starts (scripts/fb-server), stopped and started by
// the tests of the lost-connection paths.
#pragma once
#include <cstdlib>
#include <string>

inline std::string Ambiente(const char* nome)
{
    const char* v = std::getenv(nome);
    return v ? v : "";
}

// Runs the server control script ("stop", "start"); its output (the export lines carry the password) is not
// shown.
inline bool Servidor(const char* acao)
{
    std::string cmd = "\"" + Ambiente("MERVAN_FB_CTL") + "\" " + acao + " >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

// Starts the server again whatever the test did.
struct ServidorVolta {
    ~ServidorVolta() { Servidor("start"); }
};
