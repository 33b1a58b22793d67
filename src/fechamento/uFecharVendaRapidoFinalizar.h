// uFecharVendaRapidoFinalizar.h - the finishing of a fully paid quick closing: save, prints, fiscal document, bonus
// closing and rating message, in their order, with the program's input, the wait panel and the promotion-discount
// switch given back on every way out. The screen hands its steps in; the order and the stops live here.
#pragma once
#include "core/bibliotecaMensagens.h"
#include "fechamento/uFecharVendaNFCeConteudo.h"
#include "fechamento/uFecharVendaSessao.h"
#include "plataforma/sistema/Currency.h"
#include "shell/uDmPedido.h"
#include <string>

namespace fechamento {

// How the finishing ended: stopped with the screen as it was, finished, or saved without its fiscal document.
enum TFinalizarRapidoFim { frfParado, frfOk, frfAbort };

// What the finishing reads of the screen and the station.
struct TFinalizarRapidoDados {
    Currency CreditoTroca;        // exchange credit shown on the screen
    Currency Troco;
    Currency PagamentosTotal;     // grand total of the payments
    Currency PagoRetirada;        // paid by employee withdrawal (document kind 5)
    bool CupomPresente = false;   // "Imprimir cupom de presente" checked
    bool RetiradasPrintNFCe = false;
    bool AutoEscola = false;
    bool NFCe = false, SAT = false;
    bool Consignado = false;
    bool SemNfe = false;          // closed without a fiscal document
    bool EmitirNFe = true;        // off when a payment of kind 999 covered the sale
    bool GradeComLinhas = false;  // the payment grid holds rows
    std::string CnpjCpf;
    bool PerfilWQY = false;
    // The sale's order is saved already (an earlier OK stopped at its document): taken up at the document, not
    // saved, printed nor charged again.
    bool Gravada = false;
};

// The screen's steps, called in the finishing's order.
class TFinalizarRapidoPassos {
public:
    virtual ~TFinalizarRapidoPassos() = default;
    virtual bool ValorPagoConferir() = 0;
    virtual void CupomPresenteZerar() = 0;
    virtual void BonusAplicar() = 0;
    virtual void Bloquear(bool pBloquear) = 0;
    virtual void Aguarde(bool pExibir, const std::string& pTexto) = 0;
    // The sale's save: saved, not saved, or not known (the commit's answer was lost and could not be read back).
    virtual TResultadoFechamento::TEstado Gravar() = 0;
    virtual void AutoSaveLimpar() = 0;
    virtual void StatusLimpar() = 0;
    virtual bool Comprovantes(std::string& pRecibo) = 0;
    // The document number (NFC-e stations) and the key emptied before the items are copied.
    virtual void DocumentoLimpar(bool pNumero) = 0;
    virtual bool ItensCopiar() = 0;
    virtual void PdfLimpar() = 0;
    virtual bool Consignacao() = 0;
    virtual bool PreVendaDistribuidora() = 0;
    virtual bool NFCe(std::string& pRecibo, shell::TFrmVenda_CpfNaNota& pModo) = 0;
    // The saved order's owed NFC-e or CF-e, issued from the order as saved; true also when it owes none any more.
    virtual bool DocumentoDevido(std::string& pRecibo, shell::TFrmVenda_CpfNaNota& pModo) = 0;
    virtual bool SAT(std::string& pRecibo, shell::TFrmVenda_CpfNaNota& pModo) = 0;
    virtual void CrmBonusFinalizar() = 0;
    virtual void Avaliacao() = 0;
    virtual void TefFim() = 0;
    virtual void Mensagem(const std::string& pTexto, core::TCaixa pCaixa) = 0;
};

// A fiscal document is due when the payments exceed what the employee withdrawal paid, or always when the
// withdrawals print NFC-e.
bool FinalizarRapido_DocumentoDevido(Currency pPagamentosTotal, Currency pPagoRetirada, bool pRetiradasPrintNFCe);

// The finishing will go the NFC-e road for the sale (a document due, an NFC-e station, none of the other roads):
// the sale's save marks it as owing its document.
bool FinalizarRapido_NFCeDevida(const TFinalizarRapidoDados& d);
// A sale saved by an earlier OK whose NFC-e or CF-e is still due: the document comes from the saved order.
bool FinalizarRapido_DocumentoDoPedido(const TFinalizarRapidoDados& d);
// The customer's identification on the document: a CPF asks (put on for profile WQY), a CNPJ is put on, else off.
shell::TFrmVenda_CpfNaNota FinalizarRapido_CpfNaNota(const std::string& pCnpjCpf, bool pPerfilWQY);

// The paid amount reaches the net.
bool FinalizarRapido_ValorPagoSuficiente(Currency pVrPago, Currency pTotalLiquido);

// The finishing in its order. NaoPermitirDescontoEmPromocao, the input block and the wait panel are given back
// however it ends.
TFinalizarRapidoFim FinalizarRapido_Executar(const TFinalizarRapidoDados& d, TFinalizarRapidoPassos& p);

// ---- the quick closing over the sale's session
// What the finishing reads of the session: the credit, change and customer of its header, the consignment, and
// whether an earlier OK saved it already; the rest as the screen gave it in pTela.
TFinalizarRapidoDados FinalizarRapido_DaSessao(const TFecharVendaSessao& s, TFinalizarRapidoDados pTela);
// The press of OK: the finishing's road with the session following it (saved, paid, concluded; the order's key
// in Cabecalho.Pedido, written by the save step) and its end as the closing's one result.
TResultadoFechamento FinalizarRapido_Confirmar(TFecharVendaSessao& s, const TFinalizarRapidoDados& d,
                                               TFinalizarRapidoPassos& p);
// The figures both fiscal documents read, from the session's header; pTrocaVlr is the exchange value.
TNFCeVenda DocumentoFiscal_DaSessao(const TFecharVendaSessao& s, Currency pTrocaVlr);

} // namespace fechamento
