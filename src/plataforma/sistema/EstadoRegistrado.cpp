/*
 * Holds the program's list of state parts, which registrations extend at start-up and which is
 * read back in the order of addition.
 */
#include "plataforma/sistema/EstadoRegistrado.h"
#include <utility>

namespace {

// A local static is built on first use, so registrations run by other units' initialisers find the
// list ready whatever the initialisation order.
std::vector<TParteDeEstado>& Partes()
{
    static std::vector<TParteDeEstado> partes;
    return partes;
}

std::string Aparado(const std::string& s)
{
    const auto ini = s.find_first_not_of(" \t\r\n");
    if (ini == std::string::npos)
        return {};
    return s.substr(ini, s.find_last_not_of(" \t\r\n") - ini + 1);
}

// "a, b::c, d()" -> {"a", "b::c", "d()"}: commas inside brackets belong to the name.
std::vector<std::string> Nomes(const std::string& lista)
{
    std::vector<std::string> r;
    std::string atual;
    int nivel = 0;
    for (char c : lista) {
        if (c == '(' || c == '<' || c == '[')
            ++nivel;
        else if (c == ')' || c == '>' || c == ']')
            --nivel;
        // In "mapa<a, b>, c" the first comma is at level 1 and stays in the name; the second
        // splits.
        if (c == ',' && nivel == 0) {
            r.push_back(Aparado(atual));
            atual.clear();
        } else {
            atual += c;
        }
    }
    // The last name has no comma after it; a blank remainder adds nothing.
    if (!Aparado(atual).empty())
        r.push_back(Aparado(atual));
    return r;
}

} // namespace

bool EstadoRegistrado_Adicionar(const std::string& nome, const std::string& cobertos, const std::string& arquivo,
                                TGuardaDeEstado guarda)
{
    Partes().push_back({nome, Nomes(cobertos), arquivo, std::move(guarda)});
    return true;
}

const std::vector<TParteDeEstado>& EstadoRegistrado_Partes() { return Partes(); }
