#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"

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
    return StrToIntDef(pTexto, pPadrao);
}

static std::string SemMilhar(const std::string& pTexto)
{
    return SubstituiTexto(pTexto, std::string(1, SeparadorMilhar()), "");
}

int StrParaInteiro(const std::string& pTexto)
{
    std::string t = SemMilhar(pTexto);
    const size_t dec = t.find(SeparadorDecimal());
    if (dec != std::string::npos)
        t.erase(dec);
    return StrToIntDef(t, 0);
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
