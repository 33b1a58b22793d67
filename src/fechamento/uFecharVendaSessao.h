// uFecharVendaSessao.h - the one model of a sale being closed: its header, items, installments, the payments taken
// and where its OK road stands. The full, the quick and the return closing read their controls into it, call its
// confirmation and show the result; what needs a widget, a device or another screen the model asks of the screen
// that runs it (TFecharVendaSessaoTela), and what needs the user it asks through core::TPerguntas.
//
//     TFecharVendaSessao s;                       // one per sale
//     s.Cabecalho.CodClie = ...;                  // the form reads its controls in
//     TResultadoFechamento r = s.Confirmar(perguntas, tela);
//     if (!r.Mensagem.empty()) perguntas.Informacao(r.Mensagem, r.Caixa);
//     if (r.Fim == TResultadoFechamento::Fechar) ModalResult(mrOk);
#pragma once
#include "cadastros/Biblioteca.Classes.Cond01.Variaveis.h"
#include "core/bibliotecaMoldura.h"
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaAbertura.h"
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaConfirmar.h"
#include "fechamento/uFecharVendaEmissao.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "plataforma/sistema/Currency.h"
#include <array>
#include <string>
#include <vector>

namespace fechamento {

// The closing's process-wide state, kept between presses of OK and openings (the payments and the coupon's
// routines read it too).
struct TFecharVendaEstado {
    bool CupomAbrir = true;              // the fiscal-printer coupon is still to be opened (set on opening)
    bool CupomAbertoAgora = false;       // opened by this press (read by the payments)
    bool ImpressoraFalhouNosComprovantes = false;
    bool CartaoNaoEfetuado = false;
    cadastros::TCond01_PagtoTipo PagtoTipo = cadastros::cptOutro;
    std::string TrocaCodigo;             // the exchange document's code
    Currency DescontoNoOK, FreteNoOK;    // captured when OK was pressed
};
extern TFecharVendaEstado vFecharVenda;
// The sale's fiscal document number (the coupon's COO; the NFC-e's number request).
extern std::string vNumDocFiscal;
// The returned lines of the fiscal-printer coupon (negative quantities x unit price), summed as its items are sold.
extern Currency vTrocaNoCupom;

// The sale's header as the closing holds it.
struct TFecharVendaSessaoCabecalho {
    std::string Loja;                    // the station's store
    std::string LojaUF;                  // its state
    std::string Pedido;                  // the order's key: the existing order, then the one the save drew
    std::string TipoTela;                // the closing's screen kind (cTipoTela_*)
    std::string TipoTelaChamador;        // the calling screen's kind ("Orcamento" ...)
    int Operador = 0;
    // Customer: code as typed, name, CPF or CNPJ digits, first phone, state, state registration.
    std::string CodClie, ClienteNome, CnpjCpf, ClienteFone, ClienteUF, ClienteInscr;
    std::string Vendedor, VendedorNome;  // seller code and name
    std::string Condicao, CondicaoDescricao;
    cadastros::TCond01_PagtoTipo PagtoTipo = cadastros::cptOutro;
    // The payment document chosen (its code, description as offered, TP_DOC; empty and 0 without one).
    std::string TipoDocCodigo, TipoDocDescricao;
    int TpDoc = 0;
    bool Acrescimo = false;              // the discount field holds a surcharge
    Currency Bruto, Desconto, Frete, Liquido, VrPago, Troco;
    Currency DescontoMarketing;
    Currency CreditoTrocaDesconto;       // return credit used as a discount
    Currency CreditoTrocaDocumento;      // return credit used as a payment document
    Currency VlConcedidoAuto;            // granted credit applied automatically
    Currency BonusPorProduto;            // loyalty bonus by product, before the discount
    bool DescontoHabilitado = true;      // the discount field takes the keyboard (else the paid value does)
    bool TelaVendasAberta = false;       // the sales screen is behind the closing
    bool Pedi01IsEmpty = true;           // no order of PEDI01 was loaded into the closing
    // The customer may buy on store credit, else the blocking fields of the customer's record.
    bool CrediarioPodeVender = true;
    std::string CrediarioCamposEmBranco;
    std::string Area;                    // the sale's area as the screen holds it (the items' CFOP rule)
    std::string PedidoConsignadoDelvolver;  // the consignment the sales screen returns with this sale
    bool ImprimirContrato = false;       // a rental's contract is printed with it
};

// One payment taken for the sale (cash, card, PIX, ...), as the payment step answered it.
struct TFecharVendaPagamentoFeito {
    std::string TipoDocCodigo, TipoDocDescricao;
    int TpDoc = 0;
    Currency Valor;
    int QtParcelas = 1;
    // Card and PIX: the acquirer's answer.
    std::string NSU, NrCartao, Bandeira, Rede, CredenciadoraCNPJ, Autorizacao;
    bool Tef = false;
};

// Where the OK road of the sale stands.
enum TFecharVendaEtapa {
    fetAberta,       // nothing checked yet
    fetValidada,     // the checks passed, nothing written
    fetGravada,      // the order is committed
    fetPaga,         // its payments were taken
    fetConcluida,    // its document and papers are done: the closing closes
    fetCancelada     // the saved sale was cancelled on the way
};
struct TFecharVendaSessaoOK {
    TFecharVendaEtapa Etapa = fetAberta;
    bool OKJaClicado = false;            // the sale of this opening was saved by an earlier press
    bool ParcelasNecessarias = true;     // the installments window is shown and its rows written
    bool PedidoExistente = false;        // the sale closes an order already in PEDI01, found again
    bool ParcelasConfirmadas = true;     // the installments window answered "Confirmar"
    bool Consignado = false;             // a consignment on a till sale (TP_DOC 8)
    bool ValeSemCupom = false;           // all installments are employee withdrawals, sold without coupon
    std::string Area;                    // the sale's area ("001" from the document checks on)
    Currency BonusPorProdutoLiquido;     // the loyalty bonus by product after the discount
    std::string Recibo;                  // the compact receipt text of the payments and the document
    std::string NFeChave, ArqDFePdf;     // the document issued
    std::string MsgECF;                  // the coupon's closing lines
};

// What the closing prints or sends after a saved sale, for the screen that shows the result.
enum TFecharVendaImpressao {
    fimContratoLocacao, fimTermoVistoria, fimOrcamento, fimVale, fimConsignado, fimGaveta
};

// The answer of the confirmation, for the form to show.
struct TResultadoFechamento {
    enum TEstado { NaoGravada, Gravada, Incerta };
    TEstado Estado = NaoGravada;         // Incerta: the commit's answer was lost and nobody could read it back
    std::string Pedido;                  // the order's key, once drawn
    // The fiscal document: none due, issued, still owed by the saved sale (its road failed), not applicable.
    enum TDocumento { DocumentoNenhum, DocumentoEmitido, DocumentoDevido };
    TDocumento Documento = DocumentoNenhum;
    // How the closing ends: stays open for the cashier, closes with mrOk, or mrAbort (saved, document owed).
    enum TFim { Ficar, Fechar, Abortar };
    TFim Fim = Ficar;
    // The message to show (the system's text; empty: none, the step told already) and the field to focus.
    std::string Mensagem;
    core::TCaixa Caixa = core::cCaixaPadrao;
    bool Erro = false;
    TFecharVendaCampo Foco = fcNenhum;
    bool PrimeiraPagina = true;          // back on the fields' page (else the page stays as the road left it)
    std::vector<TFecharVendaImpressao> Imprimir;  // printed by the road (recorded for the screen and the tests)
    std::string Pergunta;                // a question the road left for the screen, empty when none
};

// The installments window's answer.
struct TFecharVendaParcelasResposta {
    int Resultado = 1;                   // 1 "Confirmar", 2 "Cancelar" or closed, 4 "Voltar"
    std::vector<TFecharVendaParcela> Parcelas;
};

// The screen's side of the road: the steps that need the closing's widgets, a device or another screen. Each answers
// what the road needs; the defaults are those of a station without that device or screen (the check passes, nothing
// is printed), so a test overrides only what it drives.
class TFecharVendaSessaoTela {
public:
    virtual ~TFecharVendaSessaoTela() = default;
    // ---- checks before anything is written
    virtual bool ClienteConferir(const std::string&) { return true; }      // the NF-e recipient check of a CNPJ
    virtual bool PafEcfPronto() { return true; }                            // the fiscal printer's readiness
    virtual bool CamposValidar() { return true; }                           // the fields' validation (it told)
    virtual void CupomPresenteDesmarcar() {}
    virtual bool CondicaoInvalida(const std::string&, const std::string&) { return false; }  // doc, condition
    virtual bool ClienteComRestricao(Currency, const std::string&, const std::string&) { return false; }
    virtual void PaginaBranca() {}
    virtual bool PedidoAindaExiste() { return true; }                       // the sales screen's orders in PEDI01
    // ---- the save
    virtual TFecharVendaParcelasResposta ParcelasMostrar(bool) { return {}; }  // existing order
    virtual bool ParcelasValidar() { return true; }                         // store-credit rule of every row
    virtual bool SatPronto() { return true; }
    // The header the save writes: the form's values that are not the model's (rental, commission, the writers of
    // the bonus and the card) in the save's structure; the model puts its own header over it.
    virtual TFecharVendaCabecalho CabecalhoDaGravacao() { return {}; }
    virtual void GravacaoIniciar() {}                                       // before the save's first write
    virtual std::vector<TFecharVendaItem> ItensDaGravacao(bool) { return {}; }
    virtual void PedidoGravado(const std::string&) {}                       // the last-sale label, the card let go
    // ---- after the save
    virtual bool Abortada() { return false; }                               // the closing was told mrAbort
    virtual bool Pedi01AposGravar() { return true; }
    virtual void PapeisDoOrcamento() {}        // quote or open distributor pre-sale: boleto, drawer, bonus, message
    virtual void OrcamentoImprimir() {}
    virtual bool FidelidadeBonusUsadoImprimir() { return true; }
    virtual bool Pagamentos(std::string&) { return true; }                  // the payments taken (receipt text)
    virtual bool SoPermuta() { return false; }                              // all granted credit: no document
    // The document's values as the screen holds them once the payments are taken: the sale's items, the
    // installments with the card answers, the fields. The model issues the document of them itself.
    virtual TFecharVendaEmissaoDados DocumentoDados(TFecharVendaDocumentoFiscal) { return {}; }
    virtual void AposDocumento() {}                                         // CRM bonus, after-sale message
    virtual bool ConveniosConfirmar() { return true; }
    virtual void FecharEncomenda() {}
    virtual void ValeImprimir() {}
    virtual bool ConsignadoImprimir() { return true; }                      // its declaration; false stays open
    virtual void ConsignadoDevolucaoImprimir() {}                           // the consignment returned with it
    // ---- the fiscal printer's coupon
    virtual void MensagemMostrar(const std::string&) {}
    virtual bool CartaoValePresente() { return true; }  // the gift cards sold, checked on the printer
    virtual void PapeisAntesDoCupom() {}                // bonus slip, boleto, gift vouchers
    virtual bool CupomAbrirEVender() { return true; }
    virtual bool CupomFechar() { return true; }         // the coupon still open after the payments closed
    virtual void Comprovantes_AposPagamentos() {}
    virtual void PafEcfAtualizaEstoque() {}
    virtual void HabilitaFechaVenda(bool) {}
    // ---- the common end of a press
    virtual bool CupomFiscalAberto() { return false; }
    virtual bool CupomCancelarOUltimo() { return true; }  // the printer's last coupon cancelled (false: it failed)
    virtual void TelaDevolver() {}                        // the fields' page, the screen given back to the cashier
    // ---- a payment that failed on the saved sale
    // The saved sale cancelled with the reason ("CANCELADO", "CANCELADO PELO TEF"); false when that failed.
    virtual bool VendaCancelar(const std::string&) { return true; }
    virtual void PagamentoEscolherDeNovo() {}             // the screen repainted, the focus on the document
    virtual void TelaNaFrente() {}
};

// The model of one sale being closed; the full, quick and return closing bind to it.
class TFecharVendaSessao {
public:
    TFecharVendaSessaoCabecalho Cabecalho;
    std::vector<TFecharVendaItem> Itens;
    std::vector<TFecharVendaParcela> Parcelas;
    std::vector<TFecharVendaPagamentoFeito> Pagamentos;
    TFecharVendaSessaoOK OK;

