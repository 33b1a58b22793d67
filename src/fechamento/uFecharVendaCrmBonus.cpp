// uFecharVendaCrmBonus.cpp
#include "fechamento/uFecharVendaCrmBonus.h"
#include "fechamento/uFecharVendaLeitura.h"
#include "fechamento/uFecharVendaRapidoBonus.h"

namespace fechamento {

std::unique_ptr<fidelidade::TWsCrmBonusApi> FecharVendaCrmBonus_Criar(TFecharVendaControles& c, TComponent* pDono)
{
    auto cliente = std::make_unique<fidelidade::TWsCrmBonusApi>(pDono);
    c.btnGiverConsultaSaldo->Visible(true);
    return cliente;
}

void FecharVendaCrmBonus_Liberar(TFecharVendaControles& c, std::unique_ptr<fidelidade::TWsCrmBonusApi>& pCliente)
{
    pCliente.reset();
    c.btnGiverConsultaSaldo->Visible(false);
}

void FecharVendaCrmBonus_Limpar(TFecharVendaControles& c)
{
    c.edCrmBonus_Valor->Value({});
    c.pnlEdCrmBonus_Valor->Visible(false);
}

fidelidade::TCrmBonusVenda FecharVendaCrmBonus_Venda(const TFecharVendaControles& c, const TFecharVendaCliente& pCliente,
                                                     const vendas::TCupomTotais* pTela, const std::string& pPedido,
                                                     const std::string& pNumDocFiscal)
{
    fidelidade::TCrmBonusVenda v;
    FecharVendaLeitura_CrmBonus(c, v);
    v.ClienteFone = pCliente.Fone;
    v.ClienteNasc = pCliente.Nasc;
    CrmBonus_TotaisDaTelaDeVendas(v, pTela);
    v.Pedido = pPedido;
    v.NumDocFiscal = pNumDocFiscal;
    return v;
}

void FecharVendaCrmBonus_Mostrar(TFecharVendaControles& c, Currency pBonus)
{
    c.edCrmBonus_Valor->Value(pBonus);
    if (pBonus > Currency())
        c.edDesconto->Value(pBonus);
}

bool FecharVendaCrmBonus_DescontoLivre(Currency pDesconto, Currency pBonus)
{
    return pDesconto == Currency() && !(pBonus > Currency());
}

} // namespace fechamento
