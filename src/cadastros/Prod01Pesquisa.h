// Prod01Pesquisa.h - what the product searches share: the fixed names of the per-store stock columns, typed texts
// as LIKE patterns and the brand condition from the chosen brand codes.
#pragma once
#include "core/bibliotecaDB.h"
#include <string>
#include <vector>

namespace cadastros {

// An installation has at most this many stores, one stock column each in QTDA01.
inline constexpr int cQtda01Lojas = 60;

// The names picked by code for store 1 … 60: "LOJA1" (the number without leading zero), "COSIGNADO01" and
// "DISPONIVEL01" (two digits). Any other number gives an empty text, so no other name can reach a statement.
const std::string& Qtda01_ColunaLoja(int pLoja);
const std::string& Qtda01_ColunaCosignado(int pLoja);
const std::string& Qtda01_ColunaDisponivel(int pLoja);
// The store number of a store code "1" … "60" (leading zeros and blanks allowed); 0 for anything else.
int Qtda01_NumeroLoja(const std::string& pCodLoja);

// The typed text with "\", "%" and "_" escaped by "\", so that they match themselves.
std::string Sql_LikeEscapar(const std::string& pTexto);
// " like cast(:<pNome> as varchar(n) character set UTF8) escape '\'" after pCampo, the value (pAntes + escaped
// text + pDepois, pAntes and pDepois "%" or empty) going into pParametros. The cast is as long as the value: bound
// against a shorter column the server would cut it short and the statement would fail.
std::string Sql_LikeCondicao(const std::string& pCampo, const std::string& pNome, const std::string& pTexto,
                             const char* pAntes, const char* pDepois, core::TSqlParametros& pParametros);
// pCampo " = cast(:<pNome> as varchar(n) character set UTF8)", the text going into pParametros.
std::string Sql_IgualTexto(const std::string& pCampo, const std::string& pNome, const std::string& pTexto,
                           core::TSqlParametros& pParametros);

// "<pCampo> = :<pPrefixo>0" for one value, "<pCampo> in (:<pPrefixo>0, :<pPrefixo>1 …)" for more, the values
// going into pParametros; empty without values. Callers bind a chosen list with their own column and alias.
std::string Sql_CondicaoLista(const std::string& pCampo, const std::string& pPrefixo,
                              const std::vector<TValor>& pValores, core::TSqlParametros& pParametros);

// "<pCampo> = :MARCA0" for one brand, "<pCampo> in (:MARCA0, :MARCA1 …)" for more, the codes going into
// pParametros; empty without brands.
std::string Prod01Marca_Condicao(const std::string& pCampo, const std::vector<int>& pCodigos,
                                 core::TSqlParametros& pParametros);

} // namespace cadastros
