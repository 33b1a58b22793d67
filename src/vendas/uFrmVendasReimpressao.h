// uFrmVendasReimpressao.h - "Reimprimir-F8": saved sales chosen in the sales search get their fiscal document
// again (the stored DANFE on an NFC-e station, else the document issued now through the closing screen's
// routines) and their TEF receipts; and the fiscal-printer coupon of a sale (items, subtotal, payments, closing
// text), which the fiscal menu also prints for a coupon it opens itself.
#pragma once
#include "plataforma/dados/dataset.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Forms.h"
#include <functional>
#include <string>
#include <vector>

namespace cadastros {
class TfrmPesquisaDeVendas;
}

namespace vendas {

// One selected row of the sales search as the reprint reads it.
struct TReimpressaoVenda {
    std::string Pedido, NF, Modelo, Vendedor, CodForn, Condicao;
    Currency Bruto, Desconto, Frete, Liquido;
};
// The rows selected in the search's grid, in selection order (the current row when none is marked). The model is
// the row's Modelo, else its PEDIDOIMP, else "65" on an NFC-e station and "59" on a SAT station.
std::vector<TReimpressaoVenda> Reimpressao_VendasSelecionadas(cadastros::TfrmPesquisaDeVendas& pPesquisa);

// The stored document in force of the sale (its number and model when known), trimmed.
struct TReimpressaoDocumento {
    std::string Numero, Modelo, Xml, XmlDest;
};
bool Reimpressao_DocumentoLer(TIBCQuery& pQuery, const std::string& pPedido, const std::string& pNumero,
                              const std::string& pModelo, TReimpressaoDocumento& pDocumento);

// The items' total (returned items negative, each rounded to cents) against the order's gross value: false, with
// the message, when they differ; false with an empty message when the order has no rows.
bool Reimpressao_TotaisConferir(TIBCQuery& pQuery, const std::string& pPedido, std::string& pMensagem);

// What the reprint reaches of the closing screen (subsystem above this one, which sets them at start-up). An
// unset routine answers as a failure, which ends the reprint after the sales handled before.
struct TVendasReemissao {
    // While the quick closing is in use: a full closing screen made for the issuing routines, with the operator;
    // and freed at the end.
    std::function<bool(int pOperador)> FechamentoCriar;
    std::function<void()> FechamentoDestruir;
    // The closing screen takes the sale: seller, empty technical responsible, customer and condition with their
    // exits; totals (gross, discount, freight, net, change); the order; its payment documents reopened.
    std::function<bool(TForm* pDono, const TReimpressaoVenda& pVenda)> Preparar;
    // The closing's order field, given back after an NF-e order was rewritten.
    std::function<void(const std::string& pPedido)> PedidoDefinir;
    // The order's BANCO value ("6202" for another state, else "5202").
    std::function<std::string()> Pedi01Banco;
    // Rewrites the order's items from the sales screen's list in the transaction.
    std::function<bool(TIBCQuery& pQuery, TIBCTransaction& pTransacao)> GravaItensUpdateBTo1;
    // The exchange voucher of the coupon number with the closing's exchange value.
    std::function<void(TForm* pDono, const std::string& pCupom)> ECF_CupomTroca;
    // The NFC-e (no note number) and, on a SAT station, the installments screen and the CF-e of the sale.
    std::function<bool(TForm* pDono, TMemDataSet& pItens, TMemDataSet& pParcelas)> NFCe_Gravar;
    std::function<bool(TForm* pDono, TMemDataSet& pItens, TMemDataSet& pParcelas)> SAT_Gravar;
    // The fiscal coupon of the closing's order opened.
    std::function<bool(TForm* pDono)> AbrirCupom;
    // The product's ICMS rate code on the fiscal printer.
    std::function<std::string(const std::string& pCodProd)> BuscaAliquota;
};
TVendasReemissao& VendasReemissao();

// The sale items (types "1" and "B") on the open fiscal coupon, in table order; false when the cashier gave up
// after a refused item, or at once on a refused item while the quick closing is in use (no one can answer there:
// the caller cancels the coupon).
bool ImprimeItensDoCupomFiscal(TForm* pForm, TDataSet& pItens, const std::string& pPedido);
// The coupon's closing text: "MD5:" and the digest of the executables list, "PV" and the order, the station's
// message when set.
std::string FechaCupomFiscal_Texto(const std::string& pPedido);
// Subtotal with the order's discount plus freight (and, with TROCANODESCONTO, the returned items), one payment
// per installment (a "CART" card marked "-" on a fiscal-printer station without file-exchange TEF), "TROCA" for
// the returned items otherwise, and the closing text.
void FechaCupomFiscal(TForm* pForm, TDataSet& pItens, const std::string& pPedido, TDataSet& pParcelas);

class TfrmVendas;
// F8 on the till of a fiscal-printer, NFC-e or SAT station: the sales chosen in the search, one by one.
void ImprimeCupomFiscal_DaVenda(TfrmVendas& pVendas);

} // namespace vendas
