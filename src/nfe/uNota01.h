// uNota01.h - the NOTA01 rows of an order's fiscal documents and the store of their XML texts.
#pragma once
#include "plataforma/dados/fd.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include <string>

namespace nfe {

// Writes the document's XML texts and state by an update or insert on (PEDIDO, NUMERO), in the query's
// transaction, which is not committed here. An empty XML, recipient XML or status leaves its column as it is; the status is cut to
// the column's 120 characters.
// The XML texts go as bound parameters, byte for byte. True when the statement ran; a failing statement
// raises the database error.
bool Nota01_SalvarXml(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNumero,
                      const std::string& pStatus, const std::string& pXmlDest, const std::string& pXml,
                      TDateTime pHora, TDateTime pData, const std::string& pModelo);
// The same on a query of the second stack.
bool Nota01_SalvarXml(TFDQuery& pQuery, const std::string& pPedido, const std::string& pNumero,
                      const std::string& pStatus, const std::string& pXmlDest, const std::string& pXml,
                      TDateTime pHora, TDateTime pData, const std::string& pModelo);

} // namespace nfe
