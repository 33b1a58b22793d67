// CupomEntradaDeTeste.h - a row as the tests hand it to the coupon list: its price stands (no promotion pass) and
// it needs no lot.
#pragma once
#include "vendas/uCupomEntrada.h"
#include <string>

inline vendas::TCupomEntrada CupomEntradaDeTeste(const std::string& codigo, const std::string& descr,
                                                 const std::string& un, Currency qt, Currency preco, Currency venda)
{
    vendas::TCupomEntrada e;
    e.Codigo = codigo;
    e.Descr = descr;
    e.Un = un;
    e.Qtdade = qt;
    e.Preco = preco;
    e.Venda = venda;
    e.PromoId = 0;
    e.ControlarLote = "N";
    e.SemPromocoes = true;
    return e;
}
