// uFecharVendaValoresTela.h - the full closing's money fields worked on its controls: the condition's code and its
// discount, the discount, freight and paid value as they are left, the open pre-sale order rewritten, the
// customer's return and granted credits, the campaign list and the rental's delivery fields. Built for one call
// over the screen's controls and the state the screen keeps beside them; the rules are the plain units' (totals,
// discount, customer, campaign); what only the screen can do (its recomputations, its focus, the sales screen's
// figures and dialogs) it asks through the hooks the screen sets, and it asks or tells the cashier through the
// given questions.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaControles.h"
#include "fechamento/uFecharVendaTotais.h"
#include <functional>
#include <string>

namespace fechamento {

// What only the screen can do or know.
struct TFecharVendaValoresGanchos {
    // The screen's gross, its recomputation of the totals, the discount's caption and the change.
    std::function<void()> TotalBrutoCalcular, TotaisRecalcular, RotuloAtualizar, TrocoCalcular;
    std::function<bool(TWinControl* pControle, bool pSelecionar)> Focar;
    // The window brought to the front.
    std::function<void()> Frente;
    // The screen shown.
    std::function<bool()> Visivel;
    // The condition of the code applied (its search when needed); true when it was.
    std::function<bool(TObject* pSender, const std::string& pCondicao)> CondicaoSelecionar;
    // The discount the chosen condition brings, read over the screen.
    std::function<Currency()> CondicaoDesconto;
    std::function<void(bool pHabilitado)> ClienteCampoHabilitar;
    // The discount's authorisations, the screen waiting while a supervisor is asked.
    std::function<TFecharVendaAutorizador()> Autorizador;
    // The sales screen's items' maximum discount (0 without that screen), whether the sale is one order, and its
    // promotion-card dialog for a card campaign (false when no card was given).
    std::function<Currency()> DescontoProdutosTeto;
    std::function<bool()> ApenasUmPedido;
    std::function<bool(Currency pBruto, int& pPromoId, std::string& pCartNro)> CartaoPedir;
};

// Where the call comes from and the screen's moment.
struct TFecharVendaValoresContexto {
    const std::string& Pedido;  // the order being closed (FPedido)
    bool TelaDeVendas = false;  // the sales screen is open
    bool Abrindo = false;       // the screen is being opened
    // A supervisor is being asked: disabling the screen for the prompt moves the focus out of a field, which is
    // no exit of the cashier's.
    bool Autorizando = false;
};

class TFecharVendaValoresTela {
public:
    TFecharVendaValoresTela(TFecharVendaControles& pControles, TFecharVendaCamposEstado& pEstado,
                            const TFecharVendaValoresContexto& pContexto, TFecharVendaValoresGanchos pGanchos,
                            core::TPerguntas& pPerguntas);

    // ---- condition; pDaTelaDeVendas: the sales screen set the code (no focus move)
    void CodCondicaoExit(TObject* pSender, bool pDaTelaDeVendas);
    void CondicaoRecalcular();
    // An area with exactly one condition fixes it (shown greyed, not editable).
    void Condicao_PreencherUnica(const std::string& pArea);

    // ---- discount, freight, paid value
    void edDescontoEnter();
    void edDescontoExit();
    void VlFreteEnter();
    void VlFreteExit();
    void VrPagoExit();
    bool Encomenda_AtualizarValores();
    void DescontoHabilitar(bool pHabilitado);
    void DescontoHabilitarPelaLoja(bool pBloqueado);
    // The percentage-to-value dialog's value (not 0): checked as a raise from 0 when the box is left.
    void DescontoPercParaValor(double pValor);
    // The discount/surcharge switch moved: the caption's stem, and the keyboard to the discount.
    void AcrecimoDescontoEscolher();
    // Back to "Desconto" without the switch's focus move, no campaign discount, the fiscal-menu link as the station
    // shows it.
    void DescontoAbrir();

    // ---- credits and customer
    bool CreditoTroca_Carregar();
    bool VlConcedido_Carregar();
    void CreditoTroca_PaineisAtualizar();
    void VlConcedido_PaineisAtualizar();
    void Cliente_Limpar(bool pCodigoENome);
    void VlConcedido_Limpar(bool pDisponivel);
    void CreditoTroca_Limpar(bool pDisponivel);

    // ---- campaign list and delivery
    void CampanhasMarketing_Carregar();
    // A move in the campaign list: its marketing discount, the totals and, for a sale of one order, the order's
    // totals written at once.
    void CampanhaRolar(TDataSet& pLista);
    // The customer's address, name and phone into the delivery fields (told and the customer focused without one).
    void EntregaDoCliente();
    // Enter in a rental field is taken and moves to the next one that can take the keyboard; the phone's to OK.
    void EntregaEnter(TWinControl* pAtual, Char& Key);

private:
    TFecharVendaControles& c;
    TFecharVendaCamposEstado& s;
    TFecharVendaValoresContexto m_contexto;
    TFecharVendaValoresGanchos g;
    core::TPerguntas& m_perguntas;
};

} // namespace fechamento
