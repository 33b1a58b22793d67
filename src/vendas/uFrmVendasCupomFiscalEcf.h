// uFrmVendasCupomFiscalEcf.h - the sales screen's fiscal-printer coupon and cash drawer, on a station with a
// fiscal printer (POSSUI_IF "S"). pCupomAberto is the screen's mark "Cupom está Aberto".
#pragma once
#include "plataforma/vcl/Forms.h"

namespace vendas {

// In TEF homologation, before the first item: opens the sale's coupon, after cancelling one left open; true when
// it is open (pCupomAberto checked) or nothing was to be done, false when the cashier gave up. A failed
// cancellation shows its error and aborts.
bool CupomFiscal_AbrirNaImpressora(TForm* pForm, bool& pCupomAberto);
// At each reset of the screen: a coupon left open in the printer is cancelled; true (pCupomAberto cleared) once
// the printer answers, false when the cashier gave up. A failed cancellation shows its error and aborts.
bool CupomFiscal_CancelarAberto(TForm* pForm, bool& pCupomAberto);
// A coupon left open in the printer is cancelled with its sale; false, after "Ocorreu um erro durante o
// cancelamento da venda!", when that failed. True when none was open.
bool CupomFiscal_AbertoCancelar(TForm* pForm);
// Opens the cash drawer through the fiscal printer when the station has one (POSSUI_GAVETA).
void Gaveta_Abrir(TForm* pForm);

} // namespace vendas
