// Biblioteca.Classes.Clie01.cpp
#include "cadastros/Biblioteca.Classes.Clie01.h"
#include "plataforma/sistema/SysUtils.h"

namespace cadastros {

bool Clie01_EhConsumidorFinal(const std::string& pNome)
{
    const std::string nome = Trim(pNome);
    // substr from 0 takes whatever a shorter or empty name has, so such a name fails to match
    // without throwing.
    return nome.substr(0, 10) == UpperCase("Consumidor") || nome.substr(0, 10) == "CONS.FINAL" ||
           nome.substr(0, 11) == "CONS. FINAL";
}

} // namespace cadastros
