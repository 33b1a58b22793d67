// uVendasPedidoCarregar.h - a saved order's items as they come into the coupon list of the sales screen (a pre-sale
// order, a quote or an order to print brought onto it), and the mark that the order is open on this till. No widget
// here: CarregarListView reads them, asks the supervisor, adds the rows and shows the answer.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "vendas/uCupomEntrada.h"
#include <string>
#include <vector>

namespace vendas {

// Where the items are read: the station's store (its code and number, whose stock column is read), its state for
// the FCP rate and the business date.
struct TPedidoItensOnde {
    std::string Loja;
    int LojaNum = 1;
    std::string Uf;
    TDateTime Dia = 0;
};

// One item of the order with what its product, grade, store price, lot prescription and article give it. Nulls read
// as 0 or empty; a promotion id without value as -1.
struct TPedidoItemLido {
    std::string CodProd, Numero, Ambiente, PedidoOrigem, PedidoTroca, IdLote, CodUsrEstAut, DescontoTipo;
    double Qtdade = 0;  // as stored: the stock check compares it so
    Currency Quantidade, Preco, PCusto;
    TDateTime PromoIni = 0, PromoFim = 0;
    std::string Descr, ControlarLote, Refe, Un, Ncm, SitTrib;
    double ProdIcm = 0, Icmi = 0, IcmReducao = 0;
    Currency Venda, Promocao;
    TDateTime IniProm = 0, FimProm = 0;
    int PromoId = -1;
    double Desconto = 0, QtdaEmb = 0, MdMedio = 0;
    std::string Dtec1, RegistroMS, Artigo, CodBarra;
    double Estoque = 0;
    std::string Cest;
    double Fcp = 0;
    Currency LpVenda, LpPromocao;
    TDateTime LpPromoIni = 0, LpPromoFim = 0;
    std::string IdPrescritor, Cid, NNotifMed, DPrescrMed, UsoProlongado;  // the date as short text, empty when null
    std::string FarmRec, FarmUso;  // number texts, empty when null
};

// The order's items of kinds "B", "1" and "5" in the store, by product and grade. False when the store has no stock
// column or the query failed (the SQL routine showed why); nothing is read then.
bool PedidoItens_Ler(TIBCConnection& pBanco, const std::string& pPedido, const TPedidoItensOnde& pOnde,
                     std::vector<TPedidoItemLido>& pItens);

// An item returned on this order (origin "T5"): its quantity counts negative and it needs no stock.
bool PedidoItem_Devolvido(const TPedidoItemLido& pItem);
// Short of stock and nobody let it be sold so.
bool PedidoItem_SemEstoque(const TPedidoItemLido& pItem);
// The items a supervisor must let in where the station refuses selling beyond stock.
int PedidoItens_SemEstoque(const std::vector<TPedidoItemLido>& pItens);

// The store's rules an item is loaded under.
struct TPedidoItemRegras {
    bool Restaurante = false;                 // the price charged marks the code
    bool NaoPermitirDescontoEmPromocao = false;
    TDateTime Hoje = 0;                       // promotions valid on this day
};

// The item as the coupon list takes it, with what the screen records for it on the way.
struct TPedidoItemCupom {
    TCupomEntrada Entrada;
    bool Devolvido = false;
    std::string Ambiente;
    // A promotion valid today, recorded for the product.
    bool PromocaoRegistrar = false;
    TDateTime PromocaoIni = 0, PromocaoFim = 0;
    Currency PromocaoPreco;
    // The stock line of the item and who let it be sold beyond it.
    double Estoque = 0;
    std::string UsuarioEstoque;
    // The screen's pending-item fields the lot screen reads.
    std::string RegistroMS, FarmRec, FarmUso;
};

// The item code: product and grade, then ":L=" lot, ":T=" exchange order, "b" for a price of 0 and, in a restaurant,
// ":P" and the price in cents when it is not the list price (nor 0).
std::string PedidoItem_Codigo(const TPedidoItemLido& pItem, Currency pVenda, bool pRestaurante);
// The same code from its parts, with ":D" after the gift mark when pDoBanco (the orders screen marks the rows it
// read back so); both screens' loaders build it here.
std::string PedidoItem_Chave(const std::string& pCodProd, const std::string& pNumero, const std::string& pIdLote,
                             const std::string& pPedidoTroca, Currency pPreco, Currency pVenda, bool pRestaurante,
                             bool pDoBanco);

// The lot and prescription data of an item read back from its order, into its coupon entry and the screen's pending
// fields: the prescriber and disease code go only with a lot (without one the item controls none), the rest as read.
// Serves the sales screen's and the orders screen's loaders alike.
template <class TLido, class TItemCupom>
void PedidoItem_LoteEReceita(const TLido& pItem, TItemCupom& c)
{
    TCupomEntrada& e = c.Entrada;
    const bool comLote = !pItem.IdLote.empty();
    e.ControlarLote = comLote ? pItem.ControlarLote : "N";
    e.IdLote = pItem.IdLote;
    e.Prescritor = comLote ? pItem.IdPrescritor : "";
    e.Cid = comLote ? pItem.Cid : "";
    e.NNotifMed = pItem.NNotifMed;
    e.DPrescrMed = pItem.DPrescrMed;
    e.UsoProlongado = pItem.UsoProlongado == "S" ? "S" : "N";
    c.RegistroMS = pItem.RegistroMS;
    c.FarmRec = pItem.FarmRec;
    c.FarmUso = pItem.FarmUso;
}

// The row of the item: its code, sign, promotion (the store price table's when it has one valid today or a price of
// its own, else the product's, with the item's dates for a promotion item that has both), the largest discount (0
// for an item kept at a promotion price valid today where promotions take no discount, else the product's; the
// promotion price then 0), lot and prescription data (prescriber and disease code only with a lot), the cut wholesale
// price and "X" in DB. The stock line names its own authoriser, or pAutorizou for an item short of stock.
TPedidoItemCupom PedidoItem_ParaCupom(const TPedidoItemLido& pItem, const TPedidoItemRegras& pRegras,
                                      const std::string& pAutorizou);

// Marks the order open on this till: DESC2 the till's number, TPVENDA "X" and, when a closing screen gives one, its
// operator; a step of the sale transaction, committed with retention. False when the transaction could not start
// (already shown); a failed statement raises, rolled back.
bool Pedido_MarcarAbertoNoCaixa(TIBCTransaction& pVenda, const std::string& pPedido, int pCaixa,
                                const std::string& pOperador);

} // namespace vendas
