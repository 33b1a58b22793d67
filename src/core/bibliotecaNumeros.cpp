#include "core/bibliotecaNumeros.h"
#include <cerrno>
#include <cstdlib>
#include <climits>

namespace core {

bool vArredondarMultiplicacao = false;

char SeparadorDecimal()
{
    return ',';
}

char SeparadorMilhar()
{
    return SeparadorDecimal() == ',' ? '.' : ',';
}

int StrParaInteiroPadrao(const std::string& pTexto, int pPadrao)
{
    const size_t ini = pTexto.find_first_not_of(' ');
    if (ini == std::string::npos)
        return pPadrao;
    const std::string texto = pTexto.substr(ini, pTexto.find_last_not_of(' ') - ini + 1);
    errno = 0;
    char* fim = nullptr;
    const long long v = std::strtoll(texto.c_str(), &fim, 10);
    if (fim == texto.c_str() || *fim != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX)
        return pPadrao;
    return int(v);
}

static std::string SemMilhar(const std::string& pTexto)
{
    std::string t;
    for (char c : pTexto)
        if (c != SeparadorMilhar())
            t += c;
    return t;
}

int StrParaInteiro(const std::string& pTexto)
{
    std::string t = SemMilhar(pTexto);
    const size_t dec = t.find(SeparadorDecimal());
    if (dec != std::string::npos)
        t.erase(dec);
    return StrParaInteiroPadrao(t, 0);
}

Currency StrParaCurrency(const std::string& pTexto)
{
    try {
        return Currency::Ler(SemMilhar(pTexto));
    } catch (...) {
        // Not a number (or out of range): a setting that cannot be read counts as 0.
        return Currency();
    }
}

} // namespace core
