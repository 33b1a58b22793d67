/*
 * Folds free text to the characters the fiscal layouts accept and offers small helpers for digits,
 * padding and lengths. DFe_TextoDoLayout copies plain ASCII directly; other text is decoded one
 * code point at a time by Proximo, then kept, replaced through Troca or dropped, and both paths
 * end in the same trimming. The functions hold no state.
 */
#include "plataforma/dfe/TextoLayout.h"
#include <cstdint>
#include <string>

namespace dfe {

namespace {

// What a code point outside printable Latin-1 becomes; nullptr: removed.
const char* Troca(char32_t c)
{
    // Each code point is replaced by itself, so a CR LF pair gives two blanks.
    switch (c) {
    case U'\t': case U'\n': case U'\r': case U'\u00A0': case U'\u2000': case U'\u2001': case U'\u2002':
    case U'\u2003': case U'\u2004': case U'\u2005': case U'\u2006': case U'\u2007': case U'\u2008': case U'\u2009':
    case U'\u200A': case U'\u2028': case U'\u2029': case U'\u202F': case U'\u205F': case U'\u3000':
        return " ";
    case U'\u2010': case U'\u2011': case U'\u2012': case U'\u2013': case U'\u2014': case U'\u2015': case U'\u2212':
        return "-";
    case U'\u2018': case U'\u2019': case U'\u201A': case U'\u201B': case U'\u2032':
        return "'";
    case U'\u201C': case U'\u201D': case U'\u201E': case U'\u201F': case U'\u2033':
        return "\"";
    case U'\u2026':
        return "...";
    case U'\u0160': return "S";
    case U'\u0161': return "s";
    case U'\u017D': return "Z";
    case U'\u017E': return "z";
    case U'\u0178': return "Y";
    case U'\u0152': return "OE";
    case U'\u0153': return "oe";
    default:
        return nullptr;
    }
}

// The code point at p (advanced past it); U+FFFD for a byte that starts no sound UTF-8 sequence.
char32_t Proximo(std::string_view t, size_t& p)
{
    const auto b = static_cast<unsigned char>(t[p]);
    int resto = 0;
    char32_t c = 0;
    if (b < 0x80) {
        ++p;
        return b;
    }
    // 0xC0 and 0xC1 could only begin overlong forms, and a lead byte above 0xF4 would exceed
    // U+10FFFF, so they are refused at once.
    if (b >= 0xC2 && b <= 0xDF) {
        resto = 1;
        c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        resto = 2;
        c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        resto = 3;
        c = b & 0x07;
    } else {
        ++p;
        return U'\uFFFD';
    }
    // p + resto is the index of the sequence's last byte; at or past the end, the text was cut
    // short.
    if (p + resto >= t.size()) {
        ++p;
        return U'\uFFFD';
    }
    for (int i = 1; i <= resto; ++i) {
        const auto s = static_cast<unsigned char>(t[p + i]);
        if ((s & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the byte that broke the sequence is read again as
            // a start: C3 41 gives U+FFFD and then "A".
            ++p;
            return U'\uFFFD';
        }
        // Each continuation byte adds six bits: for C3 A9, c starts as 3 and becomes (3 << 6) |
        // 0x29 = 0xE9, "é".
        c = (c << 6) | (s & 0x3F);
    }
    // Overlong forms and surrogates are no characters.
    if ((resto == 2 && c < 0x800) || (resto == 3 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF)) {
        ++p;
        return U'\uFFFD';
    }
    p += resto + 1;
    return c;
}

bool SoAscii(std::string_view t)
{
    for (char ch : t) {
        const auto b = static_cast<unsigned char>(ch);
        // Tabs and line breaks fail this test too, so they reach Troca.
        if (b < 0x20 || b > 0x7E)
            return false;
    }
    return true;
}

} // namespace

std::string DFe_TextoDoLayout(std::string_view pTexto)
{
    std::string r;
    // The usual field (codes, numbers, plain names) is already in the layout: only its ends are looked at.
    if (SoAscii(pTexto)) {
        r.assign(pTexto);
    } else {
        // No replacement is longer than the UTF-8 bytes it stands for, so the input's size is
        // enough.
        r.reserve(pTexto.size());
        for (size_t p = 0; p < pTexto.size();) {
            const char32_t c = Proximo(pTexto, p);
            if (c >= 0x20 && c <= 0x7E)
                r += static_cast<char>(c);
            else if (c >= 0xA1 && c <= 0xFF && c != 0xAD) {
                // These characters take two bytes in UTF-8: 0xE9 is written as C3 A9. The soft
                // hyphen, 0xAD, is kept out of the range and gets dropped, as does U+FFFD.
                r += static_cast<char>(0xC0 | (c >> 6));
                r += static_cast<char>(0x80 | (c & 0x3F));
            } else if (const char* t = Troca(c))
                r += t;
        }
    }
    const size_t i = r.find_first_not_of(' ');
    // An empty text or one of blanks alone ends here, before substr would be given npos as a
    // start.
    if (i == std::string::npos)
        return {};
    return r.substr(i, r.find_last_not_of(' ') - i + 1);
}

std::string DFe_Digitos(std::string_view pTexto)
{
    std::string r;
    for (char c : pTexto)
        if (c >= '0' && c <= '9')
            r += c;
    return r;
}

std::string DFe_Zeros(long pValor, size_t pDigitos)
{
    const std::string t = std::to_string(pValor);
    // A number already wide enough is never cut: 7 with three digits gives "007", 1234 gives
    // "1234".
    return t.size() >= pDigitos ? t : std::string(pDigitos - t.size(), '0') + t;
}

int DFe_Inteiro(const std::string& pTexto)
{
    // Nine digits give at most 999999999, which fits a 32-bit int, so stoi cannot overflow.
    const bool numero = !pTexto.empty() && pTexto.size() <= 9 && pTexto.find_first_not_of("0123456789") == std::string::npos;
    return numero ? std::stoi(pTexto) : 0;
}

size_t DFe_Caracteres(std::string_view pTexto)
{
    size_t n = 0;
    // Continuation bytes have the form 10xxxxxx and are not counted: "ção" has five bytes and
    // gives 3.
    for (unsigned char c : pTexto)
        n += (c & 0xC0) != 0x80;
    return n;
}

} // namespace dfe
