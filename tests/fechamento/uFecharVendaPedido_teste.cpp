/*
 * Checks how closing a sale settles the order's type letter, access code, discount and commission,
 * and what then reaches the order tables. The first half works on a TFecharVendaCabecalho filled
 * in memory and compares the results of plain functions, mostly row by row from tables of cases.
 * The second half uses a database fixture: a test seeds rows through mestre, runs a writer inside
 * NaVenda and reads the stored rows back with Ler or Linhas as text joined by bars. The writer
 * calls are asserted, since the reads after them mean nothing if the write failed.
 */
#include "fechamento/uFecharVendaPedido.h"
#include "core/bibliotecaTransacao.h"
#include "VendaDeTeste.h"
#include <gtest/gtest.h>

using namespace fechamento;
using VendaDeTeste::M;

namespace uFecharVendaPedido_teste {

// Builds a header from the inputs that the type rules look at. The grouped orders all carry the
// same number, so just their count matters; it must not be negative, because it is cast to size_t.
// TipoTela is not set here, so a test that depends on the screen has to assign it afterwards.
TFecharVendaCabecalho Cab(bool telaVendas, bool preVenda, int pedidos, bool consignado, const char* chamador,
                          const char* bruto)
{
    TFecharVendaCabecalho cab;
    cab.TelaVendasAberta = telaVendas;
    cab.PreVenda = preVenda;
    cab.PedidosAgrupados.assign(size_t(pedidos), "0100001");
    cab.Consignado = consignado;
    cab.TipoTelaChamador = chamador;
    cab.Bruto = M(bruto);
    return cab;
}

TEST(FecharVenda_Tipo, PelaTelaEPelosPedidosAgrupados)
{
    // With the sales screen closed the caller decides: "Encomenda" gives "B", while "Orcamento"
    // gives "1" at a gross of 10 and "5" at 0. The access code is "A" in those rows and empty in
    // the rows with the screen open.
    const struct { bool telaVendas, preVenda; int pedidos; bool consignado; const char* chamador; const char* bruto;
                   const char* tipo; const char* codAces; } casos[] = {
        {true, false, 1, false, "Venda", "10", "1", ""},
        {true, true, 2, false, "Venda", "10", "H", ""},      // several grouped orders
        {true, false, 2, false, "Venda", "10", "1", ""},     // grouping counts only in pre-sale mode
        {true, false, 1, true, "Venda", "10", "K", ""},      // consignment
        {false, false, 0, false, "Encomenda", "10", "B", "A"},
        {false, false, 0, false, "Orcamento", "10", "1", "A"},
        {false, false, 0, false, "Orcamento", "0", "5", "A"},  // a quote of nothing
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.chamador) + " " + c.tipo);
        const TFecharVendaCabecalho cab = Cab(c.telaVendas, c.preVenda, c.pedidos, c.consignado, c.chamador, c.bruto);
        EXPECT_EQ(FecharVenda_Tipo(cab), c.tipo);
        EXPECT_EQ(FecharVenda_CodAces(cab), c.codAces);
    }
    // The rental screen gives "L" even though the sales screen is flagged open, which in the table
    // above gave an empty code.
    TFecharVendaCabecalho locacao;
    locacao.TelaVendasAberta = true;
    locacao.TipoTela = "LocacaoLocacao";
    EXPECT_EQ(FecharVenda_CodAces(locacao), "L");
    // Seconds are cut, not rounded: 09:05:59 stays "09:05", and the hour keeps its leading zero.
    EXPECT_EQ(FecharVenda_Hora(EncodeDate(2026, 3, 14) + EncodeTime(9, 5, 59)), "09:05");
}

// The final type differs from the save's where the save leaves the order open ("B") or counts a quote of nothing.
TEST(FecharVenda_TipoFinal, PelaTelaPeloChamadorEPeloBruto)
{
    // With the sales screen closed, TipoTela is what separates "1" for a manual sale or a rental
    // from the caller's rules. On the "Encomenda" screen a zero gross gives "5" for an order but
    // "1" for a quote, where FecharVenda_Tipo answers "5" for that quote.
    const struct { bool telaVendas, preVenda; int pedidos; bool consignado; const char* tela; const char* chamador;
                   const char* bruto; const char* tipo; } casos[] = {
        {true, false, 1, false, "VendaFrenteCaixa", "Venda", "10", "1"},
        {true, true, 2, false, "VendaFrenteCaixa", "Venda", "10", "H"},
        {true, false, 1, true, "VendaFrenteCaixa", "Venda", "10", "K"},
        {false, false, 0, false, "VendaManual", "Venda", "10", "1"},
        {false, false, 0, false, "LocacaoLocacao", "Venda", "10", "1"},
        {false, false, 0, false, "Encomenda", "Orcamento", "0", "1"},  // a quote, whatever its gross
        {false, false, 0, false, "Encomenda", "Encomenda", "0", "5"},
        {false, false, 0, false, "Encomenda", "Encomenda", "10", "B"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tela) + " " + c.chamador + " " + c.bruto);
        TFecharVendaCabecalho cab = Cab(c.telaVendas, c.preVenda, c.pedidos, c.consignado, c.chamador, c.bruto);
        cab.TipoTela = c.tela;
        EXPECT_EQ(FecharVenda_TipoFinal(cab), c.tipo);
    }
}

