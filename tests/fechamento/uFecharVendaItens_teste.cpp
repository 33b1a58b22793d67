/*
 * Follows a sale's items from the open receipt to their stored rows. The first tests need no
 * database: they check how a price is normalised, how type, quantity, rate and discount are
 * derived from an item, and how a receipt line becomes an item. The fixture then adds an order
 * header and runs the two item writers inside the sale's transaction, because one of them may also
 * correct that header's totals.
 */
#include "fechamento/uFecharVendaItens.h"
#include "core/bibliotecaTransacao.h"
#include "VendaDeTeste.h"
#include "vendas/uCupomFiscal.h"
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaItens_teste {

TEST(FecharVendaItens_PrecoNormalizado, AteQuatroCasasFicaMaisSobeAoDecimoMilesimoSeguinte)
{
    // 1.2345 has no exact double, so a plain ceiling could push it to 1.2346; the first case
    // guards against that. In the last one a price below one ten-thousandth still comes out above
    // zero.
    const struct { double preco; const char* normalizado; } casos[] = {
        {1.2345, "1,2345"},    // four decimals stay
        {1.23456, "1,2346"},
        {1.23451, "1,2346"},   // raised, never cut to cents
        {10.0, "10"},
        {0.00001, "0,0001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.preco);
        EXPECT_EQ(FecharVendaItens_PrecoNormalizado(c.preco), M(c.normalizado));
    }
}

TEST(FecharVendaItens_Valores, DevolucaoConvenioEAliquotaDeFora)
{
    TFecharVendaCabecalho cab;
    TFecharVendaItem devolvido;
    devolvido.Qtdade = M("-3");
    devolvido.Preco = M("5");
    devolvido.ProdIcm = 18;
    devolvido.Icmi = 12;
    // A negative quantity marks a return: type 5 and origin T5, with the quantity stored positive,
    // -3 becoming 3.
    TMovi01ItemValores v = FecharVendaItens_Valores(cab, devolvido);
    EXPECT_EQ(v.Tipo, "5");
    EXPECT_EQ(v.Origem, "T5");
    EXPECT_EQ(v.Qtdade, M("3"));
    EXPECT_EQ(v.AliqIcms, M("18"));
    cab.ForaDoEstado = true;
    cab.Consignado = true;
    // Inside the state the rate is ProdIcm, 18; outside it is Icmi, 12.
    EXPECT_EQ(FecharVendaItens_Valores(cab, devolvido).AliqIcms, M("12"));

    TFecharVendaItem convenio;
    convenio.Qtdade = M("1");
    convenio.Preco = M("7");
    convenio.ConvPmc = 10;
    convenio.ConvPrecoLiq = 7;
    // The discount is 10 - 7 = 3 and is added back to the price, 7 + 3 = 10, so price less
    // discount is still what the customer pays. cab is still a consignment from above, hence type
    // K.
    v = FecharVendaItens_Valores(cab, convenio);
    EXPECT_EQ(v.Desconto, M("3"));
    EXPECT_EQ(v.Preco, M("10"));  // raised by the program's part
    EXPECT_EQ(v.Tipo, "K");
    EXPECT_EQ(v.Origem, "");
}

TEST(FecharVendaItens_DoCupom, ColunasDaVendaAberta)
{
    vendas::TCupomFiscal cupom;
    vendas::TCupomLinha l;
    // The first five characters are the product and the last three its Numero. The minus sign of
    // the quantity is kept at this stage; the type of a return is derived later from it.
    l.Codigo = "00001002";
    l.Qtdade = M("-1");
    l.Preco = M("2,5");
    l.Total = M("-2,5");
    l.Cst = "0102";
    l.IdLote = "12";
    l.DescontoTipo = "P";
    cupom.Adicionar(l, 0);
    const auto itens = FecharVendaItens_DoCupom(cupom);
    ASSERT_EQ(itens.size(), 1u);
    EXPECT_EQ(itens[0].CodProd, "00001");
    EXPECT_EQ(itens[0].Numero, "002");
    EXPECT_EQ(itens[0].Qtdade, M("-1"));
    EXPECT_EQ(itens[0].Preco, M("2,5"));
    EXPECT_EQ(itens[0].IdLote, "12");
    EXPECT_EQ(itens[0].DescontoTipo, "P");
}

class ItensBanco : public VendaDeTeste::Venda {
protected:
    void SetUp() override
    {
        VendaDeTeste::Venda::SetUp();
        // The writers need this header; its gross of 30 and discount of 2 are what the price
        // correction starts from.
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, BRUTO, DESCONTO) values ('0100001', '1', '01', 30, 2)");
    }
    std::vector<std::string> Movi01()
    {
        return Linhas("select NROITEM, TIPO, CODPROD, QTDADE, PRECO, coalesce(PEDIDOORIGEM, '-'), coalesce(IDTAB, -1),"
                      " coalesce(IPI, 0), CST from MOVI01 order by NROITEM");
    }
};

TEST_F(ItensBanco, TabelaDePrecoComissaoPorProdutoEQuantidadeZero)
{
    // With this setting the IPI column is expected to hold 3 for 00001 and 0 for 00002.
    shell::vPar_Venda_TipoComissao = 1;
    auto cab = VendaDeTeste::Cabecalho();
    cab.IdTab = 4;
    auto itens = VendaDeTeste::Itens();
    itens[1].Qtdade = M("-1");  // a returned 00002
    ASSERT_TRUE(NaVenda([&](TIBCQuery& q) { return GravaItensDaVenda(q, cab, "0100001", itens); }));
    // 00002 is outside table 4: null; the line of quantity 0 wrote nothing; stock follows the items.
    EXPECT_EQ(Movi01(), (std::vector<std::string>{"1|1|00001|2|10|-|4|3|000", "2|5|00002|1|10|T5|-1|0|000"}));
    EXPECT_EQ(Ler("select LOJA1 from QTDA01 where CODPROD = '00001'"), "38");
}

TEST_F(ItensBanco, PrecoNormalizadoVoltaAListaECorrigeOCabecalho)
{
    shell::vLojaMod_Prod01UsarPrecoAtacado = true;
    auto cab = VendaDeTeste::Cabecalho();
    cab.DescontoMarketing = M("1");
    cab.Frete = M("0,5");
    auto itens = VendaDeTeste::Itens();
    // The raw value counts ten-thousandths, so this is 12.3451; twice that is 24.6902, or 24.69 in
    // the line's total.
    itens[0].Preco = Currency::DeBruto(123451);  // no more than four decimals: stays
    itens[0].Total = M("24,69");
    ASSERT_TRUE(NaVenda([&](TIBCQuery& q) { return GravaItensDaVenda(q, cab, "0100001", itens); }));
    EXPECT_EQ(itens[0].Preco, M("12,3451"));
    // The gross becomes the items' sum and the written discount (2 + 1 marketing - 0.5 freight) takes the
    // difference: the net stays 27.50.
    EXPECT_EQ(Ler("select BRUTO || '|' || DESCONTO from PEDI01"), "34.6900|7.1900");
}

TEST_F(ItensBanco, VendaManualLinhaBasicaEColunasFiscaisDoProduto)
{
    // With the customer in MG the rows are expected to carry rate 12, not 18.
    mestre->Escrever("update CLIE01 set UF = 'MG' where CODCLIE = '000123'");
    auto cab = VendaDeTeste::Cabecalho();
    cab.TipoTela = "VendaManual";
    cab.ItemCfop = [](const std::string& marca, const std::string& cst) { return "6" + marca + cst.substr(0, 3); };
    auto itens = VendaDeTeste::Itens();
    itens[0].Preco = M("10,456");
    ASSERT_TRUE(NaVenda([&](TIBCQuery& q) { return GravaItensDaVendaManual(q, cab, "0100001", itens); }));
    // Unlike the other writer, this one rounds the price to cents, 10.456 to 10.46, and stores the
    // line of quantity 0, as type 5. CFOP 6010 is "6", an empty mark and the first three
    // characters of CST 0102.
    EXPECT_EQ(Linhas("select TIPO, CODPROD, QTDADE, PRECO, CST, ALIQ_ICMS, CFOP from MOVI01 order by CODPROD, QTDADE"),
              (std::vector<std::string>{"1|00001|2|10,46|0102|12|6010", "5|00002|0|10|0102|12|6010",
                                        "1|00002|1|10|0102|12|6010"}));
}

} // namespace uFecharVendaItens_teste
