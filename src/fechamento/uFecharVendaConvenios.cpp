// uFecharVendaConvenios.cpp
#include "fechamento/uFecharVendaConvenios.h"
#include "farmacia/uDmEPharmaWeb.h"
#include "farmacia/uDmFuncional.h"
#include "farmacia/uDmTrnCentre.h"
#include "farmacia/uDmVidaLink.h"
#include "shell/uDMMaster.h"

namespace fechamento {

// Calls up to four benefit-program modules, each reached through a global pointer that is null
// while its module does not exist, and stops at the first that answers false, so no later program
// is called after a refusal.
bool FecharVenda_ConveniosVendaConfirmar(TForm* pFechamento, TForm* pVendas, const TFecharVendaConveniosVenda& pVenda)
{
    using namespace farmacia;
    if (DmVidaLink) {
        if (!DmVidaLink->Venda(pVendas ? pVendas : pFechamento, shell::DMMaster->Consulta, pVenda.NumeroCupom) ||
            !DmVidaLink->VendaPrintCupom(pVendas ? pVendas : pFechamento))
            return false;
    }
    // Vidalink is either done or absent here, so without ePharma nothing is left that could fail.
    if (!DmEPharmaWeb)
        return true;
    if (!DmEPharmaWeb->Venda(pFechamento, pVenda.Pedido, pVenda.NumeroCupom, pVenda.NFeChave))
        return false;
    return DmEPharmaWeb->VendaPrintCupom(pFechamento, pVenda.NumeroCupom, pVenda.NFeChave);
}

bool FecharVenda_ConveniosRecibos(TForm* pFechamento, const std::string& pNumeroCupom)
{
    using namespace farmacia;
    if (DmTrnCentre && !DmTrnCentre->VendaPrintCupom(pFechamento, shell::DMMaster->Consulta, pNumeroCupom))
        return false;
    // A null module counts as success; otherwise the receipt's own answer is the result.
    return !DmFuncional || DmFuncional->VendaPrintCupom(pFechamento, shell::DMMaster->Consulta, pNumeroCupom);
}

} // namespace fechamento
