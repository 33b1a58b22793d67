// RegistroFecharVenda.cpp
#include "fechamento/RegistroFecharVenda.h"
#include "fechamento/uFecharVendaDeclaracoes.h"
#include "fechamento/uFecharVendaTelaDeVendas.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "vendas/uFrmVendaManual.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

namespace {

// Lets the full closing read and update the sales screen and the manual sale through a table of
// callbacks. The callbacks look the screens up in their global pointers when called, so they can
// be installed before a screen exists and still work after it is destroyed and made again.
// Pointers they hand out stay owned by the screens and are good only while those are open.
TFecharVendaTelaVendas TelaVendasAberta()
{
    TFecharVendaTelaVendas v;
    if (!vendas::frmVendas)
        return v;
    v.Aberta = true;
    v.TipoTela = vendas::frmVendas->pForm_TipoTela;
    v.PedidoConsignadoDelvolver = vendas::frmVendas->vPedidoConsignadoDelvolver;
    return v;
}

void CabecalhoDaSalva(TFecharVendaCabecalho& c, int pPromoId, const std::string& pCartNro)
{
    vendas::TfrmVendas* v = vendas::frmVendas;
    if (!v)
        return;
    // The header gets a pointer into the sales screen, not a copy, so the screen has to outlive
    // the header.
    if (shell::vLojaMod_frmEncomendas)
        c.PreVendaTela = &v->PreVenda;
    // A number made only of blanks counts as no card and attaches no step. Id and number are
    // captured by value because the step runs after this function has returned.
    if (!Trim(pCartNro).empty() && v->vFrmVendas_Clie01PromoCart)
        c.PromoCart_Salvar = [pPromoId, pCartNro](core::TTransacaoEscopo& t, const std::string& p) {
            return vendas::frmVendas->vFrmVendas_Clie01PromoCart->DbSalvar(t, p, pPromoId, pCartNro);
        };
}

// A manual sale whose own window is gone falls through to the sales screen's label.
void PedidoGravadoNaTela(const std::string& pPedido, bool pCartaoUsado, bool pVendaManual)
{
    // Committed with the sale: the card is let go.
    if (pCartaoUsado && vendas::frmVendas && vendas::frmVendas->vFrmVendas_Clie01PromoCart)
        vendas::frmVendas->vFrmVendas_Clie01PromoCart->Limpar();
    // The calling screen's label: the sales screen may stay open behind the manual sale.
    if (pVendaManual && vendas::FrmVendaManual)
        vendas::FrmVendaManual->lblUltimaVenda->Caption(pPedido);
    else if (vendas::frmVendas)
        vendas::frmVendas->lblUltimaVenda->Caption(pPedido);
}

} // namespace

void FecharVenda_TelaDeVendasLigar()
{
    TFecharVendaTelaDeVendas& t = FecharVenda_TelaDeVendas();
    t.TelaVendas = TelaVendasAberta;
    t.Placa = []() -> const vendas::TQPlaca* { return vendas::frmVendas ? &vendas::frmVendas->QPlaca : nullptr; };
    // Three answers: no value without a sales screen, otherwise true or false.
    t.ApenasUmPedido = []() -> std::optional<bool> {
        if (!vendas::frmVendas)
            return std::nullopt;
        return vendas::frmVendas->CdsPedi01SelApenasUmPedido(false);
    };
    t.PedidoExiste = [](TIBCQuery& q) { return vendas::frmVendas && vendas::frmVendas->PreVenda.ExitePedi01All(q); };
    t.Cabecalho = CabecalhoDaSalva;
    t.GravacaoIniciar = [] {
        if (shell::vLojaMod_frmEncomendas && vendas::frmVendas)
            vendas::frmVendas->pnOperador->Visible(true);
    };
    t.Gravada = PedidoGravadoNaTela;
    t.VendaManualItens = []() -> TDataSet* {
        return vendas::FrmVendaManual ? &vendas::FrmVendaManual->cdsTmpMovi01 : nullptr;
    };
    // Without a sales screen this answers true, so having nothing to print does not look like a
    // failed print.
    t.ConsignadoDevolucaoImprimir = [](TForm* pChamadoPeloForm) {
        return !vendas::frmVendas ||
               ConsignadoDevolucao_ImprimirDaVenda(pChamadoPeloForm, vendas::frmVendas->vPedidoConsignadoDelvolver,
                                                   vendas::frmVendas->vConsignadoDelvol);
    };
    // The sales screen's own loyalty form wins over the global one, which may itself be null. The
    // form is only lent, so the caller must not delete it.
    t.Fidelidade = []() -> fidelidade::TfrmVendasFidelidade* {
        if (vendas::frmVendas && vendas::frmVendas->vFormVendasFidelidade)
            return vendas::frmVendas->vFormVendasFidelidade.get();
        return fidelidade::frmVendasFidelidade;
    };
    t.CupomRece01 = []() -> TVirtualTable* { return vendas::frmVendas ? &vendas::frmVendas->cdsCupomRece01 : nullptr; };
    t.UltimaVenda = [] {
        return vendas::frmVendas ? Trim(vendas::frmVendas->lblUltimaVenda->Caption()) : std::string();
    };
    // Gives the address of the owning pointer, not the form. Null means no sales screen, while a
    // valid address may still hold an empty pointer.
    t.PromoCartao = []() -> std::unique_ptr<fidelidade::TFrmVendas_Clie01PromoCart>* {
        return vendas::frmVendas ? &vendas::frmVendas->vFrmVendas_Clie01PromoCart : nullptr;
    };
    t.UltimaVendaMostrar = [](const std::string& pPedido) {
        if (vendas::frmVendas)
            vendas::frmVendas->lblUltimaVenda->Caption(pPedido);
    };
}

} // namespace fechamento
