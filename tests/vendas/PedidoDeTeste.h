// PedidoDeTeste.h - the open order's committed item rows as another till reads them, for the pre-sale tests.
#pragma once
#include "shell/MestreDeTeste.h"
#include <string>
#include <vector>

// The column as the server writes it with two decimals ("2.00"), Null kept.
inline std::string PedidoDeTeste_Decimal2(const std::string& coluna)
{
    return "cast(cast(" + coluna + " as numeric(18,2)) as varchar(20))";
}

// "code+grade|TIPO|quantity|origin" of each row of the order, by code.
inline std::vector<std::string> PedidoDeTeste_Itens(const std::string& arquivo, const std::string& pedido)
{
    return Banco_Linhas(arquivo, "select CODPROD || NUMERO, TIPO, " + PedidoDeTeste_Decimal2("QTDADE") +
                                     ", PEDIDOORIGEM from MOVI01 where PEDIDO = '" + pedido +
                                     "' order by CODPROD, NUMERO");
}
