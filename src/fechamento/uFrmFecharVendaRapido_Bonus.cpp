// uFrmFecharVendaRapido_Bonus.cpp - the quick closing's CRM bonus, loyalty bonus and marketing campaigns: the
// handlers read the boxes, call the shared CRM bonus steps of uCrmBonusVenda and the rules of
// uFecharVendaRapidoBonus, and show the answer.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "core/bibliotecaDBGrid.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/uBibliotecaImagens.h"
#include "fechamento/uFecharVendaDesconto.h"
#include "fechamento/uFecharVendaRapidoBonus.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "fidelidade/uFrmVendas_Clie01PromoCart.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uLojaParametros.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

void TFrmFecharVendaRapido::BonusLigar()
{
    TbFidelidade->OnClick = [this](TObject* s) { TbFidelidadeClick(s); };
    cdsClie01Promo_TipoM.BeforePost = [this](TDataSet& ds) { cdsClie01Promo_TipoMBeforePost(ds); };
    cdsClie01Promo_TipoM.AfterScroll = [this](TDataSet& ds) { cdsClie01Promo_TipoMAfterScroll(ds); };
    DBGrid2->OnDrawColumnCell = [this](TObject* s, const TRect& r, int col, TColumn* c, TGridDrawState st) {
        DBGrid2DrawColumnCell(s, r, col, c, st);
    };
}

// ---- CRM bonus

void TFrmFecharVendaRapido::CrmBonus_Criar()
{
    if (!shell::vCrmBonusConfigurado)
        return;
    vCrmBonus = std::make_unique<fidelidade::TWsCrmBonusApi>(this);
}

void TFrmFecharVendaRapido::CrmBonus_Liberar() { vCrmBonus.reset(); }

fidelidade::TCrmBonusVenda TFrmFecharVendaRapido::CrmBonus_Venda()
{
    fidelidade::TCrmBonusVenda v;
    v.CodClie = edCodClie->Text();
    v.ClienteNome = edCliente->Text();
    v.ClienteFone = vTmpClie01.Fone;
    v.ClienteNasc = vTmpClie01.Nasc;
    v.TotalBruto = TotalBruto->Value();
    v.Desconto = edDesconto->Value();
    v.TotalLiquido = TotalLiquido->Value();
    CrmBonus_TotaisDaTelaDeVendas(v, vendas::frmVendas ? &vendas::frmVendas->Cupom.Totais : nullptr);
    v.Pedido = FPedido;
    // Only an NFC-e issued for the sale is told to the service.
    v.NumDocFiscal = vNFeChave.empty() ? std::string() : vNumDocumentoVenda;
    v.Vendedor = Vendedor->Text();
    return v;
}

bool TFrmFecharVendaRapido::CrmBonus_Iniciar(bool pSoDados)
{
    if (!shell::vCrmBonusConfigurado || !vCrmBonus)
        return false;
    CrmBonusValor_Limpar();
    core::TPerguntasCaixas perguntas(this);
    return fidelidade::CrmBonus_Iniciar(*vCrmBonus, perguntas, CrmBonus_Venda(), pSoDados);
}

void TFrmFecharVendaRapido::CrmBonus_ConsultarAuto()
{
    if (shell::vLojaPar_CrmBonusAutoChamar && vCrmBonus)
        CrmBonus_Consultar(true);
}

void TFrmFecharVendaRapido::CrmBonus_Consultar(bool pAutomatico)
{
    if (!shell::vCrmBonusConfigurado || !vCrmBonus)
        return;
    const fidelidade::TCrmBonusVenda venda = CrmBonus_Venda();
    if (pAutomatico && (Trim(venda.CodClie).empty() || Trim(venda.ClienteFone).empty()))
        return;
    CrmBonusValor_Limpar();
    core::TPerguntasCaixas perguntas(this);
    const fidelidade::TCrmBonusConsulta c = fidelidade::CrmBonus_Consultar(*vCrmBonus, perguntas, pAutomatico, venda);
    if (!pAutomatico && Trim(venda.CodClie).empty()) {
        // Told by the lookup: the labels go, the code stays.
        Cliente_Limpar(false);
        return;
    }
    if (!c.Aplicar)
        return;
    edCrmBonus_Valor->Value(c.Bonus);
    const TCrmBonusDesconto d = CrmBonus_Desconto(c.Bonus, edDesconto->Value());
    edDesconto->Value(d.Desconto);
    TotaisCalcular();
    TrocoCalcular();
    CrmBonusValor_Ocultar();
    Cliente_Habilitar(false);
    DescontoHabilitar(d.DescontoHabilitado);
}

bool TFrmFecharVendaRapido::CrmBonus_FinalizarCompra()
{
    if (!shell::vCrmBonusConfigurado || !vCrmBonus)
        return true;
    core::TPerguntasCaixas perguntas(this);
    return fidelidade::CrmBonus_AposGravar(*vCrmBonus, perguntas, CrmBonus_Venda());
}

void TFrmFecharVendaRapido::CrmBonusValor_Ocultar()
{
    // The box and its caption stand in for the bonus panel.
    edCrmBonus_Valor->Visible(false);
    if (TWinControl* pai = edCrmBonus_Valor->Parent())
        for (int i = 0; i < pai->ControlCount(); ++i)
            if (pai->Controls(i)->Name() == "lblCrmBonus")
                pai->Controls(i)->Visible(false);
}

