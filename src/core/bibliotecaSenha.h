// bibliotecaSenha.h - stored passwords (the forms installations carry and the salted form the program writes),
// MD5 digests, CRC-16 and the program's own reversible text scrambler.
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

// Texts are the program's UTF-8; digests of a password are taken over its Windows-1252 bytes, as the stored
// digests of every earlier installation were.

// The typed password matches the stored value: plain, legacy (11), MD5 of either (32), or the salted form.
bool SenhaConfere(const std::string& pSenhaGravada, const std::string& pSenhaDigitada);
// The salted, slow form every password the program writes is stored in.
std::string SenhaFormaGravada(const std::string& pSenha);
// The stored value is already in the salted form (nothing to upgrade).
bool SenhaFormaAtual(const std::string& pSenhaGravada);

} // namespace core
