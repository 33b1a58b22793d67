// uFecharVendaRapidoTelaDeVendas.cpp
#include "fechamento/uFecharVendaRapidoTelaDeVendas.h"
#include "shell/uDMMaster.h"

namespace fechamento {

// Connects the quick closing to the sales screen through one static set of callbacks that the
// whole program shares. Any callback may be unset, and the readers then answer an empty value or
// null. The save works on its own copy of the sale: it fills in the items, lets the sales screen
// run its steps, calls VendaRapida_Gravar and copies the answer into the closing's state.
TFecharVendaRapidoTelaDeVendas& FecharVendaRapido_TelaDeVendas()
{
    static TFecharVendaRapidoTelaDeVendas t;
    return t;
}

TRapidoVendaEntregue FecharVendaRapido_VendaEntregue()
{
    const TFecharVendaRapidoTelaDeVendas& t = FecharVendaRapido_TelaDeVendas();
    return t.VendaEntregue ? t.VendaEntregue() : TRapidoVendaEntregue();
}

vendas::TCupomFiscal* FecharVendaRapido_Cupom()
{
    const TFecharVendaRapidoTelaDeVendas& t = FecharVendaRapido_TelaDeVendas();
    return t.Cupom ? t.Cupom() : nullptr;
}

std::vector<TFecharVendaItem> FecharVendaItens_DaTelaDeVendas()
{
    const TFecharVendaRapidoTelaDeVendas& t = FecharVendaRapido_TelaDeVendas();
    return t.Itens ? t.Itens() : std::vector<TFecharVendaItem>();
}

bool FecharVendaRapido_Gravar(TFecharVendaRapidoEstado& e, core::TPerguntas& pPerguntas, TVendaRapida pVenda)
{
    if (!shell::DMMaster)
        return false;
    const TFecharVendaRapidoTelaDeVendas& t = FecharVendaRapido_TelaDeVendas();
    pVenda.Itens = FecharVendaItens_DaTelaDeVendas();
    if (t.GravacaoPassos)
        t.GravacaoPassos(pVenda, e);
    // Goes back to true before each attempt and takes the result's value only on success, so a
    // refused save leaves it true.
    e.vGravarRece01 = true;
    const TVendaRapidaResultado r = VendaRapida_Gravar(shell::DMMaster->IBCTransaction_Venda, pVenda);
    if (!r.Mensagem.empty())
        pPerguntas.Erro(r.Mensagem, {500, 220});
    // Assigned ahead of the Gravada test so that both returns leave it current: the order number
    // when the outcome is uncertain, otherwise empty.
    e.vPedidoIncerto = r.Incerto ? r.Pedido : std::string();
    if (!r.Gravada)
        return false;
    e.FPedido = r.Pedido;
    e.vGravarRece01 = r.GravarRece01;
    if (t.Gravada)
        t.Gravada(pVenda, e.FPedido);
    VendaRapida_ResumoTabela(e.vTmpRece01, r.Resumo);
    return true;
}

} // namespace fechamento
