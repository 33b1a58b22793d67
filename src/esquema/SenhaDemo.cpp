#include "esquema/SenhaDemo.h"
#include "esquema/Script.h"
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace esquema {

std::string SenhaDemo_Gerar()
{
    static const std::string alfabeto = "abcdefghjkmnpqrstuvwxyz23456789";
    // Largest multiple of the alphabet's size below 256: bytes above it are drawn again, so
    // every character is equally likely.
    const unsigned limite = 256 - 256 % alfabeto.size();
    std::string senha;
    while (senha.size() < 5) {
        unsigned char b = 0;
        if (RAND_bytes(&b, 1) != 1)
            throw EEsquema("no random source for the demo password");
        if (b < limite)
            senha += alfabeto[b % alfabeto.size()];
    }
    return senha;
}

std::string SenhaDemo_FormaGravada(const std::string& senha)
{
    std::string antiga = "X";
    if (senha.size() < 10)
        antiga += std::string(10 - senha.size(), ' ');
    antiga += senha;

    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1
        || EVP_DigestUpdate(ctx.get(), antiga.data(), antiga.size()) != 1
        || EVP_DigestFinal_ex(ctx.get(), md, &n) != 1)
        throw EEsquema("MD5 is not available");
    static const char hex[] = "0123456789abcdef";
    std::string saida;
    for (unsigned i = 0; i < n; ++i) {
        saida += hex[md[i] >> 4];
        saida += hex[md[i] & 0xF];
    }
    return saida;
}

} // namespace esquema
