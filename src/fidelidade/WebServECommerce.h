// WebServECommerce.h - the online shop's stock after a sale: the products of an order that the shop publishes
// (ECommerce_Prod01) are sent to the store's e-commerce rules server.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

namespace fidelidade {

// The distinct products of the order that the online shop publishes, in code order.
std::vector<std::string> ECommerce_ProdutosDoPedido(const std::string& pPedido);

// True with e-commerce off, without an order or when none of its products is published. The rules server's client
// comes with the e-commerce work: until then an order with published products is not sent and the answer is false.
bool ECommerce_AtualizarEstoqueDoPedido(TForm* pChamadoPeloForm, const std::string& pPedido, int pRepeticoes);

} // namespace fidelidade
