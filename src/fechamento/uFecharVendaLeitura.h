// uFecharVendaLeitura.h - what the full closing's steps read of its controls and how its fields pass the
// focus: each reader fills the part of a plain value that the controls hold, the screen adds what it keeps itself.
#pragma once
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaControles.h"
#include "fechamento/uFecharVendaListas.h"
#include "fechamento/uFecharVendaNFCeConteudo.h"
#include "fechamento/uFecharVendaSessao.h"
#include "fechamento/uParcelasDaVendaRegras.h"
#include "fidelidade/uCrmBonusVenda.h"
#include <functional>

namespace fechamento {

// ---- the focus

// Focuses pControle; a hidden or disabled field of the field chain passes the focus along it (the discount panel
// stands for its edit). False when no field could take it or the field group is disabled.
bool FecharVendaLeitura_Focar(TFecharVendaControles& c, TWinControl* pControle, bool pSelecionar);
// Enter in a field: where it goes (nullptr stays). Condition: its search when empty, else the discount, the paid
// value or the customer; paid value: the first of customer, seller, slip number, document still to fill, or OK.
TWinControl* FecharVendaLeitura_DepoisDaCondicao(const TFecharVendaControles& c);
TWinControl* FecharVendaLeitura_DepoisDoVrPago(const TFecharVendaControles& c);

// Enter elsewhere in the closing. True when pSender moves on Enter by its own key-press rule (left to it).
bool FecharVendaLeitura_EnterProprio(const TFecharVendaControles& c, TObject* pSender);
// Else Enter moves along the fields as Tab does and the last one reaches OK (pCampo gives the chain's fields,
// fcNenhum standing for the freight): the next that can take the focus, nullptr at none. pNaCadeia: pSender is on
// the chain (its Enter is taken); a control off it (the first-purchase box) keeps its Enter.
TWinControl* FecharVendaLeitura_DepoisDoEnter(TFecharVendaControles& c, TObject* pSender,
                                              const std::function<TWinControl*(TFecharVendaCampo)>& pCampo,
                                              bool& pNaCadeia);

// ---- the readers

// The header's fields the controls hold (customer, seller, condition, money, the discount field's state).
void FecharVendaLeitura_Cabecalho(const TFecharVendaControles& c, TFecharVendaSessaoCabecalho& s);
// The check of the fields: what they hold as typed (a date edit holding no real day reads 0).
void FecharVendaLeitura_Campos(const TFecharVendaControles& c, TFecharVendaCamposValores& v);
// The save's fields the controls hold: the loyalty bonus, the slip number (while its panel shows), the
// technician, and the rental hand-over's dates and delivery (only while its panel shows).
void FecharVendaLeitura_Gravacao(const TFecharVendaControles& c, TFecharVendaCabecalho& g);
// The benefit programme's view of the sale.
void FecharVendaLeitura_CrmBonus(const TFecharVendaControles& c, fidelidade::TCrmBonusVenda& v);
// The document's sums; pAcrescimo: the discount field holds a surcharge (the document takes it negative).
void FecharVendaLeitura_Documento(const TFecharVendaControles& c, bool pAcrescimo, TNFCeVenda& v);
// The local quotation slip's header.
void FecharVendaLeitura_Orcamento(const TFecharVendaControles& c, TFecharVendaOrcamento& o);

// ---- the documents offered

// The document chosen by its description as offered, nullptr when none is.
const TFecharVendaDocumento* FecharVendaLeitura_Documento(const TFecharVendaDocumentos& d, const std::string& pDescricao);
// The documents as the installments window looks them up.
TTiposDoc FecharVendaLeitura_TiposDoc(const TFecharVendaDocumentos& d);

// ---- the message panel over the fields, with its own title bar, hidden until a text is shown

void FecharVendaLeitura_MontarMensagem(TFecharVendaControles& c);
void FecharVendaLeitura_Mensagem(TFecharVendaControles& c, const std::string& pTexto);

} // namespace fechamento
