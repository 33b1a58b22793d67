// uFecharVendaPagamentos.h - the payments of a saved sale, taken after the closing's save: cards and cheques
// through the TEF manager, the digital wallet through the TEF component, PIX charges and payment-link slips;
// each completed payment written into the installments in one step of the sale transaction before its receipt
// prints; on a fiscal-printer station the coupon's payments and closing; then the TEF receipts, the slips and the
// benefit-program confirmation. The screen's part (questions, showing the installments again, prints, the
// cancellation of the sale) are virtual, so that the form and the tests each give their own.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uParcelasDaVendaRegras.h"
#include "fechamento/ufrmParcelasDaVenda.h"
#include "pagamentos/TefDedicado.h"
#include "pagamentos/bibliotecaTEF.Classes.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <memory>
#include <string>
#include <vector>

namespace fechamento {

// The station's wait for the TEF manager to answer, in seconds, when the setting gives none.
inline constexpr int cTefGerenciadorEsperaPadrao = 120;

// What the payments read of the station and the sale.
struct TFecharVendaPagamentosDados {
    int TipoTef = 2;                 // the station's TEF folder kind
    bool ACBrTipoTEF = false;        // the station uses the TEF component
    bool Cappta = false;             // the store uses the Cappta client
    bool FiscalPrinter = false;      // POSSUI_IF "S"
    bool TelaSimplificada = false;   // Venda_HabilitarTelaSimplificada
    bool HomologacaoTEF = false;     // the TEF-certification switch
    bool VendasAberta = false;       // the sales screen is open: a give-up cancels the saved sale
    int TefTag = 0;                  // the client's folder choice (0: none chosen)
    int EsperaGerenciadorSeg = cTefGerenciadorEsperaPadrao;
    std::string Loja, Pedido, CondPagto, UltimaVenda, NumeroCupom, TipoDocTroca;
    Currency TotalLiquido, Troco;
    int Usuario = 0;
    TTiposDoc TiposDoc;  // the installments screen's documents, by which a payment's description finds its code
};

// The station's and the store's part of the data: TEF kind and client, printer, simplified screen, the TEF
// certification switch, the manager's wait, the store and the user.
TFecharVendaPagamentosDados PagamentosDados_DaEstacao();

// The installments as the cashier left them on the screen shown again, written in one step of pTransacao; false
// (nothing kept) when any write failed.
bool Rece01_Regravar(TIBCTransaction& pTransacao, const TFecharVendaCabecalho& pCab, const std::string& pPedido,
                     const std::vector<TFecharVendaParcela>& pParcelas);
// The sales screen's coupon installments take the card data of the answered row (brand, kind, return code); the
// row the list stood on is kept.
void CupomRece01_TefAtualizar(TVirtualTable& pCupomRece01, const TParcelaLinha& pLinha);

// Why the routine ended without going on: the silent abort the OK flow lets pass.
enum class TFecharVendaPagamentosFim { Nenhum, Abortado };

class TFecharVendaPagamentos {
public:
    // pChamadoPeloForm owns the TEF and print dialogs; pPerguntas asks and tells the cashier.
    TFecharVendaPagamentos(TForm* pChamadoPeloForm, core::TPerguntas& pPerguntas, pagamentos::TTefDedicado* pTef,
                           TFecharVendaPagamentosDados pDados);
    virtual ~TFecharVendaPagamentos() = default;
    TFecharVendaPagamentos(const TFecharVendaPagamentos&) = delete;
    TFecharVendaPagamentos& operator=(const TFecharVendaPagamentos&) = delete;

    // The whole road; true: the closing may go on. A give-up or a refused coupon raises EAbort.
    bool Executar(std::string& pReciboCompactado);

    // The manager's wait (bounded by the station's setting) then the confirmation or undo of one answer; false
    // when the manager did not answer in time (the answer left pending for the start-up recovery) or refused.
    bool TefRespConfirmar(pagamentos::TTefResp& pResp);
    bool TefRespCancelar(pagamentos::TTefResp& pResp);
    // Every answer of the list in order, or only the first for a Cappta store; always true.
    bool TefConfirmarTodos(const pagamentos::TListaTefResp& pLista);
    bool TefCancelarTodos(const pagamentos::TListaTefResp& pLista);
    // Waits for Tef_GerenciadorAtivo, at most EsperaGerenciadorSeg on the program's clock; with pCancelando each
    // failed check deletes the pending request (not for Cappta) and brings the screen to the front.
    bool GerenciadorAguardar(bool pCancelando);

