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

// Product code i of the benchmarks' catalogue: A0000, A0001 ... (5 characters, a letter per 10,000 products).
inline std::string Bench_CodigoDoCatalogo(int i)
{
    std::string n = std::to_string(i % 10000);
    return std::string(1, char('A' + i / 10000)) + std::string(4 - n.size(), '0') + n;
}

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