TEST(FecharVenda_Desconto, SomaDosDescontosMenosOFreteEPercentual)
{
    // The discount is desc + conv + troca + mkt - frete, and a surcharge flips the sign of desc
    // alone: the fourth row is -6 + 1 - 2 = -7. The percentage is taken on the gross and is 0 when
    // the result is negative.
    const struct { const char* desc, *conv, *troca, *mkt, *frete; bool acrescimo; const char* desconto, *perc; } casos[] = {
        {"2", "1", "0,5", "0,5", "0", false, "4", "2"},       // 4 of 200.00 = 2 %
        {"1", "0", "0", "0", "3", false, "-2", "0"},          // freight above the discounts: negative, no percentage
        {"6", "0", "0", "0", "0", true, "-6", "0"},           // a surcharge: negative, as in the NFC-e, and 0 %
        {"6", "0", "0", "1", "2", true, "-7", "0"},           // with a campaign discount and freight
        {"1", "0", "0", "0", "0", false, "1", "0,5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.desconto);
        TFecharVendaCabecalho cab;
        // The gross is the same for every row, so a discount of 1 is 0.5 % and one of 4 is 2 %.
        cab.Bruto = M("200");
        cab.Desconto = M(c.desc);
        cab.Conv_SomaDesc = M(c.conv);
        cab.CreditoTrocaDesconto = M(c.troca);
        cab.DescontoMarketing = M(c.mkt);
        cab.Frete = M(c.frete);
        cab.Acrescimo = c.acrescimo;
        EXPECT_EQ(FecharVenda_Desconto(cab), M(c.desconto));
        EXPECT_EQ(FecharVenda_Percentual(cab), M(c.perc));
    }
}

TEST(ComissaoCalcular, PelaCondicaoPeloVendedorOuNenhuma)
{
    TFecharVendaCabecalho cab;
    // This net makes both products fall short of a whole cent, 1.9998 at 2 % and 4.9995 at 5 %, so
    // the expected 2 and 5 are met only if the value is rounded.
    cab.Liquido = M("99,99");
    cab.Cond01PercComis = M("2");
    cab.Vend01ComissaoVe = M("5");
    const struct { int tipo; const char* perc, *valor; } casos[] = {
        {0, "2", "2"},     // 1.9998 to cents
        {2, "5", "5"},     // 4.9995 to cents, half to even
        {1, "0", "0"},     // by product: the items carry it
        {3, "0", "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        // Declared inside the loop so that the 5 and 5 of type 2 cannot carry over into the row
        // for type 1, which expects zeros.
        Currency perc, valor;
        ComissaoCalcular(c.tipo, cab, perc, valor);
        EXPECT_EQ(perc, M(c.perc));
        EXPECT_EQ(valor, M(c.valor));
    }
}

// ---------------------------------------------------------------- on the database

using PedidoBanco = VendaDeTeste::Venda;

TEST_F(PedidoBanco, ComplementosTrocoCreditoEParticipacao)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA) values ('0100001', '1', '01')");
    mestre->Escrever("insert into PEDI01_CPL (PEDIDO, MODULO, CAMPO, VALOR) values ('0100001', 'GERAL', 'TROCO', '9.00')");
    mestre->Escrever("insert into CLIE01_PROMO (ID, NOME) values (8, 'APAGADA')");
    auto cab = VendaDeTeste::Cabecalho();
    cab.Troco = Currency();                  // change 0: the old row goes, none written
    cab.CreditoTrocaDesconto = M("3");
    cab.CreditoTrocaDocumento = M("4");      // both: the document's stays
    cab.CliePromoId = 7;
    ASSERT_TRUE(NaVenda([&](TIBCQuery& q) { return Pedi01Complementos_Gravar(q, cab, "0100001"); }));
    // A single row proves two things: the seeded change of 9.00 was removed, and the credit of 3
    // was not written beside the 4. Amounts are stored as text with a dot and two decimals.
    EXPECT_EQ(Linhas("select MODULO, CAMPO, VALOR from PEDI01_CPL where PEDIDO = '0100001' order by MODULO"),
              (std::vector<std::string>{"TROCA|CREDITOUTILIZADO|4.00"}));
    EXPECT_EQ(Linhas("select PROMOID, CODCLIE, COD_USR from CLIE01_PROMOPARTIC"),
              (std::vector<std::string>{"7|000123|5"}));

    // Again: already participating; a campaign deleted meanwhile writes nothing and does not fail.
    cab.Troco = M("1,5");
    ASSERT_TRUE(NaVenda([&](TIBCQuery& q) { return Pedi01Complementos_Gravar(q, cab, "0100001"); }));
    cab.CliePromoId = 99;
    ASSERT_TRUE(NaVenda([&](TIBCQuery& q) { return Pedi01Complementos_Gravar(q, cab, "0100001"); }));
    // Still one row after three runs: the second run repeats campaign 7 without duplicating it,
    // and the third names campaign 99, which adds nothing.
    EXPECT_EQ(Ler("select count(*) from CLIE01_PROMOPARTIC"), "1");
    EXPECT_EQ(Ler("select VALOR from PEDI01_CPL where MODULO = 'GERAL'"), "1.50");
}

