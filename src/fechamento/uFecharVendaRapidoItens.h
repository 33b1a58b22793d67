// uFecharVendaRapidoItens.h - the quick closing's copy of the sale's items (the closing's item table, gift list and
// exchange list, filled by the closing's own routine) and the area whose single condition is fixed.
#pragma once
#include "fechamento/uFecharVendaListas.h"
#include "plataforma/dados/ibc.h"
#include <string>

namespace fechamento {

// What the copy of the items takes of the screen: a consignment, and the sale date on a rental hand-over
// ("LocacaoLocacao"), else the business date.
TFecharVendaMovi01 FecharVendaRapido_Movi01(const std::string& pTipoTela, bool pConsignado, TDateTime pPedi01Data,
                                            TDateTime pDataHoje);

// The one condition of an area: true with its code and description when exactly one condition comes back. The
// query is closed on every way out.
struct TFecharVendaRapidoCondicao {
    std::string Condicao, Descricao;
};
bool Condicao_UnicaDaArea(TIBCQuery& pQuery, const std::string& pArea, TFecharVendaRapidoCondicao& pCondicao);

} // namespace fechamento
