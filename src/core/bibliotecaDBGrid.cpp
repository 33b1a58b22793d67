// bibliotecaDBGrid.cpp
#include "core/bibliotecaDBGrid.h"

namespace core {

int DBGrid_IndiceColuna(TDBGrid* pGrid, const std::string& pCampo)
{
    return pGrid ? pGrid->Columns().IndexOf(pCampo) : -1;
}

int DBGrid_LarguraColunas(TDBGrid* pGrid)
{
    int total = 0;
    for (int i = 0; pGrid && i < pGrid->Columns().Count(); ++i)
        if (pGrid->Columns()[i]->Visible())
            total += pGrid->Columns()[i]->Width();
    return total;
}

int DBGrid_LarguraColuna(TDBGrid* pGrid, const std::string& pCampo)
{
    return pGrid->Columns().Items(DBGrid_IndiceColuna(pGrid, pCampo))->Width();
}

void DBGrid_DefineLarguraColuna(TDBGrid* pGrid, const std::string& pCampo, int pLargura)
{
    const int i = DBGrid_IndiceColuna(pGrid, pCampo);
    if (i >= 0)
        pGrid->Columns()[i]->Width(pLargura);
}

bool DBGrid_MostraColuna(TDBGrid* pGrid, const std::string& pCampo, bool pVisivel)
{
    const int i = DBGrid_IndiceColuna(pGrid, pCampo);
    if (i < 0)
        return false;
    pGrid->Columns()[i]->Visible(pVisivel);
    return true;
}

bool DBGrid_OrdenaPelaColuna(TDBGrid*, TColumn*)
{
    return true;
}

} // namespace core
