// uFecharVendaEntradasControles.cpp - the full closing's entry points over its controls and kept values.
#include "fechamento/uFecharVendaEntradasControles.h"

namespace fechamento {

// Forwards the closing's entry points to free functions and to the money objects that the derived
// screen builds on request through Dinheiro() and Valores(); it keeps only references, so controls
// and state must outlive it.
TFecharVendaEntradasControles::TFecharVendaEntradasControles(TFecharVendaControles& pControles,
                                                             TFecharVendaCamposEstado& pEstado)
    : m_c(pControles), m_e(pEstado)
{
}

void TFecharVendaEntradasControles::Totais_Recalcular() { FecharVenda_TotaisRecalcular(m_c, m_e, Dinheiro()); }

void TFecharVendaEntradasControles::Troco_Calcular()
{
    // Paid 50.00 on a net of 42.50 gives 7.50; paid 40.00 gives -2.50, as nothing here stops at
    // zero.
    m_c.Troco->Value(m_c.VrPago->Value() - m_c.TotalLiquido->Value());
}

// The namespace is needed: the member's own name hides the free function.
void TFecharVendaEntradasControles::AcrecDesc_LabelAtualizar() { fechamento::AcrecDesc_LabelAtualizar(m_c, m_e); }

void TFecharVendaEntradasControles::Cliente_CampoHabilitar(bool pHabilitado)
{
    FecharVenda_ClienteHabilitar(m_c, pHabilitado);
}

void TFecharVendaEntradasControles::DescontoHabilitar(bool pHabilitado) { Valores().DescontoHabilitar(pHabilitado); }

void TFecharVendaEntradasControles::DescontoHabilitarPelaLoja(bool pBloqueado)
{
    Valores().DescontoHabilitarPelaLoja(pBloqueado);
}

} // namespace fechamento
