// uFecharVendaNFCeConteudo.h - the NFC-e of a saved sale filled group by group (identification, issuer, recipient,
// items with their taxes, totals, transport, payments, technical responsible, additional text) from the sale's
// items, installments and closing fields; each sold line's tax figures written back to its MOVI01 row in the
// sale transaction.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dfe/NFe.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>
#include <vector>

namespace fechamento {

// One row of the sale's item table (vTmpMovi01).
struct TNFCeItem {
    std::string Tipo = "1";  // "1" sold, "5" returned
    int NroItem = 0;         // the line's MOVI01 key with the order, store and type
    std::string CodProd, Numero, CodBarra, Descr, Un, Ncm, Cest, SitTrib;
    double Qtdade = 0;
    Currency Preco;         // net unit price
    Currency PrecoBruto;    // list unit price
    Currency PrecoTotal;
    // The unit price the item's MOVI01 row was written with (a benefit-program line's raised price); 0: Preco.
    Currency PrecoGravado;
    bool Pro = false;       // promotional line
    double Icmi = 0, ProdIcm = 0, IcmReducao = 0, TaxaFcp = 0;
};

// One row of the sale's installment table (vTmpRece01).
struct TNFCeParcela {
    Currency Valor;
    TDateTime Vencimento = 0;
    std::string Descricao, TefTipoDaTransacao, TefNomeBandeiraCartao, Retorno30;
    std::string CredenciadoraCnpj = std::string();  // the card acquirer of the payment
};

// The rows of the coupon tables.
std::vector<TNFCeItem> NFCeItens_DaTabela(TDataSet& pItens);
std::vector<TNFCeParcela> NFCeParcelas_DaTabela(TDataSet& pParcelas);

// The closing's fields the document reads.
struct TNFCeVenda {
    std::string Pedido, Loja, CodClie, Vendedor, Area;
    Currency Desconto;            // negative: a surcharge
    Currency CreditoTroca, MarketingDesconto, Frete, VrPago, Troco, TotalLiquido;
    Currency TrocaVlr;            // the exchange value
    bool ClienteIsento = false;   // the customer's IE caption says "ISENTO"
    std::string ReciboCompactado; // card receipts, at the end of the additional text
    std::string TextoOlhoImposto; // the approximate-tax text of the order
    // Whether the customer's CPF goes on the document for the sale total (asked at most once per sale).
    std::function<bool(const std::string& pCpf, Currency pTotal)> CpfIncluir;
};

// The typed customer with the recipient's columns; left joins: a customer without a known UF or city is read too.
bool NFCe_ClienteAbrir(TIBCQuery& pQuery, const std::string& pCodClie);

// The sale-level figures of the items.
struct TNFCeFiguras {
    Currency TotalItens, TotalTrocas, Desconto, DescontoSemTrocas, Acrescimo, Frete, Troco;
};
TNFCeFiguras NFCe_Figuras(const TNFCeVenda& pVenda, const std::vector<TNFCeItem>& pItens);

// The item's codes: cProd (its valid barcode, else product and number), cEAN and cEANTrib (the barcode only with a
// GS1 prefix, else "SEM GTIN"), xProd, the unit's abbreviation ("UN" when unknown) and NCM.
void NFCe_ItemIdentificar(const TNFCeItem& pItem, dfe::TProd& pProd);

// The line's CST (CSOSN in a Simples Nacional store) without origin, as the document writes it.
std::string NFCe_ItemCst(const std::string& pSitTrib, bool pIsento, const std::string& pLoja, int pRegime);

// The groups both closings share.
struct TNFCeLoja {
    std::string Cnpj, IE, Razao, Fone, Cep, Endereco, Numero, Bairro, CodCida, Cidade, UF, ObsEcf, CodUf;
};
bool NFCe_LojaLer(TIBCQuery& pQuery, const std::string& pLoja, TNFCeLoja& pLojaDados);
dfe::TpcnCRT NFCe_Crt(int pRegime);
// A new document with identification (cNF left 0) and issuer for the store and number.
void NFCe_Cabecalho(const TNFCeLoja& pLoja, int pRegime, const std::string& pNumero, dfe::TNFe& pNFe);
// The recipient record of a sale's customer.
struct TNFCeDestinatario {
    std::string Nome, Documento;  // CNPJ, else the CPF when it goes on the document (digits)
    bool Empresa = false;
    // The customer's address when complete in the store's state; else the store's municipality, no street.
    bool EnderecoDoCliente = false;
    std::string Cep, CodUf, CodCida, UF, Cidade, Bairro, Endereco, Fone;
};
// The record of the sale's customer (pVenda.CodClie), read on pQuery; the CPF question through CpfIncluir. False
// when the customer could not be read; empty values when there is no such customer.
bool NFCe_DestinatarioCarregar(TIBCQuery& pQuery, const TNFCeVenda& pVenda, const TNFCeLoja& pLoja,
                               TNFCeDestinatario& pDestinatario);
// The recipient of the typed customer (the CPF question through CpfIncluir); no document: no recipient. False when
// the customer could not be read.
bool NFCe_DestPreencher(TIBCQuery& pQuery, const TNFCeVenda& pVenda, const TNFCeLoja& pLoja, dfe::TDest& pDest);
// How a closing's payment rows reach the document.
struct TNFCePagamentoRegras {
    bool TrocoNoValor = false;            // the cash row's value already holds the change
    bool TrocaDescricaoDaUltima = false;  // the exchange row described as the last payment row
};
// The document's pag, after its totals: one detPag per row (change on the first cash row) and the exchange row
// when goods taken back are not discount; a card's acquirer is the row's when valid, else the store's
// (nfe::NFeConv_CartaoCredenciadora). The payments less the change come to vNF to the cent, a rounding
// difference in the last one (nfe::NFeConv_PagamentosAoTotal).
void NFCe_Pagamentos(const TNFCeVenda& pVenda, const std::vector<TNFCeParcela>& pParcelas, Currency pTroco,
                     dfe::TNFe& pNFe, const TNFCePagamentoRegras& pRegras = {});
// The additional text with its line breaks.
std::string NFCe_InfCplTexto(const TNFCeVenda& pVenda, const TNFCeLoja& pLoja, const dfe::TNFe& pNFe);
// The technical responsible and infCpl (each line break sent as ";").
void NFCe_RespTecEInfCpl(const TNFCeVenda& pVenda, const TNFCeLoja& pLoja, dfe::TNFe& pNFe);

// Fills pNFe for the number. Reads the store and the customer and writes each sold line's tax figures in a step
// of pTransacao committed with retention after the last line (joined to the document's open step, as the item
// pass of the quick closing). False when the customer could not be read (nothing
// filled) or a line's write failed (rolled back; pNFe filled up to the line before).
bool NFCe_Montar(TIBCTransaction& pTransacao, const TNFCeVenda& pVenda, const std::vector<TNFCeItem>& pItens,
                 const std::vector<TNFCeParcela>& pParcelas, const std::string& pNumero, dfe::TNFe& pNFe);

} // namespace fechamento
