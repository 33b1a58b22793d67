// uFrmFecharVendaRapido_Bonus.cpp - the quick closing's CRM bonus, loyalty bonus and marketing campaigns: the
// handlers read the boxes, call the shared CRM bonus steps of uCrmBonusVenda and the rules of
// uFecharVendaRapidoBonus, and show the answer.
#include "fechamento/uFrmFecharVendaRapido.h"
#include "fechamento/uFecharVendaRapidoBonus.h"
#include "shell/uLojaParametros.h"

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

void TFrmFecharVendaRapido::TbFidelidadeClick(TObject* Sender) { m_campos.Fidelidade_Resgatar(Sender); }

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
