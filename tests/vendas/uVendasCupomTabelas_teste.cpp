// The coupon tables filled without the screen: a saved sale's items with the orders that come from it.
#include "vendas/uVendasCupomTabelas.h"
#include "shell/MestreDeTeste.h"
#include <gtest/gtest.h>

using namespace vendas;

namespace uVendasCupomTabelas_teste {

Currency M(const char* t) { return Currency::Ler(t); }

class CupomTabelasDaVenda : public ComOsMestres {};

TEST_F(CupomTabelasDaVenda, ItensDaVendaEDosPedidosQueVemDelaNaLoja)
{
    for (const char* sql : {
             "insert into PROD01 (CODPROD, DESCR, UN, VENDA) values ('00001', 'ARROZ', '1', 10)",
             "insert into QTDA01 (CODPROD, NUMERO, CODBARRA, LOJA1, TOTAL) values ('00001', '001', '789', 9, 9)",
             "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA) values ('0100050', '1', '2025-06-01', '01')",
             "insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO) "
             "values ('0100050', '1', '01', 1, '00001', '001', 2, 10, 10)",
             // An exchange order of the sale: its returned item comes too.
             "insert into MOVI01 (PEDIDO, PEDIDOORIGEM, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, "
             "PRECO_BRUTO) values ('0100051', '0100050', '5', '01', 2, '00001', '001', 1, 10, 10)",
             // Another store's row of the same number stays out.
             "insert into MOVI01 (PEDIDO, TIPO, LOJA, NROITEM, CODPROD, NUMERO, QTDADE, PRECO, PRECO_BRUTO) "
             "values ('0100050', '1', '02', 1, '00001', '001', 7, 10, 10)",
         })
        mestre->Escrever(sql);
    TVirtualTable itens;
    CupomTabelas_CriarMovi01(itens);
    TCupomTotais totais;
    totais.TotalDoCupom = M("5");  // the totals of what the screen held are added to
    std::vector<TCupomTroca> trocas;
    ASSERT_EQ(CupomTabelas_Movi01Abrir(shell::DMMaster->IBServer, "0100050", {"01", "SP", EncodeDate(2026, 3, 14)},
                                       itens, totais, trocas),
              ctLida);
    std::vector<std::string> linhas;
    for (itens.First(); !itens.Eof(); itens.Next())
        linhas.push_back(itens.FieldByName("Pedido").AsString() + "|" + itens.FieldByName("Tipo").AsString() + "|" +
                         itens.FieldByName("PrecoTotal").AsString());
    EXPECT_EQ(linhas, (std::vector<std::string>{"0100050|1|20", "0100051|5|10"}));
    EXPECT_EQ(totais.TotalDoCupom, M("35"));
    ASSERT_EQ(trocas.size(), 1u);
    EXPECT_EQ(trocas[0].Codigo + "|" + trocas[0].Descr, "00001001|ARROZ");

    EXPECT_EQ(CupomTabelas_Movi01Abrir(shell::DMMaster->IBServer, "0100099", {"01", "SP", EncodeDate(2026, 3, 14)},
                                       itens, totais, trocas),
              ctVazia);
    EXPECT_TRUE(gravador.Caixas().empty());
}

} // namespace uVendasCupomTabelas_teste
