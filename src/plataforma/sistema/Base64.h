// Base64.h - bytes to and from Base64 (the standard alphabet, "+" and "/"), over OpenSSL's block coder.
#pragma once
#include <string>
#include <string_view>

// One line, padded with "=" to a multiple of four characters.
std::string Base64Codificar(std::string_view dados);
// The same without the "=" padding.
std::string Base64CodificarSemPreenchimento(std::string_view dados);
// Strict reading of a text without padding: only the alphabet, and only the one spelling that
// Base64CodificarSemPreenchimento writes for the bytes. False (bytes untouched) for anything else.
bool Base64DecodificarSemPreenchimento(const std::string& texto, std::string& bytes);
// Lenient reading of a text as services send it: blanks, tabs and line breaks left out, padded or not. False (bytes
// untouched) when what remains is not strict Base64.
bool Base64DecodificarTolerante(std::string texto, std::string& bytes);
