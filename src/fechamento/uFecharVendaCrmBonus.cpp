// uFecharVendaCrmBonus.cpp
#include "fechamento/uFecharVendaCrmBonus.h"
#include "fechamento/uFecharVendaLeitura.h"
#include "fechamento/uFecharVendaRapidoBonus.h"
#include "fechamento/uFecharVendaSessao.h"
#include "shell/uLojaParametros.h"

namespace fechamento {

// Carries the CRM bonus through a closing: free functions move values between the controls and the
// programme's sale record, and the screen class adds the client and the order of the steps. A
// lookup clears the old bonus, sends the sale built by Venda, and on a grant writes the discount,
// then the totals, the paid value and the change. Without a configured programme or a client, the
// lookup does nothing and the final step answers true.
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
    // Called even when pTela is null, so the missing sales screen is handled there and not by the
    // callers.
    CrmBonus_TotaisDaTelaDeVendas(v, pTela);
    v.Pedido = pPedido;
    v.NumDocFiscal = pNumDocFiscal;
    return v;
}

void FecharVendaCrmBonus_Mostrar(TFecharVendaControles& c, Currency pBonus)
{
    c.edCrmBonus_Valor->Value(pBonus);
    // A zero bonus must not wipe a discount already typed: 10.00 stays 10.00 with no bonus, and
    // becomes 15.00 with a bonus of 15.00.
    if (pBonus > Currency())
        c.edDesconto->Value(pBonus);
}

bool FecharVendaCrmBonus_DescontoLivre(Currency pDesconto, Currency pBonus)
{
    // Discount 0 with bonus 0 leaves the field free; 0 with 15.00, or 5.00 with 0, locks it.
    return pDesconto == Currency() && !(pBonus > Currency());
}

TFecharVendaCrmBonusTela::TFecharVendaCrmBonusTela(TFecharVendaControles& pControles,
                                                   TFecharVendaCamposEstado& pEstado)
    : c(pControles), e(pEstado)
{
}

void TFecharVendaCrmBonusTela::CrmBonus_Criar(TComponent* pDono)
{
    // Cliente stays null when the store has no configuration, and the other methods test it for
    // that.
    if (shell::vCrmBonusConfigurado)
        Cliente = FecharVendaCrmBonus_Criar(c, pDono);
}

void TFecharVendaCrmBonusTela::CrmBonus_Liberar() { FecharVendaCrmBonus_Liberar(c, Cliente); }

void TFecharVendaCrmBonusTela::CrmBonus_Limpar() { FecharVendaCrmBonus_Limpar(c); }

void TFecharVendaCrmBonusTela::CrmBonus_PainelOcultar() { c.pnlEdCrmBonus_Valor->Visible(false); }

fidelidade::TCrmBonusVenda TFecharVendaCrmBonusTela::Venda(const vendas::TCupomTotais* pTela,
                                                           const std::string& pPedido) const
{
    return FecharVendaCrmBonus_Venda(c, e.vTmpClie01, pTela, pPedido, vNumDocFiscal);
}

void TFecharVendaCrmBonusTela::CrmBonus_Consultar(core::TPerguntas& pPerguntas, TFecharVendaEntradasDaTela& t,
                                                  bool pSilencioso, const vendas::TCupomTotais* pTela,
                                                  const std::string& pPedido)
{
    if (!shell::vCrmBonusConfigurado || !Cliente)
        return;
    // Clearing comes before Venda reads the controls, so an earlier bonus is not left in its field
    // when the new sale is built.
    CrmBonus_Limpar();
    const fidelidade::TCrmBonusConsulta r =
        fidelidade::CrmBonus_Consultar(*Cliente, pPerguntas, pSilencioso, Venda(pTela, pPedido));
    if (!r.Aplicar)
        return;
    FecharVendaCrmBonus_Mostrar(c, r.Bonus);
    // The order matters: the net must take in the new discount before it is copied to VrPago, and
    // the change is worked out from that paid value.
    t.Totais_Recalcular();
    c.VrPago->Value(c.TotalLiquido->Value());
    t.Troco_Calcular();
    CrmBonus_PainelOcultar();
    t.Cliente_CampoHabilitar(false);
    t.DescontoHabilitar(FecharVendaCrmBonus_DescontoLivre(c.edDesconto->Value(), r.Bonus));
}

void TFecharVendaCrmBonusTela::CrmBonus_AutoChamar(core::TPerguntas& pPerguntas, TFecharVendaEntradasDaTela& t,
                                                   const vendas::TCupomTotais* pTela, const std::string& pPedido)
{
    // The true asks for the silent form; the configuration itself is tested again inside
    // CrmBonus_Consultar.
    if (shell::vLojaPar_CrmBonusAutoChamar && Cliente)
        CrmBonus_Consultar(pPerguntas, t, true, pTela, pPedido);
}

bool TFecharVendaCrmBonusTela::CrmBonus_Finalizar(core::TPerguntas& pPerguntas, const vendas::TCupomTotais* pTela,
                                                  const std::string& pPedido)
{
    if (!shell::vCrmBonusConfigurado || !Cliente)
        return true;
    return fidelidade::CrmBonus_AposGravar(*Cliente, pPerguntas, Venda(pTela, pPedido));
}

} // namespace fechamento