    // What the routine leaves for the OK flow.
    bool VendaComCartao = false;
    Currency TefSomaDesconto;
    const pagamentos::TListaTefResp& Lista() const { return *m_lista; }
    int Aprovadas() const { return m_aprovadas; }
    // The payments and installments as they stand (the form copies them back).
    std::vector<TParcelaLinha> Pagamentos, Parcelas;
    std::vector<TRece01Complemento> Complementos;

protected:
    // ---- the screen and its dialogs
    virtual bool Perguntar(const std::string& pTexto, int pLargura, int pAltura);
    virtual void Informar(const std::string& pTexto, int pLargura, int pAltura);
    virtual void Erro(const std::string& pTexto, int pLargura, int pAltura);
    // The installments shown again for the cashier to change the payments, resuming at pParcela; false: the rows
    // could not be written again. The rows come back in Pagamentos and Parcelas.
    virtual bool ParcelasMostrarDeNovo(const std::string& pParcela);
    // The closing's Cancel button, the wait window, the message panel, the TEF message window.
    virtual void CancelarClicar() {}
    virtual void AguardeFechar() {}
    virtual void MensagemPainel(const std::string&) {}
    virtual void MensagemTefFechar() {}
    virtual void HabilitaFechaVenda(bool) {}
    virtual void TelaFrente() {}
    // The sales screen's coupon installments take the card data of the row.
    virtual void CupomRece01Atualizar(const TParcelaLinha&) {}
    // The installments screen's row closed; the row the give-up question is about.
    virtual void ParcelaFechar(const std::string&) {}
    virtual void ParcelaMarcar(const std::string&) {}

    // ---- the saved sale and its installments
    // The writer's view of the sale (customer, condition, totals).
    virtual TRece01Venda Rece01Venda();
    // The final type of the order, then the whole sale cancelled "CANCELADO PELO TEF".
    virtual bool VendaCancelar();

    // ---- providers
    virtual std::unique_ptr<pagamentos::TTefResp> TefOperacao(pagamentos::TFrmFuncoesTEF_Tela pOperacao,
                                                              const TParcelaLinha& pPagamento,
                                                              const std::string& pCartao, int pCartaoNum);
    virtual bool GerenciadorAtivo();
    virtual bool TefConfirmar(pagamentos::TTefResp& pResp);
    virtual bool TefCancelar(pagamentos::TTefResp& pResp);
    virtual bool PixAbrir(const TParcelaLinha& pPagamento, const std::string& pCodigo, std::string& pTxId,
                          std::string& pCupom);
    virtual bool LinkComprovante(const TParcelaLinha& pPagamento, const std::string& pCodigo, std::string& pTexto);
    virtual void AcbrIni(Currency pTotal);
    virtual void AcbrFim();
    virtual void AcbrOutros(Currency pValor);
    virtual std::string FormaPgtoDescricao(const std::string& pDescricao);
    virtual void TipoDocResolver(const std::string& pDescricao, std::string& pCodigo, int& pTpDoc);

    // ---- printing and the fiscal printer
    virtual bool ReciboImprimir(const std::string& pTexto);
    // Paper state (1 good) and its text.
    virtual int ImpressoraEstado(std::string& pTexto);
    virtual bool IniciaFechaCupom() { return true; }
    virtual bool FechaCupomNovo(const std::string&, Currency) { return true; }
    virtual bool ComprovantesTefImprimir(std::string&) { return true; }
    // The slips of the end (store-credit, returns, granted credit, withdrawal, gift, loyalty, boletos...).
    virtual void SlipsAposPagamentos(bool /*pComVale*/) {}
    virtual bool SlipsNFCe() { return true; }
    virtual void SlipsFimComum(bool /*pComVale*/) {}
    virtual bool FidelidadeBonusUsado() { return true; }
    virtual bool ConveniosVendaConfirmar() { return true; }
    virtual bool ConveniosRecibos() { return true; }

    TForm* m_form;
    core::TPerguntas& m_perguntas;
    pagamentos::TTefDedicado* m_tef;
    TFecharVendaPagamentosDados m_dados;

private:
    enum class TPergunta { Continuar, Desistir };
    TPergunta PerguntaDesistencia(const std::string& pParcela);
    bool TodosAplicar(const pagamentos::TListaTefResp& pLista,
                      bool (TFecharVendaPagamentos::*pAcao)(pagamentos::TTefResp&));
    void Desistir();
    // The payment's installment row written and locked, its complement stored and the installments rewritten,
    // in one step of the sale transaction; false (rolled back) when any write failed.
    bool PagamentoGravar(const TParcelaLinha& pLinha, const std::vector<std::string>& pCupom);
    bool ParcelasGravar();
    TParcelaLinha* Parcela(const std::string& pParcela);
    void ImpressoraAguardar();
    void RespostasApagar(int pCartao);
    bool FimComum(bool pResultado, bool pComVale);

    std::unique_ptr<pagamentos::TListaTefResp> m_lista;
    int m_cartao = 0, m_processados = 0, m_aprovadas = 0;
    bool m_pendente = false;  // an answer was left to the start-up recovery
};

} // namespace fechamento