    // The press of OK of the full closing: its steps in their order, the answer for the screen.
    TResultadoFechamento Confirmar(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela);

    // ---- the steps (each answers false, with the result filled, when the press stops there)
    // The rule against discounts on promotions switched off while a return credit is the discount; put back by
    // the returned guard.
    struct TDescontoEmPromocao {
        bool Antes;
        ~TDescontoEmPromocao();
    };
    TDescontoEmPromocao DescontoEmPromocaoSuspender() const;
    bool ValidaAntesDeGravar(TFecharVendaSessaoTela& pTela, TResultadoFechamento& r);
    bool PafEcfPronto(TFecharVendaSessaoTela& pTela) const;
    bool ValidaDocumentoECondicao(core::TPerguntas& pPerguntas, TResultadoFechamento& r);
    // Store credit (TP_DOC 13) for a customer who may not buy on it; told through pPerguntas.
    bool ValidaTpDoc13(core::TPerguntas& pPerguntas, int pTpDoc) const;
    bool CreditoConferir(TFecharVendaSessaoTela& pTela, TResultadoFechamento& r) const;
    // The order loaded into the sale still in PEDI01 (told and aborted when another station deleted it).
    bool PedidoExistenteConferir(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela);
    // The save: the header of a new order or the existing one updated, its items and installments, one commit;
    // a lost commit answer read back by the order's key.
    bool GravaOuAlteraPedido(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela, TResultadoFechamento& r);
    // The header the save writes: the screen's save values with the model's header over them.
    TFecharVendaCabecalho CabecalhoDaGravacao(TFecharVendaSessaoTela& pTela) const;
    // The same for a new order or the existing one (pPedidoExistente: the session's order, found again), with or
    // without its installments.
    TFecharVendaCabecalho CabecalhoDaGravacao(TFecharVendaSessaoTela& pTela, bool pPedidoExistente,
                                              bool pParcelasNecessarias) const;
    // The fields' check: the header's part of its values (screen kinds, customer, area, granted credit) and the
    // station's switches it obeys.
    void CamposValores(TFecharVendaCamposValores& v) const;
    // The common end of every press: the message and the waits cleared; on a fiscal-printer till (pECF) a coupon
    // left open cancelled and the stock and the register file brought up to date; the payments pending
    // confirmation confirmed; the screen given back. Run when the guard goes, so every way out of a press passes it.
    void FimComum(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela, bool pECF);
    struct TFimComum {
        TFecharVendaSessao& Sessao;
        core::TPerguntas& Perguntas;
        TFecharVendaSessaoTela& Tela;
        bool ECF;
        ~TFimComum();
    };
    TFimComum FimComumGuardar(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela, bool pECF);
    // The payments failed on the saved sale: when the printer failed in its slips the sale is cancelled (its last
    // coupon, else the whole sale; neither: told and aborted) and the closing closes; else the cashier picks
    // another payment, told when the card did not go through.
    void DesfazVendaFalhaPagamento(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela,
                                   TResultadoFechamento& r);
    // The document of the saved and paid sale: the screen's values with the model's order, handed to the document
    // road; its number, PDF and key kept (vNumDocFiscal, OK). True when it was issued.
    bool DocumentoEmitir(TFecharVendaSessaoTela& pTela, TFecharVendaDocumentoFiscal pDocumento);

private:
    bool Gravar(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela, TResultadoFechamento& r);
    bool ParcelasTomar(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela, TResultadoFechamento& r);
    void AposGravar(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela, TResultadoFechamento& r);
    void CaminhoDocumento(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela, TResultadoFechamento& r);
    void CaminhoEcf(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela, TResultadoFechamento& r);
    void CancelarPeloTef(core::TPerguntas& pPerguntas, TFecharVendaSessaoTela& pTela, TResultadoFechamento& r);
};

// The distributor profiles: a pre-sale whose installments may stay open.
bool FecharVenda_PerfilDistribuidor();
// A check's failure as the result's message and focus.
void Resultado_Aviso(TResultadoFechamento& r, const TFecharVendaAviso& pAviso);

} // namespace fechamento
