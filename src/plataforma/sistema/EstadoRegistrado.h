// EstadoRegistrado.h - the mutable state of every library (the globals of its headers, its caches and hooks),
// listed by the library itself so that a test leaves none of it for the next one.
//
// How to use: each library folder has one file Estado<Folder>.cpp (src/vendas/EstadoVendas.cpp,
// src/plataforma/vcl/EstadoVcl.cpp, ...) that names its state, one line per group:
//
//     ESTADO_REGISTRAR("vendas: dialogos", frmAutenticacao, FrmVendasAmbiente, VendasGanchos());
//
// saves the listed variables (or what the accessors return) by copy and assigns them back; a part that cannot be
// copied (an owned object, an object with setters only) takes its own guard:
//
//     ESTADO_REGISTRAR_GUARDA("Relogio", "Relogio::Atual()", [] { ... save ...; return [..] { ... put back ...; }; });
//
// A new global of a header gets its name added to its folder's file. The file is not part of the library: the
// build makes it an object of its own that the test programs of the library and of the levels above link
// (cmake/Mervan.cmake), and the test main (tests/apoio/EstadoDeTeste.h) saves every part when a suite and a test
// start and puts it back when they end. A test of the whole program fails on a global of a src header that the
// file of its folder does not name.
#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <vector>

// One part of the state: called when a test starts, it saves the part and returns what puts it back.
using TGuardaDeEstado = std::function<std::function<void()>()>;

struct TParteDeEstado {
    std::string nome;
    // The globals the part covers, as the registration writes them ("vendas::frmVendas", "VendasGanchos()").
    std::vector<std::string> cobertos;
    // The source file that registered it.
    std::string arquivo;
    TGuardaDeEstado guarda;
};

// Adds a part, at start-up; cobertos is the list of globals as written, separated by commas. True, for a
// namespace-scope initialiser.
bool EstadoRegistrado_Adicionar(const std::string& nome, const std::string& cobertos, const std::string& arquivo,
                                TGuardaDeEstado guarda);

// The parts added, in order.
const std::vector<TParteDeEstado>& EstadoRegistrado_Partes();

// Variables (or whole records) saved by copy and assigned back.
template <class... T>
TGuardaDeEstado EstadoRegistrado_Copias(T&... variaveis)
{
    return [enderecos = std::make_tuple(&variaveis...)] {
        auto antes = std::apply([](auto*... v) { return std::make_tuple(*v...); }, enderecos);
        return std::function<void()>([enderecos, antes = std::move(antes)] {
            std::apply([&](auto*... v) { std::tie(*v...) = antes; }, enderecos);
        });
    };
}

#define ESTADO_REGISTRADO_JUNTAR_(a, b) a##b
#define ESTADO_REGISTRADO_NOME_(n) ESTADO_REGISTRADO_JUNTAR_(g_estadoRegistrado_, n)

// A part of its own guard that covers the globals named in the text cobertos.
#define ESTADO_REGISTRAR_GUARDA(parte, cobertos, ...)                                                                \
    [[maybe_unused]] static const bool ESTADO_REGISTRADO_NOME_(__COUNTER__) =                                           \
        EstadoRegistrado_Adicionar(parte, cobertos, __FILE__, __VA_ARGS__)

// A part of globals saved by copy: the variables, or accessors' calls, as the headers name them.
#define ESTADO_REGISTRAR(parte, ...)                                                                                 \
    ESTADO_REGISTRAR_GUARDA(parte, #__VA_ARGS__, EstadoRegistrado_Copias(__VA_ARGS__))
