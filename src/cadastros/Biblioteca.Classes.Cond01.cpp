// Biblioteca.Classes.Cond01.cpp
#include "cadastros/Biblioteca.Classes.Cond01.h"

namespace cadastros {

// Reads the row the dataset stands on and does not move it, so the caller positions it first. A
// second fill replaces every field of the first.
bool TCond01::Preenche(TDataSet& pCds)
{
    if (pCds.IsEmpty())
        return false;
    // Read whole before anything is kept, so a missing column leaves the object as it was.
    TCond01 c;
    c.fCodArea = pCds.FieldByName("CodArea").AsString();
    c.fCondicao = pCds.FieldByName("Condicao").AsString();
    c.fDescr = pCds.FieldByName("Descr").AsString();
    c.fPagto = pCds.FieldByName("Pagto").AsInteger();
    // Columns Int1 to Int16 go to the index of their own number, so fInt[1] holds the first
    // installment's days.
    for (int i = 1; i <= 16; ++i)
        c.fInt[i] = pCds.FieldByName("Int" + std::to_string(i)).AsInteger();
    c.fPorc = pCds.FieldByName("Porc").AsFloat();
    c.fPromocao = pCds.FieldByName("Promocao").AsString();
    c.fPrimeira = pCds.FieldByName("Primeira").AsFloat();
    c.fMarcao = pCds.FieldByName("Marcao").AsString();
    c.fPercentual = pCds.FieldByName("Percentual").AsFloat();
    c.fApartirDe = pCds.FieldByName("ApartirDe").AsFloat();
    c.fPorcAtac = pCds.FieldByName("PorcAtac").AsFloat();
    c.fPerc_Comis = pCds.FieldByName("Perc_Comis").AsCurrency();
    *this = std::move(c);
    return true;
}

TCond01_PagtoTipo TCond01::fPagtoTipo() const
{
    // Worked out at each call, so a change to the public fields shows at once; an object never
    // filled has fPagto 0 and gives cptOutro.
    return Cond01_PagtoTipo(fPagto, fInt[1]);
}

} // namespace cadastros
