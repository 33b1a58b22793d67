// uFecharVendaItens.h - the items of a closed sale in MOVI01: the values of each row and the writers of the sales
// screen (a full row, then its commission and price table), of the pre-sale order (its items replaced), of the
// quote (INCLUIR_ITEM) and of the manual sale (a basic row, then its fiscal columns). All run in the caller's
// transaction and never end it.
#pragma once
#include "fechamento/uFecharVendaGravacao.h"
#include "shell/uDmPedido.h"

namespace fechamento {

// A unit price of more than four decimals raised to the next ten-thousandth (1.23451 is 1.2346); one of four
// decimals or fewer stays.
Currency FecharVendaItens_PrecoNormalizado(double pPreco);
// "K" for a consignment, else "1", for a quantity above 0; "5" for a returned item.
std::string FecharVendaItens_Tipo(Currency pQtdade, bool pConsignado);
// "T5" for a returned item, else empty.
std::string FecharVendaItens_Origem(Currency pQtdade);
// The row of an item as Movi01_Incluir writes it (CST and CFOP resolved).
struct TMovi01ItemValores {
    std::string Tipo, Origem, Cst, Cfop;
    Currency Qtdade, Preco, Desconto, AliqIcms;
};
TMovi01ItemValores FecharVendaItens_Valores(const TFecharVendaCabecalho& pCab, const TFecharVendaItem& pItem);
// The unit prices the items' rows are written with (a benefit-program line's raised price), item by item.
std::vector<Currency> FecharVendaItens_PrecosGravados(const TFecharVendaCabecalho& pCab,
                                                      const std::vector<TFecharVendaItem>& pItens);
// The MOVI01 row of item number pNroItem of the order with those values, dated pData.
shell::TMovi01Item FecharVendaItens_Movi01(const std::string& pPedido, int pNroItem, TDateTime pData,
                                           const TFecharVendaItem& pItem, const TMovi01ItemValores& pValores);

// The item's rows of that kind: the product's commission in IPI (Venda_TipoComissao 1) and the price table's id
// when the product is in the header's table (IdTab above 0), else null.
bool ComissaoETabelaAtualizar(TIBCQuery& pQuery, const TFecharVendaCabecalho& pCab, const std::string& pPedido,
                              const std::string& pTipo, const TFecharVendaItem& pItem);
// Sales screen: prices normalised (written back into pItens), the header's gross and discount corrected to the
// items' totals, every item of a quantity other than 0 written and completed.
bool GravaItensDaVenda(TIBCQuery& pQuery, const TFecharVendaCabecalho& pCab, const std::string& pPedido,
                       std::vector<TFecharVendaItem>& pItens);
// Pre-sale mode, single order: its items of types B, 1 and 5 deleted, then written again.
bool GravaItensUpdateBTo1(TIBCQuery& pQuery, const TFecharVendaCabecalho& pCab, const std::string& pPedido,
                          std::vector<TFecharVendaItem>& pItens);
// Orders screen (quote): INCLUIR_ITEM per item of a quantity other than 0.
bool GravaItensDaVendaJux(TIBCQuery& pQuery, const TFecharVendaCabecalho& pCab, const std::string& pPedido,
                          const std::vector<TFecharVendaItem>& pItens);
// Manual sale: a basic row per item, then its CST, rate, CFOP (and commission) from the product.
bool GravaItensDaVendaManual(TIBCQuery& pQuery, const TFecharVendaCabecalho& pCab, const std::string& pPedido,
                             const std::vector<TFecharVendaItem>& pItens);

} // namespace fechamento
