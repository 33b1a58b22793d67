// uFecharVendaRapidoExibicao.h - the quick closing made ready: what the station decides once at the screen's
// creation, the state of the last sale emptied, the fields as the sales screen hands a sale in and the defaults the
// store fixes; where the focus goes and what the keys do. The customer's, the totals' and the bonus' own steps stay the screen's:
// they come in as calls, run where the preparation needs them.
#pragma once
#include "fechamento/uFecharVendaRapidoControles.h"
#include "fechamento/uFecharVendaRapidoEstado.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fechamento {

// What the station and the store decide of the screen at its creation (the PIN-pad's CPF reading as given).
TFecharVendaRapidoPreparo FecharVendaRapido_PreparoDaEstacao(bool pTefCpf, const std::vector<std::string>& pBandeiras);
// The grids' models over the payment and campaign tables, kept by the screen while its grids show them.
struct TFecharVendaRapidoGrades {
    std::unique_ptr<TDataSetModel> Pagamentos, Campanhas;
};
// The screen's tables made (the payments', the documents', the campaigns' and the reopened payments' the recovery
// file fills, which becomes the one it fills) and the grids bound to them.
void FecharVendaRapido_TabelasLigar(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                    TFecharVendaRapidoGrades& g);
// The grids let go of their tables, and the recovery file's reopened payments when they are this screen's.
void FecharVendaRapido_TabelasSoltar(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e);
// The state an instance starts every creation with.
void FecharVendaRapido_CriacaoLimpar(TFecharVendaRapidoEstado& e);
// The card brands of the register, when it is open.
std::vector<std::string> FecharVendaRapido_Bandeiras();
// A creation of the screen: its state started, its controls prepared as the station decides (pTefCpf: the PIN-pad
// reads the customer's CPF), no document offered yet, and with the sales screen (pTelaVendas) the sale's item and
// receivable tables made.
void FecharVendaRapido_Criacao(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e, bool pTefCpf,
                               bool pTelaVendas);

// What the sales screen hands in with the sale: its plate (empty without a pre-sale) and the loaded orders' discount
// and freight.
struct TRapidoVendaEntregue {
    bool PlacaVazia = true;
    std::string Cliente, Nome, Vendedor, NomeVendedor;
    std::string Condicao;  // the plate's condition, empty or not
    Currency DescontoPedidos, FretePedidos;
    size_t PedidosCarregados = 0;  // orders loaded into the sale with the orders module
};
// The screen's own steps the preparation runs.
struct TRapidoExibicaoPassos {
    std::function<void(bool pLimparCodigo)> ClienteLimpar;
    std::function<void()> RotuloDesconto, CrmBonusValorLimpar, TipoDocAbrir;
    std::function<void()> VendedorSair, ClienteSair, CondicaoSair;  // each field's exit, as after typing it
    std::function<bool(const std::string& pArea, const std::string& pCondicao)> CondicaoExiste;
    std::function<void()> TrocoCalcular;
    // The showing's own calls: the last sale's bonus, TEF sale, credits and payments let go, the items listed
    // (false: the sale cannot be paid), the look, the campaigns, the discount's lock, the certificate, the totals,
    // the one condition of the area and the payments replayed from the recovery file.
    std::function<void()> CrmBonusCriar, TefReiniciar, CreditosLimpar, Aparencia, CampanhasCarregar;
    std::function<void(bool pHabilitar)> ClienteHabilitar;
    std::function<bool()> ItensListar;
    std::function<void(bool pBloqueado)> DescontoPorParametro;
    std::function<void()> CertificadoConferir, TotaisCalcular, CondicaoUnica, Repor;
};
// The identification of the last sale emptied (the CRM bonus made after it): promotion, campaign and card.
void FecharVendaRapido_ExibicaoLimpar(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e);
// The last sale's order, bonus and discount's authoriser let go (the order kept with the pre-sale module).
void FecharVendaRapido_ExibicaoLiberar(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e);
// The fields emptied and filled as the sales screen hands the sale in.
void FecharVendaRapido_ExibicaoCampos(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                      const TRapidoVendaEntregue& pVenda, const TRapidoExibicaoPassos& pPassos);
// The seller, customer and condition the store fixes where the sale brought none; pCampanhaHabilitada takes the
// campaigns' panel as the customer left it.
void FecharVendaRapido_ExibicaoPadroes(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                       const TRapidoVendaEntregue& pVenda, const TRapidoExibicaoPassos& pPassos,
                                       bool& pCampanhaHabilitada);
