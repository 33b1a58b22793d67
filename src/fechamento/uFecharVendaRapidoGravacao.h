// uFecharVendaRapidoGravacao.h - the save of a quick-closed sale: header, campaign participation, exchange credit,
// receivables with their complements and the PIX bank move, the items again, the loyalty redemption, the
// consignment settlement, the gift vouchers and the promotion card, all in one step of the sale transaction and
// committed once. Both database stacks write through the same attachment and transaction. A failure anywhere
// leaves nothing of the sale; a lost commit answer is settled by reading the order back by its number.
//
//     TVendaRapida v = ...;                               // what the quick closing holds at OK
//     TVendaRapidaResultado r = VendaRapida_Gravar(DMMaster->IBCTransaction_Venda, v);
//     if (r.Gravada) FPedido = r.Pedido;                  // else the form stays open for another OK
#pragma once
#include "core/bibliotecaTransacao.h"
#include "fechamento/uFecharVendaGravacao.h"
#include "fechamento/uFecharVendaSessao.h"
#include "plataforma/dados/fd.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace vendas {
class TFrmVendasTabelas;
}

namespace fechamento {

// One payment row of the quick closing (cdsFormaPagamento).
struct TVendaRapidaPagamento {
    int NroItem = 0;
    std::string PgtoCodigo;  // "01" cash
    int lkIdOrder = 0;
    std::string lkTipoDocCodigo, lkTipoDocDescricao;
    int TpDoc = 0;         // lkTipoDocTpDoc
    int TipoCartao = 0;    // lkTipoCartao: 1 debit
    Currency Valor, ValorComDesc;
    int QtParcelas = 1;
    std::string NSU, NrCartao, Rede, CredenciadoraCNPJ, TefCupomLoja;
    bool StsCancel = false;
};

// What the quick closing holds when OK is pressed.
struct TVendaRapida {
    std::string Pedido;  // FPedido: empty for a new order
    bool Consignado = false;
    int Operador = 0;
    std::string Area;                 // vTmpArea, empty: not written
    int CliePromoId = -1;
    std::string IdTab;                // vPedi01IdTab as text; not a number: null
    std::string NumNota;              // vNumNota
    std::string NumBoleto;            // Edt_NumNota when the boleto panel is visible, else empty
    std::string TipoTela;             // pForm_TipoTela
    TDateTime Pedi01Data = 0;
    Currency Conv_SomaDesc, TotalVlBonusPoProd01Liquido;
    bool FidelidadeBonusRecuperado = false;
    int Cond01Pagto = 0;
    std::array<int, 16> Cond01Int{};
    std::string CodClie, ClienteNome, ClieFuncionario, Condicao, Vendedor;
    Currency Frete, Desconto, CreditoTroca, CreditoTrocaNF, DescontoMarketing, Bruto, Liquido, Troco, VlBonus;
    bool PrimeiraCompra = false;
    bool ClienteIsento = false;       // Lbl_IE reads "ISENTO"
    bool ForaDoEstado = false;        // VendaParaForaDoEstado
    std::string Banco;                // Pedi01Banco: "6202" or "5202"
    std::string FuncionalDocumento;   // a benefit consultation made from this form, else empty
    std::string Tpg;                  // the document code of the current payment row
    std::vector<TVendaRapidaPagamento> Pagamentos;
    std::vector<TFecharVendaItem> Itens;  // the sales screen's list, in its order
    // The CFOP of an item's CST (RetornaCfop of the form); empty: none written.
    std::function<std::string(const std::string& pCst)> ItemCfop;
    // Work of the same save on the sale transaction, each false stopping it: the loyalty redemption (run when
    // FidelidadeBonusRecuperado), the consignment settlement, the gift vouchers sold and taken back, the
    // promotion card typed for the sale. Unset: nothing to do.
    std::function<bool(TIBCQuery& pQuery)> ProcessaBonusRecibo;
    std::function<bool(TIBCQuery& pQuery, const std::string& pPedido)> ConsignadoConcluirSalvar;
    std::function<bool(TIBCTransaction& pTransacao, const std::string& pPedido)> ValesPresente;
    std::function<bool(TIBCQuery& pQuery, const std::string& pPedido)> PromoCartao;
    // The write routines' option; the quick save answers false and the form stays open.
    bool FecharNoErro = false;
    // An order of an earlier OK whose commit answer was lost and could not be read back: it is looked for first,
    // and when it is there the sale is saved already.
    std::string PedidoIncerto;
    // The sale goes the NFC-e road after its save: marked, in the save, as owing its document.
    bool DocumentoDevido = false;
};

// The save's header from the sale's session: order, operator, screen kind and area, customer, seller, condition
// and the sale's figures; the rest of v as the screen gave it.
void VendaRapida_DaSessao(const TFecharVendaSessao& s, TVendaRapida& v);

// One summary row of the payments (vTmpRece01), per distinct document description and NSU.
struct TVendaRapidaResumo {
    std::string Pedido, Parcela;  // running count, without leading zeros
    TDateTime Dta_Venci = 0;
    std::string TefNomeBandeiraCartao, TefTipoDaTransacao, lkTipoDoc_Descricao, Retorno30, lkCredenciadoraCNPJ;
    Currency Vl_Devi;
};

// The cashier's notice of a save whose commit failed or got no answer.
inline constexpr const char* kVendaRapidaNaoSalva = "Essa venda pode não ter sido salva!";

struct TVendaRapidaResultado {
    bool Gravada = false;
    // Not saved: the commit's answer was lost and the order could not be read back; Pedido goes in the next
    // try's PedidoIncerto.
    bool Incerto = false;
    std::string Pedido;
    bool GravarRece01 = false;  // receivables were written (not a consignment)
    std::vector<TVendaRapidaResumo> Resumo;
    // What the screen tells the cashier when the sale may not have been saved; empty otherwise.
    std::string Mensagem;
};

// The payment rows not cancelled in "lkIdOrder; NroItem" order, and the document code of the current row (pTpg);
// the table is left on the row it was on.
std::vector<TVendaRapidaPagamento> VendaRapida_Pagamentos(TVirtualTable& pPagamentos, std::string& pTpg);
// The saved sale's payment summary into the table the prints after the save read (vTmpRece01), made when absent.
void VendaRapida_ResumoTabela(TVirtualTable& pTabela, const std::vector<TVendaRapidaResumo>& pResumo);

// One receivable row of a payment's installment, before it is written.
struct TVendaRapidaParcela {
    std::string Parcela;  // "001" ...
    Currency Valor, Desconto;
    TDateTime Vencimento = 0;
    std::string Bandeira, Tipo, NSU, NrCartao, CredenciadoraCNPJ;  // card and PIX rows only
    bool Pago = false;
    TDateTime DataPagto = 0;
    std::string Retorno20;
    bool MovimentoBancario = false;  // PIX into the store's account
};

// ---- rules without the database

// The installments of the payment rows not cancelled, in order, numbered across all rows; the change taken from
// the cash rows in turn, none below zero. pHoje is the business date.
std::vector<std::vector<TVendaRapidaParcela>> VendaRapida_Parcelas(const TVendaRapida& pVenda, TDateTime pHoje,
                                                                   const std::string& pPedido);
// The due date of installment pI of pN of a row (by its TP_DOC).
TDateTime VendaRapida_Vencimento(const TVendaRapida& pVenda, const TVendaRapidaPagamento& pRow, int pI, int pN,
                                 TDateTime pHoje);
// The summary of the payment rows (vTmpRece01) for the installments above.
std::vector<TVendaRapidaResumo> VendaRapida_Resumo(const TVendaRapida& pVenda,
                                                   const std::vector<std::vector<TVendaRapidaParcela>>& pParcelas,
                                                   const std::string& pPedido);
// The discount kind of an item as stored, from the list's DescontoTipo text and the sales screen's promotion and
// campaign tables (their filters put back afterwards): the kind's letter, "C:<campaign>;<tier>" for a campaign,
// "k:..." for a kit; the promotion's or campaign's period, 0 when none.
void VendaRapida_DescontoTipo(vendas::TFrmVendasTabelas& pTabelas, const std::string& pCodProd,
                              const std::string& pNumero, const std::string& pDescontoTipo, std::string& pTexto,
                              TDateTime& pIni, TDateTime& pFim);
// The sales screen's items with what it recorded of each (stock sold beyond, the discount kind's text); empty
// without the sales screen.
std::vector<TFecharVendaItem> FecharVendaItens_DaTelaDeVendas();
// The same of a sale's list pCupom: pEstoque answers what the sales screen recorded of an item's stock.
using TEstoqueLocalizar = std::function<void(const std::string& pCodigo, double& pEstoque, std::string& pUsr)>;
std::vector<TFecharVendaItem> FecharVendaItens_DaTela(const vendas::TCupomFiscal& pCupom,
                                                      vendas::TFrmVendasTabelas& pTabelas,
                                                      const TEstoqueLocalizar& pEstoque);
// A unit price of many decimals as the quick save stores it.
double VendaRapida_PrecoUnitario(double pPreco);

// ---- the steps, in the save's transaction; each answers false after the SQL routines' message
bool GravaCabecalho(core::TTransacaoEscopo& pEscopo, const TVendaRapida& pVenda, const std::string& pPedido,
                    bool& pGravarRece01);
bool GravaParcelas(core::TTransacaoEscopo& pEscopo, const TVendaRapida& pVenda, const std::string& pPedido,
                   bool pGravarRece01, std::vector<TVendaRapidaResumo>& pResumo);
bool GravaItens(core::TTransacaoEscopo& pEscopo, TVendaRapida& pVenda, const std::string& pPedido);

// The whole save in a step of pVenda's transaction (the sale transaction): the order number drawn inside it when
// pVenda.Pedido is empty, every writer, one commit. pVenda's item prices come back as they were stored.
TVendaRapidaResultado VendaRapida_Gravar(TIBCTransaction& pTransacao, TVendaRapida& pVenda);

} // namespace fechamento
