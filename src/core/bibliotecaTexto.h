// bibliotecaTexto.h - fixed widths, zeros, centring, justified receipt lines, replacing and counting,
// accents, capitals and values that may be Null.
// Texts are UTF-8; lengths, positions and widths count characters, as the 8-bit code page counts bytes,
// and upper/lower-casing changes only the letters a-z. Blanks are the character 32 only.
#pragma once
#include "core/bibliotecaArray.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/sistema/Currency.h"
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

namespace core {

// Number of characters of the text (an invalid UTF-8 byte counts as one character).
int TextoTamanho(const std::string& pTexto);
// pQuantidade characters from the pInicio-th (1 = first), as far as the text goes.
std::string TextoCopia(const std::string& pTexto, int pInicio, int pQuantidade);

// Side "D" (right, either case): cut to pLargura and filled with blanks on the right; side "E" (left): filled
// with blanks on the left, never cut; any other side: the text unchanged.
std::string CompletaEspacos(const std::string& pTexto, const std::string& pLado, int pLargura);
std::string CompletaEspacosDireita(const std::string& pTexto, int pLargura);
std::string CompletaEspacosEsquerda(const std::string& pTexto, int pLargura);
// Side "E": the last pLargura characters, filled on the left with pCaractere (its first character); side "D":
// the first pLargura characters, filled on the right; any other side: the text unchanged.
std::string CompletaCaractere(const std::string& pTexto, const std::string& pLado, const std::string& pCaractere,
                              int pLargura);
// Blanks added alternately on the left and on the right (left first) up to pLargura; never cut.
std::string CentralizaTexto(const std::string& pTexto, int pLargura);
std::string Espacos(int pQuantidade);
// The text repeated until at least pTamanho characters long (never cut); empty for an empty text or pTamanho <= 0.
std::string RepeteTexto(const std::string& pTexto, int pTamanho);
// "0" in front until pTamanho characters long; never cut.
std::string ZerosEsquerda(const std::string& pTexto, int pTamanho);
std::string IntParaStrZeros(int64_t pValor, int pTamanho);
// Trims the blanks at both ends, then drops leading "0" (with pTambemNaoDigitos, any leading character other
// than 1-9).
std::string TiraZerosEsquerda(const std::string& pTexto, bool pTambemNaoDigitos = false);

// Every occurrence of pAntigo replaced by pNovo, case-sensitive, from the left, not overlapping.
std::string SubstituiTexto(const std::string& pTexto, const std::string& pAntigo, const std::string& pNovo);
// SubstituiTexto for each text of the list, in order.
std::string SubstituiLista(const std::string& pTexto, const TDynamicStringArray& pLista, const std::string& pNovo);
// False for an empty part.
bool ContemTexto(const std::string& pTexto, const std::string& pParte);
// Non-overlapping occurrences from the left; 0 when either is empty.
int ContaOcorrencias(const std::string& pParte, const std::string& pTexto);
// The Portuguese accented vowels and cedilla as plain letters (ñ stays); with pJuntarEspacos, runs of blanks
// become one blank first.
std::string RemoveAcentos(const std::string& pTexto, bool pJuntarEspacos = false);
// Trimmed; A-Z to a-z, then a-z at the start and after a blank to capitals. Accented letters keep their case.
std::string CapitalizaPalavras(const std::string& pTexto);
std::string InverteTexto(const std::string& pTexto);
// True when the text is not empty and every character is a digit 0-9.
bool SomenteNumeros(const std::string& pTexto);
// One byte: a digit 0-9; a capital A-Z (accented capitals are not).
bool CaractereDigito(char pCaractere);
bool CaractereMaiusculo(char pCaractere);

// Lines of at most pLargura characters, each followed by "\r\n"; every line but the last justified.
// A word longer than the width is split, nothing is lost.
std::string QuebraTextoJustificado(const std::string& pTexto, int pLargura);
// The line widened to pLargura by blanks added between its words, leftmost gaps first.
std::string JustificaLinha(const std::string& pLinha, int pLargura);

// The value, or the default when it is Null.
TValor VariantParaValor(const TValor& pValor, const TValor& pPadrao);
std::string VariantParaTexto(const TValor& pValor, const std::string& pPadrao);
int VariantParaInteiro(const TValor& pValor, int pPadrao);
Currency VariantParaCurrency(const TValor& pValor, Currency pPadrao);

// A new stream holding the text's Windows-1252 bytes, positioned at its end.
std::unique_ptr<std::stringstream> TextoParaStream(const std::string& pTexto);

} // namespace core
