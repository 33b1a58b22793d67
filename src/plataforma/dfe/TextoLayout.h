// TextoLayout.h - the characters a text field of the fiscal layouts may hold (NF-e, NFC-e, their events, CF-e,
// MDF-e): printable Latin-1, no blank at either end. Every writer of those documents passes its texts through here.
#pragma once
#include <string>
#include <string_view>

namespace dfe {

// The UTF-8 text folded to the layout's characters: dashes become "-", curly quotes straight ones, the ellipsis
// "...", the Windows code page's letters beyond Latin-1 their plain letter (Š S, Œ OE), blanks of any width and
// line breaks one blank; every other character outside printable Latin-1 (controls, bullets, symbols, bytes that
// are no UTF-8) goes away, and the blanks at both ends too.
std::string DFe_TextoDoLayout(std::string_view pTexto);

// The digits of a text in their order ("12.345.678/0001-95" -> "12345678000195").
std::string DFe_Digitos(std::string_view pTexto);
// The number with at least pDigitos digits, zeros on the left.
std::string DFe_Zeros(long pValor, size_t pDigitos);
// The text of 1 to 9 digits as its number; 0 for any other text.
int DFe_Inteiro(const std::string& pTexto);
// The characters of a UTF-8 text, not its bytes.
size_t DFe_Caracteres(std::string_view pTexto);

} // namespace dfe
