// EstadoDeTeste.h - the process state that tests change (records, application, caches, hooks), saved when each
// suite and each test starts and put back when it ends, after the fixture is gone: a test leaves nothing for the
// next one, in any order. The test main installs it for every program.
//
// Each level of the test support adds the state of its own libraries (EstadoSistema.cpp, EstadoVcl.cpp,
// EstadoRegistros.cpp, EstadoCore.cpp, EstadoShell.cpp, EstadoCadastros.cpp, EstadoPrograma.cpp), so a program
// saves what it links and nothing above it.
#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <vector>

// One part of the state: called when a test starts, it saves the part and returns what puts it back.
using TGuardaDeEstado = std::function<std::function<void()>()>;

// Adds a part, at start-up; true, for a namespace-scope initialiser in the file that knows the part.
bool EstadoDeTeste_Guardar(const std::string& nome, TGuardaDeEstado guarda);

// Variables (or whole records) saved by copy and assigned back.
template <class... T>
TGuardaDeEstado EstadoDeTeste_Copias(T&... variaveis)
{
    return [enderecos = std::make_tuple(&variaveis...)] {
        auto antes = std::apply([](auto*... v) { return std::make_tuple(*v...); }, enderecos);
        return [enderecos, antes = std::move(antes)] {
            std::apply([&](auto*... v) { std::tie(*v...) = antes; }, enderecos);
        };
    };
}

// The names of the parts added, in order.
std::vector<std::string> EstadoDeTeste_Partes();

// Saves every part now; the returned function puts them all back (newest first). The listener of the test main
// does this around each suite and each test; a test may nest it to check a part.
std::function<void()> EstadoDeTeste_Salvar();

// Installs the listener (the test main, before the tests run).
void EstadoDeTeste_Instalar();
