// uEncomendasJuxLista.h - the item list of the orders screen without its widgets: an open order's items read back
// into rows of the coupon model, the join of equal rows, the footer and title texts, the returned-equals-sold
// message, the row colours, the multiplier's rules and the product photo. The screen's list methods call these and
// show the answer.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Graphics.h"
#include "vendas/uCupomEntrada.h"
#include "vendas/uCupomFiscal.h"
#include <functional>
#include <string>
#include <vector>

namespace encomendas {

// Where the items are read: the station's store number (its stock column) and whether the item's ambient is read
// (ambients kept apart, or a restaurant store).
struct TEncomendaItensOnde {
    int LojaNum = 1;
    bool Ambientes = false;
};

// One item of the order as read, nulls as 0 or empty; a promotion id without value as -1.
struct TEncomendaItemLido {
    std::string Pedido, PedidoOrigem, PedidoTroca, Ambiente, CodProd, Numero, Descr, Refe, ControlarLote, IdLote, Un,
        Dtec1, CodUsrEstAut, DescontoTipo, Artigo;
    int NroItem = 0, PromoId = -1;
    double Desconto = 0, Estoque = 0, QtdaEmb = 0;
    Currency Venda, Promocao, Qtdade, Preco, PCusto, Total, PrecoBruto, PrecoBrutoTotal, MdMedio;
    TDateTime IniProm = 0, FimProm = 0, PromoIni = 0, PromoFim = 0;
    // The lot's prescription: the date as short text and the two kinds as whole numbers, empty when null.
    std::string RegistroMS, Cid, IdPrescritor, NNotifMed, DPrescrMed, UsoProlongado, FarmRec, FarmUso;
};

// The query of the order's items, the order bound as :PEDIDO; empty when the store has no stock column.
std::string EncomendaItens_Sql(const TEncomendaItensOnde& pOnde);
// The items of the order (kind "B") in item order, with their product, the store's stock, article and the lot's
// prescription. False when the store has no stock column or the query failed (the SQL routine said why); nothing
// is read then.
bool EncomendaItens_Ler(TIBCConnection& pBanco, const std::string& pPedido, const TEncomendaItensOnde& pOnde,
                        std::vector<TEncomendaItemLido>& pItens);

// The rules an item is loaded under.
struct TEncomendaItemRegras {
    bool Restaurante = false;
    bool Locacao = false;             // the rental-reservation screen: no promotion price
    bool PromocaoEntreDatas = false;  // a promotion price only within its period
    TDateTime Hoje = 0;
};

// The item as the list takes it, with what the screen records for it on the way.
struct TEncomendaItemCupom {
    vendas::TCupomEntrada Entrada;
    std::string Ambiente;
    // The stock seen of the key and who let it be sold beyond it.
    double Estoque = 0;
    std::string UsuarioEstoque;
    // The promotion period taken and, with prices only within their period, the dated promotion met.
    TDateTime PromocaoIni = 0, PromocaoFim = 0;
    bool PromocaoRegistrar = false;
    // The product fields the lot screen reads.
    std::string RegistroMS, FarmRec, FarmUso;
    Currency MdMedio;
};

// The key of a stored item: product and grade, ":L=" lot, ":T=" exchange order, "b" for a price of 0, ":D", and in
// a restaurant ":P" and the price in cents when it is neither the sale price nor 0.
std::string EncomendaItem_Codigo(const TEncomendaItemLido& pItem, bool pRestaurante);
TEncomendaItemCupom EncomendaItem_ParaCupom(const TEncomendaItemLido& pItem, const TEncomendaItemRegras& pRegras);

// Reads the order's items and hands each to pAdicionar in order, with the photo parameter off meanwhile (restored in
// every case). False when they could not be read; a row that fails takes the rows added since back out of pCupom
// and is raised again: the list is as it was.
bool EncomendaLista_Carregar(TIBCConnection& pBanco, const std::string& pPedido, const TEncomendaItensOnde& pOnde,
                             const TEncomendaItemRegras& pRegras, vendas::TCupomFiscal& pCupom,
                             const std::function<void(TEncomendaItemCupom&)>& pAdicionar);

// Joins consecutive rows of equal key (the list sorted by its first column): quantities and maximum discounts
// summed, the rest from the group's last row; a group summing 0 goes to the returned-equals-sold list.
void EncomendaLista_Organizar(vendas::TCupomFiscal& pCupom);

// "Total:  " + quantity in 10 characters + 10 spaces + amount in 15 + 12 spaces.
std::string EncomendaLista_TextoTotal(Currency pTotalDaQuantidade, Currency pTotalDoCupom);
// "Total do Cupom -> " + the amount in the currency format, after a join.
std::string EncomendaLista_TextoTotalOrganizado(Currency pTotalDoCupom);
// "Versão " + year + the maximum discount, halved where the company profile asks it.
std::string EncomendaLista_TextoDescProdMax(int pAno, Currency pTotDesc, bool pMetade);
// The returned-equals-sold message (HTML page) and its size; empty when nothing was removed.
struct TEncomendaMensagem {
    std::string Html;
    int Largura = 600, Altura = 0;
};
TEncomendaMensagem EncomendaLista_MensagemRemovidos(const std::vector<vendas::TCupomRemovido>& pRemovidos,
                                                    bool pListaComLinhas);
// The list title: the screen's name, the ambient outside a restaurant, the price table when one is chosen.
std::string EncomendaLista_Titulo(const std::string& pTelaNome, const std::string& pAmbiente, bool pRestaurante,
                                  bool pComTabela, const std::string& pTabelaNome);
// A row's colours over the list's own: red with white text at a promotion price; in a restaurant a stored row
// darker red, or light grey.
vendas::TCupomCores EncomendaLista_Cores(const vendas::TCupomLinha& pLinha, bool pRestaurante,
                                         vendas::TCupomCores pPadrao);

// The multiplier: "+" adds 1, "-" takes 1 unless at 1, "=" keeps it.
Currency EncomendaQuantidade_Ajustar(Currency pQuantidade, const std::string& pOperacao);
std::string EncomendaQuantidade_Texto(Currency pQuantidade);
// The "-" button: enabled above 1, and its shape's colour.
bool EncomendaQuantidade_MenosHabilitado(Currency pQuantidade);
TColor EncomendaQuantidade_MenosCor(Currency pQuantidade);
// Why the multiplier is refused (10 at most, 99 where the company profile allows it); empty when it is not.
std::string EncomendaQuantidade_Recusa(Currency pQuantidade, bool pAte99);

// The screen's own tables of the list (the ambients, the photo cache, the payment preview), empty and open; the
// per-product and promotion tables are the sales subsystem's.
void EncomendaLista_CriarTabelas(TMemDataSet& cdsAmbiente, TMemDataSet& cdsProd01Foto, TMemDataSet& cdsPagto);

// The photo of a product from the cache, read into it when missing; empty for "-1" and for a product without one.
std::string EncomendaLista_Foto(TIBCQuery& q, TMemDataSet& cdsProd01Foto, const std::string& pCodProd);

} // namespace encomendas
