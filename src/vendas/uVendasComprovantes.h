// uVendasComprovantes.h - two receipt texts of the sale that are not fiscal documents: the gift-voucher print-out
// that the customer presents to use the voucher, and the payment-link receipt that the closing screens keep for an
// installment paid by a link and print later.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace vendas {

// The voucher's sentence before it is wrapped: number (order "/" sequence), value in figures and in words, and the
// days it is valid for (the parameter Venda_ValePresente_ValQtDias).
std::string ValePresente_Frase(const std::string& pPedido, const std::string& pNumero, Currency pValor);
// The lines of one voucher print-out at the width pLargura.
std::vector<std::string> ValePresente_Linhas(TForm* pForm, const std::string& pPedido, const std::string& pNumero,
                                             Currency pValor, int pLargura);
// One print-out per voucher (pNumeros[i] of value pValores[i]), in list order: on the receipt printer on an NFC-e
// or SAT station, else as a management report of the fiscal printer. False at the first that failed (the rest are
// not printed); true when all were printed or there was none.
bool ValePresente_Imprimir(TForm* pChamadoPeloForm, const std::string& pPedido, const std::vector<std::string>& pNumeros,
                           const std::vector<Currency>& pValores);

// Document kinds of the payments by link.
bool TipoDoc_Link(int pTpDoc);
// The payment-link receipt of the store pLoja, its lines joined by line breaks. The markers "<pPedido>" and
// "<pParcela>" stay in the text: the print made later puts the order and the installment in their place.
void TipoDoc_LinkComprovanteTexto(TForm* pChamadoPeloForm, const std::string& pLoja, int pTpDoc, Currency pValor,
                                  std::string& pTexto);

} // namespace vendas
