// Cp1252.cpp - the code page's 0x80-0x9F block is its only difference from Latin-1.
#include "plataforma/sistema/Cp1252.h"
#include <cstdint>

namespace {

// Code points of the bytes 0x80-0x9F; 0 marks the five bytes without a character.
constexpr char32_t kBloco80[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E,
    0x0178};

} // namespace

void Utf8AcrescentarCaractere(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // U+20AC takes this branch and becomes E2 82 AC: the top 4 bits, then two groups of 6.
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xF0 | (c >> 18));
        s += char(0x80 | ((c >> 12) & 0x3F));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
}

// The value in c counts only when the result is not 0, since a sequence that fails halfway has
// already written to it. The index must be below s.size(): at the end, the string's terminating
// NUL would read as a character of length 1.
size_t Utf8LerCaractere(const std::string& s, size_t i, char32_t& c)
{
    const auto b0 = std::uint8_t(s[i]);
    size_t n;
    char32_t minimo;
    if (b0 < 0x80) {
        c = b0;
        return 1;
    } else if ((b0 & 0xE0) == 0xC0) {
        // minimo is the smallest code point that really needs n bytes; the check after the loop
        // uses it to refuse longer spellings.
        n = 2, c = b0 & 0x1F, minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3, c = b0 & 0x0F, minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4, c = b0 & 0x07, minimo = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is refused before its missing bytes are read.
    if (i + n > s.size())
        return 0;
    for (size_t k = 1; k < n; ++k) {
        const auto b = std::uint8_t(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // C0 80 decodes to 0, below the minimum of 0x80, so it is refused. So are the surrogates and
    // anything beyond the last Unicode code point.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return n;
}

bool Cp1252ByteDe(char32_t c, unsigned char& byte)
{
    // In these two ranges the byte and the code point are the same number.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        byte = static_cast<unsigned char>(c);
        return true;
    }
    // The zeros that mark empty slots cannot match here, because c = 0 has already returned above.
    // U+20AC matches slot 0 and gives 0x80.
    for (int k = 0; k < 32; ++k)
        if (kBloco80[k] == c) {
            byte = static_cast<unsigned char>(0x80 + k);
            return true;
        }
    // The undefined bytes come back as themselves from Cp1252ParaUtf8.
    if (c >= 0x80 && c <= 0x9F && kBloco80[c - 0x80] == 0) {
        byte = static_cast<unsigned char>(c);
        return true;
    }
    return false;
}


std::string Utf8ParaCp1252(const std::string& texto)
{
    std::string r;
    r.reserve(texto.size());
    for (size_t i = 0; i < texto.size();) {
        // A run of plain ASCII is the same bytes in both: copied at once.
        size_t fim = i;
        // The cast matters where char is signed: bytes from 0x80 up would be negative and pass for
        // ASCII.
        while (fim < texto.size() && static_cast<unsigned char>(texto[fim]) < 0x80)
            ++fim;
        if (fim > i) {
            r.append(texto, i, fim - i);
            i = fim;
            continue;
        }
        char32_t c;
        const size_t n = Utf8LerCaractere(texto, i, c);
        // Only one byte is consumed, so reading resumes at the very next one. In "caf" followed by
        // a lone 0xE9, that last byte is copied as it is.
        if (n == 0) {
            r += texto[i];
            ++i;
            continue;
        }
        unsigned char b;
        r += Cp1252ByteDe(c, b) ? char(b) : '?';
        i += n;
    }
    return r;
}

std::string Cp1252ParaUtf8(const std::string& texto)
{
    std::string r;
    // Only a starting capacity, with room for one extra byte per four characters; the string still
    // grows when accented text needs more.
    r.reserve(texto.size() + texto.size() / 4);
    for (char ch : texto) {
        const auto b = std::uint8_t(ch);
        char32_t c = b;
        // 0x80 becomes U+20AC, while 0x81 has no entry and stays U+0081, which Cp1252ByteDe turns
        // back into 0x81.
        if (b >= 0x80 && b <= 0x9F && kBloco80[b - 0x80] != 0)
            c = kBloco80[b - 0x80];
        Utf8AcrescentarCaractere(r, c);
    }
    return r;
}

// An empty text is valid, and the first malformed sequence ends the scan.
bool Utf8Valido(const std::string& texto)
{
    for (size_t i = 0; i < texto.size();) {
        char32_t c;
        const size_t n = Utf8LerCaractere(texto, i, c);
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}
