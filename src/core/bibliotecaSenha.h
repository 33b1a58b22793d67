// bibliotecaSenha.h - the program's own reversible text scrambler.
#pragma once
#include <cstdint>
#include <string>

namespace core {

// The code of one character in Windows-1252: the 27 characters that code page puts at 128..159 give that
// code; any other character gives its own code.
uint16_t CaractereParaCp1252(char32_t caractere);

// Scrambles texto (UTF-8) with chave: one byte per character, each read back through Windows-1252 into the
// UTF-8 result, so the result has as many characters as texto. The same call with the same key unscrambles.
void EmbaralhaTexto(const std::string& texto, uint16_t chave, std::string& resultado);

} // namespace core
