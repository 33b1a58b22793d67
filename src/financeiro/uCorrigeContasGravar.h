// uCorrigeContasGravar.h - the sales maintenance's save: the guard of the settled instalments before the
// instalments are written, and, after the save, the sale's row of the sales search list brought up to date.
#pragma once
#include "financeiro/uFrmCorrigeContasRegras.h"
#include "plataforma/dados/memoria.h"

namespace financeiro {

// Inside the save, before any instalment is written: every instalment of the sale settled in RECE01 must be on
// the screen, settled, under the number it is stored with. Refused (nothing to write) when one was deleted on
// the screen or settled at a till after the sale was loaded; false with an empty refusal when the read failed
// (the SQL routine has told the user).
bool CorrigeContas_RecebidasConferir(TIBCQuery& q, const TCorrigeContas& pConta, TCorrigeRecusa& pRecusa);

// The row of pLista (the sales search's cdsPedi01) whose Pedido is the saved sale takes its date, time, discount,
// net total, seller and its name, customer and its name, boleto number, condition and payment document; the
// cursor stays on it. False when the list has no such row (nothing changed).
bool CorrigeContas_PesquisaAtualizar(TClientDataSet& pLista, const TCorrigeContas& pConta);

} // namespace financeiro
