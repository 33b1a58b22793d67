// uCrmBonusVenda.cpp
#include "fidelidade/uCrmBonusVenda.h"
#include "core/bibliotecaData.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"

namespace fidelidade {

// Takes a sale through the CRM bonus service, before and after it is saved. CrmBonus_Consultar
// identifies the customer and asks for the bonus and campaign; CrmBonus_AposGravar then reports
// the purchase and the totals. The link between them is the state kept in the TWsCrmBonusApi
// object, so both must receive the same one for the purchase to be tied to the customer found.
Currency CrmBonus_ValorBruto(const TCrmBonusVenda& pVenda)
{
    return shell::vPar_NaoPermitirDescontoEmPromocao ? pVenda.TotalDoCupomSoNormal : pVenda.TotalBruto;
}

TDateTime CrmBonus_Nascimento(const std::string& pNasc)
{
    // The system date stands in while the business date is not yet set.
    const TDateTime hoje = shell::vDataHoje != 0 ? shell::vDataHoje : Date();
    // A blank text is not parsed at all, and one that fails to convert ends in the catch, so a bad
    // birth date does not stop the sale.
    try {
        return Trim(pNasc).empty() ? hoje : core::Data_DeTextoDMA(pNasc);
    } catch (const std::exception&) {
        return hoje;
    }
}

bool CrmBonus_Iniciar(TWsCrmBonusApi& pApi, core::TPerguntas& pPerguntas, const TCrmBonusVenda& pVenda,
                      bool pSoDados)
{
    const TDateTime nasc = CrmBonus_Nascimento(pVenda.ClienteNasc);
    if (pSoDados) {
        pApi.SetInicio(pVenda.ClienteNome, "", pVenda.ClienteFone, "", nasc);
        return true;
    }
    return pApi.Inicio(pPerguntas, pVenda.ClienteNome, "", pVenda.ClienteFone, "", nasc);
}

TCrmBonusConsulta CrmBonus_Consultar(TWsCrmBonusApi& pApi, core::TPerguntas& pPerguntas, bool pAutomatico,
                                     const TCrmBonusVenda& pVenda)
{
    TCrmBonusConsulta r;
    // The automatic run leaves silently here, before the message that a run started by the user
    // would show.
    if (pAutomatico && (Trim(pVenda.CodClie).empty() || Trim(pVenda.ClienteFone).empty()))
        return r;
    if (Trim(pVenda.CodClie).empty()) {
        pPerguntas.Informacao("Cliente não foi informado, verifique!", {500, 220});
        return r;
    }
    const Currency bruto = CrmBonus_ValorBruto(pVenda);
    const Currency minimo = shell::vLojaPar_CrmBonusVendaMinVl;
    // A minimum of zero turns the test off. A sale equal to the minimum goes on.
    if (minimo > Currency() && minimo > bruto) {
        if (!pAutomatico)
            pPerguntas.Informacao("Essa venda não atingiu o valor mínimo\r\npara ser pontuada pelo CRM Bônus!",
                                  {350, 220});
        return r;
    }
    if (!CrmBonus_Iniciar(pApi, pPerguntas, pVenda, false))
        return r;
    if (!pApi.ValidarPin(pPerguntas))
        return r;
    // A refusal here is shown but does not end the lookup; the campaign is still asked for.
    if (!pApi.BonusDisponivel(pPerguntas, bruto))
        pPerguntas.Informacao(pApi.Resp().Mensagem, {500, 220});
    const Currency bonus = pApi.RespBonusDisponivel().SaldoBonus;
    // The bonus replaces the discount and is not added to it. With a gross of 200, a discount of
    // 10 and a bonus of 30, the campaign is asked for 170; without a bonus, for 190.
    const Currency liquido = bonus != Currency() ? pVenda.TotalBruto - bonus : pVenda.TotalBruto - pVenda.Desconto;
    if (!pApi.CampanhaDisponivel(pPerguntas, liquido))
        return r;
    r.Aplicar = true;
    r.Bonus = bonus;
    return r;
}

bool CrmBonus_AposGravar(TWsCrmBonusApi& pApi, core::TPerguntas& pPerguntas, const TCrmBonusVenda& pVenda)
{
    // An empty CustomerId means that no lookup identified the customer. The data is then only
    // stored, without starting an exchange, so that the totals can still be sent.
    if (!pApi.RespInicio().CustomerId.empty()) {
        pApi.SetValorBruto(pVenda.TotalBruto);
        if (!pApi.FinalizaCompra(pPerguntas, pVenda.Pedido, pVenda.NumDocFiscal, pVenda.Vendedor))
            return false;
    } else {
        CrmBonus_Iniciar(pApi, pPerguntas, pVenda, true);
        pApi.SetPedido(pVenda.Pedido);
    }
    pApi.SetTotalLiquido(pVenda.TotalLiquido);
    // Currency keeps four decimals as an integer, so dividing by 10000 leaves whole units: a
    // quantity of 2.5 is sent as 2.
    pApi.VendasTotais(pPerguntas, pVenda.Vendedor, int(pVenda.TotalDaQuantidade.Bruto() / 10000));
    return true;
}

} // namespace fidelidade
