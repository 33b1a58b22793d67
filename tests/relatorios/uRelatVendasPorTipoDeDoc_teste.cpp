/*
 * Opens the sales-by-document-type report on a small fixed set of orders and compares its
 * datasets, totals, captions and printed pages with figures worked out by hand. The fixture writes
 * the orders and installments to the database through two insert helpers, then builds the report
 * form. A test sets the company or user globals if it needs them, opens the report through one
 * shared call, and reads the resulting datasets as joined text rows. Since the tests share one set
 * of data, an order added to it shifts expected values in many of them. Two free functions, the
 * one that picks a column for a payment condition and the one that pads labels with dots, are
 * checked without a database.
 */
#include "relatorios/uRelatVendasPorTipoDeDoc.h"
#include "core/bibliotecaDB.h"
#include "plataforma/relatorios/LeitorPdf.h"
#include "relatorios/RelatoriosDeTeste.h"
#include <memory>
#include <string>
#include <vector>

using namespace relatorios;

namespace {

// March 2026 of two stores: sales, a return, released and unreleased pre-sales, orders outside the period or of
// another kind, installments over several months and years, card sales of brands with and without a rate row.
class VendasPorTipoDeDoc : public ComRelatorios {
protected:
    // The amounts are chosen so that each rule shows up as a different sum. Another order dated in
    // March 2026 would move the 759,99 grand total and most figures derived from it.
    void SetUp() override
    {
        // The base setup comes first because the inserts below already write through what it
        // prepares.
        ComRelatorios::SetUp();
        // The single rate row belongs to ALFA and is tied to store 01 for Visa and MASTERCARD
        // only, so BETA, store 02 and other brands have no rate. ALFA precedes BETA in store 01
        // both by ID and by insertion, which matters for card sales that name no acquirer. ALFA
        // has ANTECIPACAO 'S' in store 01 but 'N' in store 02.
        Escrever({
            "insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO, VER_VENDA, BANDEIRA) values "
            "('07', 'MASTER POS', 3, 'A', 'S', 'MASTERCARD')",
            "insert into CAD_ADQUIRENTE (ID, NOME) values (1, 'ALFA')",
            "insert into CAD_ADQUIRENTE (ID, NOME) values (2, 'BETA')",
            "insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA, ANTECIPACAO) values (1, 1, '01', 'S')",
            "insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA, ANTECIPACAO) values (2, 2, '01', 'N')",
            "insert into CAD_ADQUIRENTELOJA (ID, IDADQUIRENTE, LOJA, ANTECIPACAO) values (3, 1, '02', 'N')",
            "insert into CAD_ADQUIRENTETAXA (IDTAXA, IDADQUIRENTE, DEBITO, ROTATIVO, PARC2A6, PARC7A12, PARCACIMA12, "
            "ADICPARC) values (1, 1, 1.5, 2.5, 3, 3.5, 4, 1.2)",
            "insert into CAD_ADQUIRENTETAXABAND (IDTAXA, LOJA, BANDEIRA) values (1, '01', 'Visa')",
            "insert into CAD_ADQUIRENTETAXABAND (IDTAXA, LOJA, BANDEIRA) values (1, '01', 'MASTERCARD')",
            "insert into COND01 (CODAREA, CONDICAO, PAGTO, INT1) values ('001', '01', 1, 0)",
            "insert into COND01 (CODAREA, CONDICAO, PAGTO, INT1) values ('001', '03', 3, 30)",
            "insert into COND01 (CODAREA, CONDICAO, PAGTO, INT1) values ('001', '14', 14, 30)",
            "insert into COND01 (CODAREA, CONDICAO, PAGTO, INT1) values ('001', '99', 99, 0)",
        });
        // V1 is the plain case: one installment due on the day of the sale, so its 100 falls
        // wholly in the first month column.
        Pedido("V1", "1", "10.03.2026", "01", "5");
        Parcela("V1", "001", "01", "10.03.2026", "100");
        // Due a month later, eleven months later in the next year, and before the sale's month.
        Pedido("V2", "1", "12.03.2026", "01", "6");
        Parcela("V2", "001", "02", "12.04.2026", "50");
        Parcela("V2", "002", "02", "12.02.2027", "30");
        Parcela("V2", "003", "02", "12.02.2026", "20");
        // The return is stored with a positive 40 and adds to the total instead of reducing it.
        Pedido("D1", "5", "15.03.2026", "01", "5");
        Parcela("D1", "001", "06", "15.03.2026", "40");
        // B1 and B2 are the two forms of type B order that count: one with CODACES 'L', the other
        // with TPVENDA 'X' and an order of origin. B3 below has neither, and its 999 would stand
        // out in any total.
        Pedido("B1", "B", "16.03.2026", "02", "5", "CODACES, CODAREA, CONDICAO", "'L', '001', '99'");
        Parcela("B1", "001", "04", "16.03.2026", "60", "'ALFA', 'visa', 'C', '1', 'OK'");
        Pedido("B2", "B", "17.03.2026", "01", "5", "TPVENDA, PEDIDOORIGEM", "'X', 'T5'");
        Parcela("B2", "001", "01", "17.03.2026", "10");
        // Not released, outside the period, another kind of order.
        Pedido("B3", "B", "18.03.2026", "01", "5");
        Parcela("B3", "001", "01", "18.03.2026", "999");
        // X1 is dated one day after the period ends, which checks the upper bound; its 777 must
        // not appear.
        Pedido("X1", "1", "01.04.2026", "01", "5");
        Parcela("X1", "001", "01", "01.04.2026", "777");
        Pedido("O1", "2", "10.03.2026", "01", "5");
        Parcela("O1", "001", "01", "10.03.2026", "555");
        // Card sales.
        Pedido("C1", "1", "11.03.2026", "01", "5", "CODAREA, CONDICAO", "'001', '01'");
        Parcela("C1", "001", "04", "11.03.2026", "100", "'ALFA', 'visa', 'D', '111', 'OK'");
        Pedido("C2", "1", "11.03.2026", "01", "5", "CODAREA, CONDICAO", "'001', '03'");
        // Due on 11 April, May and June. The spaces around ALFA and the capitals of VISA differ
        // from the acquirer and rate rows on purpose: the sale must still be matched to ALFA and
        // its Visa rate.
        for (int i = 1; i <= 3; ++i)
            Parcela("C2", "00" + std::to_string(i), "04", "11.0" + std::to_string(3 + i) + ".2026", "33.33",
                    "' ALFA ', 'VISA', 'C', '222', 'OK'");
        Pedido("C3", "1", "12.03.2026", "01", "5", "CODAREA, CONDICAO", "'001', '14'");
        for (int i = 1; i <= 14; ++i) {
            // Turns a running month number into month and year. For i = 1, mes is 4, giving April
            // 2026; for i = 14, mes is 17, so ano is 2026 + 16 / 12 = 2027 and m is 16 % 12 + 1 =
            // 5, May 2027.
            const int mes = 3 + i, ano = 2026 + (mes - 1) / 12, m = (mes - 1) % 12 + 1;
            // The installment number is padded to three digits, "009" and then "010". No TEF data
            // is passed, so the brand has to come from document 07 and the acquirer from the
            // store.
            Parcela("C3", (i < 10 ? "00" : "0") + std::to_string(i), "07",
                    "12." + std::string(m < 10 ? "0" : "") + std::to_string(m) + "." + std::to_string(ano), "10");
        }
        // BETA and 'elo' have no rate row, so this sale must show rate zero and a net value equal
        // to the gross.
        Pedido("C4", "1", "13.03.2026", "01", "5", "CODAREA, CONDICAO", "'001', '01'");
        Parcela("C4", "001", "04", "13.03.2026", "50", "'BETA', 'elo', 'C', '444', 'OK'");
        // C5 has neither a payment condition nor TEF data. It therefore tests the missing brand,
        // the acquirer taken from the store, and absence from the payment-condition page.
        Pedido("C5", "1", "13.03.2026", "02", "6");
        Parcela("C5", "001", "03", "13.03.2026", "25");
        // Same acquirer, brand and condition as C1 but credit instead of debit, so the two must
        // stay in separate acquirer rows with different rates.
        Pedido("C6", "1", "13.03.2026", "01", "5", "CODAREA, CONDICAO", "'001', '01'");
        Parcela("C6", "001", "04", "13.03.2026", "20", "'ALFA', 'VISA', 'C', '666', 'OK'");
        // L1 reaches the link column of the brand page but has no row on the acquirer page.
        Pedido("L1", "1", "14.03.2026", "02", "5");
        Parcela("L1", "001", "05", "14.03.2026", "15");
        // The fiscal documents a user who is no manager sees.
        Escrever({"insert into NOTA01 (PEDIDO, NUMERO, MODELO) values ('V1', '1', '65')",
                  "insert into NOTA01 (PEDIDO, NUMERO, MODELO) values ('C1', '2', '65')",
                  "insert into NOTA01 (PEDIDO, NUMERO, MODELO) values ('B1', '3', '65')"});
        // Each test gets a newly built form. The dataset checks depend on a later call to Abrir,
        // so a test may still add rows or change globals before it.
        rel.reset(NovoForm<TRelatVendasPorTipoDeDoc>(nullptr));
    }

