// uFecharVendaOrcamento.h - what the closing screen does around a saved order: the quote printed on the station's
// matrix printer with its items priced again from the product table, the open orders loaded into the sale closed,
// the order's total under the chosen condition, the expiry batches of a product drawn down and the customer's
// returned cheques.
#pragma once
#include "core/bibliotecaPerguntas.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/dispositivos/ImpressoraMatricial.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "vendas/uCupomFiscal.h"
#include <string>
#include <vector>

namespace fechamento {

// A line of the quote's item table.
struct TOrcamentoItem {
    std::string codigo, numero, descricao;  // 5, 3 and 35 characters
    double qtdade = 0;                      // 3 decimals
    Currency unitario, total;
};

// The header and closing lines of the quote.
struct TOrcamentoMatricial {
    std::string Empresa, Pedido, ClienteCodigo, ClienteNome, Vendedor, MsgIf, Usuario;
    TDateTime Data = 0;         // the business date
    bool CondicaoPromocao = false;  // the chosen condition takes the products' promotion off their price
};

// The item table from the coupon lines (code and variant from the item code), in description order.
std::vector<TOrcamentoItem> OrcamentoItens_DoCupom(const std::vector<vendas::TCupomLinha>& pCupom);
// The product's price read again: VENDA, less its PROMOCAO percentage on a promotional condition; 0 for a product
// not found.
Currency OrcamentoItem_Preco(TIBCQuery& pQuery, const std::string& pCodProd, bool pCondicaoPromocao);
// The quote of the order: header, the coupon's items priced again, the installments (heading and installment lines
// as the reprint of vendas/uReimprimeOrcamento prints them), the closing lines and the paper fed by 15 lines; the
// writer is left where it ended. Raises EImpressoraMatricial when the printer fails.
void OrcamentoImprimir(TImpressoraMatricial& pImpressora, TIBCQuery& pQuery, const TOrcamentoMatricial& pOrcamento,
                       const std::vector<vendas::TCupomLinha>& pCupom);

// The quote's station part: the company, the station's message, the user, the business date and whether the chosen
// condition (the current row of the conditions) takes the promotion off the prices.
TOrcamentoMatricial OrcamentoMatricial_DaEstacao();
// The quote printed on the station's matrix printer through a query of its own on the main connection: nothing
// without one; a printer that fails is closed and its text told through pPerguntas. The order stays saved.
void Orcamento_NaImpressora(TImpressoraMatricial& pImpressora, const TOrcamentoMatricial& pOrcamento,
                            const std::vector<vendas::TCupomLinha>& pCupom, core::TPerguntas& pPerguntas);

// The element of the sales screen's per-condition totals at the condition's record position (from 1) while the
// orders screen is open; 0 otherwise, or for a position outside the totals.
Currency RetornaValorCondicao(bool pEncomendasAberta, const std::vector<Currency>& pTotaisPorCondicao, int pRecNo);
// The same at the position of the condition the main data module's conditions stand on (none without them).
Currency RetornaValorCondicao(bool pEncomendasAberta, const std::vector<Currency>& pTotaisPorCondicao);

// The loaded orders marked finished (CODACES 'F') in one transaction of their own on the connection: all or none.
// False when one could not be written (the failure already shown) and nothing was closed.
bool FecharEncomenda(TIBCConnection& pConexao, const std::vector<std::string>& pPedidos);
// The same for the orders loaded into the sale just saved, their discount and freight cleared; a failure was shown
// where it happened and left every order open (the sale itself is saved).
void FecharEncomenda();

// The quantity drawn from the product's expiry batches, earliest first, in one transaction of its own; false when
// it could not be written (nothing changed).
bool ControlaValidade(TIBCConnection& pConexao, const std::string& pCodProd, double pQtde);

// The customer has a returned cheque not yet paid.
bool TemChequeDevolvido(TIBCQuery& pQuery, const std::string& pCodClie);
// The same through a query of its own on pConexao, told through pPerguntas ("Venda Bloqueada") when there is one;
// false when none could be made.
bool TemChequeDevolvido(TIBCConnection& pConexao, const std::string& pCodClie, core::TPerguntas& pPerguntas);

} // namespace fechamento
