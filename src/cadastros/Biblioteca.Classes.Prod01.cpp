// Biblioteca.Classes.Prod01.cpp
#include "cadastros/Biblioteca.Classes.Prod01.h"

namespace cadastros {

// The public CodProd(v) forwards here, so a check added here covers every write from outside the
// class.
void TProd01::SetCodProd(const std::string& v)
{
    fCodProd = v;
}

void TProd01::SetDescr(const std::string& v)
{
    fDescr = v;
}

void TProd01::SetRefe(const std::string& v)
{
    fRefe = v;
}

void TProd01::SetVenda(double v)
{
    fVenda = v;
}

} // namespace cadastros
