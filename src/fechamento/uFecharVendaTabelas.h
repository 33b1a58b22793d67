// uFecharVendaTabelas.h - the in-memory tables both closing screens keep with the same fields, made by one routine
// each so that the screens and the routines that fill them agree on the fields.
#pragma once
#include "plataforma/dados/memoria.h"

namespace fechamento {

// The customer's marketing campaigns offered at the closing (cdsClie01Promo_TipoM): Id, Nome, VlVendaMin, Tipo,
// lkTipoDesc, Desconto, lkDesconto.
void CampanhasMarketing_CriarTabela(TVirtualTable& pTabela);

} // namespace fechamento
