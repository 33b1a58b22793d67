// uFecharVendaValoresTela.cpp - the full closing's money fields on its controls: each step reads the boxes, calls
// the closing's rules and shows their answer.
#include "fechamento/uFecharVendaValoresTela.h"
#include "core/bibliotecaNumeros.h"
#include "fechamento/uFecharVendaCliente.h"
#include "fechamento/uFecharVendaCondicao.h"
#include "fechamento/uFecharVendaDesconto.h"
#include "fechamento/uFecharVendaRapidoBonus.h"
#include "fechamento/uFecharVendaRapidoTotais.h"
#include "fechamento/uFecharVendaSessao.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Teclas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "vendas/GanchosVendas.h"
#include <algorithm>

namespace fechamento {

// The steps write straight to the controls and the session state; whatever belongs to the window
// (recomputation, change, focus, authorisation) goes through the hooks in g, and questions and
// messages through m_perguntas.
TFecharVendaValoresTela::TFecharVendaValoresTela(TFecharVendaControles& pControles, TFecharVendaCamposEstado& pEstado,
                                                 const TFecharVendaValoresContexto& pContexto,
                                                 TFecharVendaValoresGanchos pGanchos, core::TPerguntas& pPerguntas)
    : c(pControles), s(pEstado), m_contexto(pContexto), g(std::move(pGanchos)), m_perguntas(pPerguntas)
{
}

// ---- condition

void TFecharVendaValoresTela::CodCondicaoExit(TObject* pSender, bool pDaTelaDeVendas)
{
    // vEdtCodCondicaoOld keeps the last accepted condition: a refused surcharge makes the next exit ask again.
    const TCondicaoCodigo saida = Condicao_CodigoSaida(c.CodCondicao->Text(), s.vEdtCodCondicaoOld);
    // Leaving the box with the accepted code still in it recalculates nothing, so a discount typed
    // since then survives.
    if (saida.Acao == TCondicaoCodigo::Mesma)
        return;
    // An emptied code also forgets the last accepted one, so typing that same code again counts as
    // a new choice. No selection runs here, hence the direct recalculation.
    if (saida.Acao == TCondicaoCodigo::Limpar) {
        c.Condicao->Text("");
        s.vEdtCodCondicaoOld.clear();
        CondicaoRecalcular();
        return;
    }
    // The code goes back to the box as Condicao_CodigoSaida returned it, and the selection reads
    // it from there.
    c.CodCondicao->Text(saida.Codigo);
    // The selection applies the condition to the totals.
    if (!g.CondicaoSelecionar(pSender, c.CodCondicao->Text()))
        return;
    // The focus stays put when the sales screen calls, while the closing opens, and in the
    // CONFEITARIA setting, where CondicaoRecalcular moves it to the paid value itself. A disabled
    // discount box is passed over for the paid value.
    if (!pDaTelaDeVendas && !m_contexto.Abrindo && !shell::vCfg_CONFEITARIA)
        g.Focar(c.edDesconto->Enabled() ? static_cast<TWinControl*>(c.edDesconto) : c.VrPago, true);
}

// Works in dependency order: gross, then the condition's discount, which is worked out on it, then
// the net. The paid value and change can follow only when the net is known.
void TFecharVendaValoresTela::CondicaoRecalcular()
{
    g.TotalBrutoCalcular();
    // The granted credit paid automatically keeps the discount it brought.
    if (s.vVlConcedidoDisponivel_ValorAuto <= Currency() &&
        FecharVendaRapido_CondicaoRecalculaDesconto(FecharVenda_DescontoUsavel(c), s.vFidelidadeBonusRecuperado,
                                                    s.vCond01Percentual, !Trim(c.Condicao->Text()).empty())) {
        c.edDesconto->Value(g.CondicaoDesconto());
        g.RotuloAtualizar();
    }
    g.TotaisRecalcular();
    // In this setting the paid value always follows the net, so a new condition replaces an amount
    // already typed there.
    if (shell::vCfg_CONFEITARIA) {
        c.VrPago->Value(c.TotalLiquido->Value());
        g.TrocoCalcular();
        if (g.Visivel())
            g.Focar(c.VrPago, true);
    }
}

// Fills in and locks the condition when the area has just one. Without a data module or a single
// condition, the box stays as it was.
void TFecharVendaValoresTela::Condicao_PreencherUnica(const std::string& pArea)
{
    cadastros::TCond01 cond;
    if (!shell::DMMaster || !Condicao_Unica(*shell::DMMaster, pArea, cond))
        return;
    c.CodCondicao->Enabled(true);
    c.CodCondicao->Text(cond.fCondicao);
    // Called by hand because writing the text does not make the box fire its exit; this is what
    // applies the condition to the totals.
    CodCondicaoExit(c.CodCondicao, false);
    c.CodCondicao->Color(clSilver);
    c.CodCondicao->Enabled(false);
}

// ---- discount, freight and paid value

void TFecharVendaValoresTela::edDescontoEnter()
{
    // The entry value is what tells a raised discount from an unchanged one when the box is left.
    // The freight box stores its own in the same field, so it must be taken anew on each entry.
    s.vOldValorNumerico = c.edDesconto->Value();
    c.edDesconto->SelectAll();
}

// Settles a typed discount: round, recompute, check with Desconto_Conferir, then show the answer
// and recompute again. VrPagoExit also calls it directly, so it cannot assume that the box has
// just had the focus.
void TFecharVendaValoresTela::edDescontoExit()
{
    // Asking for an authorisation can take the focus from the box; without this guard that exit
    // would start a second check inside the first.
    if (m_contexto.Autorizando)
        return;
    // Rounding and recomputing come first because the gross, discount base and net are read from
    // the boxes just below.
    c.edDesconto->Value(core::ArredondaCurr(c.edDesconto->Value(), 2));
    g.TotaisRecalcular();
    // The station's entry of both closings, with this screen's surcharge mode, ceilings and entry value.
    TFecharVendaDescontoEntrada e =
        FecharVendaRapido_DescontoEntrada(c.edDesconto->Value(), s.vOldValorNumerico, c.TotalBruto->Value(),
                                          c.TotalBrutoBcDesc->Value(), c.TotalLiquido->Value());
    e.Entrada = s.vOldValorNumerico;
    // The mode is known only by this exact text, which AcrecimoDescontoEscolher sets; another
    // spelling would have a surcharge checked as a discount.
    e.Acrescimo = s.vLblAcrecDesc == "Acrescimo";
    e.ModoAcrescimo = true;
    e.ParamDescProdMax = shell::vLojaMod_PARAM_DESC_PROD_MAX;
    e.ParamDescUsuarioMax = shell::vLojaMod_PARAM_DESC_USUARIO_MAX;
    e.CondicaoMaxPercentual = Condicao_MaximoPercentualTexto(s.vTmpCond01.fPrimeira);
    e.TotalDoDescProdMax = g.DescontoProdutosTeto();
    const TFecharVendaDescontoResposta r = Desconto_Conferir(e, g.Autorizador());
    // Kept only when someone granted it; an empty name leaves the earlier authorising user in
    // place.
    if (!r.UsuarioDesconto.empty())
        s.vCodUsuario_Desconto = r.UsuarioDesconto;
    if (r.ZerarEntrada)
        s.vOldValorNumerico = {};
    // The answer may differ from what was typed, so the box takes it and the totals are computed a
    // second time. The lines below rely on that new net.
    c.edDesconto->Value(r.Desconto);
    g.TotaisRecalcular();
    if (r.PagoIgualLiquido) {
        c.VrPago->Value(c.TotalLiquido->Value());
        g.TrocoCalcular();
    }
    if (r.Aviso) {
        g.Frente();
        m_perguntas.Informacao(r.Aviso.Texto, r.Aviso.Caixa);
    }
    // Returns before the rewrite, so an open order does not receive a discount the operator still
    // has to correct.
    if (r.Focar) {
        g.Focar(c.edDesconto, true);
        return;
    }
    if (!r.Reescrever)
        return;
    // What was approved is not asked for again when the field is left once more.
    s.vOldValorNumerico = c.edDesconto->Value();
    Encomenda_AtualizarValores();
}

void TFecharVendaValoresTela::VlFreteEnter()
{
    s.vOldValorNumerico = c.VlFrete->Value();
    c.VlFrete->SelectAll();
}

// Freight needs no authorisation: it is rounded, put in the net, and the paid value is brought
// along before the change is computed.
void TFecharVendaValoresTela::VlFreteExit()
{
    if (m_contexto.Autorizando)
        return;
    c.VlFrete->Value(core::ArredondaCurr(c.VlFrete->Value(), 2));
    g.TotaisRecalcular();
    // Read after the recomputation, so it includes the new freight. Example: with net 100 and paid
    // 100, a freight of 10 gives net 110 and paid 110; a paid value of 150 stays, leaving change
    // of 40. A net of 0 clears the paid value.
    const Currency liquido = c.TotalLiquido->Value();
    if (liquido == Currency())
        c.VrPago->Value({});
    else if (c.VrPago->Value() <= liquido)
        c.VrPago->Value(liquido);
    g.TrocoCalcular();
    Encomenda_AtualizarValores();
}

// Acts on the answer of VrPago_Conferir in order of precedence: a paid value to be typed again, a
// new discount to be confirmed in its box, a discount to be checked at once, and otherwise just
// the change.
void TFecharVendaValoresTela::VrPagoExit()
{
    if (m_contexto.Autorizando)
        return;
    TFecharVendaPagoEntrada e = FecharVenda_PagoEntrada(c);
    e.BonusRecuperado = s.vFidelidadeBonusRecuperado;
    e.PerfilKZQ = shell::Empresa_Perfil("KZQ");
    e.FrmEncomendas = shell::vLojaMod_frmEncomendas;
    const TFecharVendaPagoResposta r = VrPago_Conferir(e);
    c.VrPago->Value(r.Pago);
    if (r.Aviso)
        m_perguntas.Informacao(r.Aviso.Texto, r.Aviso.Caixa);
    // The change is refreshed before returning because the answer may have altered the paid value.
    if (r.FocarPago) {
        g.TrocoCalcular();
        g.Focar(c.VrPago, true);
        return;
    }
    if (r.NovoDesconto) {
        // The discount field takes the keyboard before the new discount: a paid value below the net raises the
        // discount, which is checked against what the field held before (its ceiling, its authorisation) when
        // it is left. Set first, it would be its own entering value and pass unchecked: a negative paid value
        // would give a discount above the sale itself.
        if (e.DescontoUsavel)
            g.Focar(c.edDesconto, true);
        c.edDesconto->Value(r.Desconto);
        g.RotuloAtualizar();
        if (e.DescontoUsavel)
            c.edDesconto->SelectAll();
        // Leaves without computing the change: in a usable discount box the new discount is still
        // unchecked, and edDescontoExit recomputes the totals when it is left.
        return;
    }
    if (r.ConferirDesconto) {
        c.edDesconto->Value(r.Desconto);
        g.RotuloAtualizar();
        // Here the discount's check runs at once, without a visit to its box, and the change below
        // is computed from the totals it leaves.
        edDescontoExit();
    }
    g.TrocoCalcular();
}

// Answers true also when there is nothing to rewrite, so false means just one thing: the rewrite
// was tried, failed, and the operator was told.
bool TFecharVendaValoresTela::Encomenda_AtualizarValores()
{
    // Only an open pre-sale order of the sales screen is rewritten; a sale grouping several keeps its orders.
    if (!shell::vLojaMod_frmEncomendas || !m_contexto.TelaDeVendas || m_contexto.Pedido.empty() || !shell::DMMaster)
        return true;
    TFecharVendaEncomenda e = FecharVenda_EncomendaEntrada(c, s.cdsClie01Promo_TipoM);
    e.Pedido = m_contexto.Pedido;
    e.Loja = shell::vCfg_LOJA;
    e.Multiplo = vFecharVenda.PagtoTipo == cadastros::cptMultiplo;
    e.Pagto = s.vCond01Pagto;
    // The count is held between 1 and 16: a condition with 3 payments gives its first three
    // intervals, one with 0 still gives one.
    e.Intervalos = Encomenda_Intervalos(s.vTmpCond01, s.vCond01Pagto);
    e.FrmDevolucaoDeCliente = shell::vLojaPar_FrmDevolucaoDeCliente;
    // Kept in the session because CampanhaRolar hands this id to the campaign rule later.
    s.vCliePromoId = e.CliePromoId;
    e.Hoje = shell::vDataHoje;
    e.Usuario = shell::vCodUsr;
    // The namespace must be spelled out: inside this class the bare name finds the member without
    // parameters, which hides the free function.
    if (fechamento::Encomenda_AtualizarValores(shell::DMMaster->IBCTransaction_Venda, e))
        return true;
    m_perguntas.Erro("Não foi possível atualizar os valores da pré-venda!", {400, 220});
    return false;
}

// Box and panel change together, since the paid value's rule judges by the panel whether the
// discount can be used.
void TFecharVendaValoresTela::DescontoHabilitar(bool pHabilitado)
{
    c.edDesconto->Enabled(pHabilitado);
    c.pnlEdDesconto->Enabled(pHabilitado);
    c.BtnDescPercParaValor->Visible(pHabilitado && !shell::Empresa_Perfil("WZK"));
}

void TFecharVendaValoresTela::DescontoHabilitarPelaLoja(bool pBloqueado)
{
    DescontoHabilitar(FecharVendaRapido_DescontoHabilitado(pBloqueado, shell::vPar_Venda_HabilitarTelaSimplificada,
                                                           shell::vLojaMod_FrenteDeCaixa_DescontoNoItem));
}

// Puts a value worked out from a percentage in the discount box as if it had been typed, so that
// it goes through the usual check on leaving.
void TFecharVendaValoresTela::DescontoPercParaValor(double pValor)
{
    // Left at 0 and entered again: the new value is checked as a raise from 0 when the box is left.
    c.edDesconto->Value({});
    g.Focar(c.spOK, false);
    g.Focar(c.pnlEdDesconto, true);
    // Set after the focus moves, because the exit and entry they cause may write this field
    // themselves.
    s.vOldValorNumerico = {};
    c.edDesconto->Value(Currency::DeDouble(pValor));
    g.RotuloAtualizar();
}

// Only the mode and the label change here; the net takes the new sign at the next recomputation,
// such as the one on leaving the discount box.
void TFecharVendaValoresTela::AcrecimoDescontoEscolher()
{
    s.vLblAcrecDesc = AcrecDesc_Rotulo(c.RG_AcrecimoDesconto->ItemIndex());
    g.RotuloAtualizar();
    g.Focar(c.pnlEdDesconto, true);
}

void TFecharVendaValoresTela::DescontoAbrir()
{
    // Back to "Desconto" without the click's focus move.
    auto clique = std::move(c.RG_AcrecimoDesconto->OnClick);
    // Emptied explicitly, since a moved-from handler is not guaranteed to be empty and setting
    // ItemIndex could still call it.
    c.RG_AcrecimoDesconto->OnClick = nullptr;
    c.RG_AcrecimoDesconto->ItemIndex(0);
    c.RG_AcrecimoDesconto->OnClick = std::move(clique);
    c.edMarketingDesconto->Value({});
    c.edCampanhaVlVendaMin->Value({});
    c.edCampanhaDesconto->Value({});
    c.pnlRetornoPelaCampanha->Enabled(true);
    c.LblMenuFiscal->Visible(vendas::Ganchos_PafEcfHomologado() && shell::vCfg_POSSUI_IF == "S");
}

// ---- credits and customer

bool TFecharVendaValoresTela::CreditoTroca_Carregar()
{
    // The available credit is dropped only for another customer; for the same one it stays, to be
    // compared with the fresh reading. The applied amounts are cleared in both cases.
    CreditoTroca_Limpar(Trim(c.edCodClie->Text()) != Trim(s.vEdtCodClieOld));
    Currency valor;
    if (!shell::DMMaster || !fechamento::CreditoTroca_Ler(shell::DMMaster->Consulta, c.edCodClie->Text(), valor))
        return true;
    // Taken after the clearing, so it is 0 for a new customer. The same customer with 50 before
    // and 50 now is not asked again; 50 turned into 80 is.
    const Currency anterior = c.edTroca_CreditoDisponivel_ValorMax->Value();
    c.edTroca_CreditoDisponivel_ValorMax->Value(valor);
    // Must precede the question, which quotes the applied amount. With nothing applied yet, a net
    // of 100 and a credit of 30, CreditoTroca_Ajustar gives 30.
    g.TotaisRecalcular();
    TCurrencyEdit* aplicado =
        shell::vLojaPar_FrmDevolucaoDeCliente ? c.edTroca_CreditoDisponivelNF_Valor : c.edTroca_CreditoDisponivel_Valor;
    if (valor != anterior && aplicado->Value() > Currency() &&
        !m_perguntas.Confirmacao(CreditoTroca_Pergunta(valor, aplicado->Value()), {400, 220})) {
        // A refusal drops the available credit as well; otherwise the recomputation would apply it
        // again.
        CreditoTroca_Limpar(true);
        return false;
    }
    g.TotaisRecalcular();
    CreditoTroca_PaineisAtualizar();
    return true;
}

// Loads the customer's granted credit and lets VlConcedido_Decidir say how it is used. False only
// when the decision rejects the customer, who is then cleared from the screen.
bool TFecharVendaValoresTela::VlConcedido_Carregar()
{
    VlConcedido_Limpar(Trim(c.edCodClie->Text()) != Trim(s.vEdtCodClieOld));
    Currency valor;
    if (!shell::DMMaster || !fechamento::VlConcedido_Ler(shell::DMMaster->Consulta, c.edCodClie->Text(), valor))
        return true;
    const Currency anterior = c.edVlConcedidoDisponivel_ValorMax->Value();
    c.edVlConcedidoDisponivel_ValorMax->Value(valor);
    s.vVlConcedidoDisponivel_ValorAuto = {};
    g.TotaisRecalcular();
    // An unchanged credit raises no new questions. A new customer without credit ends here too, as
    // 0 equals the cleared value.
    if (valor == anterior) {
        VlConcedido_PaineisAtualizar();
        return true;
    }
    TFecharVendaVlConcedidoEntrada e;
    e.Credito = valor;
    e.Franqueado = s.vTmpClie01.Parente2 == "S";
    e.Bruto = c.TotalBruto->Value();
    const auto permuta = std::find_if(s.vDocumentos.Lista.begin(), s.vDocumentos.Lista.end(),
                                      [](const TFecharVendaDocumento& d) { return d.TpDoc == 11; });
    e.TemPermuta = permuta != s.vDocumentos.Lista.end();
    e.MarketingDesconto = c.edMarketingDesconto->Value();
    e.MarketingCaption = c.lblMarketingDesconto->Caption();
    // The rule asks its questions through this callback while it decides; its notices come back in
    // r and are shown afterwards.
    const TFecharVendaVlConcedidoResposta r = VlConcedido_Decidir(
        e, [this](const std::string& t, core::TCaixa cx) { return m_perguntas.Confirmacao(t, cx); });
    for (const TFecharVendaAviso& a : r.Avisos)
        m_perguntas.Informacao(a.Texto, a.Caixa);
    if (r.LimparCliente) {
        Cliente_Limpar(true);
        g.Focar(c.edCodClie, true);
        return false;
    }
    // permuta is dereferenced below, so this answer may come only when TemPermuta was true.
    if (r.UsarPermuta) {
        c.cbxFormaDePagto->ItemIndex(c.cbxFormaDePagto->Items().IndexOf(permuta->Descricao));
        // Above 0, this amount makes CondicaoRecalcular leave the discount alone, so choosing a
        // condition does not overwrite the one set below.
        s.vVlConcedidoDisponivel_ValorAuto = r.ValorAuto;
        c.edDesconto->Value(r.Desconto);
        g.ClienteCampoHabilitar(false);
    }
    g.TotaisRecalcular();
    VlConcedido_PaineisAtualizar();
    // Waits for the recomputation, so the paid value equals the net with the new discount.
    if (s.vVlConcedidoDisponivel_ValorAuto > Currency())
        c.VrPago->Value(c.TotalLiquido->Value());
    return true;
}

void TFecharVendaValoresTela::CreditoTroca_PaineisAtualizar()
{
    FecharVenda_CreditoTrocaPaineis(c, shell::vLojaPar_FrmDevolucaoDeCliente);
}

void TFecharVendaValoresTela::VlConcedido_PaineisAtualizar()
{
    // The granted credit is spent through the "Permuta" document, never shown as a deduction.
    c.pnlVlConcedidoDisponivel->Visible(false);
    c.pnlVlConcedidoValor->Visible(false);
}

// With false, the typed code and name stay and only the labels and the loaded customer data go;
// true empties those boxes too.
void TFecharVendaValoresTela::Cliente_Limpar(bool pCodigoENome)
{
    if (pCodigoENome) {
        c.edCodClie->Text("");
        c.edCliente->Text("");
    }
    FecharVenda_ClienteRotulos(c, {});
    s.ClienteSoltar(pCodigoENome);
}

// With false, only the applied amount goes and the available one is kept for comparison with the
// next reading.
void TFecharVendaValoresTela::VlConcedido_Limpar(bool pDisponivel)
{
    if (pDisponivel)
        c.edVlConcedidoDisponivel_ValorMax->Value({});
    c.edVlConcedidoDisponivel_Valor->Value({});
    VlConcedido_PaineisAtualizar();
    g.TotaisRecalcular();
}

// Both applied fields are cleared, whichever the store's setting uses. With false the credit stays
// available, so the recomputation at the end may apply it again.
void TFecharVendaValoresTela::CreditoTroca_Limpar(bool pDisponivel)
{
    if (pDisponivel)
        c.edTroca_CreditoDisponivel_ValorMax->Value({});
    c.edTroca_CreditoDisponivel_Valor->Value({});
    c.edTroca_CreditoDisponivelNF_Valor->Value({});
    CreditoTroca_PaineisAtualizar();
    g.TotaisRecalcular();
}

// ---- campaign list and delivery

void TFecharVendaValoresTela::CampanhasMarketing_Carregar()
{
    CampanhasMarketing_Preencher(s.cdsClie01Promo_TipoM, shell::DMMaster ? &shell::DMMaster->Consulta : nullptr,
                                 shell::vDataHoje);
}

// Applies the campaign the list has moved to: its card if it needs one, its marketing discount,
// the new net and paid value, and last the header of an open order.
void TFecharVendaValoresTela::CampanhaRolar(TDataSet& pLista)
{
    // Moves made while the list is being filled or edited, or when it is empty, are not a choice
    // by the operator.
    if (pLista.ControlsDisabled() || pLista.State() != dsBrowse || pLista.IsEmpty())
        return;
    TCampanhaRolagemEntrada e = Campanha_RolagemEntrada(pLista);
    c.edCampanhaVlVendaMin->Value(e.VlVendaMin);
    c.edCampanhaDesconto->Value(e.Desconto);
    e.ApenasUmPedido = g.ApenasUmPedido();
    // The previous campaign's card must not remain attached to this one.
    s.vClie01PromoCart_PromoId = -1;
    s.vClie01PromoCart_CartNro.clear();
    if (Campanha_PedeCartao(pLista.FieldByName("Tipo").AsString()) &&
        !g.CartaoPedir(c.TotalBruto->Value(), s.vClie01PromoCart_PromoId, s.vClie01PromoCart_CartNro)) {
        // No card: the discount and the totals stay as they were.
        s.vClie01PromoCart_PromoId = -1;
        // Emptied again, as the request may have filled either field before it was given up.
        s.vClie01PromoCart_CartNro.clear();
        return;
    }
    e.CliePromoId = s.vCliePromoId;
    e.Bruto = c.TotalBruto->Value();
    e.MarketingAtual = c.edMarketingDesconto->Value();
    e.Pago = c.VrPago->Value();
    e.Liquido = c.TotalLiquido->Value();
    const TCampanhaRolagem r = Campanha_Rolagem(e);
    // Written before the recomputation, which takes it off the net. Example: net 100 and a
    // discount of 15 give net 85; the paid value becomes 85 when PagoCobria is set, else 0.
    c.edMarketingDesconto->Value(r.MarketingDesconto);
    if (r.Recalcular) {
        g.TotaisRecalcular();
        c.VrPago->Value(r.PagoCobria ? c.TotalLiquido->Value() : Currency());
        g.TrocoCalcular();
    }
    if (!r.GravarTotais || m_contexto.Pedido.empty() || !shell::DMMaster)
        return;
    TPedi01Totais t;
    t.Pedido = m_contexto.Pedido;
    t.Bruto = c.TotalBruto->Value();
    // The mode goes along with the amount because the box alone does not tell a discount from a
    // surcharge.
    t.Desconto = Pedi01Totais_Desconto(s.vLblAcrecDesc, c.edDesconto->Value());
    t.Frete = c.VlFrete->Value();
    t.MarketingDesconto = c.edMarketingDesconto->Value();
    t.CreditoTroca = c.edTroca_CreditoDisponivel_Valor->Value();
    std::string erro;
    if (!Pedi01Totais_Gravar(shell::DMMaster->IBCTransaction_Venda, t, erro) && !erro.empty())
        m_perguntas.Erro("Falha gravar os dados:\r\n" + erro, {500, 220});
}

// Copies the customer's address, contact and phone to the delivery fields, replacing what was
// typed there. A customer code is required first.
void TFecharVendaValoresTela::EntregaDoCliente()
{
    const std::string codigo = Trim(c.edCodClie->Text());
    if (codigo.empty()) {
        m_perguntas.Erro("É necessario esclolher um cliente antes!!!", {500, 220});
        g.Focar(c.edCodClie, true);
        return;
    }
    if (!shell::DMMaster)
        return;
    const TEntregaDados d = EntregaDados_Ler(shell::DMMaster->Consulta, codigo);
    c.EdtEntrEndereco->Text(d.Endereco);
    c.EdtEntrContato->Text(d.Contato);
    c.EdtEntrFone->Text(d.Fone);
}

// Makes Enter walk through the delivery fields in the order of the table below; other keys pass
// untouched.
void TFecharVendaValoresTela::EntregaEnter(TWinControl* pAtual, Char& Key)
{
    if (Key != Char(VK_RETURN))
        return;
    // A zeroed key counts as handled, so the edit does not process the Enter itself.
    Key = 0;
    // The phone is the last field: its Enter goes to OK.
    if (pAtual == c.EdtEntrFone) {
        g.Focar(c.spOK, false);
        return;
    }
    TWinControl* const ordem[] = {c.EdtDataEventoIni, c.EdtDataEventoFim, c.EdtEntrKm, c.EdtEntrTaxaEntrega,
                                  c.EdtEntrEndereco,  c.EdtEntrContato,   c.EdtEntrFone};
    bool depois = false;
    // The flag turns on only after the current field has been passed, so that field is not picked
    // again. Example: Enter on the km with the fee box disabled goes to the address. When no later
    // field can take the focus, it stays where it is.
    for (TWinControl* o : ordem) {
        if (depois && o->CanFocus()) {
            o->SetFocus();
            return;
        }
        depois = depois || o == pAtual;
    }
}

} // namespace fechamento
