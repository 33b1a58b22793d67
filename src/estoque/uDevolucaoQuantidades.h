// uDevolucaoQuantidades.h - how much of a sale's goods its customer returns already took back. A return counts
// when it is a return document ("5") or a quote recorded as one ("7" marked "T5"); every availability check,
// the sales search and the returnable quantity of a return's items read it from here, so the same goods are
// never returned twice.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include <optional>
#include <string>

namespace estoque {

// The condition that makes the PEDI01 row of alias pAlias a return that counts.
std::string Devolucao_CondicaoRetorno(const std::string& pAlias);

// A derived table of the quantities returned per sale, product and grade (columns PEDIDOORIGEM, CODPROD, NUMERO,
// QTDADE), for a join. With pExceto set, that return's own rows are left out (bound as DEV_EXCETO).
std::string Devolucao_SqlDevolvidos(core::TSqlParametros& pParametros, const std::string& pExceto = {});

// The condition "the sale in column pColunaPedido still has goods not returned": some product and grade of its
// items, summed, is more than its returns took back; with pCodProd the goods must be of that product and grade.
// Values bound into pParametros.
std::string Devolucao_SqlTemDisponivel(const std::string& pColunaPedido, core::TSqlParametros& pParametros,
                                       const std::string& pCodProd = {}, const std::string& pNumero = {});

// The quantity of product and grade of sale pVenda that its returns other than pExceto (the return being edited;
// empty: none) took back. Runs on pQuery, so inside the caller's transaction when the query is of it (a write
// checks again there). Empty when the read failed (reported).
std::optional<double> Devolucao_QuantidadeDevolvida(TIBCQuery& pQuery, const std::string& pVenda,
                                                    const std::string& pCodProd, const std::string& pNumero,
                                                    const std::string& pExceto = {});

// The quantity of product and grade that sale pVenda sold: its item rows "1" and "7", and "B" when the sale's
// TPVENDA is "X". Empty when the read failed (reported).
std::optional<double> Devolucao_QuantidadeVendida(TIBCQuery& pQuery, const std::string& pVenda,
                                                  const std::string& pCodProd, const std::string& pNumero);

// Sold less returned by the returns other than pExceto: what a return may still take back.
std::optional<double> Devolucao_QuantidadeDisponivel(TIBCQuery& pQuery, const std::string& pVenda,
                                                     const std::string& pCodProd, const std::string& pNumero,
                                                     const std::string& pExceto = {});

// Whether sale pVenda still has goods not returned (any product). Empty when the read failed (reported).
std::optional<bool> Devolucao_VendaTemDisponivel(TIBCQuery& pQuery, const std::string& pVenda);

} // namespace estoque
