// RegistroFecharVendaRapido.cpp
#include "fechamento/RegistroFecharVendaRapido.h"
#include "core/bibliotecaForms.h"
#include "fechamento/uFecharVendaAbertura.h"
#include "fechamento/uFecharVendaRapidoTelaDeVendas.h"
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/uFrmVendasConsignadoDelvol.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include "vendas/uFrmVendaValePresente.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

namespace {

// Connects the quick closing to the sales screen: it hands over the loaded orders' totals, plate
// data and items, attaches the screen's own steps to the save, and writes the result back
// afterwards. GravacaoPassos and Gravada must receive the same TVendaRapida, because the card step
// attached by the first tells the second to clear the card. Without a sales screen these functions
// attach and change nothing.
TRapidoVendaEntregue VendaEntregue()
{
    TRapidoVendaEntregue v;
    // These three come from globals, so they are filled even when no sales screen is open.
    v.DescontoPedidos = vendas::vPedidosCarregadosDesconto;
    v.FretePedidos = vendas::vPedidosCarregadosFrete;
    v.PedidosCarregados = vendas::vPedidosCarregados.size();
    const vendas::TQPlaca* q = vendas::frmVendas ? &vendas::frmVendas->QPlaca : nullptr;
    if (!q)
        return v;
    // The payment condition is taken even from a plate marked empty; customer and seller are not.
    v.Condicao = q->vQPlacaCONDICAO;
    if (!q->vQplacaIsEmpty) {
        v.PlacaVazia = false;
        v.Cliente = q->vQPlacaCODFORN;
        v.Nome = q->vQPlacaNOME;
        v.Vendedor = q->vQPlacaVENDEDOR;
        v.NomeVendedor = q->vQPlacaNOMEVEND;
    }
    return v;
}

std::vector<TFecharVendaItem> Itens()
{
    vendas::TfrmVendas* v = vendas::frmVendas;
    if (!v)
        return {};
    // The stock lookup goes back through the sales screen, which returns stock and user in the two
    // reference parameters.
    return FecharVendaItens_DaTela(v->Cupom, v->Tabelas, [v](const std::string& pCodigo, double& pEstoque,
                                                             std::string& pUsr) {
        v->Prod01_EstoqueLocate(pCodigo, pEstoque, pUsr);
    });
}

// The boxes of the sales screen's steps open over the quick closing.
void GravacaoPassos(TVendaRapida& v, const TFecharVendaRapidoEstado& e)
{
    vendas::TfrmVendas* vendasTela = vendas::frmVendas;
    if (!vendasTela)
        return;
    TForm* dono = FrmFecharVendaRapido;
    // The steps capture raw pointers to forms the sales screen owns, so that screen must stay open
    // until the save has run them.
    if (vendasTela->vFormVendasFidelidade)
        v.ProcessaBonusRecibo = [dono, f = vendasTela->vFormVendasFidelidade.get()](TIBCQuery& q) {
            return f->ProcessaBonusRecibo(dono, q);
        };
    if (!vendasTela->vPedidoConsignadoDelvolver.empty())
        v.ConsignadoConcluirSalvar = [vendasTela](TIBCQuery& q, const std::string& pPedido) {
            // A missing dialog, or one of another type, makes the step return false instead of
            // passing as settled.
            auto* d = dynamic_cast<TFrmVendasConsignadoDelvol*>(vendasTela->vConsignadoDelvol);
            return d && d->ConsignadoConcluirSalvar(q, pPedido);
        };
    // Both calls share the save's transaction, and the second runs only if the first succeeded.
    if (e.pForm_TipoTela == cTipoTela_VendaFrenteCaixa)
        v.ValesPresente = [dono](TIBCTransaction& tr, const std::string& pPedido) {
            return vendas::TFrmVendaValePresente::ECF_ValePresenteVirtual_Venda(dono, pPedido, tr) &&
                   vendas::TFrmVendaValePresente::ECF_ValePresenteVirtual_Devolve(dono, pPedido, tr);
        };
    // An id of -1 leaves the step unattached even when the card form exists.
    if (vendasTela->vFrmVendas_Clie01PromoCart && e.vClie01PromoCart_PromoId != -1)
        v.PromoCartao = [c = vendasTela->vFrmVendas_Clie01PromoCart.get(), id = e.vClie01PromoCart_PromoId,
                         cartao = e.vClie01PromoCart_CartNro](TIBCQuery& q, const std::string& pPedido) {
            return c->DbSalvar(q, pPedido, id, cartao);
        };
}

void Gravada(const TVendaRapida& v, const std::string& pPedido)
{
    vendas::TfrmVendas* tela = vendas::frmVendas;
    if (!tela)
        return;
    // Committed with the sale: the card is let go.
    if (v.PromoCartao)
        tela->vFrmVendas_Clie01PromoCart->Limpar();
    // The prices as stored, back into the sales screen's list.
    for (int i = 0; i < tela->Cupom.Count() && size_t(i) < v.Itens.size(); ++i)
        tela->Cupom.Linha(i).Preco = v.Itens[size_t(i)].Preco;
    tela->lblUltimaVenda->Caption(pPedido);
}

bool FidelidadeResgatar(const std::string& pCodClie, Currency pTotalProd, Currency& pDesconto)
{
    vendas::TfrmVendas* vendasTela = vendas::frmVendas;
    if (!vendasTela)
        return false;
    // Made on first use and kept by the sales screen. From then on GravacaoPassos finds it and
    // attaches the bonus step, even if the redemption was cancelled.
    if (!vendasTela->vFormVendasFidelidade)
        vendasTela->vFormVendasFidelidade.reset(NovoForm<fidelidade::TfrmVendasFidelidade>(nullptr));
    fidelidade::TfrmVendasFidelidade* f = vendasTela->vFormVendasFidelidade.get();
    f->vpCodClie = pCodClie;
    f->vpTotalProd = pTotalProd;
    f->vPermiteConfirmar = true;
    // The form is reused, so the discount of an earlier showing is cleared first.
    f->vpDesconto = {};
    const bool ok = core::MostraModal(FrmFecharVendaRapido, f, true) == mrOk;
    // Copied on cancel too, so the caller has to go by the returned value.
    pDesconto = f->vpDesconto;
    return ok;
}

} // namespace

void FecharVendaRapido_TelaDeVendasLigar()
{
    TFecharVendaRapidoTelaDeVendas& t = FecharVendaRapido_TelaDeVendas();
    t.VendaEntregue = VendaEntregue;
    t.Itens = Itens;
    t.Cupom = []() -> vendas::TCupomFiscal* { return vendas::frmVendas ? &vendas::frmVendas->Cupom : nullptr; };
    t.GravacaoPassos = GravacaoPassos;
    t.Gravada = Gravada;
    t.FidelidadeResgatar = FidelidadeResgatar;
}

} // namespace fechamento