    void Pedido(const std::string& pedido, const char* tipo, const char* data, const char* loja, const char* oper,
                const std::string& colunas = "", const std::string& valores = "")
    {
        // The extra columns and values are pasted into the statement as they are. Both lists must
        // have the same length and order, and text values must bring their own quotes, as in
        // "CODAREA, CONDICAO" with "'001', '01'".
        mestre->Escrever("insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, OPERADOR" +
                         (colunas.empty() ? "" : ", " + colunas) + ") values ('" + pedido + "', '" + tipo + "', '" +
                         data + "', '" + loja + "', '" + oper + "'" + (valores.empty() ? "" : ", " + valores) + ")");
    }

    // An installment; tef: acquirer, brand, transaction kind, document and return of a TEF payment.
    void Parcela(const std::string& pedido, const std::string& parcela, const char* doc, const std::string& venci,
                 const char* valor, const std::string& tef = "")
    {
        // LOJA is fixed at '01' even for orders of store 02. The store 02 results therefore show
        // that the report takes the store from the order and not from the installment. A non-empty
        // tef must hold exactly five values in the order of the columns listed here.
        mestre->Escrever(
            "insert into RECE01 (PEDIDO, PARCELA, LOJA, TIPODOC, DTA_VENCI, VL_DEVI" +
            std::string(tef.empty() ? "" : ", TEFNOMEADQUIRENTE, TEFNOMEBANDEIRACARTAO, TEFTIPODATRANSACAO, "
                                           "DOCUMENTO, RETORNO30") +
            ") values ('" + pedido + "', '" + parcela + "', '01', '" + doc + "', '" + venci + "', " + valor +
            (tef.empty() ? "" : ", " + tef) + ")");
    }

