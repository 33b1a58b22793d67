#include "esquema/SenhaDemo.h"
#include "esquema/Script.h"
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

} // namespace esquema
