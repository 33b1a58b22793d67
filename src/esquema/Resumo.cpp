#include "esquema/Resumo.h"
#include "esquema/Script.h"
#include <memory>
#include <openssl/evp.h>

namespace esquema {

std::string Resumo_Hex(const EVP_MD* algoritmo, const std::string& dados)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), algoritmo, nullptr) != 1 ||
        EVP_DigestUpdate(ctx.get(), dados.data(), dados.size()) != 1 || EVP_DigestFinal_ex(ctx.get(), md, &n) != 1)
        throw EEsquema("digest is not available");
    static const char hex[] = "0123456789abcdef";
    std::string saida;
    for (unsigned i = 0; i < n; ++i) {
        saida += hex[md[i] >> 4];
        saida += hex[md[i] & 0xF];
    }
    return saida;
}

} // namespace esquema
