// uConsignadoPesquisa.h - the search of the consignments (orders of type "K") of a store and the reading of a
// consignment's items with their barcodes. Every typed value reaches the statement as a bound parameter.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include <string>
#include <vector>

namespace fechamento {

// The entries of "Chave:", in this order.
enum class TConsignadoChave { Pedido, Cliente, CnpjCpf };
// The entries of the date interval, in this order.
enum class TConsignadoIntervalo { Entre, IgualA, APartirDe };

struct TConsignadoChaveDef {
    const char* Rotulo;
    const char* Coluna;
    int Tamanho;  // full length of the key: a text of this length is matched exactly, a shorter one as a prefix
};
const std::vector<TConsignadoChaveDef>& ConsignadoPesquisa_Chaves();
const std::vector<std::string>& ConsignadoPesquisa_Intervalos();

struct TConsignadoFiltro {
    TConsignadoChave Chave = TConsignadoChave::Cliente;
    std::string Procura;
    bool FiltroData = true;
    TConsignadoIntervalo Intervalo = TConsignadoIntervalo::Entre;
    TDateTime Data1 = 0, Data2 = 0;
    bool Devolvido = false, Pendente = true;
    std::string Loja;
};

inline constexpr const char* kConsignadoMsgPedidoVazio = "É necessário preencher o pedido!";
inline constexpr const char* kConsignadoMsgDataInvertida = "Data inicial maior que data final";
inline constexpr const char* kConsignadoMsgNadaEncontrado =
    "Não foi possível encontrar informações para esse filtro,\n\rverifique!";
inline constexpr const char* kConsignadoMsgSemItens = "Esse pedido não tem Itens!!";

enum class TConsignadoFiltroErro { Nenhum, PedidoVazio, DataInvertida };
TConsignadoFiltroErro ConsignadoPesquisa_Validar(const TConsignadoFiltro& f);

// The statement of the search and its parameters.
std::string ConsignadoPesquisa_Sql(const TConsignadoFiltro& f, core::TSqlParametros& pParametros);
// Opens the search on pQuery; false when the statement failed (reported by the SQL routines).
bool ConsignadoPesquisa_Abrir(TIBCQuery& pQuery, const TConsignadoFiltro& f);

// Opens the items of type "K" of the order, each with lkListCodBarra: its product and grade's barcodes
// separated by ";".
bool ConsignadoItens_Abrir(TIBCQuery& pQuery, const std::string& pPedido);
// The non-empty barcodes of a ";"-separated list, in order, each once.
std::vector<std::string> ConsignadoItens_CodBarras(const std::string& pLista);

} // namespace fechamento
