// uFecharVendaDocumento.cpp
#include "fechamento/uFecharVendaDocumento.h"
#include "fechamento/uFecharVendaLeitura.h"
#include "fechamento/uFecharVendaRapidoCfop.h"
#include "fechamento/uFecharVendaRapidoFinalizar.h"
#include "fechamento/uFecharVendaRapidoLeitura.h"
#include "core/biblioteca.h"
#include <algorithm>
#include "plataforma/sistema/SysUtils.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uLojaParametros.h"
#include "vendas/uVendasCupomTabelas.h"

namespace fechamento {

TNFCeVenda FecharVenda_DocumentoVenda(const TFecharVendaControles& c, const TFecharVendaSessao& pSessao,
                                      const TFecharVendaDocumentoCampos& pCampos)
{
    TNFCeVenda v;
    // Reads the screen's controls into the sale first, so the session and field values assigned
    // below have the last word.
    FecharVendaLeitura_Documento(c, pCampos.Acrescimo, v);
    v.Pedido = pSessao.Cabecalho.Pedido;
    v.Loja = shell::vCfg_LOJA;
    v.Area = pSessao.OK.Area;
    v.CreditoTroca = pCampos.CreditoTroca;
    // The returned items listed on the closing (or by the sales screen through the list's routines).
    v.TrocaVlr = pCampos.TrocaVlr;
    // What the customer's IE caption shows.
    v.ClienteIsento = UpperCase(Trim(pCampos.Inscricao)) == "ISENTO";
    return v;
}

TNFCeVenda DocumentoFiscal_Venda(const TFecharVendaControles& c, const TFecharVendaCamposEstado& e,
                                 const TFecharVendaSessao& pSessao, Currency pTrocaVlr)
{
    // The braces fill the fields by position: surcharge flag, return credit, exchange value,
    // registration. The two amounts sit side by side, and swapping them would still compile.
    return FecharVenda_DocumentoVenda(c, pSessao, {e.vLblAcrecDesc == "Acrescimo", e.vCreditoTrocaDesconto, pTrocaVlr,
                                                   e.vTmpClie01.Inscr});
}

TFecharVendaEmissaoDados FecharVendaEmissao_Dados(const TFecharVendaControles& c, const TFecharVendaCamposEstado& e,
                                                  const TFecharVendaSessao& pSessao, Currency pTrocaVlr,
                                                  TFecharVendaDocumentoFiscal pDocumento, TDataSet& pItens,
                                                  std::vector<TNFCeParcela> pParcelas, bool pVariosPedidos)
{
    TFecharVendaEmissaoDados d;
    // The customer's CNPJ/CPF takes part in choosing between NF-e and NFC-e, so e.vTmpClie01 must
    // already hold this sale's customer.
    d.NFe = NFCeGravar_NFePrint(shell::vCfg_NFCe, e.vTmpClie01.CnpjCpf());
    d.Itens = NFCeItens_DaTabela(pItens);
    d.Parcelas = std::move(pParcelas);
    d.Venda = DocumentoFiscal_Venda(c, e, pSessao, pTrocaVlr);
    // Only a SAT document or a sale of several orders takes the tax text from the screen state
    // here; in other cases the field stays as DocumentoFiscal_Venda left it.
    if (pDocumento == fdfSAT || pVariosPedidos)
        d.Venda.TextoOlhoImposto = e.vMsgECF_MovDeOlhoNoImposto;
    return d;
}

// Refills the temporary tables kept in e from the sales screen, then lets FecharVendaEmissao_Dados
// turn them into the emission's values. The tables are therefore changed by the call, even though
// the result is returned by value.
TFecharVendaEmissaoDados FecharVendaEmissao_DaTela(const TFecharVendaControles& c, TFecharVendaCamposEstado& e,
                                                   const TFecharVendaSessao& pSessao, Currency pTrocaVlr,
                                                   TFecharVendaDocumentoFiscal pDocumento,
                                                   const vendas::TCupomFiscal* pCupom, TMemDataSet* pRece01,
                                                   bool pVariosPedidos)
{
    const std::string& pedido = pSessao.Cabecalho.Pedido;
    // For an NFS-e the item table is used as the caller left it. For the other documents it is
    // rebuilt, and emptied first so that a second attempt does not list the items twice; without a
    // coupon it stays empty.
    if (pDocumento != fdfNFSe) {
        e.vTmpMovi01.EmptyDataSet();
        if (pCupom)
            vendas::CupomTabelas_Movi01DoCupom(*pCupom, e.vTmpMovi01, pedido);
    }
    std::vector<TNFCeParcela> parcelas;
    // The instalments follow the document: NFC-e copies them through vTmpRece01, SAT reads pRece01
    // directly, and any other kind gets an empty list.
    if (pDocumento == fdfNFCe) {
        e.vTmpRece01.EmptyDataSet();
        // Both sources are required; if either is null the emptied table yields no instalments.
        if (pCupom && pRece01)
            vendas::CupomTabelas_Rece01DasParcelas(*pRece01, e.vTmpRece01, pedido);
        parcelas = NFCeParcelas_DaTabela(e.vTmpRece01);
    } else if (pDocumento == fdfSAT && pRece01) {
        parcelas = SATParcelas_DaTabela(*pRece01);
    }
    return FecharVendaEmissao_Dados(c, e, pSessao, pTrocaVlr, pDocumento, e.vTmpMovi01, std::move(parcelas),
                                    pVariosPedidos);
}

TNFCeEmissao FecharVendaNFCe_Emissao(bool pNFe, const std::string& pNumNota, TDataSet& pItens, TDataSet& pRece01,
                                     const std::vector<Currency>* pPrecosGravados, TNFCeVenda pVenda)
{
    TNFCeEmissao e;
    e.NFe = pNFe;
    e.NumNota = pNumNota;
    e.Itens = NFCeItens_DaTabela(pItens);
    e.Parcelas = NFCeParcelas_DaTabela(pRece01);
    // Saved prices are paired with items by position, so they are used only when the counts agree.
    // Three prices for four items are ignored as a whole rather than shifted onto the wrong lines.
    if (pPrecosGravados && pPrecosGravados->size() == e.Itens.size())
        for (size_t i = 0; i < e.Itens.size(); ++i)
            e.Itens[i].PrecoGravado = (*pPrecosGravados)[i];
    e.Venda = std::move(pVenda);
    return e;
}

void FecharVendaNFCe_Respostas(const TNFCeEmissao& e, std::string& pNumDocumento, std::string& pArqDFePdf,
                               std::string& pNFeChave)
{
    // The document number is replaced only when a number came back and the document is not an
    // NF-e; otherwise the caller's earlier number stays. The PDF path and the key below are
    // overwritten even with empty text.
    if (!e.Numero.empty() && !e.NFe)
        pNumDocumento = e.Numero;
    pArqDFePdf = e.ArqDFePdf;
    pNFeChave = e.NFeChave;
}

TSATEmissao FecharVendaSAT_Emissao(TNFCeVenda pVenda, TDataSet& pItens, std::vector<TNFCeParcela> pParcelas,
                                   TIBCQuery* pConsulta)
{
    TSATEmissao e;
    e.Venda = std::move(pVenda);
    e.Itens = NFCeItens_DaTabela(pItens);
    e.Parcelas = std::move(pParcelas);
    // Only the pointer is handed over, so the query must outlive the use of the returned emission.
    e.Consulta = pConsulta;
    return e;
}

bool FecharVendaSAT_Destinatario(TIBCQuery& pConsulta, TNFCeVenda pVenda, const std::string& pCodClie,
                                 std::string& pNome, std::string& pDocumento, bool& pEmpresa)
{
    // pVenda is a copy, so putting another customer in it for the lookup does not touch the
    // caller's sale.
    pVenda.CodClie = Trim(pCodClie);
    TSATDestinatario d;
    const bool r = SAT_DestinatarioCarregar(pConsulta, pVenda, d);
    // The three answers are filled whatever the result, so the caller must look at the return
    // value before using them.
    pNome = d.Nome;
    pDocumento = d.Documento;
    pEmpresa = d.Empresa;
    return r;
}

TNFCeRapidoVenda FecharVendaRapido_DocumentoVenda(TNFCeVenda pVenda, const std::string& pTextoOlhoImposto,
                                                  const vendas::TCupomTotais* pTotais)
{
    TNFCeRapidoVenda r;
    r.Venda = std::move(pVenda);
    r.Venda.TextoOlhoImposto = pTextoOlhoImposto;
    // Without the coupon's totals these fields keep the defaults of TNFCeRapidoVenda.
    if (pTotais) {
        r.TotalDaQtLnSoNormal = pTotais->TotalDaQtLnSoNormal;
        r.TotalDaQtLnSoPromo = pTotais->TotalDaQtLnSoPromo;
        r.TotalDaQtLnBrinde = pTotais->TotalDaQtLnBrinde;
        r.TotalDoCupomSoNormal = pTotais->TotalDoCupomSoNormal;
        r.TotalDoCupom = pTotais->TotalDoCupom;
    }
    return r;
}

std::string FecharVenda_OlhoImpostoTexto(nfe::TOlhoNoImposto* pOlho, const std::string& pPedido, TDataSet* pPedidos)
{
    std::string texto;
    // The store number is held within 0 to 60 before it indexes the table: 75 reads entry 60 and
    // -1 reads entry 0. This runs even when pOlho is null and the text will be empty.
    const std::string uf = shell::vLoja01_UF.at(size_t(std::clamp(shell::vCfg_LojaNum, 0, 60)));
    if (pOlho) {
        // A list of orders takes precedence, and pPedido is then ignored.
        if (!pPedidos)
            pOlho->OlhoImposto_PedidoTexto(pPedido, uf, true, texto);
        else
            pOlho->OlhoImposto_PedidosTexto(*pPedidos, uf, true, texto);
    }
    return texto;
}

TNFCeVenda FecharVendaRapido_SATVenda(TNFCeVenda pVenda, const std::string& pRecibo, core::TPerguntas& pPerguntas,
                                      shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    pVenda.ReciboCompactado = pRecibo;
    // The callback holds references to both objects, so they must live as long as the returned
    // sale or any copy of it that may still call it.
    pVenda.CpfIncluir = [&pPerguntas, &pCpfNaNota](const std::string& pCpf, Currency pTotal) {
        return CpfNaNota(pPerguntas, pCpf, pCpfNaNota, pTotal);
    };
    return pVenda;
}

TNFCeVenda DocumentoFiscal_Venda(const TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                 bool pTelaVendasAberta)
{
    // The exchange value comes from the quick closing's own state, while the rest is read into a
    // session value first.
    return DocumentoFiscal_DaSessao(FecharVendaRapido_SessaoLer(c, e, pTelaVendasAberta), e.vTroca_Vlr);
}

bool FecharVendaRapido_SATGravar(core::TPerguntas& pPerguntas, core::TPerguntas& pPerguntasCpf,
                                 const TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                 bool pTelaVendasAberta, TDataSet& pItens, TDataSet& pRece01, TIBCQuery& pConsulta,
                                 std::string& pReciboCompactado, shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    TNFCeVenda venda = FecharVendaRapido_SATVenda(DocumentoFiscal_Venda(c, e, pTelaVendasAberta), pReciboCompactado,
                                                  pPerguntasCpf, pCpfNaNota);
    // Cleared before the emission, so that an exception on the way does not leave the path of a
    // previous document behind.
    e.vArqDFePdf.clear();
    // The sale is moved into the emission; venda must not be read after this line.
    TSATEmissao s = FecharVendaSAT_Emissao(std::move(venda), pItens, NFCeParcelas_DaTabela(pRece01), &pConsulta);
    // Two question channels are in play: pPerguntasCpf serves the CPF questions here and in the
    // sale's callback, pPerguntas the emission itself.
    s.Perguntar = CpfNaNota_Pergunta(pPerguntasCpf);
    const bool r = FecharVendaSAT_Gravar(pPerguntas, s, pReciboCompactado, pCpfNaNota);
    e.vArqDFePdf = s.ArqDFePdf;
    return r;
}

bool FecharVendaRapido_NFCeDasTabelas(TForm* pForm, const TFecharVendaRapidoControles& c,
                                      TFecharVendaRapidoEstado& e, const TFecharVendaRapidoDocumentoTela& pTela,
                                      TDataSet& pItens, TDataSet& pRece01, int pNumNota,
                                      std::string& pReciboCompactado, shell::TFrmVenda_CpfNaNota& pCpfNaNota)
{
    // A note number of 0 or less is passed as empty text. The sale inside the emission is left
    // blank because it travels separately in venda below.
    TNFCeEmissao emissao =
        FecharVendaNFCe_Emissao(NFCeGravar_NFePrint(shell::vCfg_NFCe, e.vTmpClie01.CnpjCpf()),
                                pNumNota > 0 ? std::to_string(pNumNota) : "", pItens, pRece01, nullptr, {});
    // Must come before the sale is built, which takes this text; it also stays in e after the
    // call.
    e.vMsgECF_MovDeOlhoNoImposto = FecharVenda_OlhoImpostoTexto(pTela.Olho, e.FPedido, pTela.Pedidos);
    const TNFCeRapidoVenda venda = FecharVendaRapido_DocumentoVenda(
        DocumentoFiscal_Venda(c, e, pTela.Aberta), e.vMsgECF_MovDeOlhoNoImposto, pTela.Totais);
    core::TCursorEspera espera;
    const bool r = FecharVendaRapido_NFCeGravar(pForm, venda, emissao, pReciboCompactado, pCpfNaNota);
    // Copied back even when the emission failed, so e shows what this attempt returned.
    FecharVendaNFCe_Respostas(emissao, e.vNumDocumentoVenda, e.vArqDFePdf, e.vNFeChave);
    return r;
}

} // namespace fechamento