void TFrmFecharVendaRapido::CrmBonusValor_Limpar()
{
    edCrmBonus_Valor->Value({});
    CrmBonusValor_Ocultar();
}

// ---- loyalty bonus

void TFrmFecharVendaRapido::TbFidelidadeClick(TObject* Sender)
{
    if (Trim(edCodClie->Text()).empty()) {
        core::Msg_InformacaoForm(this, "Cliente não foi informado, verifique!", {500, 220});
        Cliente_Limpar(false);
        return;
    }
    Campo_Focar(edCodClie);
    if (edCodClie->Focused() && !Cliente_Localizar(Sender))
        return;
    // The sales screen's loyalty screen: the save consumes what it redeemed.
    vendas::TfrmVendas* vendasTela = vendas::frmVendas;
    if (!vendasTela)
        return;
    if (!vendasTela->vFormVendasFidelidade)
        vendasTela->vFormVendasFidelidade.reset(NovoForm<fidelidade::TfrmVendasFidelidade>(nullptr));
    fidelidade::TfrmVendasFidelidade* f = vendasTela->vFormVendasFidelidade.get();
    f->vpCodClie = edCodClie->Text();
    f->vpTotalProd = TotalBruto->Value();
    f->vPermiteConfirmar = true;
    f->vpDesconto = {};
    if (core::MostraModal(this, f, true) != mrOk || !(f->vpDesconto > Currency()))
        return;
    core::EstadoCampo(edCodClie, false, 0);
    ClienteBotoes_Habilitar(false);
    edVlBonus->Value(f->vpDesconto);
    edDesconto->Value(f->vpDesconto);
    LblAcrecDescAtualizar();
    DescontoHabilitar(false);
    TotaisCalcular();
    TrocoCalcular();
    vFidelidadeBonusRecuperado = true;
}

// ---- marketing campaigns

void TFrmFecharVendaRapido::cdsClie01Promo_TipoMBeforePost(TDataSet& DataSet) { Campanha_ColunasPreencher(DataSet); }

Currency TFrmFecharVendaRapido::Campanha_DescontoValor(const std::string& pTipoDesc, Currency pBruto,
                                                       Currency pMinimo, Currency pDesconto)
{
    return CampanhaDescontoCalcular(pTipoDesc, pBruto, pMinimo, pDesconto);
}

void TFrmFecharVendaRapido::cdsClie01Promo_TipoMAfterScroll(TDataSet& DataSet)
{
    if (DataSet.ControlsDisabled() || DataSet.State() != dsBrowse || DataSet.IsEmpty())
        return;
    vClie01PromoCart_PromoId = -1;
    vClie01PromoCart_CartNro.clear();
    if (Campanha_PedeCartao(DataSet.FieldByName("Tipo").AsString())) {
        if (!vendas::frmVendas)
            return;
        if (!Campanha_CartaoPedir(this, &vendas::frmVendas->vFrmVendas_Clie01PromoCart, TotalBruto->Value(),
                                  vClie01PromoCart_PromoId, vClie01PromoCart_CartNro)) {
            // No card: the row gives no discount, nor does the row left before it.
            vClie01PromoCart_PromoId = -1;
            vClie01PromoCart_CartNro.clear();
            CampanhaAplicar({});
            return;
        }
    }
    TCampanhaLinha linha;
    linha.TipoDesc = DataSet.FieldByName("lkTipoDesc").AsString();
    linha.VlVendaMin = DataSet.FieldByName("VlVendaMin").AsCurrency();
    linha.Desconto = DataSet.FieldByName("Desconto").AsCurrency();
    edCampanhaVlVendaMin->Value(linha.VlVendaMin);
    edCampanhaDesconto->Value(linha.Desconto);
    CampanhaAplicar(linha);
}

void TFrmFecharVendaRapido::CampanhaAplicar(const TCampanhaLinha& linha)
{
    const TCampanhaEscolha e = Campanha_Escolher(linha, TotalBruto->Value(), edMarketingDesconto->Value(),
                                                 VrPago->Value(), TotalLiquido->Value());
    edMarketingDesconto->Value(e.MarketingDesconto);
    if (!e.Recalcular)
        return;
    TotaisCalcular();
    VrPago->Value(e.PagoCobria ? TotalLiquido->Value() : Currency());
    TrocoCalcular();
}

void TFrmFecharVendaRapido::Campanha_HabilitarPainel()
{
    pnlRetornoPelaCampanha->Enabled(VrPago->Value() == Currency());
    DBGrid2->Repaint();
}

void TFrmFecharVendaRapido::DBGrid2DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                  TGridDrawState State)
{
    if (cdsClie01Promo_TipoM.IsEmpty())
        return;
    const TColor fundo = pnlRetornoPelaCampanha->Enabled() ? clWhite : core::CorFundoPapel("CampoConsulta");
    core::DBGrid_PintaCelula(DBGrid2, Rect, DataCol, Column, State, true, fundo, clBlack);
}

} // namespace fechamento
