// uFecharVendaCupomTela.h - what the full closing hands the fiscal printer's coupon, its TEF receipts and the
// matrix printer's quote: the sale's values read off the closing's controls and kept state, beside the station's.
#pragma once
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaControles.h"
#include "fechamento/uFecharVendaCupom.h"
#include "fechamento/uFecharVendaCupomFechar.h"
#include "fechamento/uFecharVendaOrcamento.h"
#include "fechamento/uFecharVendaTefComprovantes.h"
#include <string>

namespace fechamento {

// The coupon's opening: the order, the customer as taken and as typed, the net.
TFecharVendaCupomPedido FecharVendaCupomTela_Pedido(const TFecharVendaControles& c, const TFecharVendaCamposEstado& e,
                                                    const std::string& pPedido);
// The items' sale: the main form's promotion box and whether a benefit-program consultation was made.
TFecharVendaCupomVenda FecharVendaCupomTela_Venda();
// The subtotal: the discount field, the TEF and benefit discounts, the returned items printed in the coupon.
TFecharVendaCupomDesconto FecharVendaCupomTela_Desconto(const TFecharVendaControles& c,
                                                        const TFecharVendaCamposEstado& e, Currency pTefSomaDesconto,
                                                        Currency pTrocaNoCupom);
// One payment of the coupon (the last unless the step is "I") with the footer of the order and seller.
TFecharVendaCupomPagamento FecharVendaCupomTela_Pagamento(const TFecharVendaControles& c,
                                                          const TFecharVendaCamposEstado& e,
                                                          const std::string& pPedido, const std::string& pForma,
                                                          Currency pValor, Currency pTrocaValor);
// The receipts' sale: the order and its coupon's COO.
TFecharVendaTefVenda FecharVendaCupomTela_Tef(const std::string& pPedido, const std::string& pNumeroCupom);
// The quote's header: the station's part, the order, the customer and the seller.
TOrcamentoMatricial FecharVendaCupomTela_Orcamento(const TFecharVendaControles& c, const std::string& pPedido);

} // namespace fechamento