// The sale's condition: the sales screen's, else "01", when the area has it (none with the pre-sale module); the
// sale's date, and condition and freight enabled as the screen's kind allows.
void FecharVendaRapido_ExibicaoCondicao(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                        const TRapidoVendaEntregue& pVenda, const TRapidoExibicaoPassos& pPassos);
// The focus of a showing's step: the discount for profile WQY (the change worked out first), else the seller or
// the condition.
void FecharVendaRapido_FocoDoPasso(TFecharVendaRapidoControles& c, const TRapidoExibicaoPassos& pPassos);
// The condition of a benefit program's sale, fixed: set, its exit run, the box and its search closed.
void FecharVendaRapido_CondicaoFixar(TFecharVendaRapidoControles& c, const std::string& pCondicao,
                                     const TRapidoExibicaoPassos& pPassos);

// ---- the showing
// The whole showing of a sale: the last one emptied, the fields as the sales screen hands this one in, the
// defaults the store fixes, a benefit program's condition, the focus, and an interrupted sale's payments replayed.
// False when the items cannot be paid as they are (the screen then closes). pCampanhaHabilitada keeps the campaigns'
// panel as the customer leaves it.
bool FecharVendaRapido_Exibir(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                              const TRapidoVendaEntregue& pVenda, const TRapidoExibicaoPassos& p,
                              bool& pCampanhaHabilitada);
// The certificate is checked at the showing of a till's sale when the station issues NFC-e (or a driving school of
// DF its documents).
bool FecharVendaRapido_CertificadoDevido(const TFecharVendaRapidoEstado& e);
// A showing after an OK that saved the sale and stopped at its document (the sale, or not known yet: never a second
// order over it): the screen as the first OK left it, the payments and the TEF's with it; OK goes on at the
// document. False when there is no such sale.
bool FecharVendaRapido_VendaRetomar(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e);

// ---- the focus
// A control that cannot take the focus now (hidden, disabled, or its panel disabled) is left alone.
void FecharVendaRapido_Focar(TControl* pControle);
// The box focused with its text selected, when it can take the focus.
void FecharVendaRapido_FocarSelecionado(TEdit* pEdit);
// The first empty usable box of seller, customer and condition, else the boleto number when it shows.
void FecharVendaRapido_FocoAplicar(TFecharVendaRapidoControles& c);
// Enter elsewhere: the next field of the screen that can take the focus.
void FecharVendaRapido_ProximoControle(TFecharVendaRapidoControles& c, TWinControl* pAtual);
// The payment entry's Enter chain: the field the focus goes to after pAtual; null past its end (the payment is
// then added).
TWinControl* FecharVendaRapido_ProximoDaEntrada(TFecharVendaRapidoControles& c, TWinControl* pAtual);
// The chain's fields.
bool FecharVendaRapido_NaEntrada(TFecharVendaRapidoControles& c, TWinControl* pControle);

// ---- the keys
// What a key asks of the screen; the document box's arrows and the digits-only boxes are handled here.
enum TRapidoTecla { rtNenhuma, rtRestanteSemNFe, rtDinheiro, rtDebito, rtCredito, rtPesquisaVendedor,
                    rtPesquisaCliente, rtPesquisaCondicao, rtEntradaProximo };
// A key down on the form or on a grid or the document box (pSender): Ctrl+Delete swallowed on the grids, the quick
// payment keys under their guard, the arrows on the closed document box.
TRapidoTecla FecharVendaRapido_TeclaBaixo(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                          TObject* pSender, TWinControl* pAtivo, Word& Key, TShiftState Shift);
// A key typed: Enter opens an empty box's search or moves on, digits only in the codes and the boleto number.
TRapidoTecla FecharVendaRapido_TeclaPressionada(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                                TWinControl* pAtivo, Char& Key);

} // namespace fechamento
