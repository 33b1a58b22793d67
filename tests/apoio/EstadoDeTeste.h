// EstadoDeTeste.h - the process state that tests change (records, application, caches, hooks), saved when each
// suite and each test starts and put back when it ends, after the fixture is gone: a test leaves nothing for the
// next one, in any order. The test main installs it for every program.
//
// The parts are the libraries' own: each folder names its state in its Estado<Folder>.cpp
// (plataforma/sistema/EstadoRegistrado.h says how), and a test program links the files of the levels it stands
// on, so it saves what it links and nothing above it. A test file may add a part of its own fixture here.
#pragma once
#include "plataforma/sistema/EstadoRegistrado.h"
#include <functional>
#include <string>
#include <vector>

// Adds a part, at start-up; true, for a namespace-scope initialiser in the file that knows the part.
bool EstadoDeTeste_Guardar(const std::string& nome, TGuardaDeEstado guarda);

// Variables (or whole records) saved by copy and assigned back.
template <class... T>
TGuardaDeEstado EstadoDeTeste_Copias(T&... variaveis)
{
    return EstadoRegistrado_Copias(nullptr, &variaveis...);
}

// The names of the parts added, in order.
std::vector<std::string> EstadoDeTeste_Partes();

// Saves every part now; the returned function puts them all back (newest first). The listener of the test main
// does this around each suite and each test; a test may nest it to check a part.
std::function<void()> EstadoDeTeste_Salvar();

// Installs the listener (the test main, before the tests run).
void EstadoDeTeste_Instalar();
