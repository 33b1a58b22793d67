// uCadRota.h - the routes of the cargo manifests without the screen: the active routes between two states, the
// states crossed by the current one, the choice handed back, and a new route registered with its states crossed.
// Routes are never edited here: each save makes a new one.
#pragma once
#include "core/bibliotecaArray.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include <string>

namespace nfeadm {

inline constexpr const char* cMsgRotaUfsIguais = "A UF de origem não pode ser igual a UF de destino!";
inline constexpr const char* cMsgRotaNenhuma = "Não foi selecionada nenhuma Rota!";
inline constexpr const char* cMsgRotaUfVazia = "É necessario selecionar a UF!";
inline constexpr const char* cMsgRotaUfOrigem = "A UF não pode ser igual a Origem!";
inline constexpr const char* cMsgRotaUfDestino = "A UF não pode ser igual a Destino!";
inline constexpr const char* cMsgRotaUfRepetida = "A UF não pode ser incluida mais de uma vez!";

// The chosen route.
struct TRotaEscolhida {
    int Id = -1;
    std::string Nome, UfIni, UfFim;
    bool Ativo = false;
    core::TDynamicStringArray PercursoUF;
};

class TCadRotaRegras {
public:
    explicit TCadRotaRegras(TIBCConnection& pBanco);

    // The routes found (Id, Nome, UfIni "Orig.", UfFim "Dest.", Ativo).
    TVirtualTable cdsCadRota;
    // The states of the routes looked at so far (IdRota, PerSeq "Ordem" in two digits, Uf "UF"), filtered to the
    // current route.
    TVirtualTable cdsCadRotaPer;
    // The states crossed of the route being registered (PerSeq "Ordem", Uf "UF").
    TVirtualTable cdsTmpCadRotaPer;

    // The refusal of a search between the two states (also both empty), empty when it may run.
    static std::string PesquisaRecusa(const std::string& pUfIni, const std::string& pUfFim);
    // Both lists emptied, then the active routes between the two states by name and id, the first one current
    // with its states loaded; the number of routes found.
    int Pesquisar(const std::string& pUfIni, const std::string& pUfFim);
    // The states of the current route into cdsCadRotaPer (read once per route) and the list filtered to it:
    // false for a route without id or without states.
    bool PercursoCarregar();
    // The current route and its states crossed in order; false with no current route.
    bool Escolher(TRotaEscolhida& pRota);

    // The refusal of a state crossed for the route between pUfIni and pUfFim, empty when it is added; an
    // accepted state is appended with the next order.
    std::string PercursoAdicionar(const std::string& pUf, const std::string& pUfIni, const std::string& pUfFim);
    // The new route with its states crossed in one transaction, its id drawn from GEN_CAD_ROTA inside it, and
    // the register's list emptied; the id. A failed statement throws the engine's error and a refused commit
    // (already shown) answers -1: nothing of the route was kept. A lost commit answer is settled by reading the
    // route back by its id.
    int Gravar(const std::string& pNome, const std::string& pUfIni, const std::string& pUfFim);

private:
    TIBCConnection& m_banco;
};

} // namespace nfeadm
