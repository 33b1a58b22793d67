// uFecharVendaPagamentosDaVenda.cpp - the payments of the full closing's saved sale (see the header).
#include "fechamento/uFecharVendaPagamentosDaVenda.h"
#include "fechamento/uFecharVendaCamposTela.h"
#include "fechamento/uFecharVendaConvenios.h"
#include "fechamento/uFecharVendaCupomTela.h"
#include "fechamento/uFecharVendaRecibos.h"
#include "fechamento/uFecharVendaRecibosDaVenda.h"
#include "fechamento/uFecharVendaSessao.h"
#include "fiscal/uDmEcf.h"
#include "shell/uDMMaster.h"
#include "shell/uSessao.h"
#include "vendas/uFrmVendas.h"

namespace fechamento {

namespace {

// The station's, the screen's and the installments window's values the payments read.
TFecharVendaPagamentosDados Dados(pagamentos::TTefDedicado* pTef, const std::string& pPedido, bool pVendasAberta,
                                  const TFecharVendaControles& pControles,
                                  const TFecharVendaParcelasDosPagamentos* pParcelas)
{
    // Each source is laid over the one before: the station's settings, then the arguments, then
    // the installments window. The screen's controls are read last, so whatever that call writes
    // into d stands over the earlier values.
    TFecharVendaPagamentosDados d = PagamentosDados_DaEstacao();
    d.VendasAberta = pVendasAberta;
    // With no TEF manager the tag is 0, which the payments take as no folder chosen by the client.
    d.TefTag = pTef ? int(pTef->Tag()) : 0;
    d.Pedido = pPedido;
    d.NumeroCupom = vNumDocFiscal;
    // Without an installments window TipoDocTroca keeps the station's value and so does TiposDoc,
    // the list by which a payment's description finds its document code.
    if (pParcelas) {
        d.TipoDocTroca = pParcelas->PagamentosTipoDocTroca();
        d.TiposDoc = pParcelas->PagamentosTiposDoc();
    }
    FecharVenda_PagamentosLer(pControles, d);
    return d;
}

} // namespace

// The base takes its data while no member of this class exists yet, which is why Dados is a free
// function fed only from the arguments. The values are a snapshot: a coupon number assigned later
// does not reach m_dados.NumeroCupom. pParcelas may be null, and the methods that use it check for
// that.
TFecharVendaPagamentosDaVenda::TFecharVendaPagamentosDaVenda(
    TForm* pChamadoPeloForm, core::TPerguntas& pPerguntas, core::TPerguntas& pInformacoes,
    pagamentos::TTefDedicado* pTef, const std::string& pPedido, bool pVendasAberta, Currency pBonusPorProdutoLiquido,
    const TFecharVendaControles& pControles, const TFecharVendaCamposEstado& pEstado,
    TFecharVendaPagamentosTela& pTela, TFecharVendaParcelasDosPagamentos* pParcelas)
    : TFecharVendaPagamentos(pChamadoPeloForm, pPerguntas, pTef,
                             Dados(pTef, pPedido, pVendasAberta, pControles, pParcelas)),
      m_informacoes(pInformacoes), m_bonusPorProdutoLiquido(pBonusPorProdutoLiquido), m_controles(pControles),
      m_estado(pEstado), m_tela(pTela), m_parcelas(pParcelas)
{
    Ler();
}

// Reporting from the destructor hands the TEF discount to the screen on every way out, an EAbort
// from Executar included. The screen must therefore outlive this object.
TFecharVendaPagamentosDaVenda::~TFecharVendaPagamentosDaVenda() { m_tela.Terminado(TefSomaDesconto); }

bool TFecharVendaPagamentosDaVenda::ProcessaPagamentos(std::string& pReciboCompactado)
{
    // CartaoNaoEfetuado becomes true only when the payments failed and a card was involved; a
    // failure without a card writes false. An EAbort leaves the method before the flag is written,
    // so it keeps its earlier value.
    const bool r = Executar(pReciboCompactado);
    vFecharVenda.CartaoNaoEfetuado = !r && VendaComCartao;
    return r;
}

void TFecharVendaPagamentosDaVenda::Ler()
{
    if (m_parcelas)
        m_parcelas->PagamentosLer(Pagamentos, Parcelas);
}

void TFecharVendaPagamentosDaVenda::Informar(const std::string& pTexto, int pLargura, int pAltura)
{
    if (m_parcelas)
        m_parcelas->Frente();
    m_informacoes.Informacao(pTexto, {pLargura, pAltura});
}

bool TFecharVendaPagamentosDaVenda::ParcelasMostrarDeNovo(const std::string&)
{
    // The rows as the cashier left them, in one step.
    const auto regravar = [this](const std::vector<TFecharVendaParcela>& p) {
        // Handed to the window as a callback, so that the rows go through the sale's own
        // transaction under the current header. It captures this and is meant for use during the
        // call below.
        return Rece01_Regravar(shell::DMMaster->IBCTransaction_Venda, m_tela.Cabecalho(), m_dados.Pedido, p);
    };
    // Having no window counts as a failure, the same answer as rows that could not be written;
    // Pagamentos and Parcelas then stay as they were.
    if (!m_parcelas || !m_parcelas->PagamentosMostrarDeNovo(m_form, m_bonusPorProdutoLiquido, regravar))
        return false;
    // The cashier may have changed the rows, so both lists are loaded again before the caller goes
    // on with them.
    Ler();
    return true;
}

void TFecharVendaPagamentosDaVenda::TelaFrente()
{
    // The closing's own screen comes forward only when there is no installments window or it
    // reports that it is not visible.
    if (!m_parcelas || !m_parcelas->FrenteSeVisivel())
        m_tela.TelaFrente();
}

void TFecharVendaPagamentosDaVenda::CupomRece01Atualizar(const TParcelaLinha& pLinha)
{
    if (TVirtualTable* c = m_tela.CupomRece01())
        CupomRece01_TefAtualizar(*c, pLinha);
}

void TFecharVendaPagamentosDaVenda::ParcelaFechar(const std::string& pParcela)
{
    if (m_parcelas)
        m_parcelas->PagamentoFechar(pParcela, Parcelas);
}

void TFecharVendaPagamentosDaVenda::ParcelaMarcar(const std::string& pParcela)
{
    if (m_parcelas)
        m_parcelas->ParcelaMarcar(pParcela);
}

TRece01Venda TFecharVendaPagamentosDaVenda::Rece01Venda()
{
    TRece01Venda v = Rece01Venda_DoCabecalho(m_tela.Cabecalho(), m_dados.Pedido);
    // The header's multiple-condition flag holds only for a sale without an installments window.
    if (m_parcelas)
        v.CondicaoMultipla = false;
    return v;
}

bool TFecharVendaPagamentosDaVenda::VendaCancelar()
{
    // Created on first need and owned by Application, so the data module outlives this object and
    // later calls find it already there.
    if (!fiscal::DmEcf)
        fiscal::DmEcf = NovoForm<fiscal::TDmEcf>(Application);
    // The till's last sale decides which order is cancelled. If it is empty and m_dados.Pedido is
    // "1234", order 1234 is cancelled, and the comparison at the end finds "" different from
    // "1234" and clears nothing.
    std::string pedido = m_tela.UltimaVenda();
    if (pedido.empty())
        pedido = m_dados.Pedido;
    // The header as closed before it is cancelled; a write that failed was told, and the sale is cancelled from
    // the type its save gave it.
    Pedi01TipoFinal_Gravar(shell::DMMaster->IBCTransaction_Venda, m_tela.Cabecalho(), m_dados.Pedido);
    // A refused cancellation returns before the last sale is cleared, so the till still points at
    // the order that stands.
    if (!fiscal::DmEcf->DbPedi01_CancelarVendaTotal(m_form, shell::DMMaster->executa, true, shell::vCodUsr, "",
                                                     "CANCELADO PELO TEF", pedido,
                                                     shell::DMMaster->IBCTransaction_Venda))
        return false;
    // A cancelled sale is no last sale of the till.
    if (m_tela.UltimaVenda() == pedido)
        m_tela.UltimaVendaLimpar();
    return true;
}

bool TFecharVendaPagamentosDaVenda::LinkComprovante(const TParcelaLinha& p, const std::string& pCodigo,
                                                    std::string& pTexto)
{
    return TipoDoc_LinkComprovante(m_form, m_perguntas, m_dados.Loja, m_dados.Pedido, p.Parcela, pCodigo, p.Valor,
                                   pTexto);
}

bool TFecharVendaPagamentosDaVenda::IniciaFechaCupom()
{
    // TefSomaDesconto enters the coupon's discount as it stands at this moment; an amount added to
    // it afterwards would not be in this subtotal.
    return FecharVendaCupom_Subtotalizar(
        m_perguntas, FecharVendaCupomTela_Desconto(m_controles, m_estado, TefSomaDesconto, vTrocaNoCupom),
        CupomItensRegistrados);
}

bool TFecharVendaPagamentosDaVenda::FechaCupomNovo(const std::string& pForma, Currency pValor)
{
    return FecharVendaCupom_Pagar(m_perguntas, FecharVendaCupomTela_Pagamento(m_controles, m_estado, m_dados.Pedido,
                                                                              pForma, pValor, m_tela.TrocaValor()));
}

bool TFecharVendaPagamentosDaVenda::ComprovantesTefImprimir(std::string& pReciboCompactado)
{
    // The document number is read from vNumDocFiscal at the time of printing, not from the copy
    // taken at construction.
    return FecharVendaTef_ComprovantesImprimir(m_form, m_perguntas, Lista(),
                                               FecharVendaCupomTela_Tef(m_dados.Pedido, vNumDocFiscal),
                                               m_tela.UsaRelatorioGerencial(), pReciboCompactado);
}

// On a fiscal-printer station the OK flow closes the coupon and prints these slips after it.
void TFecharVendaPagamentosDaVenda::SlipsAposPagamentos(bool pComVale)
{
    if (m_dados.FiscalPrinter)
        return;
    // Remembered for SlipsFimComum, which would otherwise print the voucher again. With true here
    // and true there it is printed once, by this method; with false here and true there, at the
    // end.
    m_valeImpresso = pComVale;
    if (pComVale)
        m_tela.Vale(m_dados.NumeroCupom);
    m_tela.DevolucaoConsignado();
    m_tela.Troca(m_dados.NumeroCupom);
    m_tela.VlConcedido(m_dados.NumeroCupom);
}

bool TFecharVendaPagamentosDaVenda::SlipsNFCe()
{
    // This slip decides over the rest: when it answers false, the bonus, gift coupon, boleto and
    // gift vouchers are not attempted.
    if (!m_tela.CartaoValePresente())
        return false;
    TFecharVendaRecibosDaVenda(m_form, m_controles, m_estado, m_dados.Pedido)
        .BonusImprimir(m_dados.NumeroCupom, m_bonusPorProdutoLiquido, m_dados.TotalLiquido);
    m_tela.CupomPresente();
    m_tela.Boleto();
    m_tela.ValesPresente();
    return true;
}

void TFecharVendaPagamentosDaVenda::SlipsFimComum(bool pComVale)
{
    if (m_dados.FiscalPrinter)
        return;
    // Only the voucher depends on pComVale and on the earlier print; the Crediario slip below is
    // called in either case.
    if (pComVale && !m_valeImpresso)
        m_tela.Vale(m_dados.NumeroCupom);
    m_tela.Crediario();
}

bool TFecharVendaPagamentosDaVenda::ConveniosVendaConfirmar()
{
    // The program is told of the sale with its fiscal document: the coupon's number, or the NFC-e's key.
    return FecharVenda_ConveniosVendaConfirmar(m_form, vendas::frmVendas,
                                               {m_dados.Pedido, m_dados.NumeroCupom, m_tela.NFeChave()});
}

bool TFecharVendaPagamentosDaVenda::ConveniosRecibos()
{
    return FecharVenda_ConveniosRecibos(m_form, m_dados.NumeroCupom);
}

} // namespace fechamento