    // An empty argument leaves that filter off, so a call without arguments covers the whole
    // month.
    bool Abrir(const std::vector<int>& grupos = {}, const std::vector<std::string>& lojas = {},
               const std::string& oper = "", const std::vector<std::string>& docs = {})
    {
        // The fraction 0.75 puts the end at 18:00 on 31 March, so the report is also given an end
        // date that carries a time of day.
        return rel->AbrirQryResumo_Novo(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31) + 0.75, grupos, lojas, oper,
                                        docs);
    }

    // The rows of a dataset, the fields joined by "|", money with two decimals.
    static std::vector<std::string> Linhas(TDataSet& ds, std::initializer_list<const char*> campos)
    {
        std::vector<std::string> r;
        // Reading leaves the dataset past its last row; a test that then wants one row's field has
        // to position it again.
        for (ds.First(); !ds.Eof(); ds.Next()) {
            std::string l;
            for (const char* c : campos) {
                TField& f = ds.FieldByName(c);
                // Only these types are formatted as money; the rest are compared as their plain
                // text. Rounding to two decimals hides the further digits a Currency can hold.
                const bool numero = f.DataType() == ftCurrency || f.DataType() == ftFloat || f.DataType() == ftBCD ||
                                    f.DataType() == ftFMTBcd;
                // The bar is added once the row has text, so an empty field after the first shows
                // as two bars in a row, as in "02|ALFA||?".
                l += (l.empty() ? "" : "|") + (numero ? f.AsCurrency().Formatar(2, false) : f.AsString());
            }
            r.push_back(l);
        }
        return r;
    }

