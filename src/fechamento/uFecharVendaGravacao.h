// uFecharVendaGravacao.h - the save of a closed sale: header, items, installments, used bonus, consignment and gift
// vouchers written in the sale transaction and committed once. A failure anywhere leaves nothing of the sale; a
// lost commit answer is settled by reading the order back by the number drawn inside the transaction.
//
//     TFecharVendaCabecalho cab = ...;                 // what the closing screen holds at OK
//     auto itens = FecharVendaItens_DoCupom(cupom);    // or FecharVendaItens_DaVendaManual(cdsTmpMovi01)
//     auto r = FecharVenda_Gravar(DMMaster->IBCTransaction_Venda, cab, itens, parcelas);
//     if (!r.Gravada) Msg_Erro(r.Mensagem, 500, 220); else FPedido = r.Pedido;
#pragma once
#include "core/bibliotecaDB.h"
#include "core/bibliotecaPerguntas.h"
#include "core/bibliotecaTransacao.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <functional>
#include <string>
#include <vector>

class TDataSet;
class TForm;

namespace vendas {
class TCupomFiscal;
class TFrmVendasPreVenda;
}

namespace fechamento {

// The sale's header values as the closing screen holds them when OK is pressed.
struct TFecharVendaCabecalho {
    // pForm_TipoTela ("VendaFrenteCaixa", "VendaManual", "Orcamento", "LocacaoLocacao" ...) and the caller's
    // screen kind ("Venda", "Orcamento" ...).
    std::string TipoTela, TipoTelaChamador;
    bool TelaVendasAberta = false;  // the sales screen exists
    bool PreVenda = false;          // the store switch frmEncomendas as the save found it
    // The orders the sales screen groups (pre-sale mode); more than one makes a grouped sale "H".
    std::vector<std::string> PedidosAgrupados;
    bool Consignado = false;          // vTmpConsignado: the document is a consignment (TP_DOC 8)
    bool ConsignadoDevolvendo = false;  // the sales screen is returning a consignment with this sale
    // An order already in PEDI01 (FPedido of a single pre-sale order or of a rental hand-over), and whether the
    // OK road found it again; then it is updated instead of a new order being drawn.
    std::string PedidoExistente;
    bool PedidoExistenteEncontrado = false;

    std::string Vendedor;      // code; empty or "-1" writes null
    std::string CodClie;       // as typed
    std::string ClienteNome;   // the customer's name on the closing
    std::string ClieFuncionario;  // the employee mark shown for an employee customer, else empty
    Currency TotalVlBonusPoProd01;  // the sale's loyalty bonus by product
    std::string Condicao;      // COND01.CONDICAO
    std::string TipoDoc;       // TIPO_DOC.CODIGO of the document chosen
    Currency Bruto, Liquido;
    Currency Desconto;               // the discount field (captured at OK)
    Currency Conv_SomaDesc;          // benefit-program discount
    Currency CreditoTrocaDesconto;   // return credit used as a discount
    Currency CreditoTrocaDocumento;  // return credit used as a payment document
    Currency DescontoMarketing;
    Currency Frete;                  // the freight field (captured at OK)
    Currency Troco;
    Currency FidelidadeVlBonus;      // the loyalty bonus field
    bool Acrescimo = false;          // the discount/surcharge choice is "Acrescimo"
    // Commission: the condition's PERC_COMIS and the seller's ComissaoVe (Venda_TipoComissao picks one).
    Currency Cond01PercComis, Vend01ComissaoVe;
    bool ForaDoEstado = false;       // a sale to another state (BANCO "6202")
    bool ClienteIsento = false;      // the customer's state registration reads "ISENTO"
    std::string ClienteUF;
    std::string NF;                  // vNF: the manual sale's document number
    std::string NumBoleto;           // the boleto number typed (boleto panel visible), else empty
    std::string NumNota;             // vNumNota handed in
    bool PrimeiraCompra = false;     // "Primeira compra?"
    int CliePromoId = -1;            // marketing campaign chosen, -1 none
    int IdTab = -1;                  // vPedi01IdTab, -1 (or 0) none
    std::string FuncionalDocumento;  // document number of a Funcional consultation of this sale, else empty
    // Rental hand-over ("LocacaoLocacao").
    TDateTime Pedi01Data = 0;        // the order's own date (vPedi01Data)
    TDateTime EventoIni = 0, EventoFim = 0;
    Currency EntrKm, EntrTaxaEntrega;
    std::string EntrEndereco, EntrContato, EntrFone;
    std::string RespTecnico;         // technical responsible's code (TRANSP), empty when not typed
    std::string CodUsuarioDesconto;  // vCodUsuario_Desconto (DESCPF)
    std::string PlacaConf;           // conference tag typed in the operator field (CONF_PLACA_VENDA 1)
    int Operador = 0;                // vOperador_Tmp
    bool DocumentoDevido = false;    // the document road follows the save: marked as owing its NFC-e

