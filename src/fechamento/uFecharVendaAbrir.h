// uFecharVendaAbrir.h - the fields of the full closing as one showing starts them, and the customer field's
// answers shown: the pre-sale's or the station's seller, customer and condition put on the fields and taken
// through the screen's own entry points in the opening's order, the first usable field, the customer lookup's
// answer on the customer's fields. No rule here (uFecharVendaAbertura and uFecharVendaCliente decide); nothing
// asks or shows a box.
#pragma once
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaCliente.h"
#include "fechamento/uFecharVendaControles.h"
#include "fechamento/uFecharVendaSessao.h"
#include "vendas/uFrmVendasPreVenda.h"
#include <functional>
#include <optional>
#include <string>

namespace fechamento {

class TFecharVendaValoresTela;

// The screen's entry points that the fields' opening goes through (the full closing is one).
class TFecharVendaEntradasDaTela {
public:
    virtual ~TFecharVendaEntradasDaTela() = default;
    virtual void CodVendedorExit(TObject* Sender) = 0;
    virtual bool ClienteResolver(TObject* Sender) = 0;
    // The condition of the code (or picked in the search without one); true when applied.
    virtual bool CondicaoSelecionar(TObject* Sender, const std::string& pCondicao) = 0;
    virtual void Totais_Recalcular() = 0;
    virtual void Troco_Calcular() = 0;
    virtual void Condicao_PreencherUnica() = 0;
    virtual void AcrecDesc_LabelAtualizar() = 0;
    virtual void Cliente_CampoHabilitar(bool pHabilitado) = 0;
    virtual void DescontoHabilitarPelaLoja(bool pBloqueado) = 0;
    virtual void DescontoHabilitar(bool pHabilitado) = 0;
};

// The kept values a new showing starts from, beside TFecharVendaCamposEstado::Abrir: the discount's authoriser
// of the sales screen kept only when discounts go by item, the label "Desconto", no granted credit taken yet, the
// sale dated pHoje without a pre-sale order.
void FecharVenda_EstadoAbrir(TFecharVendaCamposEstado& e, bool pDescontoNoItem, TDateTime pHoje);
// The OK road of a new showing: the area "001", no document, bonus by product or fiscal-printer coupon of the
// previous sale (the coupon still to be opened, none of its items registered).
void FecharVenda_OKAbrir(TFecharVendaSessaoOK& ok);
// The in-memory tables made with the screen: the campaigns, the closing's item table and the coupon-layout copies
// of the items and installments.
void FecharVenda_TabelasCriar(TFecharVendaCamposEstado& e, TVirtualTable& pMovi01);

// A showing for the sale whose order an earlier OK saved (the closing issues the order's owed document, saving and
// charging nothing again): pEmitir issues it, false when that failed. mrNone when there is no such order; else
// how the screen closes: mrOk when the sale owes nothing more (the order let go), mrAbort while it does. pPedido
// takes the order.
int FecharVenda_VendaGravadaRetomar(TFecharVendaCamposEstado& e, std::string& pPedido,
                                    const std::function<bool(const std::string& pPedido)>& pEmitir);

// The opening's controls by what the station decided: the technician's fields, the rental panel, the boleto
// panel, the note number, the first page and the discount's label; the PIX test button hidden. The window's
// client height for it (without the rental panel the form is shorter by its height).
int FecharVenda_AbrirMostrar(TFecharVendaControles& c, const TFecharVendaAberturaTela& t,
                             const std::string& pNumNota);

// The payment documents offered, read again only when pForcar or none were read; none without the main data
// module.
void TipoDoc_Abrir(TFecharVendaControles& c, TFecharVendaCamposEstado& e, bool pForcar);
// The values a showing starts with once the station's look is set: the documents read again, no customer (its
// field unlocked: a bonus or a granted credit of the previous sale locked it), the fields emptied, the caller's
// gross and the totals recomputed, the discount as it starts, no CRM bonus shown.
void FecharVenda_ValoresAbrir(TFecharVendaControles& c, TFecharVendaCamposEstado& e, TFecharVendaEntradasDaTela& t,
                              TFecharVendaValoresTela v);

// The fields the opening starts with: the exchange document's code for the coupon, the sales screen's payment
// document (sTipoDoc, from q), the campaign-in-promotion discount when there is one; the sales screen's pre-sale q
// when pPreVenda (its condition, customer and
// seller taken in that order, the rental's delivery only on a rental hand-over), else the station's defaults
// (each taken when set; the pre-sale's values, when q is given, under them); then the only condition of the area
// and the first usable field, returned (null for none). pSender is what the entry points are told called them.
TWinControl* FecharVenda_CamposAbrir(TFecharVendaControles& c, TFecharVendaCamposEstado& e,
                                     TFecharVendaEntradasDaTela& t, TObject* pSender, const vendas::TQPlaca* q,
                                     bool pPreVenda);

// While the customer is looked up (and registered) the screen waits: pHabilitar(false) and the registration
// button off; at every way out both back, and the keyboard on Foco when it can take it and has not already.
class TFecharVendaClienteEspera {
public:
    TFecharVendaClienteEspera(TFecharVendaControles& c, std::function<void(bool)> pHabilitar, TWinControl* pFoco);
    ~TFecharVendaClienteEspera();
    TFecharVendaClienteEspera(const TFecharVendaClienteEspera&) = delete;
    TFecharVendaClienteEspera& operator=(const TFecharVendaClienteEspera&) = delete;
    TWinControl* Foco;

private:
    TFecharVendaControles& m_c;
    std::function<void(bool)> m_habilitar;
};

// The customer field read for its lookup: nothing (the name let go) when empty; no answer either without the
// main data module. Else the station's rules, an unknown phone not registered here.
std::optional<TFecharVendaClienteResposta> FecharVenda_ClienteProcurar(TFecharVendaControles& c,
                                                                       TFecharVendaCamposEstado& e);
// A refused lookup on the fields: the name let go when nothing was found. True when the customer's edits go too.
bool FecharVenda_ClienteRecusadoMostrar(TFecharVendaControles& c, TFecharVendaCamposEstado& e,
                                        const TFecharVendaClienteResposta& r);
// The quick registration follows a refused lookup: after the lookup's own message only for a text it can take.
bool Cliente_CadastroResumidoAbrir(const TFecharVendaClienteResposta& r, const std::string& pDigitado);
// The customer taken: its snapshot and granted credit kept, its labels and granted credit shown.
void FecharVenda_ClienteTomarMostrar(TFecharVendaControles& c, TFecharVendaCamposEstado& e,
                                     const TFecharVendaCliente& pCliente);
// An accepted customer on the fields (and its first purchase ticked when registered just now).
void FecharVenda_ClienteAceitoMostrar(TFecharVendaControles& c, TFecharVendaCamposEstado& e,
                                      const TFecharVendaClienteResposta& r);
// The customer picked in the search on the fields, its code still to be left.
void FecharVenda_ClienteEscolhidoMostrar(TFecharVendaControles& c, TFecharVendaCamposEstado& e,
                                         const std::string& pCodigo, const std::string& pNome);
// The customer's search, registration, balance and loyalty buttons on or off.
void Cliente_BotoesHabilitar(TFecharVendaControles& c, bool pHabilitado);

// The customer's campaigns are offered on leaving its code: a customer was typed and it is not the final consumer.
bool Cliente_CampanhaOferecer(const std::string& pCodigo, const std::string& pNome);
// The campaign pId chosen on leaving the customer's code, with its discount: the net paid with it, the customer
// and the discount locked for the rest of the closing, the discount shown.
void FecharVenda_CampanhaAplicar(TFecharVendaControles& c, TFecharVendaCamposEstado& e, TFecharVendaEntradasDaTela& t,
                                 int pId, Currency pDesconto);

// What the gross reads of the screen: the caller's cart total, the condition's total while the orders screen is
// open (pValorCondicao) and the sales screen's part not in promotion (pSoNormal), when given.
TFecharVendaBrutoEntrada FecharVenda_BrutoEntrada(const TFecharVendaCamposEstado& e,
                                                  std::optional<Currency> pValorCondicao,
                                                  std::optional<Currency> pSoNormal);
// The money recomputed on its boxes; the save takes the return credit as a discount, or by fiscal document as a
// payment document.
void FecharVenda_TotaisTomar(TFecharVendaControles& c, TFecharVendaCamposEstado& e, const TFecharVendaDinheiro& d);
// The money of the screen d recomputed and taken, with the discount's caption.
void FecharVenda_TotaisRecalcular(TFecharVendaControles& c, TFecharVendaCamposEstado& e, TFecharVendaDinheiro d);
// The discount's caption: its stem with the discount's share of the gross.
void AcrecDesc_LabelAtualizar(TFecharVendaControles& c, const TFecharVendaCamposEstado& e);
// The customer's code field with its buttons on or off.
void FecharVenda_ClienteHabilitar(TFecharVendaControles& c, bool pHabilitado);
// The gross on its boxes and kept values.
void FecharVenda_BrutoMostrar(TFecharVendaControles& c, TFecharVendaCamposEstado& e, const TFecharVendaBruto& b);

} // namespace fechamento