    std::vector<std::string> Movimento()
    {
        return Linhas(rel->QVendasPorTipoDeDoc, {"TIPODOC", "TOTAL_MES00", "TOTAL_MES01", "TOTAL_MES02", "TOTAL_MES03",
                                                 "TOTAL_MES04", "TOTAL_MES05", "TOTAL_MES06", "TOTAL"});
    }
    std::vector<std::string> Bandeiras()
    {
        return Linhas(rel->cdsVendaPorBandeiraCartao,
                      {"lkTipoDoc_Bandeira", "ValorPos", "ValorTef", "ValorLink", "ValorTotal"});
    }
    std::vector<std::string> Adquirentes()
    {
        return Linhas(rel->cdsVendaDeCartaoPorAdquirente,
                      {"Loja", "lkTipoDoc_Adquirente", "lkTipoDoc_Bandeira", "lkTpDoc_Desc", "DescrPrazo", "VlBruto",
                       "TaxaPerc", "TaxaAntecipacao", "TaxaValor", "VlLiquido"});
    }
    std::string Total(Currency v) { return v.Formatar(2, false); }

    std::unique_ptr<TRelatVendasPorTipoDeDoc> rel;
};

TEST_F(VendasPorTipoDeDoc, MovementSpreadsEachDocumentOverTheInstallmentMonths)
{
    // These two values are checked before anything is opened, so they must already be set when the
    // form has been built.
    EXPECT_TRUE(rel->vMostrarFundoDeCaixa);
    EXPECT_NE(rel->vQryInicial_Vales.find("from VALES c"), std::string::npos);
    ASSERT_TRUE(Abrir());
    // Due in the sale's month: PARC.0; eleven months later in the next year: MAIS PARC; before the sale's month:
    // only the total. A return and the released pre-sales count; the unreleased one, April and order kind 2 not.
    EXPECT_EQ(Movimento(), (std::vector<std::string>{
                               "01|110,00|0,00|0,00|0,00|0,00|0,00|0,00|110,00",
                               "02|0,00|50,00|0,00|0,00|0,00|0,00|30,00|100,00",
                               "03|25,00|0,00|0,00|0,00|0,00|0,00|0,00|25,00",
                               "04|230,00|33,33|33,33|33,33|0,00|0,00|0,00|329,99",
                               "05|15,00|0,00|0,00|0,00|0,00|0,00|0,00|15,00",
                               "06|40,00|0,00|0,00|0,00|0,00|0,00|0,00|40,00",
                               "07|0,00|10,00|10,00|10,00|10,00|10,00|90,00|140,00",
                           }));
    EXPECT_EQ(rel->QRLabelMes[0]->Caption(), "PARC.0");
    EXPECT_EQ(rel->QRLabelMes[6]->Caption(), "MAIS PARC");
    // The sum of the seven rows above, including the 40 of the return. The POS total below is
    // documents 03 and 07 together, 25 + 140 = 165.
    EXPECT_EQ(Total(rel->vGetTotalVendas), "759,99");
    EXPECT_EQ(Total(rel->vGetTotalVndDnh), "110,00");
    EXPECT_EQ(Total(rel->vGetTotalVndPos), "165,00");
    EXPECT_EQ(Total(rel->vGetTotalVndCart), "329,99");

    // Company QWK: "A RECEBER" is listed but stays out of the sales total.
    estado::empresa.vEmpresaIni = "QWK";
    // The company is read when the report is opened, so the change takes effect only after this
    // second call. The total drops by the 40 of document 06, from 759,99 to 719,99.
    ASSERT_TRUE(Abrir());
    EXPECT_EQ(Movimento().size(), 7u);
    EXPECT_EQ(Total(rel->vGetTotalVendas), "719,99");
}

