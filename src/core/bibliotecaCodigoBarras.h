// bibliotecaCodigoBarras.h - product barcodes: GTIN check digits, padding to 13 digits and the GS1 prefixes
// that a GTIN must begin with in the fiscal documents.
#pragma once
#include <string>
#include <vector>

namespace core {

// A valid EAN-8, UPC-A or EAN-13, or else a valid GTIN-14. With vPar_DesabilitarValidacaoDeEAN on, true
// without any test unless pForcar. A refused code with pMostrarMensagem gives the error box.
bool CodigoBarrasValido(const std::string& pCodigo, bool pMostrarMensagem, bool pForcar);
// Digits only, 8, 12 or 13 of them, the last the check digit (weights 3, 1, 3 ... from the right); thirteen
// zeros are refused, the shorter zero codes are not.
bool CodigoBarrasEanValido(const std::string& pCodigo);
// Exactly 14 digits with the right check digit; thirteen zeros before it are refused like the EAN-13 zeros.
bool CodigoBarrasGtin14Valido(const std::string& pCodigo);
// The code for the fiscal documents: itself when the check digit is right (always tested, never a message),
// else "".
std::string GtinValidoOuVazio(const std::string& pCodigo);
// Trimmed, and up to 12 characters padded with "0" in front to 13; empty stays empty, longer stays as it is.
std::string CodigoBarras13(const std::string& pCodigo);

// One row of the GS1 prefix table: a range of three-digit prefixes of a member organisation or of a
// restricted use.
struct TGtinPrefixoGS1 {
    std::string PrefixoInicial;
    std::string PrefixoFinal;
    bool CirculacaoRestrita = false;
    std::string Descricao;
};
using TGtinPrefixosGS1 = std::vector<TGtinPrefixoGS1>;

// True when the code's first three characters are a prefix of one of the table's ranges (restricted ranges
// count); false for a code of fewer than three characters.
bool GtinPrefixoGS1Valido(const std::string& pCodigo);
// The table, in GS1's order.
TGtinPrefixosGS1 GtinPrefixoGS1Tabela();
void GtinPrefixoGS1Adiciona(TGtinPrefixosGS1& pTabela, const std::string& pPrefixoInicial,
                            const std::string& pPrefixoFinal, bool pCirculacaoRestrita,
                            const std::string& pDescricao);
// The first row whose range holds the code's first three characters; nullptr when none.
const TGtinPrefixoGS1* GtinPrefixoGS1Procura(const TGtinPrefixosGS1& pTabela, const std::string& pCodigo);

} // namespace core
