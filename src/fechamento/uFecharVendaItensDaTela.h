// uFecharVendaItensDaTela.h - which items the full closing's save writes, by the screen that called it.
#pragma once
#include "fechamento/uFecharVendaGravacao.h"
#include "plataforma/dados/dataset.h"
#include <string>
#include <vector>

namespace fechamento {

// The manual sale's table (none while that screen is missing); nothing for grouped orders, which keep their own
// items; else the sales screen's open sale (none while it is missing). The orders screen is not built: its list has
// no items of its own.
std::vector<TFecharVendaItem> FecharVendaItens_DaTela(const std::string& pTipoTela, bool pEncomendasAgrupadas,
                                                      const vendas::TCupomFiscal* pCupom, TDataSet* pVendaManual);

} // namespace fechamento
