// uFrmFecharVendaRapido_Totais.cpp - the quick closing's item list, buyer and CFOP rules, totals, discount and
// freight: each method reads the screen, calls the closing's rules and shows the answer.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "core/bibliotecaControles.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "encomendas/uFrmEncomendasJux.h"
#include "fechamento/uFecharVendaAbertura.h"
#include "fechamento/uFecharVendaAutorizacao.h"
#include "fechamento/uFecharVendaNFCe.h"
#include "fechamento/uFecharVendaPedido.h"
#include "fechamento/uFecharVendaRapidoCfop.h"
#include "fechamento/uFecharVendaRapidoItens.h"
#include "fechamento/uFecharVendaRapidoTotais.h"
#include "fechamento/uFecharVendaTelaValores.h"
#include "fiscal/bibliotecaImpressoraTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include "shell/uEmpresaPerfil.h"
#include "shell/uLojaParametros.h"
#include "shell/uParametros.h"
#include "shell/uSessao.h"
#include "shell/uValidaDesconto.h"
#include "vendas/GanchosVendas.h"
#include "vendas/uFrmVendas.h"
#include "vendas/uFrmVendasPercParaValor.h"

namespace fechamento {

namespace {

Currency ValorDaCaixa(const TCurrencyEdit* e) { return e ? e->Value() : Currency(); }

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

void TFrmFecharVendaRapido::TotaisCriar()
{
    const std::pair<TCurrencyEdit**, const char*> valores[] = {
        {&TotalBruto, "TotalBruto"},
        {&edDesconto, "edDesconto"},
        {&VlFrete, "VlFrete"},
        {&TotalLiquido, "TotalLiquido"},
        {&edTroca_CreditoDisponivel_Valor, "edTroca_CreditoDisponivel_Valor"},
        {&edTroca_CreditoDisponivelNF_Valor, "edTroca_CreditoDisponivelNF_Valor"},
        {&edMarketingDesconto, "edMarketingDesconto"},
        {&edVlConcedidoDisponivel_ValorMax, "edVlConcedidoDisponivel_ValorMax"},
        {&edVlConcedidoDisponivel_Valor, "edVlConcedidoDisponivel_Valor"},
        {&edCrmBonus_Valor, "edCrmBonus_Valor"},
        {&TotalBrutoBcDesc, "TotalBrutoBcDesc"},
        {&edTroca_CreditoDisponivel_ValorMax, "edTroca_CreditoDisponivel_ValorMax"},
        {&VrPago, "VrPago"},
        {&Troco, "Troco"},
    };
    for (const auto& [c, nome] : valores)
        Faltando(*c, this, nome);
    Faltando(Condicao, this, "Condicao");
    Faltando(seValorPago, this, "seValorPago");
    Faltando(Lbl_AcrecDesc, this, "Lbl_AcrecDesc");
    Faltando(BtnDescPercParaValor, this, "BtnDescPercParaValor");
    Faltando(pnlRetornoPelaCampanha, this, "pnlRetornoPelaCampanha");
    Faltando(cbCupomPresente, this, "cbCupomPresente");
    Movi01List_Criar(cdsMovi01);

    edDesconto->OnEnter = [this](TObject* s) { edDescontoEnter(s); };
    edDesconto->OnExit = [this](TObject* s) { edDescontoExit(s); };
    VlFrete->OnEnter = [this](TObject* s) { VlFreteEnter(s); };
    VlFrete->OnExit = [this](TObject* s) { VlFreteExit(s); };
    BtnDescPercParaValor->OnClick = [this](TObject* s) { BtnDescPercParaValorClick(s); };
    cbCupomPresente->OnClick = [this](TObject* s) { cbCupomPresenteClick(s); };
}

// ---- items

bool TFrmFecharVendaRapido::Movi01List(TForm*)
{
    if (!vFormVendasCupomPresente)
        vFormVendasCupomPresente.reset(NovoForm<vendas::TFrmVendasCupomPresente>(nullptr));
    vFormVendasCupomPresente->ListIni();
    vTotalVlBonusPoProd01 = vTotalVlBonusPoProd01Liquido = Currency();
    TrocaLista_Ini();
    vendas::TFrmVendasCupomPresente& presente = *vFormVendasCupomPresente;
    vTotalVlBonusPoProd01 = Movi01List_Preencher(
        vendas::frmVendas ? vendas::frmVendas->Cupom.Linhas() : std::vector<vendas::TCupomLinha>{},
        FecharVendaRapido_Movi01(pForm_TipoTela, vTmpConsignado, vPedi01Data, shell::vDataHoje), cdsMovi01, Troca,
        [&presente](const vendas::TCupomLinha& l) {
            presente.ListAdd(l.Codigo, l.Descricao, l.Refe, l.Qtdade.ToDouble());
        });
    return true;
}

void TFrmFecharVendaRapido::TrocaLista_Ini()
{
    fechamento::TrocaLista_Ini(Troca, shell::vCfg_POSSUI_IF != "N", fiscal::NFCePrint_Colunas(this, 48));
}

void TFrmFecharVendaRapido::TrocaLista_AddTitulo(TForm*) { fechamento::TrocaLista_AddTitulo(Troca); }

void TFrmFecharVendaRapido::TrocaLista_AddItem(TForm*, const std::string& pCodigo, Currency pTotal, Currency,
                                               double pQtdade, const std::string& pDescr)
{
    fechamento::TrocaLista_AddItem(Troca, pCodigo, pTotal, pQtdade, pDescr);
}

void TFrmFecharVendaRapido::cbCupomPresenteClick(TObject*)
{
    // Unchecked, the chosen quantities go back to 0 when the sale is finished.
    if (cbCupomPresente->Checked() && vFormVendasCupomPresente)
        vFormVendasCupomPresente->ListSeleciona(this);
}

void TFrmFecharVendaRapido::Condicao_UnicaDaArea()
{
    TFecharVendaRapidoCondicao c;
    if (!shell::DMMaster || !fechamento::Condicao_UnicaDaArea(shell::DMMaster->Consulta, vTmpArea, c))
        return;
    CodCondicao->Enabled(true);
    CodCondicao->Text(c.Condicao);
    CodCondicaoExit(CodCondicao);
    CodCondicao->Color(clSilver);
    CodCondicao->Enabled(false);
}

Currency TFrmFecharVendaRapido::Locacao_TotalBruto(const std::string&) { return TotalCupomTmp; }

// ---- buyer and fiscal operation

bool TFrmFecharVendaRapido::NFCeGravar_NFePrint()
{
    return fechamento::NFCeGravar_NFePrint(shell::vCfg_NFCe, vTmpClie01.CnpjCpf());
}

bool TFrmFecharVendaRapido::VendaParaForaDoEstado()
{
    return fechamento::VendaParaForaDoEstado(shell::vCfg_NFCe, vTmpClie01.CnpjCpf(), vTmpClie01.UF,
                                             shell::vLoja01_UF.at(size_t(shell::vCfg_LojaNum)));
}

std::string TFrmFecharVendaRapido::Pedi01Banco() { return fechamento::Pedi01Banco(VendaParaForaDoEstado()); }

std::string TFrmFecharVendaRapido::RetornaCfop(const std::string& pArea, const std::string& pMarcaEcf,
                                               const std::string& pCst, const std::string& pUFLoja,
                                               const std::string& pUFCliente)
{
    return fechamento::RetornaCfop(pArea, pMarcaEcf, pCst, pUFLoja, pUFCliente);
}

bool TFrmFecharVendaRapido::CpfNaNota(TWinControl* pDono, const std::string& pCnpjCpf,
                                      shell::TFrmVenda_CpfNaNota& pModo, Currency pValor)
{
    core::TPerguntasCaixas perguntas(dynamic_cast<TForm*>(pDono));
    return fechamento::CpfNaNota(perguntas, pCnpjCpf, pModo, pValor);
}

// ---- totals

void TFrmFecharVendaRapido::TotalBrutoCalcular()
{
    TFecharVendaBrutoEntrada e;
    e.TipoTela = pForm_TipoTela;
    e.Convenio = Abertura_ConvenioDaVenda().Programa;
    // The sales screen hands its cart total over; the part not in promotion is read from it.
    e.TotalDoCupom = TotalCupomTmp;
    e.TotalDoCupomSoNormal = vendas::frmVendas ? vendas::frmVendas->Cupom.Totais.TotalDoCupomSoNormal : TotalCupomTmp;
    e.TotalCupomTmp = pForm_TipoTela == cTipoTela_VendaManual ? TotalCupomTmp : Locacao_TotalBruto(Condicao->Text());
    e.Conv_TDesconto = vConv_TDesconto;
    e.NaoPermitirDescontoEmPromocao = shell::vPar_NaoPermitirDescontoEmPromocao;
    const TFecharVendaBruto b = FecharVendaRapido_TotalBruto(e);
    vConv_SomaDesc = b.Conv_SomaDesc;
    vBrutoComDiariaMaisTaxas = b.BrutoComDiariaMaisTaxas;
    TotalBruto->Value(b.Bruto);
    TotalBrutoBcDesc->Value(b.BcDesc);
}

void TFrmFecharVendaRapido::TotaisCalcular()
{
    edDesconto->Value(core::ArredondaCurr(ValorDaCaixa(edDesconto), 2));
    LblAcrecDescAtualizar();
    TotalBrutoCalcular();
    edTotalCupomTmp->Value(TotalCupomTmp);
    const TFecharVendaRapidoTotais t = FecharVendaRapido_Totais(FecharVendaTela_Dinheiro(*this));
    edDesconto->Value(t.Dinheiro.Desconto);
    VlFrete->Value(t.Dinheiro.Frete);
    edMarketingDesconto->Value(t.Dinheiro.MarketingDesconto);
    edTroca_CreditoDisponivel_Valor->Value(t.Dinheiro.TrocaAplicado);
    edTroca_CreditoDisponivelNF_Valor->Value(t.Dinheiro.TrocaNFAplicado);
    edVlConcedidoDisponivel_Valor->Value(t.Dinheiro.VlConcedidoAplicado);
    TotalLiquido->Value(t.Dinheiro.Liquido);
    vTotalLiquidoCredAbat = t.LiquidoCredAbat;
    TrocoCalcular();
}

void TFrmFecharVendaRapido::TrocoCalcular()
{
    const TFecharVendaRapidoTroco t = FecharVendaRapido_Troco(ValorDaCaixa(VrPago), ValorDaCaixa(TotalLiquido));
    Troco->Value(t.Troco);
    seValorPago->Text("");
    seValorPago->Text(t.Restante.Formatar(2));
    Campanha_HabilitarPainel();
}

void TFrmFecharVendaRapido::LblAcrecDescAtualizar()
{
    vLblAcrecDesc = "Desconto";
    Lbl_AcrecDesc->Caption(AcrecDesc_Label(vLblAcrecDesc, ValorDaCaixa(edDesconto), ValorDaCaixa(TotalBruto)));
}

void TFrmFecharVendaRapido::DescontoHabilitar(bool pHabilitar)
{
    edDesconto->Enabled(pHabilitar);
    Lbl_AcrecDesc->Enabled(pHabilitar);
    BtnDescPercParaValor->Visible(pHabilitar && !shell::Empresa_Perfil("WZK"));
}

void TFrmFecharVendaRapido::DescontoHabilitarPorParametro(bool pBloqueado)
{
    DescontoHabilitar(FecharVendaRapido_DescontoHabilitado(pBloqueado, shell::vPar_Venda_HabilitarTelaSimplificada,
                                                           shell::vLojaMod_FrenteDeCaixa_DescontoNoItem));
}

void TFrmFecharVendaRapido::Cond01Aplicar()
{
    TotalBrutoCalcular();
    if (FecharVendaRapido_CondicaoRecalculaDesconto(edDesconto->Enabled() && edDesconto->Visible(),
                                                    vFidelidadeBonusRecuperado, vCond01Percentual,
                                                    !Trim(Condicao->Text()).empty()))
        DescontoPelaCondicao(CodCondicao->Text());
    TotaisCalcular();
    if (shell::vCfg_CONFEITARIA) {
        TotalCupomTmp = ValorDaCaixa(TotalLiquido);
        TrocoCalcular();
        if (Visible() && edDesconto->CanFocus())
            edDesconto->SetFocus();
    }
}

Currency TFrmFecharVendaRapido::DescontoPelaCondicao(const std::string& pCodCondicao)
{
    if (Trim(pCodCondicao).empty())
        throw EAbort();
    TotalBrutoCalcular();
    const TFecharVendaCondicaoDescontoEntrada e =
        FecharVendaTela_CondicaoDesconto(*this, core::ZerosEsquerda(Trim(pCodCondicao), 2));
    edDesconto->Value(Condicao_Desconto(e));
    LblAcrecDescAtualizar();
    return ValorDaCaixa(edDesconto);
}

// ---- the discount box

void TFrmFecharVendaRapido::edDescontoEnter(TObject*)
{
    vOldValorNumerico = ValorDaCaixa(edDesconto);
    edDesconto->SelectAll();
}

void TFrmFecharVendaRapido::edDescontoExit(TObject*)
{
    // Disabling the screen for a prompt moves the focus out of the box: that is no exit of the cashier's.
    if (m_autorizando)
        return;
    TotaisCalcular();
    if (encomendas::frmEncomendasJux && ValorDaCaixa(TotalBruto) <= Currency())
        return;
    if (!DescontoConferir())
        return;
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

void TFrmFecharVendaRapido::edDescontoKeyDown(TObject*, Word&, TShiftState) {}

void TFrmFecharVendaRapido::edDescontoKeyPress(TObject*, Char&) {}

void TFrmFecharVendaRapido::BtnDescPercParaValorClick(TObject*)
{
    double valor = ValorDaCaixa(edDesconto).ToDouble();
    if (!vendas::PercParaValor_Abrir(this, valor, "", ValorDaCaixa(TotalBruto).ToDouble()) || valor == 0)
        return;
    // The value on entry becomes 0: the new discount is tested as a raise when the box is left.
    edDesconto->Value(Currency());
    if (edDesconto->CanFocus())
        edDesconto->SetFocus();
    vOldValorNumerico = Currency();
    edDesconto->Value(Currency::DeDouble(valor));
    LblAcrecDescAtualizar();
}

void TFrmFecharVendaRapido::VlFreteEnter(TObject*)
{
    vOldValorNumerico = ValorDaCaixa(VlFrete);
    VlFrete->SelectAll();
}

void TFrmFecharVendaRapido::VlFreteExit(TObject*)
{
    VlFrete->Value(core::ArredondaCurr(ValorDaCaixa(VlFrete), 2));
    TotaisCalcular();
}

TFecharVendaDescontoEntrada TFrmFecharVendaRapido::DescontoEntrada()
{
    TFecharVendaDescontoEntrada e =
        FecharVendaRapido_DescontoEntrada(ValorDaCaixa(edDesconto), vOldValorNumerico, ValorDaCaixa(TotalBruto),
                                          ValorDaCaixa(TotalBrutoBcDesc), ValorDaCaixa(TotalLiquido));
    if (encomendas::frmEncomendasJux) {
        encomendas::frmEncomendasJux->TotalDoDescProdMax =
            core::ArredondaCurr(encomendas::frmEncomendasJux->TotalDoDescProdMax, 2);
        e.TotalDoDescProdMax = encomendas::frmEncomendasJux->TotalDoDescProdMax;
    } else if (vendas::frmVendas) {
        Currency& teto = vendas::frmVendas->Cupom.Totais.TotalDoDescProdMax;
        teto = core::ArredondaCurr(teto, 2);
        e.TotalDoDescProdMax = teto;
    }
    return e;
}

TFecharVendaAutorizador TFrmFecharVendaRapido::DescontoAutorizador()
{
    TFecharVendaAutorizador a = FecharVenda_Autorizador(this, [this](bool pEsperando) {
        if (pEsperando)
            m_autorizando = true;
        Enabled(!pEsperando);
        if (!pEsperando)
            m_autorizando = false;
    });
    // The user's ceiling is kept on the screen.
    const auto limite = a.LimiteDoUsuario;
    a.LimiteDoUsuario = [this, limite](const std::string& pUsuario, Currency pBase) {
        const Currency v = core::ArredondaCurr(limite ? limite(pUsuario, pBase) : Currency(), 2);
        if (pUsuario.empty())
            TotalDoDescUsuarioMax = v;
        return v;
    };
    return a;
}

void TFrmFecharVendaRapido::DescontoResposta(const TFecharVendaDescontoResposta& r)
{
    if (!r.UsuarioDesconto.empty())
        vCodUsuario_Desconto = r.UsuarioDesconto;
    if (r.Aviso) {
        core::TrazJanelaParaFrente(this);
        core::Msg_Informacao(r.Aviso.Texto, r.Aviso.Caixa);
    }
    if (r.LiquidoIgualBruto && r.Desconto != Currency()) {
        // The manager refused: the totals without discount, the box back at its entry value (the totals follow it
        // when the box is left again).
        TotalLiquido->Value(ValorDaCaixa(TotalBruto));
        edDesconto->Value(Currency());
        TotaisCalcular();
        edDesconto->Value(r.Desconto);
        LblAcrecDescAtualizar();
    } else {
        if (r.LiquidoIgualBruto)
            TotalLiquido->Value(ValorDaCaixa(TotalBruto));
        edDesconto->Value(r.Desconto);
        LblAcrecDescAtualizar();
        TotaisCalcular();
    }
    if (r.ZerarEntrada)
        vOldValorNumerico = Currency();
    if (r.Focar && edDesconto->CanFocus())
        edDesconto->SetFocus();
}

bool TFrmFecharVendaRapido::DescontoConferir()
{
    TFecharVendaDescontoResposta r;
    const bool cresceu = Desconto_ConferirValor(DescontoEntrada(), r);
    if (r.Aviso) {
        DescontoResposta(r);
        return false;
    }
    TotaisCalcular();
    return cresceu;
}

bool TFrmFecharVendaRapido::DescontoTetoConferir(TDescontoTeto pTeto, bool pSoComDesconto)
{
    if (pSoComDesconto && ValorDaCaixa(edDesconto) == Currency())
        return true;
    TFecharVendaDescontoResposta r;
    r.Desconto = ValorDaCaixa(edDesconto);
    const bool passou = pTeto(DescontoEntrada(), DescontoAutorizador(), r);
    DescontoResposta(r);
    return passou;
}

bool TFrmFecharVendaRapido::DescontoProdMaxConferir() { return DescontoTetoConferir(&Desconto_ConferirProdMax, true); }

bool TFrmFecharVendaRapido::DescontoUsuarioMaxConferir()
{
    return DescontoTetoConferir(&Desconto_ConferirUsuarioMax, true);
}

bool TFrmFecharVendaRapido::DescontoCondicaoMaxConferir()
{
    return DescontoTetoConferir(&Desconto_ConferirCondicaoMax, false);
}

} // namespace fechamento
