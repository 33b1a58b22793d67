// uEncomendasJuxPrecos.cpp
#include "encomendas/uEncomendasJuxPrecos.h"
#include "shell/uDmPedido.h"
#include "vendas/uFrmVendasProduto.h"

namespace encomendas {

// Plain price choices for the item being entered, each made from its arguments alone.
// EncomendaPreco_Promocao answers zero for no promotion, and EncomendaPreco_PromocaoAplicar takes
// zero as a reason to keep the price.
Currency EncomendaPreco_Base(const std::string& pTipoTela, Currency pVenda, Currency pCusto)
{
    const bool locacao = pTipoTela == shell::TipoTela_LocacaoLocacao || pTipoTela == shell::TipoTela_LocacaoReserva;
    return locacao ? pCusto : pVenda;
}

Currency EncomendaPreco_Promocao(const std::string& pTipoTela, bool pEntreDatas, Currency pPromocao, TDateTime pHoje,
                                 TDateTime pIni, TDateTime pFim, bool& pRegistrar)
{
    pRegistrar = false;
    if (pTipoTela == shell::TipoTela_LocacaoReserva)
        return Currency();
    if (!pEntreDatas)
        return pPromocao;
    // Outside the period pRegistrar stays false, as it also does for a promotion taken without
    // looking at its dates.
    if (!vendas::Vendas_DiaEntre(pHoje, pIni, pFim))
        return Currency();
    pRegistrar = true;
    return pPromocao;
}

Currency EncomendaPreco_PromocaoAplicar(bool pPromocaoPdv, cadastros::TMovi01_DescontoTipo& pTipo, Currency pPromocao,
                                        Currency pPreco)
{
    // Returning here leaves the caller's pTipo untouched; it changes only together with the price.
    if (!pPromocaoPdv || pPromocao <= Currency())
        return pPreco;
    pTipo = cadastros::tdPromocao;
    return pPromocao;
}

double EncomendaPreco_DescProdMax(double pFracao, TDateTime pHoje, TDateTime pIni, TDateTime pFim)
{
    return vendas::Vendas_DiaEntre(pHoje, pIni, pFim) ? 0 : pFracao;
}

bool EncomendaPreco_Brinde(const std::string& pCodigo) { return !pCodigo.empty() && pCodigo.back() == 'b'; }

} // namespace encomendas
