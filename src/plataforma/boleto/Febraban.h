// Febraban.h - the interbank layout of a boleto: the 44-digit barcode, the 47-digit digitable line, their check
// digits and the due-date factor.
#pragma once
#include "plataforma/sistema/DataHora.h"
#include "plataforma/sistema/Excecoes.h"
#include <cstdint>
#include <string>

namespace boleto {

// A field that the layout cannot carry (a value too large, a due date before the factor's base, a free field
// of another length); the text is the system's message.
class ELayoutBoleto : public Exception {
public:
    using Exception::Exception;
};

// Modulo 10 over the digits, weights 2, 1, 2 ... from the right, the digits of each product summed.
int Modulo10(const std::string& digitos);
// Sum of the digits times weights 2 .. pPesoMaximo from the right, starting over after the largest.
int SomaModulo11(const std::string& digitos, int pPesoMaximo = 9);
// The barcode's general check digit over its other 43 digits: 11 minus the remainder, 1 for 0, 10 and 11.
int DigitoGeralCodigoBarras(const std::string& digitos43);

// Days from 7 October 1997; after 9999 (21 February 2025) it starts over at 1000. 0 without due date (zero).
// A due date before 3 July 2000 (factor 1000) raises ELayoutBoleto.
int FatorVencimento(TDateTime pVencimento);

// bank (3) + currency "9" + general check digit + factor (4) + value in cents (10) + free field (25).
std::string CodigoBarras(const std::string& pBanco, int pFator, int64_t pCentavos, const std::string& pCampoLivre);
// The three fields of the free field with their modulo-10 digits, the general digit, factor and value.
std::string LinhaDigitavel(const std::string& pCodigoBarras);
// "00190.00009 01234.567004 ..." as printed.
std::string LinhaDigitavelFormatada(const std::string& pLinha);
// The barcode back from a digitable line; empty when a check digit does not match.
std::string CodigoBarrasDaLinha(const std::string& pLinha);
// 44 digits whose general check digit matches.
bool CodigoBarrasConfere(const std::string& pCodigoBarras);

} // namespace boleto
