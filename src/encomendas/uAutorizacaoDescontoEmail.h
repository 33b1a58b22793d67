// uAutorizacaoDescontoEmail.h - the e-mail that asks for the authorisation of an order's discount: its subject
// and HTML page (seller, date, customer, the products with cost, value and margin, the discount) and the send
// through the fiscal-file mailer with the company's mail settings.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include "vendas/uCupomFiscal.h"
#include <string>
#include <vector>

namespace encomendas {

struct TAutorizacaoDescontoPedido {
    std::string Pedido, Vendedor, Cliente;
    TDateTime Data = 0;  // the business date
    Currency Desconto;   // the closing screen's discount
    // The orders screen's list in its order: quantity, description, cost, price on the order, normal price.
    std::vector<vendas::TCupomLinha> Itens;
};

// The orders screen's list as it stands.
std::vector<vendas::TCupomLinha> AutorizacaoDesconto_Itens(const vendas::TCupomFiscal& pCupom);
// "Autorização de desconto #" + the order, through the e-mail tag replacement.
std::string AutorizacaoDesconto_Assunto(const std::string& pPedido);
// The page, lines ending in CR LF. Every text from the order (seller, customer, product) goes through the e-mail
// tag replacement, whose entities keep it text: "<b>&" reads as written.
std::string AutorizacaoDesconto_Pagina(const TAutorizacaoDescontoPedido& pPedido);
// Sends the page to the ";"-separated addresses, without attachment, with the store's mail settings read through
// the query; true when sent. A failure is told by the mailer ("Não foi possível enviar o email!").
bool AutorizacaoDescontoEnviar(TForm* pForm, TIBCQuery& pQuery, const std::string& pEmails,
                               const TAutorizacaoDescontoPedido& pPedido);

} // namespace encomendas
