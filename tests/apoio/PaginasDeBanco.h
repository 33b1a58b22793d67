// PaginasDeBanco.h - the pages of an embedded database file as the engine lays them out, to damage them in tests.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

constexpr size_t kPagina = 8192;  // CreateDatabase's page size
// Page kinds of the engine's on-disk structure.
constexpr unsigned char kPaginaDePonteiros = 4, kPaginaDeDados = 5, kPaginaDeIndice = 7;

uint16_t Pagina_Palavra(const std::vector<char>& pagina, size_t em);
uint32_t Pagina_Longa(const std::vector<char>& pagina, size_t em);
// The relation a pointer, data or index page belongs to; 0 for other kinds.
uint16_t Pagina_Relacao(const std::vector<char>& pagina);

// Bytes written into a page of a kind that belongs to the relation: where in the page, what to write.
using Estrago = std::function<std::pair<size_t, std::vector<char>>(const std::vector<char>& pagina)>;

// Applies the damage to the first page of that kind and relation; false when the file has none.
bool Pagina_Estragar(const std::filesystem::path& arquivo, unsigned char tipo, int relacao, const Estrago& estrago);

// Every page of the relation (pointer, data and index pages), in file order.
std::vector<std::vector<char>> Pagina_DaTabela(const std::filesystem::path& arquivo, int relacao);

template <class T>
std::vector<char> Pagina_Bytes(const T& v)
{
    const char* p = reinterpret_cast<const char*>(&v);
    return {p, p + sizeof v};
}
