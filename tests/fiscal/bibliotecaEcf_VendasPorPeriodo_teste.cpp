/*
 * Checks two text exports of the same host: Conv5795, with records of 126 characters, and Ato0908,
 * with fields between bars. The field helpers are tested on their own first, and then whole texts
 * are compared with totals that can be worked out by hand from the rows in SetUp. The Ato0908
 * fixture derives from the Conv5795 one, so both exports read the same coupons of two printers,
 * and a row changed in the shared SetUp moves the expected numbers of both. Each fixture has its
 * own Gerar, which runs the export, checks how the text ends and splits it into lines.
 */
#include "fiscal/bibliotecaEcf_VendasPorPeriodo.h"
#include "plataforma/windows/Registro.h"
#include "fiscal/ArquivosPafDeTeste.h"

namespace bibliotecaEcf_VendasPorPeriodo_teste {

using namespace fiscal;
using Linhas = std::vector<std::string>;
using TCampo = TCampoPaf;

Currency C(double v) { return Currency::DeDouble(v); }

TEST(Conv5795_Campos, CodigoDaAliquotaValoresEIcms)
{
    const struct {
        double aliquota;
        const char* codigo;
    } aliquotas[] = {{0, "I   "}, {1, "F   "}, {17, "1700"}, {7.5, "0750"}, {0.5, "0050"}, {12.349, "1234"}};
    for (const auto& c : aliquotas)
        EXPECT_EQ(Conv5795_CodigoAliquota(C(c.aliquota)), c.codigo) << c.aliquota;
    // integer parts, never rounded up; numeric fields are never cut
    EXPECT_EQ(Conv5795_Centavos(C(1.999), 6), "000199");
    // 2.5005 is 2500.5 thousandths, and the half is dropped.
    EXPECT_EQ(Conv5795_Milesimos(C(2.5005), 6), "002500");
    // The blanks around the number go away, but its seven digits stay although the width is 3; a
    // number that is too long therefore makes the record longer than 126.
    EXPECT_EQ(Conv5795_Num(" 1234567 ", 3), "1234567");
    // Text behaves the other way from numbers: it is cut to the width, or filled with blanks on
    // the right.
    EXPECT_EQ(Conv5795_Alfa("ABCDEF", 4), "ABCD");
    EXPECT_EQ(Conv5795_Alfa("AB", 4), "AB  ");
    // The tax is cut to whole cents: 17 percent of 10.99 is 1.8683, which gives 186 and not 187.
    EXPECT_EQ(Conv5795_IcmsCentavos(C(10.99), C(17)), 186);
    EXPECT_EQ(Conv5795_IcmsCentavos(C(31.5), C(18)), 567);
    EXPECT_EQ(Conv5795_IcmsCentavos(C(5), C(0)), 0);
}

// Fixture with the sales of 13 March on two printers of store 01. Coupons 118 and 119 belong to
// printer 1 and coupon 200 to printer 2.
class Conv5795 : public ArquivosPaf {
protected:
    void SetUp() override
    {
        // The base makes coupon 118 and the first printer, which the statements below extend.
        ArquivosPaf::SetUp();
        // This is a global that the interstate test sets to 1, so it is put back to 0 before each
        // test.
        shell::vCfg_ALIQUOTA = 0;
        // P1 sells 20 of product 00057 at 1.50 and gets 2 of 00060 at 0.75 and 1 of 00061 at 2.00.
        // P2 has a BRUTO of 0.015 that does not match its item of 1.50, which shows which records
        // use the order's gross and which add up the items. P4, P5 and P6 each carry 9 pieces at
        // 1.00, so if one slipped in, the quantities and totals would be visibly off.
        PeloPrograma({
            "update LOJA01 set CIDADE = 'SAO PAULO', UF = 'SP', TELEFONE = '1130000000', ENDERECO = 'RUA DAS FLORES', "
            "NUMERO = 'S/N', BAIRRO = 'CENTRO', CEP = '01001000' where CODLOJA = '01'",
            "insert into PROD01 (CODPROD, DESCR, PRODICM, ICMI) values ('00060', 'BORRACHA', 0, 0)",
            "insert into PROD01 (CODPROD, DESCR, PRODICM, ICMI) values ('00061', 'REGUA', 1, 1)",
            // the coupon 118 of the fixture gets two more items; 119 on the same printer and day
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P1', '01', '1', '00060', '001', 2, 0.75)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P1', '01', '1', '00061', '001', 1, 2)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF, BRUTO) values ('P2', '1', '2026-03-13', '01', '119', "
            "0.015)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P2', '01', '1', '00057', '002', 1, 1.5)",
            "insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CANCELADO, DENOMINACAO) values "
            "('P2', 1, '119', 'N', 'RV')",
            // a second printer of the store that sold on the same day
            "insert into AC_ECF (CODIGO, MARCA, MODELO, NUM_FABRICACAO, NUM_SEQUENCIAL, TIPO_ECF, LOJA, CNPJ_LOJA, IE_LOJA) "
            "values "
            "(2, 'OUTRA', 'MACH 2', 'SEGUNDA', 2, 'ECF-IF', '01', '11222333000181', '110042490114')",
            "insert into AC_ECF_DIA (CODIGO, DATAMOV, CRZ, CRO, GT_FIN) values (2, '2026-03-13', '5', '1234', 50.5)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF, BRUTO) values ('P3', '1', '2026-03-13', '01', '200', 3)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P3', '01', '1', '00060', '001', 4, 0.75)",
            "insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CANCELADO, DENOMINACAO) values "
            "('P3', 2, '200', 'N', 'RV')",
            // not fiscal sales: no coupon number, another kind of order, another store
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF, BRUTO) values ('P4', '1', '2026-03-13', '01', '', 9)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF, BRUTO) values ('P5', 'Z', '2026-03-13', '01', '120', 9)",
            "insert into PEDI01 (PEDIDO, TIPO, DATA, LOJA, NF, BRUTO) values ('P6', '1', '2026-03-13', '02', '121', 9)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P4', '01', '1', '00057', '002', 9, 1)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P5', '01', '1', '00057', '002', 9, 1)",
            "insert into MOVI01 (PEDIDO, LOJA, TIPO, CODPROD, NUMERO, QTDADE, PRECO) values "
            "('P6', '02', '1', '00057', '002', 9, 1)",
            "insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CANCELADO, DENOMINACAO) values "
            "('P4', 1, '0', 'N', 'RV')",
            "insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CANCELADO, DENOMINACAO) values "
            "('P5', 1, '120', 'N', 'RV')",
            "insert into AC_ECF_PEDI01 (PEDIDO, CODIGO_ECF, COO, CANCELADO, DENOMINACAO) values "
            "('P6', 1, '121', 'N', 'RV')",
        });
        host = std::make_unique<TFBibliotecaEcf_VendasPorPeriodo>(nullptr);
    }
    // Runs the export and returns its lines, checking on the way what holds for each text: no line
    // end after the last record, and 126 characters in each one. A width that is wrong anywhere is
    // thus reported with the line itself.
    Linhas Gerar(TDateTime pInicio, TDateTime pFim)
    {
        const std::string texto = host->Conv5795(pInicio, pFim);
        EXPECT_NE(texto.substr(texto.size() - 2), "\r\n");
        Linhas l = LinhasPaf(texto);
        for (const std::string& s : l)
            EXPECT_EQ(s.size(), 126u) << s;
        return l;
    }
    std::unique_ptr<TFBibliotecaEcf_VendasPorPeriodo> host;
};

