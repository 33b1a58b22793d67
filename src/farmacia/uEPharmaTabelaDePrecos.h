// uEPharmaTabelaDePrecos.h - the price list the ePharma plug-in reads from its folder ("TabelaPreços.txt"): one
// line per barcode of the medicines with the description, the list price and the price of the day. Plain
// functions: the query, the line of a row, the whole text of a query's rows and the file written whole; the data
// module (and any other program that keeps the list) chooses the connection, the date and the files.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/sistema/Currency.h"
#include <cstddef>
#include <string>

namespace farmacia {

// The list's name in the plug-in's folder (UTF-8 on the file system).
inline constexpr const char* cEPharmaTabelaArquivo = "TabelaPreços.txt";
// Where the list is written first, in the work root (its folder made when missing).
inline constexpr const char* cEPharmaTabelaTemporario = "C:\\Mervan\\ePharma\\TabelaPreços.tmp";
// Bytes of a line, without its CR LF.
inline constexpr std::size_t cEPharmaTabelaLargura = 75;

// Every barcode of 8 or 13 characters (the grades' and the related ones) of the products of the medicine articles
// 1 and 11, in the order of their 13-digit form; columns Ean, Descr, PBruto and PLiquido, the last the promotion
// price on the date bound to :Dia when the promotion runs then, else the list price.
std::string EPharma_TabelaSql();

// The line of one row, 75 bytes of Windows-1252 without its line end: the barcode left-padded with "0" to 13,
// the description cut or padded to 40 (control characters as blanks), the list price and the day price in whole
// cents left-padded to 7, and eight zeros. A day price not above 0 is the list price. False, pLinha empty, for a
// row the plug-in must not get: a barcode whose 13-digit form fails the check digit, or a price below 0 or too
// large for its 7 digits.
bool EPharma_TabelaLinha(const std::string& pEan, const std::string& pDescr, Currency pBruto, Currency pLiquido,
                         std::string& pLinha);

// The row's line and CR LF appended to pTexto; false, pTexto unchanged, when the row is not written.
bool EPharma_TabelaAcrescentar(std::string& pTexto, const std::string& pEan, const std::string& pDescr,
                               Currency pBruto, Currency pLiquido);

// The text of every row of an opened query of EPharma_TabelaSql, from its current row to its end, in its order;
// answers the rows read (written or not).
int EPharma_TabelaMontar(TDataSet& pQuery, std::string& pTexto);

// The bytes written whole to pTemporario (its folder made when missing), then copied over pLista, tried again
// 100 ms apart while the copy fails. A failure leaves the old list as it was and no half file; pFalha then says
// why, in the system's words. pLista's folder must exist.
bool EPharma_TabelaGravar(const std::string& pBytes, const std::string& pTemporario, const std::string& pLista,
                          std::string& pFalha);

} // namespace farmacia
