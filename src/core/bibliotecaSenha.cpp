#include "core/bibliotecaSenha.h"
#include "plataforma/sistema/Cp1252.h"

namespace core {

namespace {

// Windows-1252 codes 128..159; 0 where the code page leaves the code unassigned.
constexpr char32_t kCp1252Alto[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E,
    0x0178,
};

// One code point of UTF-8 from pos (advanced); a byte that does not start a valid sequence stands for itself.
char32_t ProximoCaractere(const std::string& s, size_t& pos)
{
    const auto b = static_cast<unsigned char>(s[pos]);
    const int resto = b >= 0xF8 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 ? 1 : 0;
    if (b < 0x80 || resto == 0 || pos + resto >= s.size()) {
        ++pos;
        return b;
    }
    char32_t c = b & (0x3F >> resto);
    for (int i = 1; i <= resto; ++i) {
        const auto seg = static_cast<unsigned char>(s[pos + i]);
        if ((seg & 0xC0) != 0x80) {
            ++pos;
            return b;
        }
        c = (c << 6) | (seg & 0x3F);
    }
    pos += resto + 1;
    return c;
}

} // namespace

uint16_t CaractereParaCp1252(char32_t caractere)
{
    for (int i = 0; i < 32; ++i)
        if (kCp1252Alto[i] != 0 && kCp1252Alto[i] == caractere)
            return uint16_t(0x80 + i);
    return uint16_t(caractere);
}

void EmbaralhaTexto(const std::string& texto, uint16_t chave, std::string& resultado)
{
    std::string bytes;
    size_t pos = 0;
    int32_t i = 0;
    while (pos < texto.size()) {
        const int32_t c = CaractereParaCp1252(ProximoCaractere(texto, pos));
        const int32_t v = c - int32_t(chave) + i;
        bytes += char(~v & 0xFF);
        ++i;
    }
    resultado = Cp1252ParaUtf8(bytes);
}

} // namespace core