// The state registration has 12 digits and is filled with blanks to the 14 of its field.
const std::string kCnpj = "11222333000181", kIe = "110042490114  ";

TEST_F(Conv5795, Registros10E11DaLoja)
{
    // The whole month is asked for, and its two ends are printed as given, though the sales are
    // all on the 13th.
    const Linhas l = Gerar(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
    ConferirCampos(l[0], {{2, "10"},
                          {14, kCnpj},
                          {14, kIe},
                          {35, "COMERCIO DE TESTE LTDA             "},
                          {30, "SAO PAULO                     "},
                          {2, "SP"},
                          {10, "1130000000"},
                          {8, "20260301"},
                          {8, "20260331"},
                          {3, "331"}});
    // The street number S/N is not a number, so its five-digit field holds 00000. The phone has 10
    // digits and is filled with zeros to 12, while record 10 prints it in a field of 10.
    ConferirCampos(l[1], {{2, "11"},
                          {34, "RUA DAS FLORES                    "},
                          {5, "00000"},
                          {22, std::string(22, ' ')},
                          {15, "CENTRO         "},
                          {8, "01001000"},
                          {28, "COMERCIO DE TESTE LTDA      "},
                          {12, "001130000000"}});
    // The run leaves the two identifiers in the host, in the form in which the closing record 90
    // repeats them.
    EXPECT_EQ(host->Conv5795_Tp10_CnpjLoja, kCnpj);
    EXPECT_EQ(host->Conv5795_Tp10_IeLoja, kIe);
}

TEST_F(Conv5795, PeriodoSemVendasFiscaisDaTresRegistros)
{
    // February has no sales, so only the two opening records and the closing one remain.
    const Linhas l = Gerar(EncodeDate(2026, 2, 1), EncodeDate(2026, 2, 28));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].substr(0, 2) + l[1].substr(0, 2), "1011");
    // The total after 99 counts all records, this one included, which makes 3. There is no group
    // for types 60 and 75 when their count is zero, and blanks take the place.
    ConferirCampos(l[2], {{2, "90"}, {14, kCnpj}, {14, kIe}, {10, "9900000003"}, {85, std::string(85, ' ')}, {1, "1"}});
    EXPECT_EQ(host->Conv5795_Tp60_Qt, 0);
    EXPECT_EQ(host->Conv5795_Tp75_Qt, 0);
}