TEST_F(VendasPorTipoDeDoc, TheFiltersBindStoresGroupsOperatorAndDocuments)
{
    // The two stores split the total: 100,00 in store 02 and 659,99 in store 01. The operator
    // "6'--" must be compared as ordinary text; no order has that operator, so the result is zero
    // and neither an error nor an unfiltered total.
    const struct {
        std::vector<int> grupos;
        std::vector<std::string> lojas;
        const char* oper;
        std::vector<std::string> docs;
        const char* total;
    } casos[] = {
        {{}, {"02"}, "", {}, "100,00"},          // B1, C5, L1
        {{2}, {}, "", {}, "100,00"},
        {{1}, {}, "", {}, "659,99"},
        {{2}, {"01"}, "", {}, "659,99"},         // a ticked store wins over the groups
        {{}, {}, "6", {}, "125,00"},             // V2, C5
        {{}, {}, "6'--", {}, "0,00"},
        {{}, {}, "", {"04"}, "329,99"},
        {{}, {}, "", {"01", "02"}, "210,00"},
    };
    // The same form is reopened for every case, so a filter left over from the previous case would
    // also show as a wrong total.
    for (const auto& c : casos) {
        ASSERT_TRUE(Abrir(c.grupos, c.lojas, c.oper, c.docs));
        EXPECT_EQ(Total(rel->vGetTotalVendas), c.total) << c.total << " " << c.oper;
    }
    // Store groups reach the card pages too.
    ASSERT_TRUE(Abrir({2}));
    // Store 02 holds C5 with 25 by POS, L1 with 15 by link and B1 with 60 by TEF. Only C5 remains
    // on the acquirer page, because B1 is a pre-sale and L1 a link payment.
    EXPECT_EQ(Bandeiras(), (std::vector<std::string>{"NÃO PREENCHIDO|25,00|0,00|15,00|40,00",
                                                     "VISA|0,00|60,00|0,00|60,00"}));
    EXPECT_EQ(Adquirentes(), (std::vector<std::string>{"02|ALFA||?|Rotativo|25,00|0,00|0,00|0,00|25,00"}));
    // The old opener has no groups.
    ASSERT_TRUE(rel->AbrirQryResumo_Old(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31), {"02"}, "", {}));
    EXPECT_EQ(Total(rel->vGetTotalVendas), "100,00");
}

TEST_F(VendasPorTipoDeDoc, CardSalesByBrandAndByAcquirerWithItsRates)
{
    ASSERT_TRUE(Abrir());
    // The document's brand, else the TEF brand upper-cased, else "NÃO PREENCHIDO".
    EXPECT_EQ(Bandeiras(), (std::vector<std::string>{
                               "ELO|0,00|50,00|0,00|50,00",
                               "MASTERCARD|140,00|0,00|0,00|140,00",
                               "NÃO PREENCHIDO|25,00|0,00|15,00|40,00",
                               "VISA|0,00|279,99|0,00|279,99",
                           }));
    // Finished sales only; the acquirer of the TEF, else the store's first; 14 installments are above 12; the
    // anticipation only on installment terms; no rate row: rate 0 and net = gross. Rate values to four decimals.
    EXPECT_EQ(Adquirentes(), (std::vector<std::string>{
                                 "01|ALFA|MASTERCARD|?|acima de 12 parc.|140,00|4,00|1,20|7,28|132,72",
                                 "01|ALFA|VISA|?|Débito|100,00|1,50|0,00|1,50|98,50",
                                 "01|ALFA|VISA|?|Rotativo|20,00|2,50|0,00|0,50|19,50",
                                 "01|ALFA|VISA|?|2 a 6 parc.|99,99|3,00|1,20|4,20|95,79",
                                 "01|BETA|ELO|?|Rotativo|50,00|0,00|0,00|0,00|50,00",
                                 "02|ALFA||?|Rotativo|25,00|0,00|0,00|0,00|25,00",
                             }));
    // The comparison above left the dataset at its end, so the row has to be found again by its
    // term.
    rel->cdsVendaDeCartaoPorAdquirente.Locate("DescrPrazo", TValor(std::string("2 a 6 parc.")));
    // Checks the digits the two-decimal text hides. 99,99 at 3% plus 1,2% is 4,19958, held as
    // 4,1996, which is 41996 in ten-thousandths.
    EXPECT_EQ(rel->cdsVendaDeCartaoPorAdquirente.FieldByName("TaxaValor").AsCurrency(), Currency::DeBruto(41996));
    // Other companies: no payment-condition table.
    EXPECT_EQ(rel->CdsVendasPorTipoDeDoc_CartPorCond.RecordCount(), 0);
}

