// uFecharVendaConvenios.h - the benefit programs once the full closing's fiscal document is out: the Vidalink and
// ePharma sales confirmed with their receipts, then the TrnCentre and Funcional receipts. A module whose program was
// not queried for the sale answers true at once and writes nothing; a false has been told to the cashier by it.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

namespace fechamento {

// The sale as the programs take it.
struct TFecharVendaConveniosVenda {
    std::string Pedido;       // the order saved
    std::string NumeroCupom;  // the fiscal coupon's number
    std::string NFeChave;     // the NFC-e access key; empty without one
};

// Vidalink's sale (over pVendas, the sales screen, or the closing when it is not open) and receipt, then ePharma's
// sale and receipt; false at the first that fails.
bool FecharVenda_ConveniosVendaConfirmar(TForm* pFechamento, TForm* pVendas, const TFecharVendaConveniosVenda& pVenda);
// TrnCentre's receipt, which confirms its transaction, then Funcional's; false at the first that fails.
bool FecharVenda_ConveniosRecibos(TForm* pFechamento, const std::string& pNumeroCupom);

} // namespace fechamento
