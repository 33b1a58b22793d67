/*
 * Encodes bytes as Base64 and reads them back through OpenSSL's EVP block functions. The lenient
 * reader drops white space and padding and hands the rest to the strict one. That one restores the
 * padding, decodes, then encodes the result again and compares it with the text it was given. The
 * output argument is assigned only after this comparison succeeds.
 */
#include "plataforma/sistema/Base64.h"
#include <algorithm>
#include <openssl/evp.h>
#include <utility>

std::string Base64Codificar(std::string_view dados)
{
    // EVP_EncodeBlock writes a terminating NUL after the text, hence the extra byte, which the
    // resize drops: 4 bytes need 9 characters of room and give 8.
    std::string r(4 * ((dados.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(r.data()),
                                  reinterpret_cast<const unsigned char*>(dados.data()), int(dados.size()));
    r.resize(size_t(n));
    return r;
}

std::string Base64CodificarSemPreenchimento(std::string_view dados)
{
    std::string r = Base64Codificar(dados);
    while (!r.empty() && r.back() == '=')
        r.pop_back();
    return r;
}

bool Base64DecodificarSemPreenchimento(const std::string& texto, std::string& bytes)
{
    // One character left over carries 6 bits, less than a byte, so no data encodes to such a
    // length.
    if (texto.empty() || texto.size() % 4 == 1)
        return false;
    for (unsigned char c : texto)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'))
            return false;
    const std::string preenchido = texto + std::string((4 - texto.size() % 4) % 4, '=');
    std::string lidos(preenchido.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(lidos.data()),
                                  reinterpret_cast<const unsigned char*>(preenchido.data()), int(preenchido.size()));
    if (n < 0)
        return false;
    // The block coder counts the padding's bytes as zeros.
    lidos.resize(size_t(n) - (preenchido.size() - texto.size()));
    // "QQ" and "QR" both decode to the byte 0x41, but only "QQ" is written for it, so "QR" is
    // refused here.
    if (Base64CodificarSemPreenchimento(lidos) != texto)
        return false;
    bytes = std::move(lidos);
    return true;
}

bool Base64DecodificarTolerante(std::string texto, std::string& bytes)
{
    texto.erase(std::remove_if(texto.begin(), texto.end(),
                               [](char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; }),
                texto.end());
    while (!texto.empty() && texto.back() == '=')
        texto.pop_back();
    return Base64DecodificarSemPreenchimento(texto, bytes);
}
