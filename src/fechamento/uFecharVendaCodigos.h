// uFecharVendaCodigos.h - the codes typed in the full closing's seller and technician fields read on the store's
// database, and the station's part of who may change the payment document of a stored order. No widget.
#pragma once
#include "fechamento/uFecharVendaCamposRegras.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include <string>

namespace fechamento {

// The seller of the code (padded here to 4 digits in pCodigo) for the station's store, or of any store where
// sellers work for every branch; its name and commission (pComissao untouched when none).
bool Vendedor_Localizar(TIBCConnection& pBanco, std::string& pCodigo, std::string& pNome, Currency& pComissao);
// The responsible technician of the code (padded here to 4 digits in pCodigo).
bool RespTecnico_Localizar(TIBCConnection& pBanco, std::string& pCodigo, std::string& pNome);

// The station's scale, the company profile ZKX and the general parameter NaoMostraFormaPgtoNoFecha.
TFecharVendaTipoDocSenha TipoDoc_SenhaDaEstacao();

} // namespace fechamento
