// uFecharVendaPagamentosDaVenda.h - the payments of the full closing's saved sale: the road of
// TFecharVendaPagamentos with its screen steps answered by the installments window and the closing, each through a
// small interface, and the closing's rules of those steps: the coupon's subtotal and payments and the TEF receipts
// from the screen's fields, the slips (after the coupon on a fiscal-printer station, the withdrawal printed once),
// the sale cancelled by the sales screen's last number.
#pragma once
#include "core/bibliotecaFormsDialogs.h"
#include "core/bibliotecaPerguntas.h"
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaControles.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaPagamentos.h"
#include "fechamento/uFecharVendaParcelasDosPagamentos.h"
#include "plataforma/dados/memoria.h"
#include <string>

namespace fechamento {

// The closing's part of its payments: what only the screen has or does.
class TFecharVendaPagamentosTela {
public:
    virtual ~TFecharVendaPagamentosTela() = default;
    // The save's header as the screen stands now (the installments window may have changed the condition).
    virtual TFecharVendaCabecalho Cabecalho() = 0;
    // The Cancel button clicked, the message panel, the screen's buttons, the screen brought to the front.
    virtual void CancelarClicar() = 0;
    virtual void MensagemPainel(const std::string& pTexto) = 0;
    virtual void HabilitaFechaVenda(bool pStatus) = 0;
    virtual void TelaFrente() = 0;
    // The TEF message window closed.
    virtual void MensagemTefFechar() = 0;
    // The sales screen's coupon installments (none while it is closed) and the number of its last sale.
    virtual TVirtualTable* CupomRece01() = 0;
    virtual std::string UltimaVenda() = 0;
    virtual void UltimaVendaLimpar() = 0;
    // The TEF receipts as management reports after a failed linked receipt, kept by the screen for the sale.
    virtual bool& UsaRelatorioGerencial() = 0;
    // The exchange credit used in the sale.
    virtual Currency TrocaValor() = 0;
    // The access key of the sale's NFC-e, empty when the sale issued none.
    virtual std::string NFeChave() { return {}; }
    // The slips, each the screen's own routine: employee withdrawal, the returned consignment, the customer
    // return, the granted credit, the store credit, the boletos, the gift vouchers, the gift card, the gift
    // receipt, the redeemed loyalty bonus.
    virtual void Vale(const std::string& pNumeroCupom) = 0;
    virtual void DevolucaoConsignado() = 0;
    virtual void Troca(const std::string& pNumeroCupom) = 0;
    virtual void VlConcedido(const std::string& pNumeroCupom) = 0;
    virtual void Crediario() = 0;
    virtual void Boleto() = 0;
    virtual void ValesPresente() = 0;
    virtual bool CartaoValePresente() = 0;
    virtual void CupomPresente() = 0;
    virtual bool FidelidadeBonusUsado() = 0;
    // The TEF discounts the road left, on every way out.
    virtual void Terminado(Currency pTefSomaDesconto) = 0;
};

class TFecharVendaPagamentosDaVenda : public TFecharVendaPagamentos {
public:
    // pPerguntas asks over pChamadoPeloForm; pInformacoes tells over the window in front. The installments window
    // is none while it is not made; pVendasAberta: a give-up cancels the saved sale.
    TFecharVendaPagamentosDaVenda(TForm* pChamadoPeloForm, core::TPerguntas& pPerguntas,
                                  core::TPerguntas& pInformacoes, pagamentos::TTefDedicado* pTef,
                                  const std::string& pPedido, bool pVendasAberta, Currency pBonusPorProdutoLiquido,
                                  const TFecharVendaControles& pControles, const TFecharVendaCamposEstado& pEstado,
                                  TFecharVendaPagamentosTela& pTela, TFecharVendaParcelasDosPagamentos* pParcelas);
    ~TFecharVendaPagamentosDaVenda() override;

    // The road (Executar); a card sale that did not go through is marked for the OK flow's message.
    bool ProcessaPagamentos(std::string& pReciboCompactado);

protected:
    // The subtotal takes this road's TEF discounts.
    bool IniciaFechaCupom() override;
    void Informar(const std::string& pTexto, int pLargura, int pAltura) override;
    bool ParcelasMostrarDeNovo(const std::string& pParcela) override;
    void CancelarClicar() override { m_tela.CancelarClicar(); }
    void AguardeFechar() override { core::Aguarde_Exibir(false); }
    void MensagemPainel(const std::string& pTexto) override { m_tela.MensagemPainel(pTexto); }
    void MensagemTefFechar() override { m_tela.MensagemTefFechar(); }
    void HabilitaFechaVenda(bool pStatus) override { m_tela.HabilitaFechaVenda(pStatus); }
    void TelaFrente() override;
    void CupomRece01Atualizar(const TParcelaLinha& pLinha) override;
    void ParcelaFechar(const std::string& pParcela) override;
    void ParcelaMarcar(const std::string& pParcela) override;
    TRece01Venda Rece01Venda() override;
    bool VendaCancelar() override;
    bool LinkComprovante(const TParcelaLinha& pPagamento, const std::string& pCodigo, std::string& pTexto) override;
    bool FechaCupomNovo(const std::string& pForma, Currency pValor) override;
    bool ComprovantesTefImprimir(std::string& pReciboCompactado) override;
    void SlipsAposPagamentos(bool pComVale) override;
    bool SlipsNFCe() override;
    void SlipsFimComum(bool pComVale) override;
    bool FidelidadeBonusUsado() override { return m_tela.FidelidadeBonusUsado(); }
    bool ConveniosVendaConfirmar() override;
    bool ConveniosRecibos() override;

private:
    void Ler();

    core::TPerguntas& m_informacoes;
    Currency m_bonusPorProdutoLiquido;
    const TFecharVendaControles& m_controles;
    const TFecharVendaCamposEstado& m_estado;
    TFecharVendaPagamentosTela& m_tela;
    TFecharVendaParcelasDosPagamentos* m_parcelas;
    bool m_valeImpresso = false;
};

} // namespace fechamento
