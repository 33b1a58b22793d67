// uFecharVendaCupom.h - the fiscal-printer coupon of a saved till sale: opened for the customer, with the order
// marked by the coupon's number, date and time so that the coupon and its sale are found again by either. No box
// of its own: the form asks the cashier what the answer says.
#pragma once
#include "fechamento/uFecharVendaCampos.h"
#include "plataforma/dados/ibc.h"
#include <string>

namespace fechamento {

inline constexpr const char* kCupomNaoAbriu =
    "Erro de Comunicação - Impossível Abrir Cupom/Realizar Vendas - Contate Sup.Tecnico";

enum TFecharVendaCupomAbertura {
    fcaAberto,         // open and the printer reports nothing
    fcaAbertoComAviso, // open, but the printer reported a state (pMensagem): the cashier decides
    fcaNaoAbriu,       // refused (pMensagem kCupomNaoAbriu)
};

// The coupon opened with the customer's CPF/CNPJ, name and address. Once open, the order pPedido gets the COO
// (NF), the coupon's date (DATA) and time (CPF, "hh:mm") in a committed step of pTransacao; a failed update is
// rolled back and the coupon stays open. pCoo: the coupon's COO.
TFecharVendaCupomAbertura FecharVendaCupom_Abrir(TIBCTransaction& pTransacao, const std::string& pPedido,
                                                 const TFecharVendaCliente& pCliente, std::string& pCoo,
                                                 std::string& pMensagem);

// The item's CFOP by the sale area, the reference text (the fiscal-printer mark), the two states (in-state code
// when equal) and the tax code ("0" + CST or CSOSN).
std::string Item_Cfop(const std::string& pArea, const std::string& pReferencia, const std::string& pUFA,
                      const std::string& pUFB, const std::string& pCodigoFiscal);

} // namespace fechamento