TEST_F(Conv5795, CadaImpressoraDoDiaComAsSuasVendas)
{
    const Linhas l = Gerar(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31));
    Linhas tipos;
    // Type 60 is split by its third character, so three characters are kept for it and two for the
    // others.
    for (const std::string& s : l)
        tipos.push_back(s.substr(0, s.compare(0, 2, "60") == 0 ? 3 : 2));
    // Each printer has its own run of M, A, D and I. The R lines come once, after both printers,
    // and the 75 lines follow them.
    EXPECT_EQ(tipos, Linhas({"10", "11", "60M", "60A", "60A", "60A", "60D", "60D", "60D", "60I", "60I", "60I", "60I",
                             "60M", "60A", "60D", "60I", "60R", "60R", "60R", "75", "75", "75", "90"}));
    // The checks below index up to 23, so another size must stop the test.
    ASSERT_EQ(l.size(), 24u);
    // Both serials are filled with zeros on the left to 20 characters.
    const std::string dia = "20260313", serie1 = "000000000000EMULADOR", serie2 = "0000000000000SEGUNDA";

    // the gross 30.015 of the day in cents: 3001.5, ties to even
    ConferirCampos(l[2], {{3, "60M"},
                          {8, dia},
                          {20, serie1},
                          {3, "001"},
                          {2, "2D"},
                          {6, "000118"},
                          {6, "000119"},
                          {6, "000010"},
                          {3, "001"},
                          {16, "0000000000003002"},
                          {16, "0000000000100000"},
                          {37, std::string(37, ' ')}});
    const struct {
        size_t linha;
        const char *aliquota, *valor;
    } a[] = {{3, "I   ", "000000000150"}, {4, "F   ", "000000000200"}, {5, "1800", "000000003150"}};
    for (const auto& c : a)
        ConferirCampos(l[c.linha],
                       {{3, "60A"}, {8, dia}, {20, serie1}, {4, c.aliquota}, {12, c.valor}, {79, std::string(79, ' ')}});
    // One line per product and day: 00057 joins coupons 118 and 119, so 20 + 1 = 21 pieces, 31.50
    // and a tax of 5.67. Product 00061 has the code F and still shows a tax of 0.02, which is 1
    // percent of 2.00.
    const struct {
        size_t linha;
        const char *codigo, *quantidade, *valor, *aliquota, *icms;
    } d[] = {{6, "00057002      ", "0000000021000", "0000000000003150", "1800", "0000000000567"},
             {7, "00060001      ", "0000000002000", "0000000000000150", "I   ", "0000000000000"},
             {8, "00061001      ", "0000000001000", "0000000000000200", "F   ", "0000000000002"}};
    // The value is printed twice, in two fields of 16 characters that are equal for these items.
    for (const auto& c : d)
        ConferirCampos(l[c.linha], {{3, "60D"},
                                    {8, dia},
                                    {20, serie1},
                                    {14, c.codigo},
                                    {13, c.quantidade},
                                    {16, c.valor},
                                    {16, c.valor},
                                    {4, c.aliquota},
                                    {13, c.icms},
                                    {19, std::string(19, ' ')}});
    // items numbered within each coupon
    const struct {
        size_t linha;
        const char *nf, *item, *codigo, *quantidade, *valor, *base, *aliquota, *icms;
    } i[] = {{9, "000118", "001", "00057002      ", "0000000020000", "0000000003000", "000000003000", "1800",
              "000000000540"},
             {10, "000118", "002", "00060001      ", "0000000002000", "0000000000150", "000000000150", "I   ",
              "000000000000"},
             {11, "000118", "003", "00061001      ", "0000000001000", "0000000000200", "000000000200", "F   ",
              "000000000002"},
             {12, "000119", "001", "00057002      ", "0000000001000", "0000000000150", "000000000150", "1800",
              "000000000027"}};
    // The tax is worked out per item here: 18 percent of 30.00 is 5.40 and of 1.50 is 0.27, which
    // add up to the 5.67 in the 60D line of the product. The value field has 13 digits and the
    // base 12, so the same amount needs two texts.
    for (const auto& c : i)
        ConferirCampos(l[c.linha], {{3, "60I"},
                                    {8, dia},
                                    {20, serie1},
                                    {2, "2D"},
                                    {6, c.nf},
                                    {3, c.item},
                                    {14, c.codigo},
                                    {13, c.quantidade},
                                    {13, c.valor},
                                    {12, c.base},
                                    {4, c.aliquota},
                                    {12, c.icms},
                                    {16, std::string(16, ' ')}});

    // the second printer: its CRO of four digits by its last three, and only its own coupon
    ConferirCampos(l[13], {{3, "60M"},
                           {8, dia},
                           {20, serie2},
                           {3, "001"},
                           {2, "2D"},
                           {6, "000200"},
                           {6, "000200"},
                           {6, "000005"},
                           {3, "234"},
                           {16, "0000000000000300"},
                           {16, "0000000000005050"},
                           {37, std::string(37, ' ')}});
    // Only the leading fields are compared for this printer, as the rest follows the lines checked
    // above. Its single coupon has 4 x 0.75 = 3.00 at rate 0.
    EXPECT_EQ(l[14].substr(0, 47), "60A" + dia + serie2 + "I   " + "000000000300");
    EXPECT_EQ(l[15].substr(0, 90), "60D" + dia + serie2 + "00060001      " + "0000000004000" + "0000000000000300" +
                                       "0000000000000300");
    // The item number starts again at 001 for the coupon of the second printer.
    EXPECT_EQ(l[16].substr(0, 42), "60I" + dia + serie2 + "2D" + "000200" + "001");

    // These lines add up the month over both printers and so have no serial: product 00060 has 2 +
    // 4 = 6 pieces and 1.50 + 3.00 = 4.50.
    const struct {
        size_t linha;
        const char *codigo, *quantidade, *valor, *aliquota;
    } r[] = {{17, "00057002      ", "0000000021000", "0000000000003150", "1800"},
             {18, "00060001      ", "0000000006000", "0000000000000450", "I   "},
             {19, "00061001      ", "0000000001000", "0000000000000200", "F   "}};
    for (const auto& c : r)
        ConferirCampos(l[c.linha], {{3, "60R"},
                                    {6, "032026"},
                                    {14, c.codigo},
                                    {13, c.quantidade},
                                    {16, c.valor},
                                    {16, c.valor},
                                    {4, c.aliquota},
                                    {54, std::string(54, ' ')}});

    const struct {
        size_t linha;
        const char *codigo, *descricao, *aliquota;
    } p[] = {{20, "00057002      ", "CANETA AZUL", "1800"},
             {21, "00060001      ", "BORRACHA", "0000"},
             {22, "00061001      ", "REGUA", "0000"}};
    for (const auto& c : p)
        ConferirCampos(l[c.linha], {{2, "75"},
                                    {8, "20260301"},
                                    {8, "20260331"},
                                    {14, c.codigo},
                                    {8, std::string(8, ' ')},
                                    {53, Conv5795_Alfa(c.descricao, 53)},
                                    {6, "UN    "},
                                    {5, "00000"},
                                    {4, c.aliquota},
                                    {5, "00000"},
                                    {13, std::string(13, '0')}});

    // The counts must agree with the list of types above: 11 records of type 60 for the first
    // printer, 4 for the second and 3 of the month make 18, there are 3 of type 75, and with 10,
    // 11 and 90 the total is 24.
    ConferirCampos(l[23], {{2, "90"},
                           {14, kCnpj},
                           {14, kIe},
                           {10, "6000000018"},
                           {10, "7500000003"},
                           {10, "9900000024"},
                           {65, std::string(65, ' ')},
                           {1, "1"}});
}

