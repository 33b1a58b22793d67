// EstadoRegistrado.h - the mutable state of every library (the globals of its headers, its caches and hooks),
// listed by the library itself so that a test leaves none of it for the next one.
//
// How to use: each library folder has one file Estado<Folder>.cpp (src/vendas/EstadoVendas.cpp,
// src/plataforma/vcl/EstadoVcl.cpp, ...) that names its state inside the library's namespace, one line per group:
//
//     namespace vendas {
//     ESTADO_REGISTRAR("vendas: dialogos", frmAutenticacao, FrmVendasAmbiente, VendasGanchos);
//     }
//
// saves the listed variables, and what the listed accessors (a function of no arguments that answers a
// reference, named without the call) answer, by copy, and assigns them back. A part that cannot be copied (an
// owned object, an object with a setter only) takes its own guard, ESTADO_REGISTRAR_GUARDA.
//
// A new global of a header gets its name added to its folder's file. The file is not part of the library: the
// build makes it an object of its own that the test programs of the library and of the levels above link
// (cmake/Mervan.cmake), and the test main (tests/apoio/EstadoDeTeste.h) saves every part when a suite and a test
// start and puts it back when they end. A test of the whole program fails on a global of a src header that the
// file of its folder does not name.
//
// A registration never brings a unit into a program: the names are weak references (a unit's initialisers set
// the starting values, so linking it would change what a test starts from), and a global of a unit the program
// does not link is simply not saved. A guard of its own declares the names it reaches with ESTADO_FRACO and
// answers nothing to put back when they are null (or the function's own weak declaration, where a function has
// default arguments); only the platform's guards name their units outright.
#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

// One part of the state: called when a test starts, it saves the part and returns what puts it back (nothing to
// put back: an empty function).
using TGuardaDeEstado = std::function<std::function<void()>()>;

struct TParteDeEstado {
    std::string nome;
    // The globals the part covers, as the registration writes them ("frmVendas", "VendasGanchos").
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

// What a registered name stands for now: the variable, or what its accessor answers; nullptr when the program
// does not link it.
template <class T>
T* EstadoRegistrado_Alvo(T* variavel)
{
    return variavel;
}
template <class T>
T* EstadoRegistrado_Alvo(T& (*acesso)())
{
    return acesso ? &acesso() : nullptr;
}

// Variables and accessors (by address, each possibly null) saved by copy and assigned back.
template <class... P>
TGuardaDeEstado EstadoRegistrado_Copias(std::nullptr_t, P... enderecos)
{
    return [enderecos = std::make_tuple(enderecos...)] {
        auto antes = std::apply(
            [](auto... e) {
                return std::make_tuple([](auto* alvo) {
                    using T = std::remove_pointer_t<decltype(alvo)>;
                    return std::make_pair(alvo, alvo ? std::optional<T>(*alvo) : std::nullopt);
                }(EstadoRegistrado_Alvo(e))...);
            },
            enderecos);
        return std::function<void()>([antes = std::move(antes)] {
            std::apply(
                [](auto&... salvo) {
                    ((salvo.first ? void(*salvo.first = *salvo.second) : void()), ...);
                },
                antes);
        });
    };
}

#define ESTADO_REGISTRADO_JUNTAR_(a, b) a##b
#define ESTADO_REGISTRADO_NOME_(n) ESTADO_REGISTRADO_JUNTAR_(g_estadoRegistrado_, n)

// Each argument through a macro m (hundreds of them).
#define ESTADO_REGISTRADO_PARENTESES_ ()
#define ESTADO_REGISTRADO_X5_(...) ESTADO_REGISTRADO_X4_(ESTADO_REGISTRADO_X4_(ESTADO_REGISTRADO_X4_(__VA_ARGS__)))
#define ESTADO_REGISTRADO_X4_(...) ESTADO_REGISTRADO_X3_(ESTADO_REGISTRADO_X3_(ESTADO_REGISTRADO_X3_(__VA_ARGS__)))
#define ESTADO_REGISTRADO_X3_(...) ESTADO_REGISTRADO_X2_(ESTADO_REGISTRADO_X2_(ESTADO_REGISTRADO_X2_(__VA_ARGS__)))
#define ESTADO_REGISTRADO_X2_(...) ESTADO_REGISTRADO_X1_(ESTADO_REGISTRADO_X1_(ESTADO_REGISTRADO_X1_(__VA_ARGS__)))
#define ESTADO_REGISTRADO_X1_(...) ESTADO_REGISTRADO_X0_(ESTADO_REGISTRADO_X0_(ESTADO_REGISTRADO_X0_(__VA_ARGS__)))
#define ESTADO_REGISTRADO_X0_(...) __VA_ARGS__
#define ESTADO_REGISTRADO_CADA_(m, ...)                                                                              \
    __VA_OPT__(ESTADO_REGISTRADO_X5_(ESTADO_REGISTRADO_CADA_AUX_(m, __VA_ARGS__)))
#define ESTADO_REGISTRADO_CADA_AUX_(m, a, ...)                                                                      \
    m(a) __VA_OPT__(ESTADO_REGISTRADO_CADA_DE_NOVO_ ESTADO_REGISTRADO_PARENTESES_(m, __VA_ARGS__))
#define ESTADO_REGISTRADO_CADA_DE_NOVO_() ESTADO_REGISTRADO_CADA_AUX_

#define ESTADO_REGISTRADO_ENDERECO_(nome) , &nome

// The global (variable or function) as a weak reference, in the namespace that declares it: null when the
// program does not link its unit. For the names a guard of its own uses.
#define ESTADO_FRACO(nome) extern decltype(nome) nome __attribute__((weak));

// A part of its own guard, which covers the globals named in the text cobertos.
#define ESTADO_REGISTRAR_GUARDA(parte, cobertos, ...)                                                                \
    [[maybe_unused]] static const bool ESTADO_REGISTRADO_NOME_(__COUNTER__) =                                        \
        EstadoRegistrado_Adicionar(parte, cobertos, __FILE__, __VA_ARGS__)

// A part of globals saved by copy: variables and accessors, as the headers name them.
#define ESTADO_REGISTRAR(parte, ...)                                                                                 \
    ESTADO_REGISTRADO_CADA_(ESTADO_FRACO, __VA_ARGS__)                                                               \
    ESTADO_REGISTRAR_GUARDA(                                                                                         \
        parte, #__VA_ARGS__,                                                                                         \
        EstadoRegistrado_Copias(nullptr ESTADO_REGISTRADO_CADA_(ESTADO_REGISTRADO_ENDERECO_, __VA_ARGS__)))
