// Cp1252.h - texts of the program (UTF-8) to and from the Windows code page (Windows-1252), for files and
// devices that demand 8-bit texts.
#pragma once
#include <cstddef>
#include <string>

// Each character becomes its byte of the code page; a character the code page lacks becomes "?".
// Invalid UTF-8 bytes are taken as code-page bytes already, so an 8-bit text passes unchanged.
std::string Utf8ParaCp1252(const std::string& texto);

// Each byte becomes its character; the five bytes the code page leaves undefined keep their own code point.
std::string Cp1252ParaUtf8(const std::string& texto);

// True when the text is well-formed UTF-8 (a pure ASCII text is).
bool Utf8Valido(const std::string& texto);

// The well-formed UTF-8 sequence at i: its length, with its code point in c; 0 when the bytes there are not one.
size_t Utf8LerCaractere(const std::string& s, size_t i, char32_t& c);

// Appends the UTF-8 form of c.
void Utf8AcrescentarCaractere(std::string& s, char32_t c);

// The code page's byte for c, when it has one; the five undefined bytes stand for themselves.
bool Cp1252ByteDe(char32_t c, unsigned char& byte);