TEST_F(Conv5795, AliquotaInterestadualComAChaveDaEstacao)
{
    // PRODICM stays at 18, so a result of 12 can only come from ICMI.
    PeloPrograma({"update PROD01 set ICMI = 12 where CODPROD = '00057'"});
    shell::vCfg_ALIQUOTA = 1;
    const Linhas l = Gerar(EncodeDate(2026, 3, 13), EncodeDate(2026, 3, 13));
    ASSERT_GT(l.size(), 6u);
    EXPECT_EQ(l[5].substr(31, 4), "1200");
    // In a 60D line the rate starts at 3 + 8 + 20 + 14 + 13 + 16 + 16 = 90 and the tax follows at
    // 94. The tax must use the new rate too: 12 percent of 31.50 is 3.78.
    EXPECT_EQ(l[6].substr(90, 4) + l[6].substr(94, 13), "1200" "0000000000378");
}

TEST(Ato0908_Campos, ValoresTributacaoEDesconto)
{
    // Values have a decimal comma, two decimals and no thousands mark. They are rounded, unlike
    // the cents of Conv5795 which are cut: 0.005 becomes 0,01.
    const struct {
        double valor;
        const char* texto;
    } valores[] = {{0, "0,00"}, {31.5, "31,50"}, {1234567.891, "1234567,89"}, {0.005, "0,01"}, {-2.5, "-2,50"}};
    for (const auto& c : valores)
        EXPECT_EQ(Ato0908_Valor(C(c.valor)), c.texto) << c.valor;
    // Both the rate and the code decide. With code 000 a rate of 0.5 is not taxed but 1 is, and at
    // 18 percent the codes 030, 040, 041, 050 and 060 are not. Blanks around the code do not
    // matter, as the case 020 shows.
    const struct {
        double aliquota;
        const char* cst;
        bool tributado;
    } tributacao[] = {{18, "000", true},  {18, " 020 ", true}, {0.5, "000", false}, {1, "000", true},
                      {18, "030", false}, {18, "040", false},  {18, "041", false},  {18, "050", false},
                      {18, "060", false}, {18, "T", true}};
    for (const auto& c : tributacao)
        EXPECT_EQ(Ato0908_Tributado(C(c.aliquota), c.cst), c.tributado) << c.aliquota << " " << c.cst;
    // The order's discount is spread in proportion to each item's share of the gross: 35 - 35 x 10
    // / 100 = 31.50, and 10 - 10 x 1 / 3 = 6.67 after rounding. A gross of 0 returns the total
    // unchanged, which avoids dividing by zero.
    const struct {
        double total, desconto, bruto, liquido;
    } descontos[] = {{35, 10, 100, 31.5}, {35, 0, 100, 35}, {10, 1, 3, 6.67}, {35, 10, 0, 35}};
    for (const auto& c : descontos)
        EXPECT_EQ(Ato0908_ValorLiquido(C(c.total), C(c.desconto), C(c.bruto)), C(c.liquido))
            << c.total << " " << c.desconto << " " << c.bruto;
}

