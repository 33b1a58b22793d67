// uFecharVendaDocumento.h - the document step of both closings on values: the sale's key is the model's order
// (TFecharVendaSessao::Cabecalho.Pedido, one name to the NOTA01 row), the items and installments the screen read,
// and the document's answers kept back on the model's OK state. The screens only read their tables and fields into
// these calls and show nothing of their own.
#pragma once
#include "fechamento/uFecharVendaCampos.h"
#include "fechamento/uFecharVendaControles.h"
#include "fechamento/uFecharVendaEmissao.h"
#include "fechamento/uFecharVendaNFCe.h"
#include "fechamento/uFecharVendaRapidoControles.h"
#include "fechamento/uFecharVendaRapidoEstado.h"
#include "fechamento/uFecharVendaRapidoNFCe.h"
#include "fechamento/uFecharVendaSAT.h"
#include "fechamento/uFecharVendaSessao.h"
#include "plataforma/dados/dataset.h"
#include "nfe/uOlhoNoImposto.h"
#include "vendas/uCupomFiscal.h"
#include <string>
#include <vector>

namespace fechamento {

// The full closing's fields the document reads, with the model's order and the station's store.
struct TFecharVendaDocumentoCampos {
    bool Acrescimo = false; // the discount field holds a surcharge
    Currency CreditoTroca;  // the return credit used as the discount
    Currency TrocaVlr;      // the returned items listed on the closing
    std::string Inscricao;  // the customer's IE as its caption shows it
};
TNFCeVenda FecharVenda_DocumentoVenda(const TFecharVendaControles& c, const TFecharVendaSessao& pSessao,
                                      const TFecharVendaDocumentoCampos& pCampos);

// The closing's fields both fiscal documents read: its controls, its kept values and the exchange it lists.
TNFCeVenda DocumentoFiscal_Venda(const TFecharVendaControles& c, const TFecharVendaCamposEstado& e,
                                 const TFecharVendaSessao& pSessao, Currency pTrocaVlr);
// The document's values of the full closing of the item table pItens and the installments pParcelas: its fields,
// the approximate-tax text on every CF-e and on an NFC-e of the orders grouped on the sales screen (pVariosPedidos).
TFecharVendaEmissaoDados FecharVendaEmissao_Dados(const TFecharVendaControles& c, const TFecharVendaCamposEstado& e,
                                                  const TFecharVendaSessao& pSessao, Currency pTrocaVlr,
                                                  TFecharVendaDocumentoFiscal pDocumento, TDataSet& pItens,
                                                  std::vector<TNFCeParcela> pParcelas, bool pVariosPedidos);
// ... once the payments are taken: the sales screen's coupon pCupom (none without that screen) and, for an NFC-e,
// the installments window's rows pRece01 (with the card answers; none without that window) copied into the
// closing's coupon tables as the documents read them; the CF-e takes the window's rows as they are.
TFecharVendaEmissaoDados FecharVendaEmissao_DaTela(const TFecharVendaControles& c, TFecharVendaCamposEstado& e,
                                                   const TFecharVendaSessao& pSessao, Currency pTrocaVlr,
                                                   TFecharVendaDocumentoFiscal pDocumento,
                                                   const vendas::TCupomFiscal* pCupom, TMemDataSet* pRece01,
                                                   bool pVariosPedidos);

// The NFC-e (or the company customer's NF-e) of the tables the screen filled: its number when positive, the items'
// prices the save wrote (a benefit-program line's raised price) when one per item is given.
TNFCeEmissao FecharVendaNFCe_Emissao(bool pNFe, const std::string& pNumNota, TDataSet& pItens, TDataSet& pRece01,
                                     const std::vector<Currency>* pPrecosGravados, TNFCeVenda pVenda);
// The document's answers as the closing keeps them: the number drawn for an NFC-e, its PDF and its key.
void FecharVendaNFCe_Respostas(const TNFCeEmissao& e, std::string& pNumDocumento, std::string& pArqDFePdf,
                               std::string& pNFeChave);

// The CF-e of the screen's items with the installments as the closing reads them.
TSATEmissao FecharVendaSAT_Emissao(TNFCeVenda pVenda, TDataSet& pItens, std::vector<TNFCeParcela> pParcelas,
                                   TIBCQuery* pConsulta);
// The CF-e's recipient of customer pCodClie for the sale's fields.
bool FecharVendaSAT_Destinatario(TIBCQuery& pConsulta, TNFCeVenda pVenda, const std::string& pCodClie,
                                 std::string& pNome, std::string& pDocumento, bool& pEmpresa);

// The quick closing's document fields with the approximate-tax text and the sales screen's figures (none without
// that screen).
TNFCeRapidoVenda FecharVendaRapido_DocumentoVenda(TNFCeVenda pVenda, const std::string& pTextoOlhoImposto,
                                                  const vendas::TCupomTotais* pTotais);

// The approximate-tax text of the order, or of every order of pPedidos when the sales screen holds more than one;
// empty without the calculation.
std::string FecharVenda_OlhoImpostoTexto(nfe::TOlhoNoImposto* pOlho, const std::string& pPedido, TDataSet* pPedidos);

// The quick closing's CF-e fields with the receipts' text; the CPF question through pPerguntas, asked once and its
// answer kept in pCpfNaNota.
TNFCeVenda FecharVendaRapido_SATVenda(TNFCeVenda pVenda, const std::string& pRecibo, core::TPerguntas& pPerguntas,
                                      shell::TFrmVenda_CpfNaNota& pCpfNaNota);
// The quick closing's fields both fiscal documents read (pTelaVendasAberta: the sales screen that handed the sale
// in is open).
TNFCeVenda DocumentoFiscal_Venda(const TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                 bool pTelaVendasAberta);
// The quick closing's CF-e of its work tables (the CPF question through pPerguntasCpf); its extract in e.vArqDFePdf.
bool FecharVendaRapido_SATGravar(core::TPerguntas& pPerguntas, core::TPerguntas& pPerguntasCpf,
                                 const TFecharVendaRapidoControles& c, TFecharVendaRapidoEstado& e,
                                 bool pTelaVendasAberta, TDataSet& pItens, TDataSet& pRece01, TIBCQuery& pConsulta,
                                 std::string& pReciboCompactado, shell::TFrmVenda_CpfNaNota& pCpfNaNota);

// What the quick closing's NFC-e takes of the sales screen: open or not, its coupon's figures, the orders grouped on
// it (when more than one, with the approximate-tax calculation) and that calculation.
struct TFecharVendaRapidoDocumentoTela {
    bool Aberta = false;
    const vendas::TCupomTotais* Totais = nullptr;
    TDataSet* Pedidos = nullptr;
    nfe::TOlhoNoImposto* Olho = nullptr;
};
// The quick closing's NFC-e (an NF-e for a company customer) of its work tables: pNumNota above 0 its number, else
// one drawn; the approximate-tax text, the number drawn, the PDF and the key kept in e.
bool FecharVendaRapido_NFCeDasTabelas(TForm* pChamadoPeloForm, const TFecharVendaRapidoControles& c,
                                      TFecharVendaRapidoEstado& e, const TFecharVendaRapidoDocumentoTela& pTela,
                                      TDataSet& pItens, TDataSet& pRece01, int pNumNota,
                                      std::string& pReciboCompactado, shell::TFrmVenda_CpfNaNota& pCpfNaNota);

} // namespace fechamento
