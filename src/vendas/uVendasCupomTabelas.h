// uVendasCupomTabelas.h - the coupon tables the fiscal-document builders read: the items, the payments (one row per
// payment document and TEF answer) and the TEF complements, filled from the open sale at the closing or from a saved
// sale for a reprint. The sales screen's routines of these names hand their work here and show the answer.
#pragma once
#include "plataforma/dados/ibc.h"
#include "plataforma/dados/memoria.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "vendas/uCupomFiscal.h"
#include <string>
#include <vector>

namespace vendas {

// The layouts of the tables (empty, opened).
void CupomTabelas_CriarPedi01(TMemDataSet& pCds);
void CupomTabelas_CriarMovi01(TMemDataSet& pCds);
void CupomTabelas_CriarRece01(TMemDataSet& pCds);
void CupomTabelas_CriarRece01CplTEF(TMemDataSet& pCds);
// The program sale's parts of the coupon lines: one row per authorised or not authorised part.
void CupomTabelas_CriarTmpMovi01(TMemDataSet& pCds);

// One item row per coupon line, in list order: a line of quantity 0 or below is a returned item (kind "5") of the
// quantity without sign; the list price is never below the price charged; the unit is the code of the unit's short
// text, "2" when the store's list lacks it.
void CupomTabelas_Movi01DoCupom(const TCupomFiscal& pCupom, TMemDataSet& pDestino, const std::string& pPedido);
// The closing's installments (Vencimento, the TEF fields, NomeTipoDoc, Retorno30, Valor) as payment rows: one per
// document description and TEF answer, amounts summed.
void CupomTabelas_Rece01DasParcelas(TMemDataSet& pParcelas, TMemDataSet& pDestino, const std::string& pPedido);

enum TCupomTabelaLeitura { ctLida, ctVazia, ctFalhou };

// Where a saved sale is read: the station's store, the state of its FCP rate and the day used when the sale has none.
struct TCupomTabelasOnde {
    std::string Loja, Uf;
    TDateTime Hoje = 0;
};
// A returned item of a saved sale, for the closing screen's list of exchanged items.
struct TCupomTroca {
    std::string Codigo, Descr;
    Currency Total, Preco;
    double Qtdade = 0;
};
// The items of the sale and of the orders that come from it in the store, with the FCP rate of the sale's day; their
// amounts added to pTotais, and the returned ones listed in pTrocas. ctFalhou after the SQL routine showed why.
TCupomTabelaLeitura CupomTabelas_Movi01Abrir(TIBCConnection& pBanco, const std::string& pPedido,
                                             const TCupomTabelasOnde& pOnde, TMemDataSet& pDestino,
                                             TCupomTotais& pTotais, std::vector<TCupomTroca>& pTrocas);
// The installments of the sale and of the orders that come from it, grouped by document kind and TEF answer.
TCupomTabelaLeitura CupomTabelas_Rece01Abrir(TIBCConnection& pBanco, const std::string& pPedido,
                                             TMemDataSet& pDestino);
// The TEF complements of the sale's installments, the table emptied first; ctVazia without any.
TCupomTabelaLeitura CupomTabelas_Rece01CplTEFAbrir(TIBCConnection& pBanco, const std::string& pPedido,
                                                   TMemDataSet& pDestino);

} // namespace vendas
