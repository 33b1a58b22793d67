// uEncomendasJuxEntrada.h - the item entry of the orders screen without its widgets: the product query by code and
// grade or by barcode (in the rental-reservation kind with the quantity other rentals hold in the period), the
// product fields the screen keeps for the item, and the checks of an entry (quantity typed, rental availability,
// stock). The screen's product field calls these and shows the answer.
#pragma once
#include "core/bibliotecaDB.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "vendas/uCupomFiscal.h"
#include "vendas/uFrmVendasProduto.h"
#include <string>

namespace encomendas {

// What the product query looks for and where.
struct TEncomendaProdutoBusca {
    // By code and grade; with CodProd empty, by a grade's barcode or a related barcode.
    std::string CodProd, Numero, CodBarra;
    int Loja = 1;            // the station's store number: its stock column
    std::string LojaCodigo;  // its two-digit code: the store's own prices
    TDateTime Dia = 0;       // the business date: the product's campaign valid on it
    int IdTab = 0;           // the order's price table, 0 without one
    // The rental-reservation kind: the stock less what rentals hold in the event period; the order being entered
    // (empty for a new one) is not one of them.
    bool LocacaoReserva = false;
    TDateTime PeriodoIni = 0, PeriodoFim = 0;
    std::string PedidoAberto;
};

// The statement of the search with its bound values; empty for a store without a stock column.
std::string EncomendaProduto_Sql(const TEncomendaProdutoBusca& pBusca, core::TSqlParametros& pParametros);

// One product row as the query reads it; nulls as 0 or empty, a campaign without value as -1.
struct TEncomendaProdutoLinha {
    std::string CodProd, Numero, ControlarLote, Dtec2, Dtece, Descr, Refe, Un, Artigo, Dtec1, RegistroMS, FarmRec,
        FarmUso;
    int PromoId = -1;
    TDateTime IniProm = 0, FimProm = 0;
    Currency Desconto, Promocao, Venda, Custo;
    double Estoque = 0;
    Currency tblVenda, tblPromocao;
    TDateTime tblPromocaoIni = 0, tblPromocaoFim = 0;
    double QtdaEmb = 0;
    Currency MDMedio, lkTabPreco;
    Currency EstoqueLocacaoLoja;
};

// The first row of the search; prFalhou after the SQL routines told why (or for a store without a stock column).
vendas::TVendasProdutoResultado EncomendaProduto_Ler(TIBCQuery& q, const TEncomendaProdutoBusca& pBusca,
                                                     TEncomendaProdutoLinha& pLinha);
// The product of the resolved key (code 5 and grade 3) and, when it has no row, of pTexto as a barcode.
vendas::TVendasProdutoResultado EncomendaProduto_Pesquisar(TIBCQuery& q, TEncomendaProdutoBusca pBusca,
                                                           const std::string& pChave, const std::string& pTexto,
                                                           TEncomendaProdutoLinha& pLinha);
// "Produto (código"..."" not available.
std::string EncomendaProduto_MensagemNaoDisponivel(const std::string& pCodProd, const std::string& pNumero);

// The product fields of the screen for the item being entered.
struct TEncomendaProduto {
    std::string Codigo, Descr, Refe, Un, ControlarLote, Artigo, DB, Dtec1, RegistroMS, FarmRec, FarmUso;
    double Estoque = 0;
    Currency EstoqueLocacaoLoja;
    Currency Venda, TabPreco, Custo, Promocao;
    TDateTime IniProm = 0, FimProm = 0;
    int PromoId = -1;             // -1 when the store's price row governs the promotion
    double DescProdMax = 0;       // the largest discount as a fraction
    double QtdaEmb = 0;
    Currency MdMedio;
};

enum class TEncomendaProdutoRecusa { Nenhuma, SoECommerce, SemPrecoDeVenda };
std::string EncomendaProdutoRecusa_Mensagem(TEncomendaProdutoRecusa pRecusa);

// The row into the product fields under the key pCodigo: the store's price when it has one, the store's price row
// governing the promotion when it has a price or a promotion of the day, else the product's own. A refusal leaves
// pProduto as far as it was filled.
TEncomendaProdutoRecusa EncomendaProduto_Campos(const TEncomendaProdutoLinha& pLinha, const std::string& pCodigo,
                                                TDateTime pHoje, TEncomendaProduto& pProduto);

// "*" after a typed quantity: the value read (the current one when it does not read) and whether it is taken; a
// refusal carries its message and the quantity back at 1.
struct TEncomendaQuantidadeLida {
    bool Aceita = false;
    Currency Quantidade = Currency(1);
    std::string Mensagem;
};
TEncomendaQuantidadeLida EncomendaQuantidade_Ler(const std::string& pTexto, Currency pAtual, bool pFracionada);

// The rental stock meets what is already listed under the key plus the new quantity.
bool EncomendaLocacao_Atende(Currency pEstoqueLocacao, Currency pListado, Currency pQuantidade);
inline constexpr const char* kEncomendaLocacaoInsuficiente =
    "Não existe quantidade suficiente para atender essa locação!";
// The store's stock meets what is listed for the product and grade plus the new quantity.
bool EncomendaEstoque_Atende(double pEstoque, Currency pListado, Currency pQuantidade);
inline constexpr const char* kEncomendaEstoqueInsuficiente = "Mercadoria em estoque insuficiente!!!";

// The quantity listed under exactly the key pCodigo.
Currency EncomendaLista_QtDaChave(const vendas::TCupomFiscal& pCupom, const std::string& pCodigo);

// A scale barcode of the store's layout: the quantity it sets (a weight, or its price over the unit price) and its
// answer (the price of a price label, else 0). pLida false for a text that is no scale barcode, or a price label
// over a unit price of 0: the quantity stands then.
struct TEncomendaBalanca {
    bool Lida = false;
    Currency Valor;
};
TEncomendaBalanca EncomendaBalanca_Ler(const std::string& pCodBarra, const vendas::TVendasEtiquetaBalanca& pLayout,
                                       Currency pPrecoUnitario, Currency& pQuantidade);

} // namespace encomendas
