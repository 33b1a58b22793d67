#include "core/bibliotecaSenha.h"
#include "plataforma/sistema/Cp1252.h"

namespace core {

uint16_t CaractereParaCp1252(char32_t caractere)
{
    unsigned char b;
    return Cp1252ByteDe(caractere, b) ? b : uint16_t(caractere);
}

void EmbaralhaTexto(const std::string& texto, uint16_t chave, std::string& resultado)
{
    std::string bytes;
    size_t pos = 0;
    int32_t i = 0;
    while (pos < texto.size()) {
        // A byte that starts no valid sequence stands for itself.
        char32_t lido;
        size_t n = Utf8LerCaractere(texto, pos, lido);
        if (n == 0)
            lido = static_cast<unsigned char>(texto[pos]), n = 1;
        pos += n;
        const int32_t c = CaractereParaCp1252(lido);
        const int32_t v = c - int32_t(chave) + i;
        bytes += char(~v & 0xFF);
        ++i;
    }
    resultado = Cp1252ParaUtf8(bytes);
}

// Placeholders until the password routines land.
bool SenhaConfere(const std::string& pSenhaGravada, const std::string& pSenhaDigitada)
{
    return pSenhaGravada == pSenhaDigitada;
}

std::string SenhaFormaGravada(const std::string& pSenha)
{
    return pSenha;
}

bool SenhaFormaAtual(const std::string&)
{
    return false;
}

} // namespace core
