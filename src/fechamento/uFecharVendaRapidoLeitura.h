// uFecharVendaRapidoLeitura.h - what the quick closing's controls and state hand the closing model, its finishing
// and its save, read as they stand; and what the screen keeps of the finishing's answer.
#pragma once
#include "fechamento/uFecharVendaRapidoControles.h"
#include "fechamento/uFecharVendaRapidoEstado.h"
#include "fechamento/uFecharVendaRapidoFinalizar.h"
#include "fechamento/uFecharVendaRapidoGravacao.h"
#include "fechamento/uFecharVendaRapidoPagamentos.h"
#include "fechamento/uFecharVendaSessao.h"

namespace fechamento {

// The sale's session as the screen holds it: header, payments taken and where its OK stands; pTelaVendasAberta
// when the sales screen that handed the sale in is open.
TFecharVendaSessao FecharVendaRapido_SessaoLer(const TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                               bool pTelaVendasAberta);
// The finishing's switches of the screen and the station (the session's part comes from FinalizarRapido_DaSessao).
TFinalizarRapidoDados FecharVendaRapido_FinalizarLer(const TFecharVendaRapidoControles& c,
                                                     const TFecharVendaRapidoEstado& e);
// The save's values the screen holds beside the session: the order's extras, the condition's terms, the payment
// rows (and the document code of the current one).
void FecharVendaRapido_VendaLer(const TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e, TVendaRapida& v);
// The finishing's values: the session (pTelaVendasAberta as for FecharVendaRapido_SessaoLer) and the screen's
// switches.
TFinalizarRapidoDados FecharVendaRapido_FinalizarDados(const TFecharVendaRapidoControles& c,
                                                       TFecharVendaRapidoEstado& e, bool pTelaVendasAberta);
// The quick sale as the save takes it from the screen: the session, the screen's extras, the document it owes and
// the items' CFOP for the area, the store's state and the customer's (the store's when he has none). The sales
// screen's items and steps, the buyer's bank and state and the benefit's document are the form's to add.
TVendaRapida FecharVendaRapido_VendaDados(const TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                          bool pTelaVendasAberta);
// The paid amount covers the net; else the operator is told.
bool ValorPagoConferir(const TFecharVendaRapidoControles& c, core::TPerguntas& pPerguntas);
// The loyalty bonus by product after the sale's discount, as the screen shows the sale.
Currency FecharVendaRapido_BonusLiquido(const TFecharVendaRapidoControles& c, const TFecharVendaRapidoEstado& e);

// The finishing's answer kept for the next showing: closed (mrOk), saved without its document (mrAbort: the next
// closing of this sale goes on from its document), or -1 when the payments stay and OK finishes again.
int FecharVendaRapido_FimAplicar(TFecharVendaRapidoEstado& e, const TResultadoFechamento& r);
// What the payment check answered, kept for the add that follows; true when the payment may go on.
bool FecharVendaRapido_ConferidoAplicar(TFecharVendaRapidoEstado& e, const TPagamentoConferirResposta& r,
                                        const TPagamentoConferirEntrada& pEntrada);
// The rating message to the customer's phone, with the document's PDF when there is one; none without a model.
void AvaliacaoWhatsAppEnviar(const TFecharVendaRapidoControles& c, const TFecharVendaRapidoEstado& e,
                                       const std::string& pArquivoPdf);

// The finishing's steps that need only the screen's controls and state; the screen adds those of its dialogs,
// prints, documents and the sales screen.
class TFinalizarRapidoPassosTela : public TFinalizarRapidoPassos {
public:
    TFinalizarRapidoPassosTela(TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e, TFecharVendaSessao& s,
                               core::TPerguntas& pPerguntas)
        : m_c(c), m_e(e), m_s(s), m_perguntas(pPerguntas)
    {
    }
    // The save as the screen runs it: true when stored (FPedido holds its number; vPedidoIncerto an unanswered one).
    virtual bool VendaGravar() = 0;

    bool ValorPagoConferir() override;
    void Aguarde(bool pExibir, const std::string& pTexto) override;
    void BonusAplicar() override;
    void Bloquear(bool pBloquear) override;
    TResultadoFechamento::TEstado Gravar() override;
    void AutoSaveLimpar() override;
    void StatusLimpar() override;
    void DocumentoLimpar(bool pNumero) override;
    void PdfLimpar() override;
    void Avaliacao() override;

private:
    TFecharVendaRapidoControles& m_c;
    TFecharVendaRapidoEstado& m_e;
    TFecharVendaSessao& m_s;
    core::TPerguntas& m_perguntas;
};

} // namespace fechamento
