// ProgramaDeBench.h - the frame of a benchmark program over a database of its own: the application object, a box
// that would wait for a user ends the run instead, a temporary folder removed at the end, a failure reported under
// the program's name.
#pragma once
#include "plataforma/vcl/ModalTeste.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

// Runs corpo with the temporary folder; 0, or 1 after a failure.
inline int Bench_Programa(int argc, char** argv, const char* pNome, const std::function<void(const char* pasta)>& corpo)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ModalTeste::Ativar(true);
    std::string modelo = std::string("/tmp/") + pNome + "_XXXXXX";
    const char* pasta = mkdtemp(modelo.data());
    if (!pasta)
        return 1;
    int rc = 0;
    try {
        corpo(pasta);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", pNome, e.what());
        rc = 1;
    }
    benchmark::Shutdown();
    std::filesystem::remove_all(pasta);
    return rc;
}