TEST_F(PedidoBanco, VendaManualGravaPedidoImpENFSoNela)
{
    for (const char* tela : {"VendaManual", "VendaFrenteCaixa"}) {
        SCOPED_TRACE(tela);
        auto cab = VendaDeTeste::Cabecalho();
        cab.TipoTela = tela;
        // The flag has to agree with the screen: it is off for the manual sale, which is saved as
        // "B", and on for the other, saved as "1".
        cab.TelaVendasAberta = std::string(tela) != "VendaManual";
        cab.NF = "4455";
        cab.NumNota = "77";
        std::string pedido;
        // GravaVenda hands back the order number through pedido, and the query below finds the row
        // by it.
        ASSERT_TRUE(NaVenda([&](TIBCQuery& q) { return GravaVenda(q, cab, pedido); }));
        const bool manual = std::string(tela) == "VendaManual";
        // NF and PEDIDOIMP stay empty outside the manual sale, and in SQL a null operand makes the
        // whole concatenation null, hence the coalesce on those two. The CPF column holds the time
        // of the sale here, in the form FecharVenda_Hora returns.
        EXPECT_EQ(Ler("select coalesce(NF, '') || '|' || coalesce(PEDIDOIMP, '') || '|' || CPF || '|' || BANCO || '|' ||"
                      " DESC2 || '|' || NUMNOTA || '|' || TIPO from PEDI01 where PEDIDO = '" + pedido + "'"),
                  manual ? "4455|02|09:05|5202|3|77|B" : "||09:05|5202|3|77|1");
    }
}

TEST_F(PedidoBanco, LocacaoExistenteGuardaADataDoPedido)
{
    mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, LOJA, DATA) values ('0100009', 'B', '01', '2026-03-01')");
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0100009', '01', 'B', "
                     "'00001', '001', 1)");
    // Same order and item number but type "Z", the cancelled item that must survive when
    // AlteraPedido clears the others.
    mestre->Escrever("insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE) values ('0100009', '01', 'Z', "
                     "'00002', '001', 1)");
    auto cab = VendaDeTeste::Cabecalho();
    cab.TipoTela = "LocacaoLocacao";
    cab.TelaVendasAberta = false;
    // Matches the date of the seeded order. It must remain in DATA, while DATA_ENVIO_CONT receives
    // 2026-03-14.
    cab.Pedi01Data = EncodeDate(2026, 3, 1);
    cab.EntrFone = "(11) 98888-7777";
    ASSERT_TRUE(NaVenda([&](TIBCQuery& q) { return AlteraPedido(q, cab, "0100009"); }));
    // The update also turns the open "B" into "1" and keeps just the digits of the phone, so "(11)
    // 98888-7777" is read back as 11988887777.
    EXPECT_EQ(Ler("select DATA || '|' || DATA_ENVIO_CONT || '|' || TIPO || '|' || ENTR_FONE from PEDI01"),
              "2026-03-01|2026-03-14|1|11988887777");
    // The items not cancelled go, for the item writer to write them again.
    EXPECT_EQ(Linhas("select TIPO from MOVI01 where PEDIDO = '0100009'"), (std::vector<std::string>{"Z"}));
}

} // namespace uFecharVendaPedido_teste
