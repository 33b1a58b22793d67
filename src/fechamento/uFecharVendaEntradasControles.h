// uFecharVendaEntradasControles.h - the entry points of the full closing that only move values between its
// controls and kept values: the totals and the change recomputed, the discount's caption, the customer's field and
// the discount on or off. The screen that is those controls inherits them and gives its money and money steps.
#pragma once
#include "fechamento/uFecharVendaAbrir.h"
#include "fechamento/uFecharVendaValoresTela.h"

namespace fechamento {

class TFecharVendaEntradasControles : public TFecharVendaEntradasDaTela {
public:
    TFecharVendaEntradasControles(TFecharVendaControles& pControles, TFecharVendaCamposEstado& pEstado);

    void Totais_Recalcular() override;
    void Troco_Calcular() override;
    void AcrecDesc_LabelAtualizar() override;
    void Cliente_CampoHabilitar(bool pHabilitado) override;
    void DescontoHabilitar(bool pHabilitado) override;
    void DescontoHabilitarPelaLoja(bool pBloqueado) override;

    // The money of the screen, its gross computed first; its money fields' steps.
    virtual TFecharVendaDinheiro Dinheiro() = 0;
    virtual TFecharVendaValoresTela Valores() = 0;

private:
    TFecharVendaControles& m_c;
    TFecharVendaCamposEstado& m_e;
};

} // namespace fechamento