TEST_F(VendasPorTipoDeDoc, AUserWhoIsNoManagerSeesOnlySalesWithAFiscalDocument)
{
    shell::vUsrGerente = "N";
    ASSERT_TRUE(Abrir());
    // V1, C1 and B1 are the orders with a row in NOTA01: 100 + 100 + 60 = 260. B1 counts here and
    // by brand but not by acquirer, where pre-sales are left out.
    EXPECT_EQ(Total(rel->vGetTotalVendas), "260,00");
    EXPECT_EQ(Bandeiras(), (std::vector<std::string>{"VISA|0,00|160,00|0,00|160,00"}));
    EXPECT_EQ(Adquirentes(), (std::vector<std::string>{"01|ALFA|VISA|?|Débito|100,00|1,50|0,00|1,50|98,50"}));
    estado::empresa.vEmpresaIni = "ZUV";
    ASSERT_TRUE(Abrir());
    // The 100 is C1, paid at sight. The 60 of B1 belongs to condition 99 and so appears only in
    // the total of the fields read here.
    EXPECT_EQ(Linhas(rel->CdsVendasPorTipoDeDoc_CartPorCond, {"TipoDoc", "Cond00_Vl_Devi", "Total_Vl_Devi"}),
              (std::vector<std::string>{"04|100,00|160,00"}));
}

TEST_F(VendasPorTipoDeDoc, CardSalesByPaymentConditionForTwoCompanies)
{
    for (const char* empresa : {"ZUV", "QUV"}) {
        estado::empresa.vEmpresaIni = empresa;
        ASSERT_TRUE(Abrir());
        // An order without a condition (C5) is not on this page.
        EXPECT_EQ(Linhas(rel->CdsVendasPorTipoDeDoc_CartPorCond,
                         {"TipoDoc", "TipoDocDescricao", "Cond00_Vl_Devi", "Cond01_Vl_Devi", "Cond02_Vl_Devi",
                          "Cond03_Vl_Devi", "Cond04_Vl_Devi", "Total_Vl_Devi"}),
                  (std::vector<std::string>{"04|CARTAO TEF|170,00|99,99|0,00|60,00|0,00|329,99",
                                            "07|MASTER POS|0,00|0,00|140,00|0,00|0,00|140,00"}))
            << empresa;
        EXPECT_EQ(rel->QRLabelTituloCond->Caption(), "RESUMO DE CARTAO");
        const char* rotulos[] = {"a vista", "3 X", "14 X", "Mult.", "", "", ""};
        // The data uses four payment conditions, so four columns have a caption and an enabled
        // field; the remaining three must be blank and disabled.
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(rel->QRLabelCond[i]->Caption(), rotulos[i]);
            EXPECT_EQ(rel->QRDBTextCond[i]->Enabled(), i < 4);
        }
    }
}

