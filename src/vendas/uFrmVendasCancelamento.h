// uFrmVendasCancelamento.h - "&Cancelar" of the sales screen: a saved sale chosen in the sales search cancelled
// whole, its NF-e or NFC-e first at the tax authority on the till of an NFC-e station; and "Cancela o último cupom
// fiscal" of the fiscal printer.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>

namespace cadastros {
class TfrmPesquisaDeVendas;
}

namespace vendas {

// The sale of the search's current row: the model is its PEDIDOIMP, the note number only for "55", "65" and "59".
struct TCancelamentoVenda {
    std::string Pedido, Modelo, NF, Loja, Tipo, ObsP3;
    TDateTime Data = 0;
};
TCancelamentoVenda Cancelamento_VendaDaPesquisa(cadastros::TfrmPesquisaDeVendas& pPesquisa);

// An NF-e or NFC-e with its number, on the till of an NFC-e station: cancelled at the tax authority here (a SAT
// or fiscal-printer document goes with the whole-sale cancellation).
bool Cancelamento_DocumentoEletronico(const TCancelamentoVenda& pVenda, const std::string& pTipoTela);
// The authority already cancelled the document (a whole-sale cancellation that failed afterwards): its registered
// cancellation event is stored.
bool Cancelamento_DocumentoJaCancelado(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNumero);
// More than 24 hours passed on the clock since the document was issued (NOTA01 date and time). False when the
// document or its time is not known: the authority then answers for itself.
bool Cancelamento_PrazoVencido(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNumero,
                               TDateTime pAgora);

// What the cancellation reaches beyond the sales screen; the first two are the NF-e host's (false without it).
struct TVendasCancelamentoGanchos {
    // The tax authority's cancellation of the authorised document of the order and number; pMensagem gets the
    // authority's answer or why it failed.
    std::function<bool(TForm* pDono, TIBCQuery& pQuery, const std::string& pLoja, const std::string& pPedido,
                       const std::string& pNumNota, const std::string& pJustificativa, bool pShowMsg,
                       bool pShowAguarde, std::string& pMensagem)>
        NF_Cancela;
    // The authority's cancellation of the order and number is known: its registered event is stored, or a
    // protocol query found the document cancelled.
    std::function<bool(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNumNota)>
        NF_CanceladaNaAutoridade;
    // The order's CRM bonus cancelled, when there is one; unset: the store has none.
    std::function<bool(TForm* pDono, const std::string& pPedido)> CrmBonus_CancelarDoPedido;
};
TVendasCancelamentoGanchos& VendasCancelamentoGanchos();

enum TCancelamentoResultado {
    crCancelada,        // document (when any) and sale cancelled
    crDocumentoFalhou,  // the authority did not cancel: the sale is as it was
    crVendaFalhou       // the sale was not cancelled; an electronic document stays cancelled
};
// After the supervisor's consent: the authority's cancellation committed first (when pEletronico and not yet
// done) with the document's row marked cancelled, then the whole sale in the sale transaction by pUsuario.
// pMensagem: the authority's answer of a cancellation it did not make.
TCancelamentoResultado Cancelamento_Executar(TForm* pDono, const TCancelamentoVenda& pVenda, int pUsuario,
                                             bool pEletronico, std::string& pMensagem);
// The message of a sale that was not cancelled: an electronic document cancelled already says so.
std::string Cancelamento_VendaFalhouMensagem(bool pDocumentoCancelado);
// The message of a document the authority did not cancel: its answer first, when there is one.
std::string Cancelamento_DocumentoFalhouMensagem(const std::string& pAutoridade);

class TfrmVendas;
// "&Cancelar": search, deadline, supervisor, cancellation, CRM bonus and e-commerce stock.
void TbCancelar_DaVenda(TfrmVendas& pVendas);
// "Cancela o último cupom fiscal": a manager's consent, then the printer's last coupon and its sale.
void Cancelacupom_DaVenda(TfrmVendas& pVendas);

} // namespace vendas
