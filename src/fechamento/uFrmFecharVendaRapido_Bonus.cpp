// uFrmFecharVendaRapido_Bonus.cpp - the quick closing's CRM bonus, loyalty bonus and marketing campaigns: the
// handlers read the boxes, call the shared CRM bonus steps of uCrmBonusVenda and the rules of
// uFecharVendaRapidoBonus, and show the answer.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "core/bibliotecaForms.h"
#include "fechamento/uFecharVendaRapidoBonus.h"
#include "fidelidade/uFrmVendasFidelidade.h"
#include "shell/uLojaParametros.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

// ---- CRM bonus

void TFrmFecharVendaRapido::CrmBonus_Criar()
{
    if (!shell::vCrmBonusConfigurado)
        return;
    vCrmBonus = std::make_unique<fidelidade::TWsCrmBonusApi>(this);
}

void TFrmFecharVendaRapido::CrmBonus_Liberar() { vCrmBonus.reset(); }

// ---- loyalty bonus

void TFrmFecharVendaRapido::TbFidelidadeClick(TObject* Sender)
{
    if (!m_campos.Fidelidade_Preparar(Sender))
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
    if (core::MostraModal(this, f, true) == mrOk && f->vpDesconto > Currency())
        m_campos.Fidelidade_Aplicar(f->vpDesconto);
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
    m_campos.cdsClie01Promo_TipoMAfterScroll(DataSet);
}

void TFrmFecharVendaRapido::DBGrid2DrawColumnCell(TObject*, const TRect& Rect, int DataCol, TColumn* Column,
                                                  TGridDrawState State)
{
    m_campos.DBGrid2DrawColumnCell(Rect, DataCol, Column, State);
}

} // namespace fechamento
