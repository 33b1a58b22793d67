// uFecharVendaItensDaTela.cpp
#include "fechamento/uFecharVendaItensDaTela.h"
#include "fechamento/uFecharVendaAbertura.h"

namespace fechamento {

std::vector<TFecharVendaItem> FecharVendaItens_DaTela(const std::string& pTipoTela, bool pEncomendasAgrupadas,
                                                      const vendas::TCupomFiscal* pCupom, TDataSet* pVendaManual)
{
    // Tested before the grouping, so a manual sale keeps its table's items whatever
    // pEncomendasAgrupadas says.
    if (pTipoTela == cTipoTela_VendaManual)
        return pVendaManual ? FecharVendaItens_DaVendaManual(*pVendaManual) : std::vector<TFecharVendaItem>{};
    // Grouped orders stop here even when the sales screen has a sale open.
    if (pEncomendasAgrupadas || !pCupom)
        return {};
    return FecharVendaItens_DoCupom(*pCupom);
}

} // namespace fechamento
