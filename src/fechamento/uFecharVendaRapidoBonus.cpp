// uFecharVendaRapidoBonus.cpp
#include "fechamento/uFecharVendaRapidoBonus.h"
#include "cadastros/uDMMasterClie01.h"
#include "fechamento/uFecharVendaDesconto.h"

namespace fechamento {

TCampanhaExibicao Campanha_Exibicao(const std::string& pTipo, Currency pDesconto)
{
    // The " %" or "R$ " mark counts towards the width: with "R$ " in front, five characters remain
    // for the figure, and a longer one loses its last characters.
    TCampanhaExibicao e;
    e.TipoDesc = cadastros::Clie01Promo_TipoToTipoDesc(pTipo);
    e.Desconto = e.TipoDesc == "%" ? pDesconto.Formatar(2) + " %" : "R$ " + pDesconto.Formatar(2);
    // The column holds 8 characters.
    if (e.Desconto.size() > 8)
        e.Desconto.resize(8);
    return e;
}

void Campanha_ColunasPreencher(TDataSet& pLista)
{
    // A row being edited rather than inserted keeps the display columns it already has.
    if (pLista.State() != dsInsert)
        return;
    const TCampanhaExibicao e =
        Campanha_Exibicao(pLista.FieldByName("Tipo").AsString(), pLista.FieldByName("Desconto").AsCurrency());
    pLista.FieldByName("lkTipoDesc").AsString(e.TipoDesc);
    pLista.FieldByName("lkDesconto").AsString(e.Desconto);
}

bool Campanha_PedeCartao(const std::string& pTipo) { return pTipo == "P%" || pTipo == "P$"; }

TCampanhaEscolha Campanha_Escolher(const TCampanhaLinha& pLinha, Currency pBruto, Currency pMarketingAtual,
                                   Currency pPago, Currency pLiquido)
{
    TCampanhaEscolha e;
    e.MarketingDesconto = CampanhaDescontoCalcular(pLinha.TipoDesc, pBruto, pLinha.VlVendaMin, pLinha.Desconto);
    // The row's stored discount is a percentage for "%": a new value equal to it still changes the net.
    e.Recalcular = pLinha.Desconto != pMarketingAtual || e.MarketingDesconto != pMarketingAtual;
    // Measured against the net standing before the new discount, so it has to be read before the
    // totals are taken again.
    e.PagoCobria = pPago >= pLiquido;
    return e;
}

TCrmBonusDesconto CrmBonus_Desconto(Currency pBonus, Currency pDescontoAtual)
{
    TCrmBonusDesconto d;
    d.Desconto = pBonus > Currency() ? pBonus : pDescontoAtual;
    // With no bonus and 0 typed the box stays open. With no bonus and 5 typed the discount stays 5
    // and the box locks. A bonus of 10 over a typed 5 gives 10, locked.
    d.DescontoHabilitado = d.Desconto == Currency() && !(pBonus > Currency());
    return d;
}

void CrmBonus_TotaisDaTelaDeVendas(fidelidade::TCrmBonusVenda& pVenda, const vendas::TCupomTotais* pTela)
{
    if (pTela) {
        pVenda.TotalDoCupomSoNormal = pTela->TotalDoCupomSoNormal;
        pVenda.TotalDaQuantidade = pTela->TotalDaQuantidade;
    } else {
        // Without a sales screen TotalDaQuantidade keeps whatever the caller put in pVenda.
        pVenda.TotalDoCupomSoNormal = pVenda.TotalBruto;
    }
}

} // namespace fechamento