// Adds to the Conv5795 rows what the second export needs: tax codes, barcode, customers, item
// dates and a discount. Both fixtures share the host.
class Ato0908 : public Conv5795 {
protected:
    void SetUp() override
    {
        Conv5795::SetUp();
        // The three products get one taxed code and two untaxed ones, so the C490 groups differ.
        // P1 belongs to a customer with only a CPF, and P3 to one in RJ with only a CNPJ; its
        // punctuation is gone in the C460 line. P2 keeps no customer, so its C460 line ends in
        // empty fields.
        PeloPrograma({
            "update LOJA01 set DESCLOJA = 'LOJA CENTRO' where CODLOJA = '01'",
            "update MOVI01 set DTA_PED = '2026-03-13'",
            "update PROD01 set SIT_TRIB = '000' where CODPROD = '00057'",
            "update PROD01 set SIT_TRIB = '040' where CODPROD = '00060'",
            "update PROD01 set SIT_TRIB = '060' where CODPROD = '00061'",
            "update or insert into QTDA01 (CODPROD, NUMERO, CODBARRA) values ('00060', '001', '7890000000601') "
            "matching (CODPROD, NUMERO)",
            "update or insert into QTDA01 (CODPROD, NUMERO) values ('00061', '001') matching (CODPROD, NUMERO)",
            "insert into CLIE01 (CODCLIE, NOME, CPF, CGC, UF, FRETEPORCONTA) values ('000010', 'ANA', "
            "'12345678909', '', 'SP', 'N')",
            "insert into CLIE01 (CODCLIE, NOME, CPF, CGC, UF, FRETEPORCONTA) values ('000011', 'FIRMA RJ', '', "
            "'11.222.333/0001-81', 'RJ', 'N')",
            "update PEDI01 set CODFORN = '000010', DESCONTO = 3 where PEDIDO = 'P1'",
            "update PEDI01 set CODFORN = '000011' where PEDIDO = 'P3'",
            "insert into AC_ECF_DIA_DETALHE (CODIGO, DATAMOV, TOTALIZADORPARCIAL, VALORACUMULADO) values "
            "(2, '2026-03-13', 'F1', 3)",
        });
    }
    // Hides the Gerar of the base. This text does end with a line end, which is removed before the
    // split so that no empty line follows the last record.
    Linhas Gerar(TDateTime pInicio, TDateTime pFim)
    {
        const std::string texto = host->Ato0908(pInicio, pFim);
        EXPECT_EQ(texto.substr(texto.size() - 2), "\r\n");
        Linhas l = LinhasPaf(texto.substr(0, texto.size() - 2));
        return l;
    }
};

