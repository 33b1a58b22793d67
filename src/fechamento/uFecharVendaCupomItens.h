// uFecharVendaCupomItens.h - the full closing's items on the fiscal printer's open coupon: the sales screen's
// coupon copied into the closing's item table (the payments and the coupon's closing read it) and its lines sold.
#pragma once
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include "vendas/uCupomFiscal.h"
#include <string>

namespace fechamento {

// The items of order pPedido sold on the open coupon from the sales screen's coupon pCupom (false without one),
// copied first into pTmpMovi01; the coupon's returned lines summed into pTrocaNoCupom (zeroed first). False when
// the printer refused an item and the cashier gave up; pForm owns the printer's dialogs and the questions.
bool VenderItens(TForm* pForm, const vendas::TCupomFiscal* pCupom, TMemDataSet& pTmpMovi01, const std::string& pPedido,
                 Currency& pTrocaNoCupom);

} // namespace fechamento
