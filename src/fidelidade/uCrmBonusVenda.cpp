// uCrmBonusVenda.cpp
#include "fidelidade/uCrmBonusVenda.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaMensagens.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"

namespace fidelidade {

Currency CrmBonus_ValorBruto(const TCrmBonusVenda& pVenda)
{
    return shell::vPar_NaoPermitirDescontoEmPromocao ? pVenda.TotalDoCupomSoNormal : pVenda.TotalBruto;
}

TDateTime CrmBonus_Nascimento(const std::string& pNasc)
{
    const TDateTime hoje = shell::vDataHoje != 0 ? shell::vDataHoje : Date();
    try {
        return Trim(pNasc).empty() ? hoje : core::Data_DeTextoDMA(pNasc);
    } catch (const std::exception&) {
        return hoje;
    }
}

bool CrmBonus_Iniciar(TWsCrmBonusApi& pApi, TForm* pTela, const TCrmBonusVenda& pVenda, bool pSoDados)
{
    const TDateTime nasc = CrmBonus_Nascimento(pVenda.ClienteNasc);
    if (pSoDados) {
        pApi.SetInicio(pTela, pVenda.ClienteNome, "", pVenda.ClienteFone, "", nasc);
        return true;
    }
    return pApi.Inicio(pTela, pVenda.ClienteNome, "", pVenda.ClienteFone, "", nasc);
}

TCrmBonusConsulta CrmBonus_Consultar(TWsCrmBonusApi& pApi, TForm* pTela, bool pAutomatico,
                                     const TCrmBonusVenda& pVenda)
{
    TCrmBonusConsulta r;
    if (pAutomatico && (Trim(pVenda.CodClie).empty() || Trim(pVenda.ClienteFone).empty()))
        return r;
    if (Trim(pVenda.CodClie).empty()) {
        core::Msg_Informacao("Cliente não foi informado, verifique!", {500, 220});
        return r;
    }
    const Currency bruto = CrmBonus_ValorBruto(pVenda);
    const Currency minimo = shell::vLojaPar_CrmBonusVendaMinVl;
    if (minimo > Currency() && minimo > bruto) {
        if (!pAutomatico)
            core::Msg_Informacao("Essa venda não atingiu o valor mínimo\r\npara ser pontuada pelo CRM Bônus!",
                                 {350, 220});
        return r;
    }
    if (!CrmBonus_Iniciar(pApi, pTela, pVenda, false))
        return r;
    if (!pApi.ValidarPin(pTela))
        return r;
    if (!pApi.BonusDisponivel(pTela, bruto))
        core::Msg_Informacao(pApi.Resp().Mensagem, {500, 220});
    const Currency bonus = pApi.RespBonusDisponivel().SaldoBonus;
    const Currency liquido = bonus != Currency() ? pVenda.TotalBruto - bonus : pVenda.TotalBruto - pVenda.Desconto;
    if (!pApi.CampanhaDisponivel(pTela, liquido))
        return r;
    r.Aplicar = true;
    r.Bonus = bonus;
    return r;
}

bool CrmBonus_AposGravar(TWsCrmBonusApi& pApi, TForm* pTela, const TCrmBonusVenda& pVenda)
{
    if (!pApi.RespInicio().CustomerId.empty()) {
        pApi.SetValorBruto(pVenda.TotalBruto);
        if (!pApi.FinalizaCompra(pTela, pVenda.Pedido, pVenda.NumDocFiscal, pVenda.Vendedor))
            return false;
    } else {
        CrmBonus_Iniciar(pApi, pTela, pVenda, true);
        pApi.SetPedido(pVenda.Pedido);
    }
    pApi.SetTotalLiquido(pVenda.TotalLiquido);
    pApi.VendasTotais(pTela, pVenda.Vendedor, int(pVenda.TotalDaQuantidade.Bruto() / 10000));
    return true;
}

} // namespace fidelidade