TEST_F(Ato0908, PeriodoComVendasDeDuasImpressoras)
{
    // The counts have to follow any record that is added. C990 says 21 because block C has 21
    // lines with itself; 9900 lists 32 codes, its own included; with 9001, 9990 and 9999 block 9
    // has 35 lines, and the blocks together have 9 + 21 + 2 + 7 + 2 + 2 + 2 + 35 = 80. In E110 the
    // tax is 5.40 + 0.27 = 5.67.
    host->Ato0908_Contador = {"CONTADOR", "12345678909", "CRC1", "", "01001000", "RUA B", "2", "", "CENTRO", "11"};
    // coupon 118: 3.00 off 30.00 (a tenth of each item); 119 and 200: customers of no state and of RJ (6102);
    // each printer's C490 lines group only its own items; E110 sums the ICMS of the taxed C490 lines
    EXPECT_EQ(Gerar(EncodeDate(2026, 3, 1), EncodeDate(2026, 3, 31)), Linhas({
        "|0000|005|0|01032026|31032026|COMERCIO DE TESTE LTDA|11222333000181||SP|110042490114|5208707|||A|1|",
        "|0001|0|",
        "|0005|LOJA CENTRO|01001000|RUA DAS FLORES|S/N||CENTRO|1130000000|1130000000||",
        "|0100|CONTADOR|12345678909|CRC1||01001000|RUA B|2||CENTRO|11|||5208707|",
        "|0190|UN|Unidade|",
        "|0200|00057002|CANETA AZUL|||UN|00|64021900||64||18|",
        "|0200|00060001|BORRACHA|7890000000601||UN|00|64021900||64||0|",
        "|0200|00061001|REGUA|||UN|00|64021900||64||1|",
        "|0990|9|",
        "|C001|0|",
        "|C400|2D|MACH 1|EMULADOR|1|",
        "|C405|13032026|001|10|120|1000,00|30,00|",
        "|C420|T1800|30,00|1||",
        "|C460|2D|00|118|13032026|33,50|||12345678909|ANA|",
        "|C470|00057002|20,00||UN|27,00|000|5102|18,00|||",
        "|C470|00060001|2,00||UN|1,35|040|5102|0,00|||",
        "|C470|00061001|1,00||UN|1,80|060|5102|0,00|||",
        "|C460|2D|00|119|13032026|1,50|||||",
        "|C470|00057002|1,00||UN|1,50|000|6102|18,00|||",
        "|C490|040|5102|0,00|1,50|0,00|0,00||",
        "|C490|060|5102|0,00|2,00|0,00|0,00||",
        "|C490|000|5102|18,00|30,00|30,00|5,40||",
        "|C490|000|6102|18,00|1,50|1,50|0,27||",
        "|C400|2D|MACH 2|SEGUNDA|2|",
        "|C405|13032026|1234|5||50,50|3,00|",
        "|C420||3,00|1||",
        "|C460|2D|00|200|13032026|3,00|||11222333000181|FIRMA RJ|",
        "|C470|00060001|4,00||UN|3,00|040|6102|0,00|||",
        "|C490|040|6102|0,00|3,00|0,00|0,00||",
        "|C990|21|",
        "|D001|1|",
        "|D990|2|",
        "|E001|0|",
        "|E100|01032026|31032026|",
        "|E110|5,67|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|5,67|0,00|5,67|0,00|0,00|",
        "|E116|000|0,00|13042026|1212|||||032026|",
        "|E116|000|0,02|13042026|1212|||||032026|",
        "|E116|000|5,67|13042026|1212|||||032026|",
        "|E990|7|",
        "|G001|1|",
        "|G990|2|",
        "|H001|1|",
        "|H990|2|",
        "|1001|1|",
        "|1990|2|",
        "|9001|0|",
        "|9900|0000|1|",
        "|9900|0001|1|",
        "|9900|0005|1|",
        "|9900|0100|1|",
        "|9900|0190|1|",
        "|9900|0200|3|",
        "|9900|0990|1|",
        "|9900|C001|1|",
        "|9900|C400|2|",
        "|9900|C405|2|",
        "|9900|C420|2|",
        "|9900|C460|3|",
        "|9900|C470|5|",
        "|9900|C490|5|",
        "|9900|C990|1|",
        "|9900|D001|1|",
        "|9900|D990|1|",
        "|9900|E001|1|",
        "|9900|E100|1|",
        "|9900|E110|1|",
        "|9900|E116|3|",
        "|9900|E990|1|",
        "|9900|G001|1|",
        "|9900|G990|1|",
        "|9900|H001|1|",
        "|9900|H990|1|",
        "|9900|1001|1|",
        "|9900|1990|1|",
        "|9900|9001|1|",
        "|9900|9900|32|",
        "|9900|9990|1|",
        "|9900|9999|1|",
        "|9990|35|",
        "|9999|80|"}));
}