    bool ParcelasNecessarias = true;  // the installments-needed flag of the OK road
    std::string ParcelasCondicao;     // the installments window's condition code (PEDI01.CONDICAO)
    // Till sale: mark the virtual gift vouchers sold and taken back, inside the save (printed after it), through
    // ValesPresente_Salvar (unset: none); false stops the save.
    bool ValesPresente = false;
    std::function<bool(TIBCTransaction& pTransacao, const std::string& pPedido)> ValesPresente_Salvar;
    // Pre-sale mode with the sales screen: the save joins its transaction of several changes.
    vendas::TFrmVendasPreVenda* PreVendaTela = nullptr;
    // The write routines' option: a failing statement other than a lost link ends the program after its
    // message (the action is abandoned with EAbort); the sale is rolled back either way.
    bool FecharNoErro = true;
    // Saves the loyalty bonus used in the sale inside the transaction (FidelidadeBonusUsado_Salvar); empty or
    // nothing used: nothing written. False stops the save.
    std::function<bool(TIBCQuery& pQuery, const std::string& pPedido)> FidelidadeBonusUsado_Salvar;
    // Marks the gift card confirmed for the sale redeemed by the order, inside the save's transaction (its
    // second-stack query on it); empty: no card. False stops the save.
    std::function<bool(core::TTransacaoEscopo& pEscopo, const std::string& pPedido)> PromoCart_Salvar;
    // The closing's CFOP rule of an item (sale area "001", the fiscal-printer mark "-" or empty, the customer's
    // UF, the store's UF and the item's CST); empty: no CFOP written.
    std::function<std::string(const std::string& pMarcaEcf, const std::string& pCst)> ItemCfop;
};

// One item as the save reads it: the coupon columns of the sales screen, or a row of the manual sale.
struct TFecharVendaItem {
    std::string CodProd, Numero, Descricao;
    Currency Qtdade;                         // "Qt": negative for a returned item
    Currency Preco;                          // "Vl. Uni" (normalised by the save, written back here)
    Currency Total;                          // "Vl. Total"
    Currency Venda, Promocao, Custo;         // "VENDA" (manual: Preco_Bruto), "PROMOCAO", "CUSTO" (manual: PCusto)
    std::string Ambiente;
    double ProdIcm = 0, Icmi = 0;
    std::string Cst;                         // the product's situation code
    double ConvPmc = 0, ConvPrecoLiq = 0;    // benefit program: maximum price and customer net price
    std::string IdLote, Prescritor, Cid, NNotifMed, DPrescrMed, UsoProlongado, PedidoTroca, ProdPai;
    std::string DescontoTipo;                // the letter (P, C, A, D, K, B or empty)
    // What the sales screen resolved of the discount kind: the text to store (empty: the letter), the promotion
    // or campaign period, and the user who authorised selling without stock.
    std::string DescontoTipoTexto;
    TDateTime PromoIni = 0, PromoFim = 0;
    std::string CodUsr_EstAut;
    Currency CustoEstoque;  // the stock figure recorded when the item was sold beyond stock (MOVI01.CUSTO)
};

// One installment row of the installments window (cdsRece01).
struct TFecharVendaParcela {
    std::string Parcela;       // "001" ...
    std::string Codigo;        // TIPO_DOC.CODIGO
    std::string NomeTipoDoc;   // its description
    int TpDoc = 0;             // its TP_DOC (0 when unknown)
    std::string Documento, Obs, Retorno30;
    Currency Valor;
    TDateTime Vencimento = 0;
    std::string TefNomeAdquirente, TefNomeBandeiraCartao, TefTipoDaTransacao, TefNumeroControle;
};

struct TFecharVendaResultado {
    bool Gravada = false;
    // Not saved as far as anyone can tell: the commit's answer was lost and the order could not be read back.
    bool Incerto = false;
    std::string Pedido;    // the order number (drawn by INCLUIR_PEDIDO, or the existing order)
    std::string Mensagem;  // not saved: the text to show
};

// The sale's items from the sales screen's open sale, in its order.
std::vector<TFecharVendaItem> FecharVendaItens_DoCupom(const vendas::TCupomFiscal& pCupom);
// ... from the manual sale's item table (CodProd, Numero, Qtdade, Preco, Preco_Bruto, PCusto).
std::vector<TFecharVendaItem> FecharVendaItens_DaVendaManual(TDataSet& pCdsTmpMovi01);

// After a commit whose answer was lost: whether the saved row is there, counted by pSql ("select count(*) as N
// ...", by the key drawn inside the save) on pConexao, linked again when needed. pSabido false while nobody can
// tell (still no link).
bool Gravacao_Existe(TIBCConnection* pConexao, const std::string& pSql, const core::TSqlParametros& pParametros,
                     bool& pSabido);
// The order pPedido of store pLoja in PEDI01 (a closing taken up after its save); pSabido as Gravacao_Existe's.
bool Gravacao_PedidoExiste(TIBCConnection* pConexao, const std::string& pPedido, const std::string& pLoja,
                           bool& pSabido);
// A closing shown again over a sale it saved before its document failed: true while the sales screen is on that
// sale (pVenda == pVendaAtual) and its order pPedido is there or nobody can tell yet (never a second order over
// it); pExiste says it is known to be there. pPedido is cleared once it is another sale or the order is gone.
bool Gravacao_VendaRetomar(std::string& pPedido, int pVenda, int pVendaAtual, const std::string& pLoja,
                           bool& pExiste);
// Settles the consignment the sales screen returns with the sale, inside the save (a step of the consignment's
// screen, a library above): set at the closing's registration; empty settles nothing. False stops the save.
std::function<bool(TIBCQuery& pQuery, const std::string& pPedido)>& FecharVenda_ConsignadoConcluirSalvar();

// The box of a sale that may not have been saved (its save failed or its commit's answer was lost).
void FecharVenda_NaoSalvaAvisar(core::TPerguntas& pPerguntas);

// The whole save in pTransacao (the sale transaction; in pre-sale mode through the sales screen's transaction of
// changes): header (a new order from INCLUIR_PEDIDO, or the existing order updated), complements, participation,
// conference, items, installments (when needed), used bonus, consignment, gift vouchers; one commit. A failure
// rolls everything back and answers not saved with "Essa venda pode não ter sido salva!"; a lost commit answer
// is settled by reading the order back. pItens get their normalised prices.
TFecharVendaResultado FecharVenda_Gravar(TIBCTransaction& pTransacao, const TFecharVendaCabecalho& pCab,
                                         std::vector<TFecharVendaItem>& pItens,
                                         const std::vector<TFecharVendaParcela>& pParcelas);

// Pre-sale mode, installments window not confirmed, an existing single order: its installments and its customer
// are written and committed (the order stays open).
TFecharVendaResultado FecharVenda_ParcelasDaPreVendaGravar(TIBCTransaction& pTransacao,
                                                           const TFecharVendaCabecalho& pCab,
                                                           const std::vector<TFecharVendaParcela>& pParcelas);

// After the document (or at once for sales without one): who authorised the discount (DESCPF) and the technical
// responsible (TRANSP); in pre-sale mode the grouped orders of a till sale are confirmed for this sale (COO as
// note number). Committed; false after a rollback.
bool Pedi01AposGravar(TIBCTransaction& pTransacao, const TFecharVendaCabecalho& pCab, const std::string& pPedido,
                      const std::string& pCoo);

// The saved order's final type (FecharVenda_TipoFinal) with the discount-authorising user (DESCPF) and the
// technical responsible (TRANSP), committed with retention in pTransacao; false after a rollback.
bool Pedi01TipoFinal_Gravar(TIBCTransaction& pTransacao, const TFecharVendaCabecalho& pCab, const std::string& pPedido);

// What is still pending in the sale transaction committed with retention (every way out of OK ends so).
bool FecharVenda_PendentesConfirmar(TIBCTransaction& pTransacao);

// The saved sale cancelled whole with pMotivo in the database only: the fiscal printer is left out while it runs
// (its coupon is the caller's to cancel). False when the cancellation failed (its message shown).
bool FecharVenda_CancelarVendaTotal(TForm* pForm, const std::string& pPedido, const std::string& pMotivo,
                                    bool pMostrarErros);

} // namespace fechamento
