// uFecharVendaRapidoCampos.cpp - the quick closing's header fields on its controls: each step reads the boxes,
// calls the closing's rules and writes the answer back.
#include "fechamento/uFecharVendaRapidoCampos.h"
#include "cadastros/Biblioteca.Classes.Clie01.h"
#include "cadastros/uDMMasterClie01.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "core/uBibliotecaImagens.h"
#include "fechamento/uFecharVendaAbertura.h"
#include "fechamento/uFecharVendaRapidoCliente.h"
#include "fechamento/uFecharVendaRapidoEntrada.h"
#include "fechamento/uFecharVendaRapidoTelaDeVendas.h"
#include "fechamento/uFecharVendaRapidoItens.h"
#include "fechamento/uFecharVendaRapidoTotais.h"
#include "fechamento/uFecharVendaTelaValores.h"
#include "fechamento/uFecharVendaTotais.h"
#include "financeiro/uDmRece01.h"
#include "pagamentos/bibliotecaTEF.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "shell/uValidaDesconto.h"
#include <algorithm>
#include <utility>
#include <vector>

namespace fechamento {

namespace {

// A control the screen does not have counts as zero, so the money rules can run on a screen with
// fewer boxes.
Currency CaixaValor(const TCurrencyEdit* e) { return e ? e->Value() : Currency(); }

// Enabled again on every way out.
struct THabilitarAoSair {
    TControl* c;
    ~THabilitarAoSair() { c->Enabled(true); }
};

// The boxes and the state the closing's money rules read, under the names both closings give them.
struct TValoresDaTela : TFecharVendaRapidoControles {
    // These members are references into the closing's state while the control pointers are copied.
    // The struct must not outlive the state, and a state field changed after it was built is seen
    // through it.
    const Currency& vBrutoComDiariaMaisTaxas;
    const std::string& vLblAcrecDesc;
    const double& vCond01Percentual;
    const bool& vFrmEncomendas_CalcDesconto;
    const int& vCliePromoCampanhaId;
    const Currency& vCliePromoCampanhaDesc;
    const Currency& vFrenteDeCaixaDescCampEmProm_Tipo_Desconto;
};

TValoresDaTela ValoresDaTela(const TFecharVendaRapidoControles& c, const TFecharVendaRapidoEstado& e)
{
    // Positional initialisation: the controls fill the base part, then the fields follow in the
    // order TValoresDaTela declares them. Two neighbours of the same type, such as the two
    // Currency fields at the end, would swap silently if the order changed.
    return {c,
            e.vBrutoComDiariaMaisTaxas,
            e.vLblAcrecDesc,
            e.vCond01Percentual,
            e.vFrmEncomendas_CalcDesconto,
            e.vCliePromoCampanhaId,
            e.vCliePromoCampanhaDesc,
            e.vFrenteDeCaixaDescCampEmProm_Tipo_Desconto};
}

// The customer came from a button beside the field (search, registration, pin-pad): the focus moves on to the
// condition. Leaving the field itself already moves it where the cashier sent it.
bool DoBotaoDoCliente(TObject* Sender) { return dynamic_cast<TSpeedButton*>(Sender) != nullptr; }

// Takes the pointer by reference, so the new control lands in the caller's struct. A control the
// screen already has is left untouched, with its own name, place and visibility. A created one
// stays hidden and serves as a place to hold a value.
template <class C>
C* Faltando(C*& c, TWinControl* pai, const char* nome)
{
    if (!c) {
        c = core::Controle_NaTela<C>(pai, 0, 0, 100, 24);
        c->Name(nome);
        c->Visible(false);
    }
    return c;
}

} // namespace

void FecharVendaRapido_TotaisCriar(TFecharVendaRapidoControles& c, TWinControl* pPai)
{
    // Holds the address of each pointer, not its value, so that Faltando can fill the members of c
    // in the loop below.
    const std::pair<TCurrencyEdit**, const char*> valores[] = {
        {&c.TotalBruto, "TotalBruto"},
        {&c.edDesconto, "edDesconto"},
        {&c.VlFrete, "VlFrete"},
        {&c.TotalLiquido, "TotalLiquido"},
        {&c.edTroca_CreditoDisponivel_Valor, "edTroca_CreditoDisponivel_Valor"},
        {&c.edTroca_CreditoDisponivelNF_Valor, "edTroca_CreditoDisponivelNF_Valor"},
        {&c.edMarketingDesconto, "edMarketingDesconto"},
        {&c.edVlConcedidoDisponivel_ValorMax, "edVlConcedidoDisponivel_ValorMax"},
        {&c.edVlConcedidoDisponivel_Valor, "edVlConcedidoDisponivel_Valor"},
        {&c.edCrmBonus_Valor, "edCrmBonus_Valor"},
        {&c.TotalBrutoBcDesc, "TotalBrutoBcDesc"},
        {&c.edTroca_CreditoDisponivel_ValorMax, "edTroca_CreditoDisponivel_ValorMax"},
        {&c.VrPago, "VrPago"},
        {&c.Troco, "Troco"},
    };
    for (const auto& [e, nome] : valores)
        Faltando(*e, pPai, nome);
    // TotaisCalcular, TrocoCalcular and the label and discount steps write to these controls
    // without a null test, so this has to run before them on a screen that lacks some. Controls
    // not named here, such as edTotalCupomTmp, are not created and must come from the screen.
    Faltando(c.Condicao, pPai, "Condicao");
    Faltando(c.seValorPago, pPai, "seValorPago");
    Faltando(c.Lbl_AcrecDesc, pPai, "Lbl_AcrecDesc");
    Faltando(c.BtnDescPercParaValor, pPai, "BtnDescPercParaValor");
    Faltando(c.pnlRetornoPelaCampanha, pPai, "pnlRetornoPelaCampanha");
    Faltando(c.cbCupomPresente, pPai, "cbCupomPresente");
}

// Controls, state and prompts are kept by reference and must outlive this object. The hooks are
// moved in and belong to it.
TFecharVendaRapidoCampos::TFecharVendaRapidoCampos(TFecharVendaRapidoControles& pControles,
                                                   TFecharVendaRapidoEstado& pEstado,
                                                   TFecharVendaRapidoCamposGanchos pGanchos,
                                                   core::TPerguntas& pPerguntas)
    : c(pControles), s(pEstado), g(std::move(pGanchos)), m_perguntas(pPerguntas)
{
}

// ---- totals

void TFecharVendaRapidoCampos::TotalBrutoCalcular()
{
    TFecharVendaBrutoEntrada e;
    e.TipoTela = s.pForm_TipoTela;
    e.Convenio = Abertura_ConvenioDaVenda().Programa;
    // The sales screen hands its cart total over; the part not in promotion is read from it.
    e.TotalDoCupom = s.TotalCupomTmp;
    const vendas::TCupomFiscal* cupom = FecharVendaRapido_Cupom();
    // Without a sales screen the whole total counts as not on promotion.
    e.TotalDoCupomSoNormal = cupom ? cupom->Totais.TotalDoCupomSoNormal : s.TotalCupomTmp;
    // A quote or rental's gross is the total handed over, as a manual sale's.
    e.TotalCupomTmp = s.TotalCupomTmp;
    e.Conv_TDesconto = s.vConv_TDesconto;
    e.NaoPermitirDescontoEmPromocao = shell::vPar_NaoPermitirDescontoEmPromocao;
    const TFecharVendaBruto b = FecharVendaRapido_TotalBruto(e);
    s.vConv_SomaDesc = b.Conv_SomaDesc;
    // Kept in the state as well as on screen, because ValoresDaTela hands this figure to the money
    // rules by reference.
    s.vBrutoComDiariaMaisTaxas = b.BrutoComDiariaMaisTaxas;
    c.TotalBruto->Value(b.Bruto);
    c.TotalBrutoBcDesc->Value(b.BcDesc);
}

// Brings every figure of the header into line after a change. The order matters: the discount is
// rounded, the gross is taken again, the money rules work from the boxes, their answers go back to
// the same boxes, and the change comes last because it needs the new net. Callers therefore write
// a box first and call this afterwards.
void TFecharVendaRapidoCampos::TotaisCalcular()
{
    // Rounded before anything reads it, so that label, totals and limits see the same two
    // decimals: 3.1416 becomes 3.14.
    c.edDesconto->Value(core::ArredondaCurr(CaixaValor(c.edDesconto), 2));
    LblAcrecDescAtualizar();
    TotalBrutoCalcular();
    c.edTotalCupomTmp->Value(s.TotalCupomTmp);
    const TValoresDaTela tela = ValoresDaTela(c, s);
    const TFecharVendaRapidoTotais t = FecharVendaRapido_Totais(FecharVendaTela_Dinheiro(tela));
    c.edDesconto->Value(t.Dinheiro.Desconto);
    c.VlFrete->Value(t.Dinheiro.Frete);
    c.edMarketingDesconto->Value(t.Dinheiro.MarketingDesconto);
    c.edTroca_CreditoDisponivel_Valor->Value(t.Dinheiro.TrocaAplicado);
    c.edTroca_CreditoDisponivelNF_Valor->Value(t.Dinheiro.TrocaNFAplicado);
    c.edVlConcedidoDisponivel_Valor->Value(t.Dinheiro.VlConcedidoAplicado);
    c.TotalLiquido->Value(t.Dinheiro.Liquido);
    s.vTotalLiquidoCredAbat = t.LiquidoCredAbat;
    TrocoCalcular();
}

// Besides the change and the amount still due, this decides again whether the campaign panel is
// enabled. Since TotaisCalcular ends here, code that wants the panel in another state must set it
// after the totals, as CampanhaEscolher does.
void TFecharVendaRapidoCampos::TrocoCalcular()
{
    const TFecharVendaRapidoTroco t = FecharVendaRapido_Troco(CaixaValor(c.VrPago), CaixaValor(c.TotalLiquido));
    c.Troco->Value(t.Troco);
    // Passing through empty makes the second write a change of text even when the amount due is
    // the same as before.
    c.seValorPago->Text("");
    c.seValorPago->Text(t.Restante.Formatar(2));
    Campanha_HabilitarPainel();
}

void TFecharVendaRapidoCampos::LblAcrecDescAtualizar()
{
    // The caption is worked out from the plain word each time, not from the caption left by the
    // last call. It depends on the discount and the gross on screen, so it is called after the
    // discount box is written.
    s.vLblAcrecDesc = "Desconto";
    c.Lbl_AcrecDesc->Caption(AcrecDesc_Label(s.vLblAcrecDesc, CaixaValor(c.edDesconto), CaixaValor(c.TotalBruto)));
}

void TFecharVendaRapidoCampos::DescontoHabilitar(bool pHabilitar)
{
    c.edDesconto->Enabled(pHabilitar);
    c.Lbl_AcrecDesc->Enabled(pHabilitar);
    // For this company profile the percentage button stays hidden even while the box can be used.
    c.BtnDescPercParaValor->Visible(pHabilitar && !shell::Empresa_Perfil("WZK"));
}

void TFecharVendaRapidoCampos::DescontoHabilitarPorParametro(bool pBloqueado)
{
    DescontoHabilitar(FecharVendaRapido_DescontoHabilitado(pBloqueado, shell::vPar_Venda_HabilitarTelaSimplificada,
                                                           shell::vLojaMod_FrenteDeCaixa_DescontoNoItem));
}

void TFecharVendaRapidoCampos::Cond01Aplicar()
{
    // The gross comes first because the condition's discount is worked out on it, and the totals
    // come after because they take in that discount. A usable discount box, a loyalty bonus
    // already taken, the condition's percentage and a filled description together decide whether
    // the discount is worked out again or left as it stands.
    TotalBrutoCalcular();
    if (FecharVendaRapido_CondicaoRecalculaDesconto(c.edDesconto->Enabled() && c.edDesconto->Visible(),
                                                    s.vFidelidadeBonusRecuperado, s.vCond01Percentual,
                                                    !Trim(c.Condicao->Text()).empty()))
        DescontoPelaCondicao(c.CodCondicao->Text());
    TotaisCalcular();
    if (shell::vCfg_CONFEITARIA) {
        s.TotalCupomTmp = CaixaValor(c.TotalLiquido);
        TrocoCalcular();
        if (g.Visivel() && c.edDesconto->CanFocus())
            c.edDesconto->SetFocus();
    }
}

// Writes the condition's discount into the box and returns it, but leaves the net alone: the
// caller has to run TotaisCalcular afterwards, as Cond01Aplicar does.
Currency TFecharVendaRapidoCampos::DescontoPelaCondicao(const std::string& pCodCondicao)
{
    // EAbort ends the operation without an error message, so a caller that must go on with an
    // empty code has to test it first.
    if (Trim(pCodCondicao).empty())
        throw EAbort();
    TotalBrutoCalcular();
    const TValoresDaTela tela = ValoresDaTela(c, s);
    // The code is padded to two digits for the rules: "5" goes in as "05".
    const TFecharVendaCondicaoDescontoEntrada e =
        FecharVendaTela_CondicaoDesconto(tela, core::ZerosEsquerda(Trim(pCodCondicao), 2));
    c.edDesconto->Value(Condicao_Desconto(e));
    LblAcrecDescAtualizar();
    return CaixaValor(c.edDesconto);
}

// ---- the discount box

void TFecharVendaRapidoCampos::edDescontoEnter()
{
    // The value on entry is what DescontoEntrada later hands over as the former discount. The
    // freight box keeps its own entry value in the same field, so it holds the figure of whichever
    // box was entered last.
    s.vOldValorNumerico = CaixaValor(c.edDesconto);
    c.edDesconto->SelectAll();
}

// Checks the discount in stages: the totals are taken again so the limits work on current figures,
// then DescontoConferir tests the value itself, and then at most one ceiling is tested. After a
// ceiling refuses, DescontoResposta has already put the boxes in order, so the last TotaisCalcular
// is left out.
void TFecharVendaRapidoCampos::edDescontoExit()
{
    // Disabling the screen for a prompt moves the focus out of the box: that is no exit of the cashier's.
    if (s.m_descontoAutorizando)
        return;
    TotaisCalcular();
    // An order with nothing in it yet has no gross to measure a discount against.
    if (g.Encomendas() && CaixaValor(c.TotalBruto) <= Currency())
        return;
    // False covers two cases: a refusal, already told to the cashier, and a discount the check
    // does not report as raised. In both the ceilings are not tested.
    if (!DescontoConferir())
        return;
    // The ceilings exclude one another: the product ceiling goes before the user's, and the
    // condition's is tested only with the other two switched off. The condition's ceiling is text
    // set by Cond01Selecionar, and empty or "0" after trimming means there is none.
    bool passou = true;
    if (shell::vLojaMod_PARAM_DESC_PROD_MAX)
        passou = DescontoProdMaxConferir();
    else if (shell::vLojaMod_PARAM_DESC_USUARIO_MAX)
        passou = DescontoUsuarioMaxConferir();
    else if (!Trim(shell::vDescontoMaxCondicao).empty() && Trim(shell::vDescontoMaxCondicao) != "0")
        passou = DescontoCondicaoMaxConferir();
    if (passou)
        TotaisCalcular();
}

void TFecharVendaRapidoCampos::DescontoPercParaValor(double pValor)
{
    // The value on entry becomes 0: the new discount is tested as a raise when the box is left.
    c.edDesconto->Value(Currency());
    // Focusing comes after the zero, so an entry value recorded on entering the box is 0 as well.
    // The assignment that follows covers a box that had the focus already. With 10 in the box and
    // 15 converted, the check compares 15 with 0, not with 10.
    if (c.edDesconto->CanFocus())
        c.edDesconto->SetFocus();
    s.vOldValorNumerico = Currency();
    c.edDesconto->Value(Currency::DeDouble(pValor));
    LblAcrecDescAtualizar();
}

void TFecharVendaRapidoCampos::VlFreteEnter()
{
    s.vOldValorNumerico = CaixaValor(c.VlFrete);
    c.VlFrete->SelectAll();
}

void TFecharVendaRapidoCampos::VlFreteExit()
{
    c.VlFrete->Value(core::ArredondaCurr(CaixaValor(c.VlFrete), 2));
    TotaisCalcular();
}

// A snapshot of the boxes for one check. It is built anew for each check because the totals may
// have changed in between.
TFecharVendaDescontoEntrada TFecharVendaRapidoCampos::DescontoEntrada()
{
    TFecharVendaDescontoEntrada e =
        FecharVendaRapido_DescontoEntrada(CaixaValor(c.edDesconto), s.vOldValorNumerico, CaixaValor(c.TotalBruto),
                                          CaixaValor(c.TotalBrutoBcDesc), CaixaValor(c.TotalLiquido));
    // Without a ceiling from the hook the field keeps the value FecharVendaRapido_DescontoEntrada
    // gave it.
    if (const std::optional<Currency> teto = g.DescontoProdutosTeto())
        e.TotalDoDescProdMax = *teto;
    return e;
}

// Carries out the answer of a discount check: remembers who authorised, shows the notice, puts
// discount and totals in order and then handles entry value and focus. r.Desconto is written to
// the box in both branches, so a caller has to pass the value that is to remain.
void TFecharVendaRapidoCampos::DescontoResposta(const TFecharVendaDescontoResposta& r)
{
    if (!r.UsuarioDesconto.empty())
        s.vCodUsuario_Desconto = r.UsuarioDesconto;
    if (r.Aviso) {
        g.Frente();
        m_perguntas.Informacao(r.Aviso.Texto, r.Aviso.Caixa);
    }
    if (r.LiquidoIgualBruto && r.Desconto != Currency()) {
        // The manager refused: the totals without discount, the box back at its entry value (the totals follow it
        // when the box is left again).
        c.TotalLiquido->Value(CaixaValor(c.TotalBruto));
        // The totals must be taken with the box at zero and the entry value written afterwards.
        // With gross 100, no freight or credits, 10 on entry and 30 refused, the net stays 100
        // while the box shows 10.
        c.edDesconto->Value(Currency());
        TotaisCalcular();
        c.edDesconto->Value(r.Desconto);
        LblAcrecDescAtualizar();
    } else {
        if (r.LiquidoIgualBruto)
            c.TotalLiquido->Value(CaixaValor(c.TotalBruto));
        c.edDesconto->Value(r.Desconto);
        LblAcrecDescAtualizar();
        TotaisCalcular();
    }
    // With the entry value at 0, the next check compares the whole discount, not just what was
    // added to it.
    if (r.ZerarEntrada)
        s.vOldValorNumerico = Currency();
    if (r.Focar && c.edDesconto->CanFocus())
        c.edDesconto->SetFocus();
}

// Wraps the limit lookup of the given authoriser so that the limit found is also kept for the
// closing. The former function is copied before being replaced, otherwise the new one would call
// itself. The result refers to the state and must not outlive it.
TFecharVendaAutorizador TFecharVendaRapidoCampos::DescontoAutorizador(TFecharVendaAutorizador a)
{
    const auto limite = a.LimiteDoUsuario;
    a.LimiteDoUsuario = [&teto = s.TotalDoDescUsuarioMax, limite](const std::string& pUsuario, Currency pBase) {
        // Without a lookup function the limit is 0. The value is rounded to two decimals, as the
        // discount box is, so the two compare evenly.
        const Currency v = core::ArredondaCurr(limite ? limite(pUsuario, pBase) : Currency(), 2);
        // Only a lookup without a user name updates the limit in the state. One for a named user,
        // such as an authorising one, gets its answer without replacing it.
        if (pUsuario.empty())
            teto = v;
        return v;
    };
    return a;
}

bool TFecharVendaRapidoCampos::DescontoConferir()
{
    TFecharVendaDescontoResposta r;
    const bool cresceu = Desconto_ConferirValor(DescontoEntrada(), r);
    // A notice means the value was refused, and DescontoResposta then sets box, totals and focus.
    // Without one the box is left as typed and the totals are taken again.
    if (r.Aviso) {
        DescontoResposta(r);
        return false;
    }
    TotaisCalcular();
    return cresceu;
}

// Common path of the three ceilings, which differ in the rule passed in and in whether a zero
// discount is tested. The condition's ceiling passes false and is tested at zero too. The answer
// is applied whether the rule passes or refuses.
bool TFecharVendaRapidoCampos::DescontoTetoConferir(TDescontoTeto pTeto, bool pSoComDesconto)
{
    if (pSoComDesconto && CaixaValor(c.edDesconto) == Currency())
        return true;
    TFecharVendaDescontoResposta r;
    // Filled in beforehand because DescontoResposta writes this field back to the box: a rule that
    // leaves it alone keeps the present discount instead of clearing it.
    r.Desconto = CaixaValor(c.edDesconto);
    const bool passou = pTeto(DescontoEntrada(), DescontoAutorizador(g.Autorizador()), r);
    DescontoResposta(r);
    return passou;
}

bool TFecharVendaRapidoCampos::DescontoProdMaxConferir()
{
    return DescontoTetoConferir(&Desconto_ConferirProdMax, true);
}

bool TFecharVendaRapidoCampos::DescontoUsuarioMaxConferir()
{
    return DescontoTetoConferir(&Desconto_ConferirUsuarioMax, true);
}

bool TFecharVendaRapidoCampos::DescontoCondicaoMaxConferir()
{
    return DescontoTetoConferir(&Desconto_ConferirCondicaoMax, false);
}

// ---- seller

void TFecharVendaRapidoCampos::CodVendedorExit(bool pDaTela)
{
    // An empty code is allowed and merely clears the name, without a notice.
    if (Trim(c.CodVendedor->Text()).empty()) {
        c.Vendedor->Text("");
        return;
    }
    // Padded before the lookup and left padded on screen: "7" becomes "0007".
    c.CodVendedor->Text(core::ZerosEsquerda(Trim(c.CodVendedor->Text()), 4));
    std::string nome;
    if (RapidoVendedor_DaEstacao(c.CodVendedor->Text(), nome)) {
        c.Vendedor->Text(nome);
        return;
    }
    c.Vendedor->Text("");
    g.Frente();
    TFecharVendaAviso a;
    a.Falhou = true;
    a.Texto = "\"Vendedor\" não encontrado !";
    a.Caixa = {350, 220};
    g.Avisar(a);
    // The wrong code is cleared in either case. With pDaTela the screen itself is running the
    // step, so the focus is not pulled to this field.
    c.CodVendedor->Text("");
    if (!pDaTela)
        Campo_Focar(c.CodVendedor);
}

// ---- customer field

void TFecharVendaRapidoCampos::edCodClieExit(TObject* Sender, bool pDaTelaDeVendas)
{
    // Puts the flag back on every return below. While it is false, a failed Cliente_Localizar does
    // not pull the focus back to the field, and a registration finished on the way does not start
    // this exit again through ClienteSair.
    struct Restaurar {
        bool& flag;
        bool valor;
        ~Restaurar() { flag = valor; }
    } restaurar{s.vEdCodClieForceFocus, s.vEdCodClieForceFocus};
    s.vEdCodClieForceFocus = false;
    // Kept because clearing the credits recalculates the totals, and that decides the panel's
    // state again.
    const bool campanhaHabilitada = c.pnlRetornoPelaCampanha->Enabled();
    // The screen closing takes the focus away: that is not the cashier leaving the field.
    if (!g.Habilitada() || !c.Btn_CadastroCliente->Enabled() || s.m_clienteOcupado || g.Fechando())
        return;
    if (Trim(c.edCodClie->Text()).empty())
        Cliente_Limpar(false);
    // Copied because CampanhaEscolher overwrites the remembered code, while the offers and the
    // overdue check below still need the former one.
    const std::string anterior = s.vEdtCodClieOld;
    // A code typed again without its zeros is the same customer.
    const bool mudou = RapidoCliente_Texto(c.edCodClie->Text()) != RapidoCliente_Texto(anterior);
    // The first-purchase mark and the credits belong to the former customer and go before the new
    // one is looked up.
    if (mudou) {
        c.cbPrimeiraCompra->Checked(false);
        VlConcedido_Limpar(true);
        CreditoTroca_Limpar(true);
    }
    // Covers an empty field as well as a code not found, blocked or with an invalid address.
    if (!Cliente_Localizar(Sender)) {
        c.edCodClie->Text("");
        Cliente_Limpar(true);
        return;
    }
    // Compared without leading zeros, so "000123" after "123" does not ask again. After the
    // registration screen the customer is located once more, since code and data may have been
    // changed there.
    if (shell::vPar_Clie01_ConfInf &&
        core::TiraZerosEsquerda(c.edCodClie->Text(), true) != core::TiraZerosEsquerda(anterior, true) &&
        !cadastros::Clie01_EhConsumidorFinal(c.edCliente->Text())) {
        // The customer's data are confirmed before the sale goes on.
        if (!g.Cadastrar(nullptr, "") || !Cliente_Localizar(Sender)) {
            c.edCodClie->Text("");
            Cliente_Limpar(true);
            return;
        }
    }
    const std::string texto = c.edCodClie->Text();
    // Troca_CreditoDisponivelPesq is turned off by a refused trade-in credit and on again by
    // CreditoTroca_Limpar, so a changed customer has passed through the clearing above and is
    // offered again.
    if (!pDaTelaDeVendas && s.Troca_CreditoDisponivelPesq && !Trim(texto).empty() &&
        !cadastros::Clie01_EhConsumidorFinal(c.edCliente->Text())) {
        if (mudou)
            CampanhaEscolher();
        // The offers compare with the code the field had before.
        s.vEdtCodClieOld = anterior;
        // A refused "Permuta" has cleared the customer: nothing more is offered.
        if (VlConcedido_Oferecer(Sender))
            CreditoTroca_Oferecer(Sender);
        c.pnlRetornoPelaCampanha->Enabled(campanhaHabilitada);
    }
    if (RapidoCliente_Texto(texto) != RapidoCliente_Texto(anterior) && !Trim(texto).empty()) {
        if (financeiro::ClienteComContasVencidas(m_perguntas, c.edCodClie->Text())) {
            // Blocked by overdue receivables: the customer is not taken and the cashier stays in the field.
            s.vEdtCodClieOld = anterior;
            Campo_Focar(c.edCodClie);
            return;
        }
    }
    // From here the customer counts as settled. The bonus lookup comes last because it reads the
    // name, phone and totals the steps above have set.
    s.vEdtCodClieOld = c.edCodClie->Text();
    CrmBonus_ConsultarAuto();
}

void TFecharVendaRapidoCampos::Vendedor_Pesquisar(const TFecharVendaRapidoEscolha& pPesquisa)
{
    // The button's own state keeps a second search from starting while one is open. The guard
    // enables it again after a choice, a cancelled search or an exception.
    if (!c.btnPesqVend->Enabled())
        return;
    c.btnPesqVend->Enabled(false);
    THabilitarAoSair habilitar{c.btnPesqVend};
    std::string codigo, nome;
    if (!pPesquisa(codigo, nome))
        return;
    c.CodVendedor->Text(codigo);
    c.Vendedor->Text(nome);
}

void TFecharVendaRapidoCampos::Cliente_Pesquisar(const TFecharVendaRapidoEscolha& pPesquisa)
{
    if (!c.btnPesquisar->Enabled())
        return;
    c.btnPesquisar->Enabled(false);
    bool escolheu = false;
    {
        // The braces end this object's life before the check below: by then the button is enabled
        // and the focus has been sent to the field, on a cancelled search too.
        struct Voltar {
            TFecharVendaRapidoCampos* f;
            ~Voltar()
            {
                f->c.btnPesquisar->Enabled(true);
                f->Campo_Focar(f->c.edCodClie);
            }
        } voltar{this};
        std::string codigo, nome;
        escolheu = pPesquisa(codigo, nome);
        if (escolheu)
            Cliente_Escolhido(codigo, nome);
    }
    // Leaving the field runs the customer check for the chosen code.
    if (escolheu && !c.edCodClie->Focused())
        g.ClienteSair(c.btnPesquisar);
}

void TFecharVendaRapidoCampos::Cliente_Escolhido(const std::string& pCodigo, const std::string& pNome)
{
    // The former code is remembered before the new one is written, so the field's exit sees a
    // change: with "000010" replaced by "000025" it compares the two.
    s.vEdtCodClieOld = c.edCodClie->Text();
    c.edCliente->Text(pNome);
    s.vedCliente_atual = c.edCliente->Text();
    c.edCodClie->Text(pCodigo);
}

void TFecharVendaRapidoCampos::CampanhaEscolher()
{
    // Cleared first so that a cancelled choice leaves -1 and zero, which the test below takes as
    // no campaign. A campaign counts only with an id of 0 or more and a discount above zero.
    s.vCliePromoCampanhaId = -1;
    s.vCliePromoCampanhaDesc = {};
    s.vEdtCodClieOld = c.edCodClie->Text();
    g.PromoEscolher(c.edCodClie->Text(), s.vCliePromoCampanhaId, c.TotalBruto->Value(), c.TotalBrutoBcDesc->Value(),
                    s.vCliePromoCampanhaDesc);
    if (s.vCliePromoCampanhaId < 0 || s.vCliePromoCampanhaDesc <= Currency())
        return;
    s.vCliePromoId = s.vCliePromoCampanhaId;
    c.edDesconto->Value(s.vCliePromoCampanhaDesc);
    const bool campanha = c.pnlRetornoPelaCampanha->Enabled();
    LblAcrecDescAtualizar();
    TotaisCalcular();
    c.pnlRetornoPelaCampanha->Enabled(campanha);
    Cliente_Habilitar(false);
    s.cdsClie01Promo_TipoM.First();
    // Disabled after TotaisCalcular, which enables the panel again while nothing is paid, and
    // after First, whose scroll event may recalculate as well.
    c.pnlRetornoPelaCampanha->Enabled(false);
    c.pnlRetornoPelaCampanha->Repaint();
    DescontoHabilitarPorParametro(true);
    // The box is locked above but stays in sight, so the cashier sees the campaign's discount.
    c.Lbl_AcrecDesc->Visible(true);
    c.edDesconto->Visible(true);
}

// After a successful reading the button stays disabled; a failed or empty reading enables it
// again. The number is written with the focus already sent to the customer field, so that leaving
// the field looks it up.
bool TFecharVendaRapidoCampos::Cliente_CpfDoPinPad()
{
    c.btnTefObtemCpf->Enabled(false);
    std::string numero;
    const bool respondeu = pagamentos::Tef_CpfDoPinPad(numero);
    if (respondeu && !Trim(numero).empty()) {
        Campo_Focar(c.edCodClie);
        c.edCodClie->Text(Trim(numero));
        return true;
    }
    c.btnTefObtemCpf->Enabled(true);
    return false;
}

// ---- condition

void TFecharVendaRapidoCampos::CodCondicaoEnter()
{
    s.vEdtCodCondicaoOld = c.CodCondicao->Text();
    c.CodCondicao->SelectAll();
}

void TFecharVendaRapidoCampos::CodCondicaoExit(bool pDaTela)
{
    // Compares the typed code with the one remembered on entry. An unchanged code ends here, so
    // passing through the field does not recalculate the discount.
    const TCondicaoCodigo saida = Condicao_CodigoSaida(c.CodCondicao->Text(), s.vEdtCodCondicaoOld);
    if (saida.Acao == TCondicaoCodigo::Mesma)
        return;
    if (saida.Acao == TCondicaoCodigo::Limpar) {
        // Emptied before Cond01Aplicar, which passes on whether a description is present:
        // DescontoPelaCondicao aborts on an empty code.
        c.Condicao->Text("");
        s.vEdtCodCondicaoOld.clear();
        Cond01Aplicar();
        return;
    }
    c.CodCondicao->Text(saida.Codigo);
    // pDaTela holds back only the move to the discount after a success. A code not found still
    // brings the focus back from Cond01Selecionar.
    if (Cond01Selecionar(s.vTmpArea, saida.Codigo) && !pDaTela)
        Campo_Focar(c.edDesconto);
}

void TFecharVendaRapidoCampos::BtnCondicaoClick()
{
    Campo_Focar(c.CodCondicao);
    if (Cond01Selecionar(s.vTmpArea, "") && c.edDesconto->Enabled() && c.edDesconto->Visible())
        Campo_Focar(c.edDesconto);
}

// Chooses a condition and, once accepted, copies it to the boxes and the state and recalculates.
// Returns true for a condition that was kept or accepted. An empty pCodigo means the button asked
// for it, with no code typed.
bool TFecharVendaRapidoCampos::Cond01Selecionar(const std::string& pArea, const std::string& pCodigo)
{
    // Without the data module no condition can be read, so only the code already remembered is
    // accepted.
    if (!shell::DMMaster)
        return !pCodigo.empty() && pCodigo == s.vEdtCodCondicaoOld;
    const TCondicaoDialogos dialogos = g.CondicaoDialogos();
    TCondicaoEscolha r = Condicao_Escolher({pArea, pCodigo, pCodigo, s.vEdtCodCondicaoOld,
                                            shell::vLojaPar_VendaCond01Promocao},
                                           shell::DMMaster->cdsCOND01, Condicao_Abrir, dialogos);
    if (r.Resultado == TCondicaoEscolha::Mantida)
        return true;
    if (r.Resultado == TCondicaoEscolha::NaoEncontrada) {
        c.Condicao->Text("");
        g.Frente();
        TFecharVendaAviso a;
        a.Falhou = true;
        a.Texto = kCondicaoNaoEncontrada;
        a.Caixa = {400, 220};
        g.Avisar(a);
        // Text and remembered code go together, so the same wrong code typed again is searched
        // again.
        c.CodCondicao->Text("");
        s.vEdtCodCondicaoOld.clear();
        Campo_Focar(c.CodCondicao);
        return false;
    }
    if (r.Resultado == TCondicaoEscolha::Desistiu)
        return false;
    s.vTmpCond01 = r.Cond;
    c.CodCondicao->Text(r.Cond.fCondicao);
    c.Condicao->Text(r.Cond.fDescr);
    shell::vDescontoMaxCondicao = r.DescontoMaximo;
    s.vCond01Percentual = r.Percentual;
    s.vCond01Pagto = r.Cond.fPagto;
    for (size_t i = 0; i < s.vCond01Int.size(); ++i)
        s.vCond01Int[i] = r.Cond.fInt[i + 1];
    s.vEdtCodCondicaoOld = r.Cond.fCondicao;
    const bool aceito = Condicao_AcrescimoConfirmar(r, c.TotalBruto->Value(), dialogos);
    // Copied a second time so that a percentage changed in r by the confirmation is the one
    // Cond01Aplicar works with.
    s.vCond01Percentual = r.Percentual;
    if (!aceito) {
        if (!pCodigo.empty())
            Campo_Focar(c.CodCondicao);
        // Forgetting the code makes the next exit treat the refused condition as new and ask for
        // the confirmation again, instead of taking it as unchanged.
        s.vEdtCodCondicaoOld.clear();
        return false;
    }
    Cond01Aplicar();
    return true;
}

void TFecharVendaRapidoCampos::Condicao_UnicaDaArea()
{
    TFecharVendaRapidoCondicao unica;
    // The qualifier is needed: inside the class the bare name would find this method, not the
    // function of the namespace.
    if (!shell::DMMaster || !fechamento::Condicao_UnicaDaArea(shell::DMMaster->Consulta, s.vTmpArea, unica))
        return;
    // The field is open while the normal exit runs, so a failed selection can still focus it. It
    // is locked last, after the condition has been applied.
    c.CodCondicao->Enabled(true);
    c.CodCondicao->Text(unica.Condicao);
    CodCondicaoExit(false);
    c.CodCondicao->Color(clSilver);
    c.CodCondicao->Enabled(false);
}

// ---- customer lookup and checks

bool TFecharVendaRapidoCampos::Cliente_Localizar(TObject* Sender)
{
    // While this is set edCodClieExit returns at once, so focus moves caused by notices or by the
    // registration screen do not start a second lookup. The destructor clears it on every way out,
    // exceptions included.
    s.m_clienteOcupado = true;
    c.Btn_CadastroCliente->Enabled(false);
    struct Fim {
        TFecharVendaRapidoCampos* f;
        ~Fim()
        {
            f->s.m_clienteOcupado = false;
            f->c.Btn_CadastroCliente->Enabled(true);
        }
    } fim{this};
    if (Trim(c.edCodClie->Text()).empty()) {
        c.edCliente->Text("");
        s.vedCliente_atual.clear();
        return false;
    }
    // The text is normalised before the lookup and written back, so later comparisons meet the
    // same form.
    c.edCodClie->Text(RapidoCliente_Texto(c.edCodClie->Text()));
    if (Clie01_Localizar(Sender, c.edCodClie->Text()))
        return true;
    // Reached also when the customer was found but refused, for instance for an invalid address:
    // nothing of that customer stays on screen.
    Cliente_Limpar(true);
    if (s.vEdCodClieForceFocus)
        Campo_Focar(c.edCodClie);
    return false;
}

bool TFecharVendaRapidoCampos::Clie01_Localizar(TObject* Sender, const std::string& pDigitado)
{
    if (!shell::DMMaster)
        return false;
    // The function passed last supplies a new customer code when the lookup needs one, and gives
    // an empty string without the customer module.
    const TFecharVendaRapidoClienteResposta r =
        RapidoCliente_Localizar(shell::DMMaster->IBCTransaction_Venda, pDigitado, RapidoCliente_RegrasDaEstacao(), [] {
            return cadastros::DMMasterClie01 ? cadastros::DMMasterClie01->genClie01_Inc() : std::string();
        });
    switch (r.Resultado) {
    case TFecharVendaRapidoClienteResposta::Aceito:
        if (r.PrimeiraCompra)
            c.cbPrimeiraCompra->Checked(true);
        // The stored code replaces what was typed, which may be another number, such as the CPF
        // the pin-pad writes into the field.
        c.edCodClie->Text(r.Cliente.CodClie);
        return Cliente_ConferirEndereco(r.Cliente);
    case TFecharVendaRapidoClienteResposta::Bloqueado:
        g.Frente();
        g.Avisar(r.Aviso);
        Cliente_Limpar(true);
        c.edCodClie->Text("");
        Campo_Focar(c.edCodClie);
        return false;
    case TFecharVendaRapidoClienteResposta::NaoEncontrado:
        g.Frente();
        if (r.AbrirCadastro) {
            c.edCliente->Text("");
            s.vedCliente_atual.clear();
        }
        g.Avisar(r.Aviso);
        Cliente_Limpar(r.LimparCodigo);
        if (!r.AbrirCadastro) {
            Campo_Focar(c.edCodClie);
            return false;
        }
        // After a registration the lookup starts over with the code now in the field, not with
        // pDigitado. A cancelled registration gives false.
        return g.Cadastrar(nullptr, r.MensagemCadastro) && Clie01_Localizar(Sender, c.edCodClie->Text());
    case TFecharVendaRapidoClienteResposta::CadastroFalhou:
        g.Frente();
        g.Avisar(r.Aviso);
        return false;
    case TFecharVendaRapidoClienteResposta::Vazio:
        break;
    }
    return false;
}

// Loads the customer first and checks the address afterwards, so on a false result the data are
// already on screen and Cliente_Localizar has to clear them. The final consumer needs no address.
// The checks stop at the first invalid part: postal code, district, then street.
bool TFecharVendaRapidoCampos::Cliente_ConferirEndereco(const TFecharVendaCliente& pCliente)
{
    if (!Cliente_Carregar(pCliente))
        return false;
    s.vedCliente_atual = c.edCliente->Text();
    if (UpperCase(pCliente.Nome) == "CONSUMIDOR FINAL")
        return true;
    const bool ok = core::CepValido(c.edCodClie, pCliente.Cep, false, true) &&
                    core::BairroValido(c.edCodClie, pCliente.Bairro, false, true) &&
                    core::LogradouroValido(c.edCodClie, pCliente.Endereco, false, true);
    if (!ok)
        Campo_Focar(c.edCodClie);
    return ok;
}

bool TFecharVendaRapidoCampos::Cliente_Carregar(const TFecharVendaCliente& pCliente)
{
    s.vCrediarioPodeVender = false;
    // Clears before the new record is stored: the other way round it would blank the new
    // customer's phone, address and documents. The completeness test below reads the stored record
    // and so has to follow the assignment.
    Cliente_Limpar(false);
    s.vTmpClie01 = pCliente;
    s.vVlConcedidoDisponivel_ValorAuto = 0;
    s.vCrediarioPodeVender = Cliente_CadastroCompleto(s.vCrediariolistCampoBranco);
    s.vTmpCartFidel = pCliente.CartFidel;
    s.vTmpLimCred = pCliente.Limite;
    s.vTmpVlConcedido = pCliente.VlConcedido;
    c.edtClie01VlConcedido->Value(pCliente.VlConcedido);
    c.edCliente->Text(pCliente.Nome);
    Cliente_RotulosMostrar(c, Cliente_Rotulos(pCliente));
    if (!pCliente.Condicao.empty()) {
        // The customer's own condition is taken as if typed: the present code is remembered, then
        // the exit runs without moving the focus. If both codes are equal the exit finds no change
        // and the discount stays.
        s.vEdtCodCondicaoOld = c.CodCondicao->Text();
        c.CodCondicao->Text(pCliente.Condicao);
        CodCondicaoExit(true);
    }
    return true;
}

bool TFecharVendaRapidoCampos::Cliente_CadastroCompleto(std::string& pCamposEmBranco)
{
    return Clie01PreenchidoCrediario(s.vTmpClie01, pCamposEmBranco);
}

// Uses the answer and the list of blank fields stored when the customer was loaded; the
// registration is not read again here.
bool TFecharVendaRapidoCampos::Crediario_PodeVender(int TP_DOC)
{
    TFecharVendaAviso a;
    if (RapidoCrediario_PodeVender(s.vCrediarioPodeVender, s.vCrediariolistCampoBranco, TP_DOC, a))
        return true;
    g.Avisar(a);
    return false;
}

bool TFecharVendaRapidoCampos::Cliente_Cadastrar(TObject* Sender, const TFecharVendaRapidoCadastro& pCadastro)
{
    if (!Cliente_CadastroPreparar(Sender, c.Btn_CadastroCliente))
        return false;
    const TFecharVendaRapidoCadastroArgumento a = RapidoCliente_CadastroArgumento(c.edCodClie->Text());
    if (!a.Abrir) {
        g.Avisar(a.Aviso);
        return false;
    }
    if (a.ConferirCnpj && !g.CnpjValido(a.Argumento))
        return false;
    // The former value is kept because a registration may be opened in the middle of a lookup that
    // has already set the flag. Setting it to false at the end would end that lookup's protection
    // too early.
    const bool ocupado = std::exchange(s.m_clienteOcupado, true);
    c.Btn_CadastroCliente->Enabled(false);
    struct Fim {
        TFecharVendaRapidoCampos* f;
        bool ocupado;
        ~Fim()
        {
            f->s.m_clienteOcupado = ocupado;
            f->c.Btn_CadastroCliente->Enabled(true);
        }
    } fim{this, ocupado};
    std::string codigo, nome;
    bool novo = false;
    // A cancelled registration changes nothing in the fields; the guard restores flag and button.
    if (!pCadastro(a.Campo, a.Argumento, codigo, nome, novo))
        return false;
    Cliente_Cadastrado(codigo, nome, novo);
    if (!c.edCodClie->Focused()) {
        // Restored here ahead of the guard, because edCodClieExit refuses to run while the flag is
        // set or this button is disabled. The exit is skipped when vEdCodClieForceFocus is off, as
        // it is while edCodClieExit itself is running.
        s.m_clienteOcupado = ocupado;
        c.Btn_CadastroCliente->Enabled(true);
        if (s.vEdCodClieForceFocus)
            g.ClienteSair(Sender);
    }
    return true;
}

bool TFecharVendaRapidoCampos::Cliente_CadastroPreparar(TObject* Sender, TObject* pBotaoCadastro)
{
    const std::string texto = Trim(c.edCodClie->Text());
    if (texto.empty())
        Cliente_Limpar(false);
    else if (core::TextoTamanho(texto) < 6)
        c.edCodClie->Text(core::ZerosEsquerda(texto, 6));
    // The lookup is the last operand, so it runs only when the registration button was pressed
    // with the focus still in a filled field. Only then can a customer not found stop the
    // registration.
    return !(Sender == pBotaoCadastro && c.edCodClie->Focused() && !texto.empty() && !Cliente_Localizar(Sender));
}

void TFecharVendaRapidoCampos::Cliente_Cadastrado(const std::string& pCodigo, const std::string& pNome, bool pNovo)
{
    // Tested before Cliente_Aplicar overwrites the remembered code. Registering the same customer
    // again leaves the first-purchase mark as it was.
    if (s.vEdtCodClieOld != pCodigo)
        c.cbPrimeiraCompra->Checked(pNovo);
    Cliente_Limpar(false);
    Cliente_Aplicar(pCodigo, pNome);
}

void TFecharVendaRapidoCampos::Cliente_Aplicar(const std::string& pCodigo, const std::string& pNome)
{
    c.edCodClie->Text(pCodigo);
    c.edCliente->Text(pNome);
    // Remembering the new code here means the next exit takes it as unchanged, so the former
    // customer's clearing does not run again.
    s.vEdtCodClieOld = c.edCodClie->Text();
}

// With false the code, the name and the rest of the loaded record stay, and just the labels,
// personal data and address are blanked. With true the customer is gone altogether.
void TFecharVendaRapidoCampos::Cliente_Limpar(bool pLimparCodigo)
{
    if (pLimparCodigo) {
        c.edCodClie->Text("");
        c.edCliente->Text("");
        s.vTmpClie01 = {};
    }
    for (TLabel* l : {c.lblClie01Nasc, c.lblClie01CnpjCpf, c.lblClie01Telefone, c.lblClie01Endereco,
                      c.lblClie01Email, c.Lbl_IE, c.lblClie01_Funcionario})
        l->Caption("");
    // This is the mark VlConcedido_Oferecer reads to tell a franchisee; left in place it would
    // pass to the next customer.
    s.vTmpClie01.Parente2.clear();
    s.vVlConcedidoDisponivel_ValorAuto = 0;
    TFecharVendaCliente& cli = s.vTmpClie01;
    for (std::string* v : {&cli.Nasc, &cli.Cpf, &cli.Cnpj, &cli.Fone, &cli.Cep, &cli.Endereco, &cli.Bairro, &cli.Cidade,
                           &cli.UF})
        v->clear();
}

void TFecharVendaRapidoCampos::Cliente_Habilitar(bool pHabilitar)
{
    core::EstadoCampo(c.edCodClie, pHabilitar, 0);
    ClienteBotoes_Habilitar(pHabilitar);
}

void TFecharVendaRapidoCampos::ClienteBotoes_Habilitar(bool pHabilitar)
{
    // The list type is written out because the controls are of different classes and no common
    // type would be deduced.
    for (TControl* b : std::initializer_list<TControl*>{c.btnPesquisar, c.Btn_CadastroCliente, c.btnTefObtemCpf,
                                                        c.TbFidelidade, c.btnGiverConsultaSaldo})
        b->Enabled(pHabilitar);
}

// Focuses the control or, if it is hidden or disabled, the next usable one in the order seller,
// customer, condition, discount. With the condition locked, asking for it ends in the discount
// box. It never goes back, and a control outside this chain has no substitute. False means no
// field was found or the screen cannot take the focus.
bool TFecharVendaRapidoCampos::Campo_Focar(TWinControl* pControle)
{
    if (!pControle || !g.Visivel() || !g.Habilitada() || !c.pnlPedi01->Enabled())
        return false;
    const std::vector<TWinControl*> cadeia{c.CodVendedor, c.edCodClie, c.CodCondicao, c.edDesconto};
    auto i = std::find(cadeia.begin(), cadeia.end(), pControle);
    for (TWinControl* w = pControle;;) {
        if (w->Visible() && w->Enabled()) {
            try {
                return core::FocaObjeto(w, true);
            } catch (const std::exception&) {
                // A control that throws on being focused ends the search and counts as handled.
                return true;
            }
        }
        if (i == cadeia.end() || ++i == cadeia.end())
            return false;
        w = *i;
    }
}

// ---- the customer's credits

bool TFecharVendaRapidoCampos::VlConcedido_Oferecer(TObject* Sender)
{
    // The maximum is cleared only for another customer, which is why edCodClieExit puts the former
    // code back before calling.
    VlConcedido_Limpar(s.vEdtCodClieOld != c.edCodClie->Text());
    std::string permuta;
    // Called by the offer when it needs the sale's data. It also leaves the code of the document
    // kind 11 in permuta, read from the row Locate has just found, for the selection further down.
    const auto entrada = [this, &permuta] {
        TFecharVendaVlConcedidoEntrada e;
        e.Franqueado = s.vTmpClie01.Parente2 == "S";
        e.Bruto = c.TotalBruto->Value();
        e.TemPermuta = s.cdsTipoDoc.Locate("Tp_Doc", TValor(11));
        e.MarketingDesconto = c.edMarketingDesconto->Value();
        if (auto* l = dynamic_cast<TLabel*>(c.pnlPedi01->FindComponent("lblMarketingDesconto")))
            e.MarketingCaption = l->Caption();
        e.MarketingAspas = '\'';
        permuta = e.TemPermuta ? s.cdsTipoDoc.FieldByName("Codigo").AsString() : std::string();
        return e;
    };
    const TFecharVendaRapidoVlConcedido r =
        shell::DMMaster
            ? RapidoVlConcedido_Oferecer(shell::DMMaster->Consulta,
                                         {c.edCodClie->Text(), c.edVlConcedidoDisponivel_ValorMax->Value(),
                                          c.edVlConcedidoDisponivel_Valor->Value(), c.TotalLiquido->Value()},
                                         entrada, m_perguntas)
            : TFecharVendaRapidoVlConcedido{};
    if (r.Lido) {
        c.edVlConcedidoDisponivel_ValorMax->Value(r.Maximo);
        s.vVlConcedidoDisponivel_ValorAuto = 0;
        c.edVlConcedidoDisponivel_Valor->Value(r.Aplicado);
        // False tells edCodClieExit that there is no customer left, so the trade-in credit is not
        // offered.
        if (r.Resposta.LimparCliente) {
            c.edCodClie->Text("");
            Campo_Focar(c.edCodClie);
            return false;
        }
        if (r.Resposta.UsarPermuta) {
            FecharVendaRapido_TipoDocSelecionar(c, s, permuta);
            s.vVlConcedidoDisponivel_ValorAuto = r.Resposta.ValorAuto.ToDouble();
            c.edDesconto->Value(r.Resposta.Desconto);
            // With the "Permuta" chosen, discount and document rest on this customer, so customer
            // and condition are locked. CamposDaVenda_Habilitar comes after the flag it has to
            // apply.
            Cliente_Habilitar(false);
            s.vCodCondicaoHab = false;
            CamposDaVenda_Habilitar(c, s);
        }
        if (!r.Mudou || r.Decidido) {
            TotaisCalcular();
            VlConcedido_OcultarPaineis();
        }
    }
    if (DoBotaoDoCliente(Sender))
        Campo_Focar(c.CodCondicao);
    return true;
}

void TFecharVendaRapidoCampos::VlConcedido_Limpar(bool pComMaximo)
{
    if (pComMaximo)
        c.edVlConcedidoDisponivel_ValorMax->Value({});
    c.edVlConcedidoDisponivel_Valor->Value({});
    VlConcedido_OcultarPaineis();
    // The net may still include the credit just cleared, so it is taken again.
    TotaisCalcular();
}

void TFecharVendaRapidoCampos::VlConcedido_Ajustar()
{
    TCurrencyEdit* aplicado = c.edVlConcedidoDisponivel_Valor;
    // Works on the net on screen, so the totals have to be current before this is called.
    aplicado->Value(fechamento::VlConcedido_Ajustar(aplicado->Value(), c.TotalLiquido->Value(),
                                                    c.edVlConcedidoDisponivel_ValorMax->Value()));
}

void TFecharVendaRapidoCampos::VlConcedido_OcultarPaineis()
{
    // The granted credit is spent through the "Permuta" document, never applied here.
    c.edVlConcedidoDisponivel_ValorMax->Visible(false);
    c.edVlConcedidoDisponivel_Valor->Visible(false);
    if (auto* l = dynamic_cast<TControl*>(c.pnlPedi01->FindComponent("lblVlConcedidoDisponivel")))
        l->Visible(false);
}

bool TFecharVendaRapidoCampos::CreditoTroca_Oferecer(TObject* Sender)
{
    CreditoTroca_Limpar(s.vEdtCodClieOld != c.edCodClie->Text());
    // The applied credit lives in one of two boxes, chosen by this parameter; both share the same
    // maximum. CreditoTroca_Ajustar chooses the same way and must stay in step.
    TCurrencyEdit* aplicado = shell::vLojaPar_FrmDevolucaoDeCliente ? c.edTroca_CreditoDisponivelNF_Valor
                                                                    : c.edTroca_CreditoDisponivel_Valor;
    const TFecharVendaRapidoTrocaResultado r =
        shell::DMMaster
            ? RapidoCreditoTroca_Oferecer(shell::DMMaster->Consulta,
                                          {c.edCodClie->Text(), c.edTroca_CreditoDisponivel_ValorMax->Value(),
                                           aplicado->Value(), c.TotalLiquido->Value()},
                                          m_perguntas)
            : TFecharVendaRapidoTrocaResultado{};
    if (r.Lido) {
        c.edTroca_CreditoDisponivel_ValorMax->Value(r.Maximo);
        aplicado->Value(r.Aplicado);
        if (!r.Aceito) {
            CreditoTroca_Limpar(true);
            // Refused with the credit held as a payment: not offered again until the field is reset.
            if (shell::vLojaPar_FrmDevolucaoDeCliente)
                s.Troca_CreditoDisponivelPesq = false;
            return false;
        }
        TotaisCalcular();
        CreditoTroca_MostrarPaineis();
    }
    if (DoBotaoDoCliente(Sender))
        Campo_Focar(c.CodCondicao);
    return true;
}

void TFecharVendaRapidoCampos::CreditoTroca_Limpar(bool pComMaximo)
{
    if (pComMaximo)
        c.edTroca_CreditoDisponivel_ValorMax->Value({});
    // Both boxes are cleared whatever the parameter says, so no credit remains in the one not in
    // use.
    c.edTroca_CreditoDisponivel_Valor->Value({});
    c.edTroca_CreditoDisponivelNF_Valor->Value({});
    CreditoTroca_MostrarPaineis();
    s.Troca_CreditoDisponivelPesq = true;
    TotaisCalcular();
}

void TFecharVendaRapidoCampos::CreditoTroca_Ajustar()
{
    TCurrencyEdit* aplicado = shell::vLojaPar_FrmDevolucaoDeCliente ? c.edTroca_CreditoDisponivelNF_Valor
                                                                    : c.edTroca_CreditoDisponivel_Valor;
    aplicado->Value(fechamento::CreditoTroca_Ajustar(aplicado->Value(), c.TotalLiquido->Value(),
                                                     c.edTroca_CreditoDisponivel_ValorMax->Value()));
}

void TFecharVendaRapidoCampos::CreditoTroca_MostrarPaineis()
{
    // A maximum other than zero shows the boxes. With 50 available the maximum appears with
    // exactly one of the two applied boxes; with 0 all three are hidden.
    const bool maximo = c.edTroca_CreditoDisponivel_ValorMax->Value() != Currency();
    c.edTroca_CreditoDisponivel_ValorMax->Visible(maximo);
    if (auto* l = dynamic_cast<TControl*>(c.Notebook1->Page(0)->FindComponent("lblTroca_CreditoDisponivelMax")))
        l->Visible(maximo);
    c.edTroca_CreditoDisponivel_Valor->Visible(maximo && !shell::vLojaPar_FrmDevolucaoDeCliente);
    c.edTroca_CreditoDisponivelNF_Valor->Visible(maximo && shell::vLojaPar_FrmDevolucaoDeCliente);
    if (auto* l = dynamic_cast<TControl*>(c.pnlPedi01->FindComponent("lblTroca_CreditoDisponivel")))
        l->Visible(maximo);
}

// ---- CRM bonus

fidelidade::TCrmBonusVenda TFecharVendaRapidoCampos::CrmBonus_Venda()
{
    // A copy of the sale as it stands on screen, so the totals have to be settled before it is
    // taken.
    fidelidade::TCrmBonusVenda v;
    v.CodClie = c.edCodClie->Text();
    v.ClienteNome = c.edCliente->Text();
    v.ClienteFone = s.vTmpClie01.Fone;
    v.ClienteNasc = s.vTmpClie01.Nasc;
    v.TotalBruto = c.TotalBruto->Value();
    v.Desconto = c.edDesconto->Value();
    v.TotalLiquido = c.TotalLiquido->Value();
    const vendas::TCupomFiscal* cupom = FecharVendaRapido_Cupom();
    CrmBonus_TotaisDaTelaDeVendas(v, cupom ? &cupom->Totais : nullptr);
    v.Pedido = s.FPedido;
    // Only an NFC-e issued for the sale is told to the service.
    v.NumDocFiscal = s.vNFeChave.empty() ? std::string() : s.vNumDocumentoVenda;
    v.Vendedor = c.Vendedor->Text();
    return v;
}

bool TFecharVendaRapidoCampos::CrmBonus_Iniciar(bool pSoDados)
{
    // Without the service configured nothing was started, and the answer is false.
    // CrmBonus_FinalizarCompra answers true in the same case, so that a sale without the service
    // can go on.
    if (!shell::vCrmBonusConfigurado || !s.vCrmBonus)
        return false;
    CrmBonusValor_Limpar();
    return fidelidade::CrmBonus_Iniciar(*s.vCrmBonus, m_perguntas, CrmBonus_Venda(), pSoDados);
}

void TFecharVendaRapidoCampos::CrmBonus_ConsultarAuto()
{
    if (shell::vLojaPar_CrmBonusAutoChamar && s.vCrmBonus)
        CrmBonus_Consultar(true);
}

void TFecharVendaRapidoCampos::CrmBonus_Consultar(bool pAutomatico)
{
    if (!shell::vCrmBonusConfigurado || !s.vCrmBonus)
        return;
    const fidelidade::TCrmBonusVenda venda = CrmBonus_Venda();
    // The automatic lookup gives up silently without a customer code and phone; one asked for by
    // the cashier goes on and gets its message.
    if (pAutomatico && (Trim(venda.CodClie).empty() || Trim(venda.ClienteFone).empty()))
        return;
    CrmBonusValor_Limpar();
    const fidelidade::TCrmBonusConsulta r =
        fidelidade::CrmBonus_Consultar(*s.vCrmBonus, m_perguntas, pAutomatico, venda);
    if (!pAutomatico && Trim(venda.CodClie).empty()) {
        // Told by the lookup: the labels go, the code stays.
        Cliente_Limpar(false);
        return;
    }
    if (!r.Aplicar)
        return;
    c.edCrmBonus_Valor->Value(r.Bonus);
    // A bonus of 20 over a typed 5 puts 20 in the box. Customer and discount are locked after the
    // totals, so the bonus cannot end up on another customer's sale.
    const TCrmBonusDesconto d = CrmBonus_Desconto(r.Bonus, c.edDesconto->Value());
    c.edDesconto->Value(d.Desconto);
    TotaisCalcular();
    TrocoCalcular();
    CrmBonusValor_Ocultar();
    Cliente_Habilitar(false);
    DescontoHabilitar(d.DescontoHabilitado);
}

bool TFecharVendaRapidoCampos::CrmBonus_FinalizarCompra()
{
    if (!shell::vCrmBonusConfigurado || !s.vCrmBonus)
        return true;
    return fidelidade::CrmBonus_AposGravar(*s.vCrmBonus, m_perguntas, CrmBonus_Venda());
}

void TFecharVendaRapidoCampos::CrmBonusValor_Ocultar()
{
    // The box and its caption stand in for the bonus panel.
    c.edCrmBonus_Valor->Visible(false);
    if (TWinControl* pai = c.edCrmBonus_Valor->Parent())
        for (int i = 0; i < pai->ControlCount(); ++i)
            if (pai->Controls(i)->Name() == "lblCrmBonus")
                pai->Controls(i)->Visible(false);
}

void TFecharVendaRapidoCampos::CrmBonusValor_Limpar()
{
    c.edCrmBonus_Valor->Value({});
    CrmBonusValor_Ocultar();
}

// ---- loyalty bonus

bool TFecharVendaRapidoCampos::Fidelidade_Preparar(TObject* Sender)
{
    if (Trim(c.edCodClie->Text()).empty()) {
        TFecharVendaAviso a;
        a.Falhou = true;
        a.Texto = "Cliente não foi informado, verifique!";
        a.Caixa = {500, 220};
        g.Avisar(a);
        Cliente_Limpar(false);
        return false;
    }
    // The customer is looked up only if the focus really reached the field. If it went elsewhere
    // the customer is taken as it stands.
    Campo_Focar(c.edCodClie);
    return !(c.edCodClie->Focused() && !Cliente_Localizar(Sender));
}

void TFecharVendaRapidoCampos::Fidelidade_Aplicar(Currency pDesconto)
{
    core::EstadoCampo(c.edCodClie, false, 0);
    ClienteBotoes_Habilitar(false);
    c.edVlBonus->Value(pDesconto);
    c.edDesconto->Value(pDesconto);
    LblAcrecDescAtualizar();
    DescontoHabilitar(false);
    TotaisCalcular();
    TrocoCalcular();
    // Cond01Aplicar passes this on when deciding whether a condition chosen later may work the
    // discount out again.
    s.vFidelidadeBonusRecuperado = true;
}

void TFecharVendaRapidoCampos::Fidelidade_Resgatar(TObject* Sender)
{
    if (!Fidelidade_Preparar(Sender))
        return;
    const TFecharVendaRapidoTelaDeVendas& t = FecharVendaRapido_TelaDeVendas();
    Currency desconto;
    // The redemption is optional on the sales screen. Cancelled, or with no positive amount, it
    // changes neither discount nor locks.
    if (t.FidelidadeResgatar && t.FidelidadeResgatar(c.edCodClie->Text(), c.TotalBruto->Value(), desconto) &&
        desconto > Currency())
        Fidelidade_Aplicar(desconto);
}

// ---- marketing campaigns

void TFecharVendaRapidoCampos::cdsClie01Promo_TipoMAfterScroll(TDataSet& DataSet)
{
    // Scroll events during loading, editing or on an empty list are not a choice of campaign.
    if (DataSet.ControlsDisabled() || DataSet.State() != dsBrowse || DataSet.IsEmpty())
        return;
    s.vClie01PromoCart_PromoId = -1;
    s.vClie01PromoCart_CartNro.clear();
    if (Campanha_PedeCartao(DataSet.FieldByName("Tipo").AsString())) {
        // Three answers: no value leaves the present marketing discount standing, false means no
        // card and takes the discount away, true goes on to apply the row.
        const std::optional<bool> cartao = g.CartaoPedir(s.vClie01PromoCart_PromoId, s.vClie01PromoCart_CartNro);
        if (!cartao)
            return;
        if (!*cartao) {
            // No card: the row gives no discount, nor does the row left before it.
            s.vClie01PromoCart_PromoId = -1;
            s.vClie01PromoCart_CartNro.clear();
            CampanhaAplicar({});
            return;
        }
    }
    TCampanhaLinha linha;
    // Read from the display column that Campanha_ColunasPreencher fills on insertion, not from the
    // raw kind.
    linha.TipoDesc = DataSet.FieldByName("lkTipoDesc").AsString();
    linha.VlVendaMin = DataSet.FieldByName("VlVendaMin").AsCurrency();
    linha.Desconto = DataSet.FieldByName("Desconto").AsCurrency();
    c.edCampanhaVlVendaMin->Value(linha.VlVendaMin);
    c.edCampanhaDesconto->Value(linha.Desconto);
    CampanhaAplicar(linha);
}

void TFecharVendaRapidoCampos::CampanhasCarregar()
{
    CampanhasMarketing_Preencher(s.cdsClie01Promo_TipoM, shell::DMMaster ? &shell::DMMaster->Consulta : nullptr,
                                 shell::vDataHoje);
}

void TFecharVendaRapidoCampos::DBGrid2DrawColumnCell(const TRect& Rect, int DataCol, TColumn* Column,
                                                     TGridDrawState State)
{
    if (s.cdsClie01Promo_TipoM.IsEmpty())
        return;
    // The background follows the panel's state, which is why Campanha_HabilitarPainel repaints the
    // grid after changing it.
    const TColor fundo = c.pnlRetornoPelaCampanha->Enabled() ? clWhite : core::CorFundoPapel("CampoConsulta");
    core::DBGrid_PintaCelula(c.DBGrid2, Rect, DataCol, Column, State, true, fundo, clBlack);
}

void TFecharVendaRapidoCampos::CampanhaAplicar(const TCampanhaLinha& linha)
{
    // Decided before any box changes, since it compares with the former discount and net. With net
    // and paid both 100, a discount of 10 makes both 90; with 40 paid the net becomes 90 and the
    // paid amount 0.
    const TCampanhaEscolha e = Campanha_Escolher(linha, c.TotalBruto->Value(), c.edMarketingDesconto->Value(),
                                                 c.VrPago->Value(), c.TotalLiquido->Value());
    c.edMarketingDesconto->Value(e.MarketingDesconto);
    if (!e.Recalcular)
        return;
    TotaisCalcular();
    c.VrPago->Value(e.PagoCobria ? c.TotalLiquido->Value() : Currency());
    // The paid amount changed after TotaisCalcular had worked out the change, so change and panel
    // are taken once more.
    TrocoCalcular();
}

void TFecharVendaRapidoCampos::Campanha_HabilitarPainel()
{
    // Another campaign can be chosen only while nothing is paid, because it would alter the net
    // the payment was made against.
    c.pnlRetornoPelaCampanha->Enabled(c.VrPago->Value() == Currency());
    c.DBGrid2->Repaint();
}

// Hands this object's steps to the code that sets up the screen. The functions hold this object's
// address, so it must outlive p. Seller and condition exits run with true: they check and fill the
// fields without the focus moves meant for the cashier.
void TFecharVendaRapidoCampos::ExibicaoPassos(TRapidoExibicaoPassos& p)
{
    p.ClienteLimpar = [this](bool pLimparCodigo) { Cliente_Limpar(pLimparCodigo); };
    p.RotuloDesconto = [this] { LblAcrecDescAtualizar(); };
    p.CrmBonusValorLimpar = [this] { CrmBonusValor_Limpar(); };
    p.VendedorSair = [this] { CodVendedorExit(true); };
    p.CondicaoSair = [this] { CodCondicaoExit(true); };
    p.TrocoCalcular = [this] { TrocoCalcular(); };
    p.ClienteHabilitar = [this](bool pHabilitar) { Cliente_Habilitar(pHabilitar); };
    p.CampanhasCarregar = [this] { CampanhasCarregar(); };
    p.DescontoPorParametro = [this](bool pBloqueado) { DescontoHabilitarPorParametro(pBloqueado); };
    p.TotaisCalcular = [this] { TotaisCalcular(); };
    p.CondicaoUnica = [this] { Condicao_UnicaDaArea(); };
}

} // namespace fechamento