TEST(VendasPorTipoDeDocCondicao, EachRowGoesToTheColumnOfItsLabelOrTheFirstFreeOne)
{
    // The labels carry over from one step to the next, so the steps depend on their order: each
    // expected column follows from the labels already placed.
    std::string r[7];
    const struct {
        int pagto, int1, coluna;
    } passos[] = {
        {1, 0, 0},    // "a vista"
        {1, 1, 0},
        {1, 30, 1},   // one payment at 30 days: "1 X"
        {3, 30, 2},
        {99, 0, 3},   // "Mult."
        {0, 0, 4},    // no label: the column stays free for the next label
        {6, 30, 4},
        {8, 30, 5},
        {9, 30, 3},   // past five payments with the sixth column taken by another label: "Mult."
        {2, 30, 6},
        {4, 30, -1},  // no free column: added to none
    };
    // Seven labels fill the array. By the last step 4 X finds no column of its own, and with five
    // payments or fewer it does not fall back to "Mult." as 9 X did, hence -1.
    for (const auto& p : passos)
        EXPECT_EQ(RelatVendasPorTipoDeDoc_ColunaDaCondicao(r, p.pagto, p.int1), p.coluna) << p.pagto;
    const char* esperado[] = {"a vista", "1 X", "3 X", "Mult.", "6 X", "8 X", "2 X"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(r[i], esperado[i]);
    // Labels are padded with dots or cut to 18 characters before the colon: DINHEIRO has 8 letters
    // and gets 10 dots. The accented letter counts as one character, so NÃO PREENCHIDO counts 14
    // and gets 4.
    EXPECT_EQ(RelatVendasPorTipoDeDoc_Pontilhado("DINHEIRO"), "DINHEIRO..........:");
    EXPECT_EQ(RelatVendasPorTipoDeDoc_Pontilhado("NÃO PREENCHIDO"), "NÃO PREENCHIDO....:");
    EXPECT_EQ(RelatVendasPorTipoDeDoc_Pontilhado("UMA DESCRICAO MUITO LONGA"), "UMA DESCRICAO MUIT:");
}

TEST_F(VendasPorTipoDeDoc, AFailedStatementLeavesItsPageEmptyAndTheTotalsZero)
{
    // A document code that is no number breaks the comparison of codes as numbers.
    Escrever({"insert into TIPO_DOC (CODIGO, DESCRICAO, TP_DOC, ATIVO) values ('X1', 'ERRADO', 4, 'A')"});
    Parcela("V1", "009", "X1", "10.03.2026", "1");
    // Opening still returns true when a statement fails; the failure shows only in the recorded
    // message boxes and in the empty results.
    EXPECT_TRUE(Abrir());
    EXPECT_FALSE(gravador.Caixas().empty());
    EXPECT_EQ(rel->vGetTotalVendas, Currency());
    EXPECT_EQ(rel->cdsVendaPorBandeiraCartao.RecordCount(), 0);
    EXPECT_EQ(rel->cdsVendaDeCartaoPorAdquirente.RecordCount(), 0);
}

TEST_F(VendasPorTipoDeDoc, EachPagePrintsItsTitleAndTotal)
{
    estado::empresa.vEmpresaIni = "ZUV";
    ASSERT_TRUE(Abrir());
    rel->QuickRep1_FontGrande();
    EXPECT_EQ(rel->QRDBTextMovimento[8]->Font().Size(), 8);
    // The totals differ because the pages cover different sales. By brand it is all card and link
    // sales, 509,99. By acquirer B1 and L1 drop out, leaving 434,99 gross with 13,48 in charges.
    // By payment condition C5 and L1 are missing, which gives 469,99.
    const struct {
        TQuickRep* relatorio;
        std::vector<std::string> textos;
    } paginas[] = {
        {rel->QuickRep1, {"RESUMO DO MOVIMENTO", "PARC.0", "DINHEIRO..........:", "Total GERAL", "759,99"}},
        {rel->qrVendaPorBandeira, {"RESUMO DE CARTÃO POR BANDEIRA", "NÃO PREENCHIDO....:", "Total GERAL", "509,99"}},
        {rel->QuickRep2, {"RESUMO DE CARTÃO POR ADQUIRENTE", "acima de 12 parc.", "Total GERAL", "434,99", "13,48"}},
        {rel->QuickRep4, {"RESUMO DE CARTAO", "a vista", "Total GERAL", "469,99"}},
    };
    for (const auto& p : paginas) {
        // Naming the file after the report keeps the four exports from overwriting each other.
        const std::string arquivo = Temporaria() + "/" + p.relatorio->Name() + ".pdf";
        p.relatorio->ExportToPDF(arquivo);
        const LeitorPdf pdf(arquivo);
        ASSERT_TRUE(pdf.Valido()) << arquivo;
        const std::string texto = pdf.Texto();
        for (const std::string& t : p.textos)
            EXPECT_NE(texto.find(t), std::string::npos) << t << "\n" << texto;
    }
    // Detail rows alternate white and light grey from the first.
    TQRCustomBand* detalhe = nullptr;
    for (int i = 0; i < rel->QuickRep1->BandCount(); ++i)
        if (rel->QuickRep1->Bands(i)->BandType() == rbDetail)
            detalhe = rel->QuickRep1->Bands(i);
    ASSERT_NE(detalhe, nullptr);
    // Goes through the rows again and leaves the band in the colour of the last one. This works
    // because the data gives an odd number of documents; an eighth would end on grey.
    rel->QuickRep1->Prepare();
    EXPECT_EQ(detalhe->Color(), clWhite);  // the seventh row, as the first
}

} // namespace