TEST_F(Ato0908, PeriodoSemVendasListaOsRegistrosSemLinhas)
{
    // the CPF of a store without CNPJ is the station's setting, read when the host is made
    struct Volta {
        // Runs also when an ASSERT leaves the test early, so the setting does not stay in the
        // registry and change later tests.
        ~Volta()
        {
            TRegistry reg;
            if (reg.OpenKey(kRegistro_ChaveEstacao, true))
                reg.DeleteValue("Ato0908_Cpf");
        }
    } volta;
    {
        // The inner scope ends this registry object before the new host is made.
        TRegistry reg;
        ASSERT_TRUE(reg.OpenKey(kRegistro_ChaveEstacao, true));
        reg.WriteString("Ato0908_Cpf", "98765432100");
    }
    // The host from SetUp was made before the value was written, so it has to be replaced.
    host = std::make_unique<TFBibliotecaEcf_VendasPorPeriodo>(nullptr);
    EXPECT_EQ(host->Ato0908_Cpf, "98765432100");
    // No accountant is set in this test, which is why the 0100 line below has nearly all its
    // fields empty.
    EXPECT_EQ(host->Ato0908_Contador.nome, "");
    // With the CNPJ empty, the first line has to leave that field blank and fill the next one with
    // the CPF of the station.
    PeloPrograma({"update LOJA01 set CNPJ = '' where CODLOJA = '01'"});
    // Kept apart so that the second run at the end can be compared with it line by line.
    const Linhas primeira = Gerar(EncodeDate(2026, 2, 1), EncodeDate(2026, 2, 28));
    Linhas l = primeira;
    EXPECT_EQ(l[0], "|0000|005|0|01022026|28022026|COMERCIO DE TESTE LTDA||98765432100|SP|110042490114|5208707|||A|1|");
    // blocks 0, C and E without sales; block 9 lists the codes met, 0200, C405 and E116 with no lines
    EXPECT_EQ(Linhas(l.begin() + 1, l.begin() + 15), Linhas({
        "|0001|0|",
        "|0005|LOJA CENTRO|01001000|RUA DAS FLORES|S/N||CENTRO|1130000000|1130000000||",
        "|0100|||||||||||||5208707|",
        "|0190|UN|Unidade|",
        "|0990|6|",
        "|C001|0|",
        "|C400|2D|MACH 1|EMULADOR|1|",
        "|C400|2D|MACH 2|SEGUNDA|2|",
        "|C990|4|",
        "|D001|1|",
        "|D990|2|",
        "|E001|0|",
        "|E100|01022026|28022026|",
        "|E110|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|"}));
    // Four codes fewer than in the month with sales leave 32 - 4 = 28 entries in 9900. Block 9
    // then has 28 + 3 = 31 lines, and the 22 lines of the other blocks bring the total to 53.
    for (const char* c : {"|9900|0200|0|", "|9900|C400|2|", "|9900|C405|0|", "|9900|E116|0|", "|9900|9900|28|",
                          "|9990|31|", "|9999|53|"})
        EXPECT_NE(std::find(l.begin(), l.end(), c), l.end()) << c;
    // These codes must not be listed at all, not even with 0. Their count is open, so only the
    // start of each line is compared.
    for (const char* c : {"|9900|C420|", "|9900|C460|", "|9900|C470|", "|9900|C490|"})
        EXPECT_EQ(std::find_if(l.begin(), l.end(), [c](const std::string& x) { return x.rfind(c, 0) == 0; }),
                  l.end())
            << c;
    // a second run starts its counts again
    EXPECT_EQ(Gerar(EncodeDate(2026, 2, 1), EncodeDate(2026, 2, 28)), primeira);
}

} // namespace bibliotecaEcf_VendasPorPeriodo_teste
