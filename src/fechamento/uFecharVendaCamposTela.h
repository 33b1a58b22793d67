// uFecharVendaCamposTela.h - the full closing's seller, technician, condition and customer fields read and shown,
// its layout when made, and the values it keeps set when it is made and closed. They only move values between the
// controls, the kept state and the lookups of uFecharVendaCodigos: no question, no box, no other screen.
#pragma once
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaCondicao.h"
#include "fechamento/uFecharVendaControles.h"
#include "fechamento/uFecharVendaPagamentos.h"
#include "fechamento/uFecharVendaVida.h"
#include <array>
#include <functional>
#include <string>

namespace fechamento {

// A button of the screen that stays off while its handler runs and comes back on every way out.
struct TBotaoOcupado {
    TControl* b;
    explicit TBotaoOcupado(TControl* pBotao) : b(pBotao) { b->Enabled(false); }
    ~TBotaoOcupado() { b->Enabled(true); }
};

// A code's exit running: the box it shows takes the focus out of the field, which is no exit of the cashier's.
struct TSaidaUnica {
    bool& ocupado;
    const bool entrou;
    explicit TSaidaUnica(bool& pOcupado) : ocupado(pOcupado), entrou(!pOcupado) { ocupado = true; }
    ~TSaidaUnica()
    {
        if (entrou)
            ocupado = false;
    }
};

extern const char* const cVendedorNaoEncontrado;
extern const char* const cRespTecnicoNaoEncontrado;

// The seller's code leaving its field: an empty code empties the name; a known code (padded) gets its name and
// its commission in pComissao; an unknown one empties the name. False only for an unknown code.
bool FecharVenda_VendedorSair(TFecharVendaControles& c, Currency& pComissao);
// The technician's code, looked up only beside a seller's: a known code (padded) gets its name; an empty one
// empties the name. False only for an unknown code (the name then left as it was).
bool FecharVenda_RespTecnicoSair(TFecharVendaControles& c);

// The technician's search, loyalty and pin-pad CPF buttons, the bonus box and the granted credit made on the
// field group and the customer buttons' column (the screen wires their events).
void FecharVenda_CamposMontar(TFecharVendaControles& c);

// The hints of the search and registration buttons (the balance button's by pCrmBonus).
void DicasDosBotoes(TFecharVendaControles& c, bool pCrmBonus);

// The credits' panels sized to their fields, the computed boxes read-only, the fiscal document's exchange credit
// over the plain one, and the freight shown when pFrete.
void LayoutCamposAjustar(TFecharVendaControles& c, bool pFrete);

// The kept values of a screen just made: no campaign, promotion card, condition, customer or agreement totals.
void FecharVenda_EstadoCriar(TFecharVendaCamposEstado& e);
// The kept values a close lets go, so that the next showing types its codes afresh.
void FecharVenda_EstadoFechar(TFecharVendaCamposEstado& e);

// The pre-sale order's header as the cashier left it: the campaign of its list when its panel is enabled.
TPedi01Fechamento FecharVenda_Pedi01Fechamento(const TFecharVendaControles& c, TFecharVendaCamposEstado& e,
                                               const std::string& pPedido);

// The condition asked for: the sale's area (001 when none), the code typed or searched, the one shown and the
// one last applied.
TCondicaoPedido FecharVenda_CondicaoPedido(const TFecharVendaControles& c, const TFecharVendaCamposEstado& e,
                                           const std::string& pArea, const std::string& pCondicao);
// The chosen condition into its fields and the kept values (its percentage, days, payment kind and discount cap).
void FecharVenda_CondicaoMostrar(TFecharVendaControles& c, TFecharVendaCamposEstado& e, const TCondicaoEscolha& r,
                                 std::array<int, 16>& pDias);

// The customer the quick registration came back with, in its fields and as the last one looked up.
void FecharVenda_ClienteCadastradoMostrar(TFecharVendaControles& c, TFecharVendaCamposEstado& e,
                                          const std::string& pCodigo, const std::string& pNome);

// The close query over the condition fields (the code shown as it must be, the condition read for pArea): the
// screen's field checks and customer lookup given.
TFecharVendaPodeFechar FecharVenda_PodeFechar(TFecharVendaControles& c, int pModalResult, const std::string& pArea,
                                              std::function<bool()> pValidarCampos,
                                              std::function<bool()> pClienteLocalizar);
// The installments screen recomputes its rows: the document, the condition or the discount changed since shown.
bool FecharVenda_ContasRecalcular(const TFecharVendaControles& c, const TFecharVendaCamposEstado& e);
// The buttons the station and the profile show at each opening: the technician's search, loyalty, pin-pad CPF.
void FecharVenda_CamposBotoesMostrar(TFecharVendaControles& c, bool pRespTecnico, bool pFidelidade, bool pCpfPinPad);

// What the payments read of the fields: the condition, the net total and the change.
void FecharVenda_PagamentosLer(const TFecharVendaControles& c, TFecharVendaPagamentosDados& d);

} // namespace fechamento
